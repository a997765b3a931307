/*
 * Checks ORV_MoveDir, which moves the contents of one folder into another and leaves the emptied
 * source folder standing. The first fixture works inside one temporary folder. The second puts
 * source and target on different file systems, where a rename is impossible and each file has to
 * be copied and then removed. Both look at the two sides afterwards, since the tests get no result
 * from the call itself.
 */
#include "files/MoveFolderTree.h"

#include "files/CMemoryToDiskFileLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class MoveFolderTreeTest : public ::testing::Test
{
protected:
    // ASSERT_EQ needs a void function and leaves only this helper, so the calling test goes on
    // after a failure.
    void Folder(const std::string& name) const
    {
        ASSERT_EQ(::mkdir(dir_.File(name).c_str(), 0700), 0);
    }
    bool Exists(const std::string& name) const
    {
        // lstat looks at the entry itself, so a dangling link counts as present.
        struct stat info;
        return ::lstat(dir_.File(name).c_str(), &info) == 0;
    }
    wxString Path(const std::string& name) const { return wxString(dir_.File(name)); }

    TempDir dir_;
};

TEST_F(MoveFolderTreeTest, MovesTheTreeAndKeepsTheTopFolder)
{
    Folder("src");
    Folder("src/a");
    Folder("src/a/b");
    TempDir::WriteFile(dir_.File("src/top.txt"), "t");
    TempDir::WriteFile(dir_.File("src/a/b/deep.txt"), "d");
    TempDir::WriteFile(dir_.File("src/.hidden"), "h");
    Folder("dst");
    // A file of the same name in the target is replaced, not kept.
    TempDir::WriteFile(dir_.File("dst/top.txt"), "old");

    ORV_MoveDir(Path("src/"), Path("dst/"), nullptr);

    EXPECT_EQ(TempDir::ReadFile(dir_.File("dst/top.txt")), "t");
    EXPECT_EQ(TempDir::ReadFile(dir_.File("dst/a/b/deep.txt")), "d");
    EXPECT_EQ(TempDir::ReadFile(dir_.File("dst/.hidden")), "h");
    EXPECT_TRUE(Exists("src"));
    EXPECT_FALSE(Exists("src/a"));
    EXPECT_FALSE(Exists("src/top.txt"));
}

