// The desktop trash on files the test writes, with GLib's home and data folders in the
// test's sandbox: a trashed file, and a link as a link, go to the data folder's trash
// with the record that puts them back; a missing file stays an error.
#include "platform/Trash.h"

#include "support/DesktopTrash.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Trash : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(::mkdir(files.c_str(), 0700), 0); }
    std::string TrashFolder() const { return sandbox.File("data/Trash"); }

    TempDir sandbox;
    GlibUserFolders folders{sandbox.File("home"), sandbox.File("data")};
    std::string files = sandbox.File("work");
};

TEST_F(Trash, ATrashedFileCanBePutBackFromItsRecord)
{
    // Names a shell or a URL would take apart.
    for (const std::string name : {"q1.c", "two words %20; $HOME.txt", "caf\xC3\xA9 \"x\"\n.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = files + "/" + name;
        TempDir::WriteFile(path, "int main() { return 0; }\n");
        ASSERT_TRUE(zdPlatform::TrashCanTake(path));
        std::string reason;
        ASSERT_TRUE(zdPlatform::MoveToTrash(path, &reason)) << reason;
        EXPECT_FALSE(TempDir::Exists(path));

        const std::vector<TrashedEntry> entries = TrashedEntries(TrashFolder());
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].path, path);
        EXPECT_EQ(entries[0].deletionDate.size(), 19u) << entries[0].deletionDate;
        // Putting it back as the desktop does: the file from files/, its record gone.
        const std::string trashed = TrashFolder() + "/files/" + entries[0].name;
        ASSERT_EQ(std::rename(trashed.c_str(), entries[0].path.c_str()), 0);
        ASSERT_EQ(::unlink((TrashFolder() + "/info/" + entries[0].name + ".trashinfo").c_str()), 0);
        EXPECT_EQ(TempDir::ReadFile(path), "int main() { return 0; }\n");
    }
}

TEST_F(Trash, ALinkGoesAsALinkAndItsTargetStays)
{
    TempDir::WriteFile(files + "/target.txt", "kept\n");
    const std::string link = files + "/link.txt";
    ASSERT_EQ(::symlink((files + "/target.txt").c_str(), link.c_str()), 0);
    ASSERT_TRUE(zdPlatform::MoveToTrash(link));
    struct stat entry;
    EXPECT_NE(::lstat(link.c_str(), &entry), 0);
    EXPECT_EQ(TempDir::ReadFile(files + "/target.txt"), "kept\n");
    const std::vector<TrashedEntry> entries = TrashedEntries(TrashFolder());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(::lstat((TrashFolder() + "/files/" + entries[0].name).c_str(), &entry), 0);
    EXPECT_TRUE(S_ISLNK(entry.st_mode));
}

TEST_F(Trash, AMissingFileIsAnErrorWithItsReason)
{
    const std::string gone = files + "/gone.txt";
    EXPECT_FALSE(zdPlatform::TrashCanTake(gone));
    std::string reason;
    EXPECT_FALSE(zdPlatform::MoveToTrash(gone, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_TRUE(TempDir::Names(TrashFolder() + "/files").empty());
}

} // namespace
