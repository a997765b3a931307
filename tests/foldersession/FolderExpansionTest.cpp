// Which folder rows opening must compare first, judged on the rows real comparisons
// leave: a session that does not recurse lists no folder's contents, whether the
// folder is on both sides or on one; a folder whose contents were listed opens as it
// is, and a one-sided folder compared alone lists what it holds.
#include "foldersession/FolderExpansion.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Two trees compared as a session does: in "both" a pair of files, in "onlyA" and
// "onlyB" files (and a folder) on one side only.
struct ComparedTrees
{
    explicit ComparedTrees(bool recursive)
    {
        BuildTree(a, {TreeFile("both/x", "1"), TreeFile("onlyA/inner/deep", "d"),
                      TreeFile("onlyA/top", "t"), TreeFile("same", "s")});
        BuildTree(b, {TreeFile("both/x", "2"), TreeFile("onlyB/y", "y"), TreeFile("same", "s")});
        s.host.settings.recursive = recursive;
        s.Run(a, b);
    }
    directory_result_file_data* Folder(const std::string& name)
    {
        return RowNamed(s.modes.Engine().GetRootItem()->folders, name);
    }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderSession s;
};

TEST(FolderExpansion, OpeningCompareTheFoldersWhoseContentsWereNeverListed)
{
    const struct
    {
        bool recursive;
        const char* folder;
        bool needsCompare;
    } cases[] = {
        {false, "both", true}, {false, "onlyA", true}, {false, "onlyB", true},
        {true, "both", false}, {true, "onlyA", false}, {true, "onlyB", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.recursive ? ", recursive" : ", not recursive"));
        ComparedTrees trees(c.recursive);
        const directory_result_file_data* folder = trees.Folder(c.folder);
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(NeedsCompareToOpen(*folder, 2), c.needsCompare);
        EXPECT_EQ(folder->files == nullptr, c.needsCompare);
    }
}

TEST(FolderExpansion, AOneSidedFolderComparedAloneListsWhatItHolds)
{
    const struct
    {
        const char* folder;
        int side;
        const char* file;
    } cases[] = {{"onlyA", 0, "top"}, {"onlyB", 1, "y"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ComparedTrees trees(false);
        directory_result_file_data* folder = trees.Folder(c.folder);
        ASSERT_NE(folder, nullptr);
        ASSERT_TRUE(NeedsCompareToOpen(*folder, 2));
        const wxString paths[2] = {c.side == 0 ? wxString(folder->path[0]) : wxString(),
                                   c.side == 1 ? wxString(folder->path[1]) : wxString()};
        trees.s.modes.GetNestedResult(paths[0], paths[1], wxString(), folder);
        trees.s.WaitIdle();
        const directory_result_file_data* file = RowNamed(folder->files, c.file);
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->status & ZdSideBit(ZD_ST_PRESENT, c.side));
        EXPECT_FALSE(file->status & ZdSideBit(ZD_ST_PRESENT, 1 - c.side));
        EXPECT_FALSE(NeedsCompareToOpen(*folder, 2));
    }
}

} // namespace