TEST_F(MoveFolderTreeTest, LinksMoveAsLinksAndWhatTheyPointToStays)
{
    Folder("outside");
    TempDir::WriteFile(dir_.File("outside/keep"), "k");
    Folder("src");
    ASSERT_EQ(::symlink(dir_.File("outside").c_str(), dir_.File("src/link").c_str()), 0);
    Folder("dst");

    ORV_MoveDir(Path("src/"), Path("dst/"), nullptr);

    struct stat info;
    // lstat is needed here: stat would follow the link and report the folder behind it.
    ASSERT_EQ(::lstat(dir_.File("dst/link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("outside/keep")), "k");
    EXPECT_FALSE(Exists("src/link"));
}

TEST_F(MoveFolderTreeTest, TargetInsideTheSourceIsRefused)
{
    Folder("src");
    Folder("src/inner");
    TempDir::WriteFile(dir_.File("src/f"), "f");
    // The target is itself part of what would be moved, so going ahead would move inner into
    // itself. Nothing may change, not even the plain file beside it.
    ORV_MoveDir(Path("src/"), Path("src/inner/"), nullptr);
    EXPECT_TRUE(Exists("src/f"));
    EXPECT_FALSE(Exists("src/inner/inner"));
}

TEST_F(MoveFolderTreeTest, EmptyArgumentsDoNothing)
{
    Folder("src");
    TempDir::WriteFile(dir_.File("src/f"), "f");
    ORV_MoveDir(Path("src/"), "", nullptr);
    ORV_MoveDir("", Path("dst/"), nullptr);
    EXPECT_TRUE(Exists("src/f"));
}

// The source on a tmpfs (/dev/shm), the target in the temporary folder: moves
// there are copies, never renames.
class MoveAcrossFileSystems : public ::testing::Test
{
protected:
    static constexpr const char* kOtherBase = "/dev/shm";

    // Skips unless the two places have different device numbers, because on one file system a
    // rename would do and the copying would go untested.
    void SetUp() override
    {
        struct stat base, other;
        if (::stat(kOtherBase, &other) != 0 || ::stat(here_.Path().c_str(), &base) != 0 ||
            other.st_dev == base.st_dev || ::access(kOtherBase, W_OK) != 0)
            GTEST_SKIP() << "no second file system: " << kOtherBase
                         << " is missing, not writable or on the same file system as "
                         << here_.Path();
        // Made only after the checks, which is why there_ is a pointer: a TempDir member would be
        // created before SetUp could skip.
        there_ = std::make_unique<TempDir>(kOtherBase);
        ASSERT_EQ(::mkdir(Source("").c_str(), 0700), 0);
        ASSERT_EQ(::mkdir(Target("").c_str(), 0700), 0);
    }

    std::string Source(const std::string& name) const { return there_->File("src/" + name); }
    std::string Target(const std::string& name) const { return here_.File("dst/" + name); }
    void Move() const { ORV_MoveDir(Source("").c_str(), Target("").c_str(), nullptr); }

    // Describes a link itself, not its target. If lstat fails, the test is marked as failed and
    // the zeroed struct is returned.
    static struct stat Status(const std::string& path)
    {
        struct stat info
        {
        };
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info;
    }
    static std::string LinkText(const std::string& path)
    {
        char text[4096];
        // readlink adds no final zero byte, so the string is built from the returned length.
        const ssize_t n = ::readlink(path.c_str(), text, sizeof text);
        return n < 0 ? std::string("(no link)") : std::string(text, static_cast<std::size_t>(n));
    }
    // Leaves out "." and "..", so an empty folder gives 0; a folder that cannot be opened gives 0
    // as well.
    static std::size_t EntriesIn(const std::string& folder)
    {
        std::size_t count = 0;
        if (DIR* d = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(d))
                count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
            ::closedir(d);
        }
        return count;
    }

    TempDir here_;
    std::unique_ptr<TempDir> there_;
};

TEST_F(MoveAcrossFileSystems, LinksStayLinksAndFilesKeepTheirModeAndTime)
{
    // Lies beside src, not in it, so the move must leave it and its file alone.
    const std::string outside = there_->File("outside");
    ASSERT_EQ(::mkdir(outside.c_str(), 0700), 0);
    TempDir::WriteFile(outside + "/keep", "k");
    ASSERT_EQ(::mkdir(Source("sub").c_str(), 0700), 0);
    TempDir::WriteFile(Source("sub/deep.txt"), "deep");
    TempDir::WriteFile(Source("old.txt"), "from 2001");
    ASSERT_EQ(::chmod(Source("old.txt").c_str(), 0640), 0);
    // Access time and modification time, in that order; 1000000000 seconds after the epoch falls
    // in September 2001.
    const struct timespec y2001[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Source("old.txt").c_str(), y2001, 0), 0);
    // The link texts are one relative, one absolute and one that leads nowhere. Each must arrive
    // unchanged, which also rules out copying what a link points to.
    ASSERT_EQ(::symlink("old.txt", Source("to-file").c_str()), 0);
    ASSERT_EQ(::symlink(outside.c_str(), Source("to-folder").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", Source("dangling").c_str()), 0);
    TempDir::WriteFile(Target("old.txt"), "replaced");

    Move();

    EXPECT_EQ(TempDir::ReadFile(Target("old.txt")), "from 2001");
    EXPECT_EQ(Status(Target("old.txt")).st_mode & 07777, 0640u);
    EXPECT_EQ(Status(Target("old.txt")).st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(TempDir::ReadFile(Target("sub/deep.txt")), "deep");
    for (const auto& [name, text] : {std::pair<const char*, std::string>{"to-file", "old.txt"},
                                     {"to-folder", outside},
                                     {"dangling", "nowhere"}}) {
        EXPECT_TRUE(S_ISLNK(Status(Target(name)).st_mode)) << name;
        EXPECT_EQ(LinkText(Target(name)), text) << name;
    }
    EXPECT_EQ(TempDir::ReadFile(outside + "/keep"), "k");
    EXPECT_EQ(EntriesIn(outside), 1u);
    EXPECT_EQ(EntriesIn(Source("")), 0u);
    // The five are old.txt, sub, to-file, to-folder and dangling.
    EXPECT_EQ(EntriesIn(Target("")), 5u); // no temporary names left beside them
}

// A disk that fills up while the copy is written, simulated by a limit on the size
// of the files the moving process writes (in a child, so the limit stays there).
TEST_F(MoveAcrossFileSystems, FullDiskKeepsTheOldTargetAndTheSource)
{
    // Twice the limit of 100000 bytes set in the child, so the copy fails partway.
    const std::string big(200000, 'n');
    TempDir::WriteFile(Source("big"), big);
    TempDir::WriteFile(Target("big"), "old contents\n");
    const pid_t child = ::fork();
    // The child leaves through _exit, which runs no destructors; otherwise its copies of the
    // TempDir objects would clean up folders the parent still has to check.
    if (child == 0) {
        FileSizeLimit limit(100000);
        Move();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal fails here, so the move has to survive the write error and return.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::string kept = TempDir::ReadFile(Target("big"));
    // "old contents" and its line feed make 13 bytes, so neither a cut nor a partly written file
    // passes.
    EXPECT_EQ(kept.size(), 13u);
    EXPECT_TRUE(kept == "old contents\n");
    // Compared inside EXPECT_TRUE, so that a failure does not print 200000 bytes.
    EXPECT_TRUE(TempDir::ReadFile(Source("big")) == big);
    // Just the old file: the unfinished copy must not stay behind under another name.
    EXPECT_EQ(EntriesIn(Target("")), 1u);
}

} // namespace
