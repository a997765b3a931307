// The start-up clean-up of the temporary folder: only this user's folders of runs
// that have ended go, with what those runs left in users' folders; a running
// instance's folder, foreign names, files and links stay.
#include "mainframe/StaleTempFolders.h"
#include "platform/PlacedEntries.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char kEnded[] = "11111111-2222-3333-4444-555555555555";
const char kRunning[] = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE";
const char kOwn[] = "99999999-8888-7777-6666-555555555555";
const char kUnlocked[] = "12345678-1234-1234-1234-123456789ABC";

std::string MakeFolder(const TempDir& base, const char* name)
{
    const std::string path = base.File(name);
    EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
    TempDir::WriteFile(path + "/ZDX-work", "data");
    return path;
}

} // namespace

TEST(StaleTempFolders, RemovesOnlyFoldersOfEndedRuns)
{
    TempDir base;
    // A run that ended: its lock was taken by a process that has exited.
    const std::string ended = MakeFolder(base, kEnded);
    const pid_t child = ::fork();
    if (child == 0)
        _exit(HoldRunLock(ended) >= 0 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const std::string running = MakeFolder(base, kRunning);
    const int runningLock = HoldRunLock(running);
    ASSERT_GE(runningLock, 0);
    const std::string own = MakeFolder(base, kOwn);
    const std::string unlocked = MakeFolder(base, kUnlocked);
    TempDir::WriteFile(base.File("ZDX-a.txt"), "a shared file");
    ASSERT_EQ(::symlink(running.c_str(), base.File("FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF").c_str()),
              0);

    EXPECT_EQ(RemoveStaleTempFolders(base.Path(), own), 1);
    EXPECT_FALSE(TempDir::Exists(ended));
    EXPECT_TRUE(TempDir::Exists(running + "/ZDX-work"));
    EXPECT_TRUE(TempDir::Exists(own + "/ZDX-work"));
    EXPECT_TRUE(TempDir::Exists(unlocked + "/ZDX-work")); // it may be a run just starting
    EXPECT_TRUE(TempDir::Exists(base.File("ZDX-a.txt")));
    ::close(runningLock);
}

TEST(StaleTempFolders, ALockIsHeldOncePerFolder)
{
    TempDir base;
    const std::string folder = MakeFolder(base, kOwn);
    const int lock = HoldRunLock(folder);
    ASSERT_GE(lock, 0);
    EXPECT_EQ(HoldRunLock(folder), -1);
    ::close(lock);
}

// What an ended run placed in a user's folder and left there goes with its folder; what
// a running instance has placed stays.
TEST(StaleTempFolders, AnEndedRunsPlacedEntriesGoWithItsFolder)
{
    TempDir base;
    TempDir users;
    const std::string ended = MakeFolder(base, kEnded);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool held = HoldRunLock(ended) >= 0;
        TempDir::WriteFile(users.File("left by the ended run"), "staged");
        zdPlatform::NotePlaced(users.File("left by the ended run"));
        _exit(held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::string running = MakeFolder(base, kRunning);
    const int runningLock = HoldRunLock(running);
    ASSERT_GE(runningLock, 0);
    TempDir::WriteFile(users.File("placed by the running one"), "staged");
    zdPlatform::NotePlaced(users.File("placed by the running one"));

    EXPECT_EQ(RemoveStaleTempFolders(base.Path(), base.File(kOwn)), 1);
    EXPECT_EQ(TempDir::Names(users.Path()), std::set<std::string>{"placed by the running one"});
    zdPlatform::ClosePlacedJournal();
    ::close(runningLock);
}
