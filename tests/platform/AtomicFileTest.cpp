/*
 * Checks that replacing a file is all or nothing: the new bytes appear with the right permission
 * bits, or the old file stays and no temporary file is left beside it. Most tests go through
 * ReplaceFileContents, the last one through the steps of ReplacementFile: Create, Write, then
 * Commit. Mode and FilesIn read the result back from the disk. The creation mask belongs to the
 * whole process, so the tests that set it put the old one back.
 */
#include "platform/AtomicFile.h"

#include "platform/CreationMask.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int Mode(const std::string& path)
{
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    // Keeps the permission, set-id and sticky bits and drops the file type.
    return info.st_mode & 07777;
}

// Counts every entry directly in the folder, subfolders and hidden names too, so a leftover
// temporary file raises the count.
size_t FilesIn(const std::string& folder)
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

TEST(AtomicFile, ReplacesContentsAndKeepsPermissionBits)
{
    TempDir dir;
    const std::string path = dir.File("settings");
    TempDir::WriteFile(path, "old contents");
    ::chmod(path.c_str(), 0640);

    std::string error;
    ASSERT_TRUE(zdPlatform::ReplaceFileContents(path, "new", &error)) << error;
    EXPECT_EQ(TempDir::ReadFile(path), "new");
    EXPECT_EQ(Mode(path), 0640);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(AtomicFile, NewFileTakesTheCreationMask)
{
    TempDir dir;
    const mode_t old = ::umask(022);
    // The result is kept and checked after the mask is restored, since a failing ASSERT_TRUE
    // leaves the test at once. A new file gets 0666 less the mask 022, which is 0644.
    const bool ok = zdPlatform::ReplaceFileContents(dir.File("fresh"), "x");
    ::umask(old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Mode(dir.File("fresh")), 0644);
}

// New files made on several threads at once: each takes the mask, and the mask stays
// what it was for every thread at every moment.
TEST(AtomicFile, NewFilesWrittenAtOnceTakeTheMaskAndNeverChangeIt)
{
    TempDir dir;
    const mode_t old = ::umask(027);
    constexpr int kFiles = 150;
    std::atomic<bool> writing{true};
    std::atomic<int> otherMasks{0};
    // umask() can report the mask only by setting it, and all threads share one mask. Code that
    // swapped it and put it back would expose another value for a moment, which this thread polls
    // for.
    std::thread watcher([&] {
        while (writing)
            if (zdPlatform::CreationMask() != 027)
                ++otherMasks;
    });
    std::vector<std::thread> writers;
    // The number w is captured by value because it changes while the threads run. It keeps the
    // names apart, from w0-0 to w1-149.
    for (int w = 0; w < 2; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < kFiles; ++i)
                zdPlatform::ReplaceFileContents(
                    dir.File("w" + std::to_string(w) + "-" + std::to_string(i)), "x");
        });
    for (std::thread& writer : writers)
        writer.join();
    // Cleared after the writers are joined, so the watcher polls until the last file is written.
    writing = false;
    watcher.join();
    // One call restores the old mask and returns the one in force until now.
    const mode_t after = ::umask(old);
    EXPECT_EQ(after, 027u);
    EXPECT_EQ(otherMasks, 0);
    int wrongModes = 0;
    // 0666 less the mask 027 is 0640.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (Mode(entry.path().string()) != 0640)
            ++wrongModes;
    EXPECT_EQ(wrongModes, 0);
    EXPECT_EQ(FilesIn(dir.Path()), 2u * kFiles);
}

TEST(AtomicFile, FailureLeavesNoTemporaryFileAndSaysWhy)
{
    TempDir dir;
    std::string error;
    EXPECT_FALSE(zdPlatform::ReplaceFileContents(dir.File("missing/file"), "x", &error));
    EXPECT_NE(error.find("missing/file"), std::string::npos);

    // A folder standing where the file should be cannot be replaced.
    const std::string folder = dir.File("folder");
    ::mkdir(folder.c_str(), 0700);
    EXPECT_FALSE(zdPlatform::ReplaceFileContents(folder, "x", &error));
    // The one entry is the folder itself; the failed attempt added nothing.
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

// An unnamed replacement has no name beside the target until it is committed: a
// process killed while writing leaves nothing behind, and the target keeps its bytes.
TEST(AtomicFile, UnnamedReplacementLeavesNothingWhenTheWriterDies)
{
    TempDir dir;
    const std::string path = dir.File("archive");
    TempDir::WriteFile(path, "old");
    // The child ends with _exit, which runs no destructors and returns to no test code. Nothing
    // can tidy up on its behalf, so what the parent then finds is what a dying writer leaves.
    const pid_t child = ::fork();
    if (child == 0) {
        zdPlatform::ReplacementFile file(path, zdPlatform::ReplacementFile::Naming::Unnamed);
        // The count is taken while the replacement is open and written: just the old target may be
        // visible.
        const bool written = file.Create() && file.Write("new bytes", 9);
        ::_exit(written && FilesIn(dir.Path()) == 1 ? 0 : 1); // killed before Commit
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
    EXPECT_EQ(TempDir::ReadFile(path), "old");

    zdPlatform::ReplacementFile file(path, zdPlatform::ReplacementFile::Naming::Unnamed);
    std::string error;
    // The calls run in this order and stop at the first failure, whose reason is in error. The
    // mode is passed to Commit and read back below.
    ASSERT_TRUE(file.Create(&error) && file.Write("new", 3, &error) && file.Commit(0600, &error))
        << error;
    EXPECT_EQ(TempDir::ReadFile(path), "new");
    EXPECT_EQ(Mode(path), 0600);
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

} // namespace
