// A test program killed outright (a crash, a time-out) runs no destructor: its servers
// must end with it all the same, and the account it made must not pile up.
#include "support/LoopbackFtpServer.h"
#include "support/LoopbackPorts.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// In a child: starts the servers, reports "FTP-PORT SSH-PORT ACCOUNT" and waits to be killed.
[[noreturn]] void ServeUntilKilled(const std::string& folder, int report)
{
    try {
        ::mkdir(folder.c_str(), 0700);
        TestAccount account(folder + "/home");
        TestCertificateAuthority authority(folder + "/ca");
        LoopbackFtpServer ftp(folder + "/ftp", account, authority);
        LoopbackSshServer ssh(folder + "/ssh", account);
        const std::string started = std::to_string(ftp.Port()) + " " + std::to_string(ssh.Port()) +
                                    " " + account.Name() + "\n";
        (void)!::write(report, started.data(), started.size());
        for (;;)
            ::pause();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        ::_exit(1);
    }
}

bool EndsWithin(const std::function<bool()>& ended, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ended()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(KilledFixture, ItsServersEndWithItAndItsAccountGoesWithTheNextAccountMade)
{
    TempDir dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ServeUntilKilled(dir.File("killed"), fds[1]);
    }
    ::close(fds[1]);
    char buffer[256] = {};
    pollfd ready = {fds[0], POLLIN, 0};
    const ssize_t got =
        ::poll(&ready, 1, 60000) == 1 ? ::read(fds[0], buffer, sizeof buffer - 1) : 0;
    ::close(fds[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_GT(got, 0) << "the child's servers did not start";
    std::istringstream report(buffer);
    int ftpPort = 0, sshPort = 0;
    std::string name;
    report >> ftpPort >> sshPort >> name;

    EXPECT_TRUE(EndsWithin([&] { return !LoopbackAccepts(ftpPort); }, std::chrono::seconds(5)));
    EXPECT_TRUE(EndsWithin([&] { return !LoopbackAccepts(sshPort); }, std::chrono::seconds(5)));
    ASSERT_FALSE(name.empty());
    // Gone already when a test program running beside this one made its account
    // meanwhile: that one was the next account made.
    TestAccount next(dir.File("next"));
    EXPECT_EQ(::getpwnam(name.c_str()), nullptr) << name;
}

} // namespace
