// The save file that replaces a file on disk, against targets a folder can hold: a
// folder ("/." and ".."), a folder that cannot be written, a symbolic link. A save
// that cannot replace its target fails, leaves the target as it was and leaves no
// save file behind; a link is replaced where it points and stays a link.
#include "files/SaveFile.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Save(const std::string& target, const std::string& bytes)
{
    SaveFile save{wxString::FromUTF8(target)};
    return save.Create() && save.Write(bytes.data(), bytes.size()) && save.Finish() &&
           save.Replace();
}

bool IsTargetFolder(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int SavedBits(const std::string& path)
{
    struct stat status = {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// The bits a saved file ends with, under the usual creation mask and a strict one.
struct ModeCase
{
    const char* name;
    mode_t mask;
    int existing; // the target's bits before, -1: no target
    int newMode;  // SaveFile::NewFileMode, -1: not set
    int expected;
};

class SaveFileModes : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(SaveFileModes, ATargetKeepsItsBitsAndANewOneTakesTheMaskOrTheGivenBits)
{
    const ModeCase& c = GetParam();
    TempDir dir;
    const std::string target = dir.File("saved.txt");
    if (c.existing >= 0) {
        TempDir::WriteFile(target, "old\n");
        ASSERT_EQ(0, ::chmod(target.c_str(), static_cast<mode_t>(c.existing)));
    }
    const mode_t old = ::umask(c.mask);
    SaveFile save{wxString::FromUTF8(target)};
    if (c.newMode >= 0)
        save.NewFileMode(static_cast<unsigned>(c.newMode));
    const bool saved = save.Create() && save.Write("new\n", 4) && save.Finish() && save.Replace();
    ::umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(SavedBits(target), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SaveFileTargets, SaveFileModes,
                         ::testing::Values(ModeCase{"NewUnderUsualMask", 022, -1, -1, 0644},
                                           ModeCase{"NewUnderStrictMask", 077, -1, -1, 0600},
                                           ModeCase{"NewWithGivenBits", 022, -1, 0640, 0640},
                                           ModeCase{"ExistingKeepsItsBits", 022, 0604, -1, 0604},
                                           ModeCase{"ExistingOverGivenBits", 022, 0660, 0644,
                                                    0660}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFileTargets, AFolderIsNeverReplaced)
{
    TempDir dir;
    const std::string sub = dir.File("sub");
    ASSERT_EQ(0, ::mkdir(sub.c_str(), 0700));
    TempDir::WriteFile(sub + "/inside.txt", "inside\n");
    for (const std::string& target : {sub, sub + "/.", sub + "/..", sub + "/../sub"}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(Save(target, "new\n"));
        EXPECT_TRUE(IsTargetFolder(sub));
        EXPECT_EQ(TempDir::ReadFile(sub + "/inside.txt"), "inside\n");
    }
    for (const char* left : {"sub.SBK", "sub/..SBK", "sub/...SBK", "sub/../sub.SBK"})
        EXPECT_FALSE(TempDir::Exists(dir.File(left))) << left;
}

TEST(SaveFileTargets, AFolderThatCannotBeWrittenKeepsItsFile)
{
    TempDir dir;
    const std::string locked = dir.File("locked");
    ASSERT_EQ(0, ::mkdir(locked.c_str(), 0700));
    const std::string target = locked + "/file.txt";
    TempDir::WriteFile(target, "old\n");
    ASSERT_EQ(0, ::chmod(locked.c_str(), 0500));
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            return !Save(target, "new\n") && TempDir::ReadFile(target) == "old\n" &&
                   !TempDir::Exists(target + ".SBK") && !Save(locked + "/new.txt", "x") &&
                   !TempDir::Exists(locked + "/new.txt");
        },
        dir.Path()));
    ::chmod(locked.c_str(), 0700);
}

TEST(SaveFileTargets, ALinkIsReplacedWhereItPointsAndStaysALink)
{
    TempDir dir;
    TempDir other;
    const std::string real = other.File("real.txt");
    TempDir::WriteFile(real, "old\n");
    const std::string link = dir.File("link.txt");
    ASSERT_EQ(0, ::symlink(real.c_str(), link.c_str()));
    ASSERT_TRUE(Save(link, "new\n"));
    EXPECT_EQ(TempDir::ReadFile(real), "new\n");
    struct stat status;
    ASSERT_EQ(0, ::lstat(link.c_str(), &status));
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // A link to nothing is replaced by the file itself, nowhere else.
    const std::string dangling = dir.File("dangling.txt");
    ASSERT_EQ(0, ::symlink(other.File("missing.txt").c_str(), dangling.c_str()));
    ASSERT_TRUE(Save(dangling, "made\n"));
    EXPECT_EQ(TempDir::ReadFile(dangling), "made\n");
    EXPECT_FALSE(TempDir::Exists(other.File("missing.txt")));
}

} // namespace
