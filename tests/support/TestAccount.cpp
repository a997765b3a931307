#include "support/TestAccount.h"

#include "support/ProgramRun.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const char kPrefix[] = "zdnet-";

// useradd, chpasswd and userdel lock the account files; programs of a parallel test
// run take turns.
ProgramResult RunLocking(const std::vector<std::string>& argv, const std::string& input = {})
{
    ProgramResult result;
    for (int attempt = 0; attempt < 100; ++attempt) {
        result = RunProgram(argv, input);
        if (result.status == 0 || result.output.find("lock") == std::string::npos)
            return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + 10 * attempt));
    }
    return result;
}

// The system's default hash (yescrypt) takes tens of milliseconds and 16 MB at every
// login the servers check; a throw-away account's password needs no such cost.
ProgramResult SetPasswordOf(const std::string& name, const std::string& password)
{
    return RunLocking({"chpasswd", "--crypt-method", "SHA512", "--sha-rounds", "1000"},
                      name + ":" + password + "\n");
}

void KillProcessesOf(uid_t uid)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string pid = entry.path().filename();
        struct stat info;
        if (pid.find_first_not_of("0123456789") == std::string::npos &&
            ::stat(entry.path().c_str(), &info) == 0 && info.st_uid == uid)
            ::kill(std::stoi(pid), SIGKILL);
    }
}

// userdel refuses an account that a process still runs as: a session the servers
// forked may still be on its way out.
void Remove(const std::string& name)
{
    const passwd* entry = ::getpwnam(name.c_str());
    if (!entry)
        return;
    const uid_t uid = entry->pw_uid;
    for (int attempt = 0; attempt < 100; ++attempt) {
        KillProcessesOf(uid);
        if (RunLocking({"userdel", name}).status == 0 || !::getpwnam(name.c_str()))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Accounts of ours whose test program no longer runs.
void RemoveStaleAccounts()
{
    std::ifstream accounts("/etc/passwd");
    std::vector<std::string> stale;
    for (std::string line; std::getline(accounts, line);) {
        if (line.compare(0, sizeof kPrefix - 1, kPrefix) != 0)
            continue;
        const std::string name = line.substr(0, line.find(':'));
        const size_t start = sizeof kPrefix - 1;
        const std::string pid = name.substr(start, name.find('-', start) - start);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ||
            (::kill(std::stoi(pid), 0) != 0 && errno == ESRCH))
            stale.push_back(name);
    }
    for (const std::string& name : stale)
        Remove(name);
}

// A folder a test made for itself: below the temporary folder (or /tmp), not that itself.
bool TestsOwn(const std::filesystem::path& folder)
{
    for (const std::string base :
         {std::filesystem::temp_directory_path().string(), std::string("/tmp")})
        if (folder.string().compare(0, base.size() + 1, base + "/") == 0)
            return true;
    return false;
}

// The account must reach its home: the test's private folders above it let others pass.
// False when a folder that is not the test's own lets no other user pass (a checkout or
// temporary folder in a private home): that one stays as it is.
bool LetPassTo(const std::string& home)
{
    for (std::filesystem::path folder = std::filesystem::path(home).parent_path();
         folder.has_relative_path(); folder = folder.parent_path()) {
        struct stat info;
        if (::stat(folder.c_str(), &info) != 0)
            return false;
        if (info.st_mode & S_IXOTH)
            continue;
        if (!TestsOwn(folder))
            return false;
        ::chmod(folder.c_str(), (info.st_mode & 07777) | S_IXOTH);
    }
    return true;
}

// The FTP server's PAM rules (pam_shells) refuse a login whose shell is not listed.
bool ListedShell(const std::string& shell)
{
    std::ifstream shells("/etc/shells");
    for (std::string line; std::getline(shells, line);)
        if (line == shell)
            return true;
    return false;
}

std::string UniqueName()
{
    static std::atomic<int> counter{0};
    return kPrefix + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

} // namespace

TestAccount::TestAccount(const std::string& home) : home_(home)
{
    if (::geteuid() != 0)
        throw std::runtime_error("a test account needs root");
    const std::string shell = "/bin/bash";
    if (!ListedShell(shell))
        throw std::runtime_error(shell + " is not in /etc/shells: FTP logins would be refused");
    RemoveStaleAccounts();
    name_ = UniqueName();
    const ProgramResult added = RunLocking({"useradd", "--no-create-home", "--home-dir", home_,
                                            "--shell", shell, "--user-group", name_});
    if (added.status != 0)
        throw std::runtime_error("useradd " + name_ + " failed: " + added.output);
    const passwd* entry = ::getpwnam(name_.c_str());
    const ProgramResult password = SetPasswordOf(name_, kPassword);
    if (!entry || password.status != 0) {
        Remove(name_);
        throw std::runtime_error("cannot set the password of " + name_ + ": " + password.output);
    }
    uid_ = entry->pw_uid;
    gid_ = entry->pw_gid;
    if (::mkdir(home_.c_str(), 0755) != 0) {
        Remove(name_);
        throw std::runtime_error("cannot make " + home_);
    }
    HandOver(home_);
    if (!LetPassTo(home_)) {
        Remove(name_);
        throw std::runtime_error("the account " + name_ + " cannot reach its home " + home_ +
                                 ": a folder above it lets no other user pass; make the "
                                 "test's folder below one that does (as /tmp)");
    }
}

TestAccount::~TestAccount()
{
    Remove(name_);
}

bool TestAccount::SetPassword(const std::string& password) const
{
    return SetPasswordOf(name_, password).status == 0;
}

void TestAccount::HandOver(const std::string& path) const
{
    ::lchown(path.c_str(), uid_, gid_);
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
        ::lchown(entry.path().c_str(), uid_, gid_);
}
