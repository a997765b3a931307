// An upload goes to a hidden name beside its target until it is whole. When the
// connection is lost midway, as a person's is when the server's sessions end, that file
// is not left on the server: the next request removes it, and no listing ever shows
// it as the user's file. Judged on the server's disk and in an unattended report.
#include "journeys/FolderPaneInput.h"
#include "journeys/RemoteFolderSide.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <thread>

namespace {

// The staging files in folder, as the server's disk holds them.
std::vector<std::string> StagingFiles(const std::string& folder)
{
    std::vector<std::string> found;
    for (const std::string& name : TempDir::Names(folder))
        if (name.find(".zdpart-") != std::string::npos)
            found.push_back(name);
    return found;
}

long long SizeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

class RemoteStaging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        site.TrustSftpHostKeys();
        ASSERT_TRUE(site.WriteAccounts({site.AccountFor(RemoteSite::Login::Sftp, "tree server")}));
    }

    // Sends signal to every process of the site's login on the server: its sessions,
    // and with them the program's connections.
    void SignalTheServersSessions(int signal)
    {
        for (const std::string& entry : TempDir::Names("/proc")) {
            struct stat info;
            if (entry.find_first_not_of("0123456789") == std::string::npos &&
                ::stat(("/proc/" + entry).c_str(), &info) == 0 && info.st_uid == site.User().Uid())
                ::kill(std::stoi(entry), signal);
        }
    }

    DesktopProgram desktop;
    RemoteSite site{desktop};
    std::string left = desktop.Home() + "/local tree";
    std::string server = site.User().Home() + "/tree";
};

TEST_F(RemoteStaging, AnUploadCutOffMidwayLeavesNothingOnTheServerAfterTheNextRequest)
{
    BuildTree(left, {TreeFile("small.txt", "small\n")});
    desktop.Tool({"truncate", "-s", "300M", left + "/big.bin"});
    BuildTree(server, {TreeFile("small.txt", "small\n")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    ASSERT_TRUE(OpenWithServerSide(desktop, site, {"-d"}, left,
                                   ServerFolderUrl(site, RemoteSite::Login::Sftp, server)));

    // Row 1 is big.bin; the connection goes as soon as its upload began. The server's
    // sessions are held first, so the upload cannot end before they go.
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the question does not take the keys";
    std::atomic<bool> held{false};
    std::thread watch([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!held && std::chrono::steady_clock::now() < end) {
            if (!StagingFiles(server).empty()) {
                SignalTheServersSessions(SIGSTOP);
                held = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    desktop.Tool({"xdotool", "key", "--clearmodifiers", "alt+y"});
    watch.join();
    ASSERT_TRUE(held) << "no upload under way: " << desktop.Tool({"ls", "-la", server});
    SignalTheServersSessions(SIGKILL);
    // Boxes may follow, as many as the broken copy has to say: the program is let end
    // each.
    ASSERT_TRUE(desktop.WaitSettled());
    while (desktop.WindowCount() > 1) {
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // The copy may have been made again over a new connection: it is whole or not there.
    const long long size = SizeOf(server + "/big.bin");
    EXPECT_TRUE(size == -1 || size == 300LL << 20) << size;

    // The comparison made again is the next request to the server.
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX", 400, -12));
    desktop.Keys({"ctrl+r"});
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return StagingFiles(server).empty(); },
                                        std::chrono::seconds(20)))
        << StagingFiles(server).front();
    EXPECT_EQ(TempDir::ReadFile(server + "/small.txt"), "small\n");
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/remote-staging.png");
}

// A staging file another run left, of a name only this program gives, is not listed as
// the user's; it is not this run's to remove.
TEST_F(RemoteStaging, AStagingFileOfAnotherRunIsNeitherListedNorRemoved)
{
    BuildTree(left, {TreeFile("a.txt", "a\n")});
    BuildTree(server, {TreeFile("a.txt", "a\n"), TreeFile(".a.txt.zdpart-0123abcd", "part")});
    desktop.Tool({"chown", "-R", site.User().Name() + ":", server});
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-d", left,
                                ServerFolderUrl(site, RemoteSite::Login::Sftp, server)},
                               site.Environment()),
              0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    EXPECT_EQ(text.find("zdpart"), std::string::npos) << text;
    EXPECT_NE(text.find("a.txt"), std::string::npos) << text;
    EXPECT_EQ(TempDir::ReadFile(server + "/.a.txt.zdpart-0123abcd"), "part");
}

} // namespace
