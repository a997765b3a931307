// The folder controller on a compared pair of trees: status queries, the cell texts,
// sorting, marking and hiding, the columns and the nested comparison.
#include "folders/DirStatusDecoder.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderSessionHostFake.h"
#include "services/HeapWideString.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Takes one path component per call and recurses into the folder it names. A trailing slash asks
// for a folder and its absence for a file: "sub/x" finds the file x inside sub, "sub/" the folder
// itself. Returns null when no row fits; the row stays owned by the tree.
directory_result_file_data* Find(directory_result_file_data* folder, const std::string& path)
{
    const size_t slash = path.find('/');
    const std::wstring name = FromNativeBytes(path.substr(0, slash));
    if (slash == std::string::npos || slash + 1 == path.size()) {
        for (directory_result_file_data* list : {folder->files, folder->folders}) {
            for (directory_result_file_data* row = list; row; row = row->next) {
                // The view flag decides whether a row is a folder, not the list it was found in,
                // so a file and a folder of one name are told apart.
                const bool isFolder = row->view_flags & ZD_VIEW_OWNS_PATHS;
                if (name == row->name && isFolder == (slash != std::string::npos))
                    return row;
            }
        }
        return nullptr;
    }
    for (directory_result_file_data* row = folder->folders; row; row = row->next) {
        if (name == row->name)
            return Find(row, path.substr(slash + 1));
    }
    return nullptr;
}

// Compares two small trees before each test. The members depend on their order: a and b are made
// from dir, and the session, declared last, is destroyed first, while the temporary folder still
// exists. Each test gets a new fixture, so marks, hiding and sorting do not carry over.
class FolderController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Against the other tree, "newer" is one byte longer and 60 seconds later, "left" and
        // "right" stand on one side only, and sub differs only through onlyleft. The name "st*r"
        // holds a wildcard character on purpose.
        BuildTree(a, {TreeFile("same", "1"), TreeFile("newer", "10", kTreeTime + 60),
                      TreeFile("left", "l"), TreeFile("sub/x", "x"), TreeFile("sub/onlyleft", "o"),
                      TreeFile("st*r", "s")});
        BuildTree(b, {TreeFile("same", "1"), TreeFile("newer", "2"), TreeFile("right", "r"),
                      TreeFile("sub/x", "x"), TreeFile("st*r", "s")});
        s.Run(a, b);
    }
    // Searches from the root at each call, so a test that runs a second comparison need not keep a
    // row pointer from the first.
    directory_result_file_data* Row(const std::string& path)
    {
        return Find(s.modes.Engine().GetRootItem(), path);
    }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderSession s;
};

TEST_F(FolderController, AfterAWholeRunThePathBoxesAreReset)
{
    EXPECT_EQ(s.host.boxes[0], PathText(a));
    EXPECT_EQ(s.host.boxes[1], PathText(b));
    EXPECT_EQ(s.host.afterValidations, 1);
    EXPECT_GT(s.host.fills, 0);
    EXPECT_FALSE(s.host.shown.empty());
    // The fake host plays the user who accepts the filter dialog. The answer must reach the
    // settings and leave the comparison ready to be started again.
    s.host.answerFilter = true;
    s.host.filterAnswer = "*.c";
    s.modes.OnFileFilter();
    EXPECT_EQ(s.host.settings.matchFilter, "*.c");
    EXPECT_TRUE(s.host.goEnabled);
}

TEST_F(FolderController, SummaryClassesAndDifferenceQueriesFollowTheDisplayCodes)
{
    // A row built by hand, zeroed and not linked into the tree, lets the status bits be set one
    // combination at a time. With 0x3 and no verdict it differs and is unjudged, identical bits
    // for both sides make it identical, and 0x2 alone differs without being unjudged.
    directory_result_file_data row{};
    row.parent = Row("sub/");
    row.status = 0x3 | ZdStatusBit(ZD_ST_FILE);
    EXPECT_EQ(s.modes.GetDirResultStatusData(&row, 1), ZD_ROW_DIFFERS | ZD_ROW_UNJUDGED);
    row.status = 0x3 | ZdSideBit(ZD_ST_IDENTICAL, 0) | ZdSideBit(ZD_ST_IDENTICAL, 1);
    EXPECT_EQ(s.modes.GetDirResultStatusData(&row, 1), ZD_ROW_IDENTICAL);
    row.status = 0x2;
    EXPECT_EQ(s.modes.GetDirResultStatusData(&row, 1), ZD_ROW_DIFFERS);
    const uint64_t folder = ZdStatusBit(ZD_ST_FOLDER) | 0x3;
    // An identical side next to one not compared is not reported as a difference; identical next
    // to different is.
    EXPECT_FALSE(s.modes.IsNotIdenticalOrName(
        0, folder | ZdSideBit(ZD_ST_IDENTICAL, 0) | ZdSideBit(ZD_ST_NOT_COMPARED, 1), 0));
    EXPECT_TRUE(s.modes.IsNotIdenticalOrName(
        0, folder | ZdSideBit(ZD_ST_IDENTICAL, 0) | ZdSideBit(ZD_ST_DIFFERENT, 1), 0));
    EXPECT_TRUE(s.modes.IsIdentical(Row("same")->status));
    EXPECT_FALSE(s.modes.IsIdentical(Row("newer")->status));
    EXPECT_TRUE(s.modes.IsNotExist(0, true, 0, Row("left")));
    EXPECT_FALSE(s.modes.IsNotExist(0, true, 0, Row("same")));
}

TEST_F(FolderController, CellTextsFollowTheColumnTable)
{
    directory_result_file_data* row = Row("newer");
    EXPECT_EQ(s.modes.GetItemText(row, 1, 1, false), "newer");
    // Column 2 is the size in bytes, not the content: the left file holds "10" and shows 2, the
    // right one holds "2" and shows 1.
    EXPECT_EQ(s.modes.GetItemText(row, 1, 2, false), "2");
    EXPECT_EQ(s.modes.GetItemText(row, 2, 2, false), "1");
    // The time text is made when first asked for, in the folder date format.
    EXPECT_EQ(row->time_text[0], nullptr);
    const wxString time =
        wxDateTime(static_cast<time_t>(kTreeTime + 60)).Format("%Y-%m-%d %H:%M:%S");
    EXPECT_EQ(s.modes.GetItemText(row, 1, 3, false), time);
    // The text is kept in the row after the first request. Panes count from 1 and the row's arrays
    // from 0, so pane 1 fills time_text[0].
    EXPECT_EQ(wxString(row->time_text[0]), time);
    EXPECT_EQ(s.modes.GetItemText(row, 1, 7, false), "First -File-Newer, Second -File-Older");
    EXPECT_EQ(s.modes.GetItemText(row, 3, 7, false), "");
    row->sync_action[1] = 2;
    EXPECT_EQ(s.modes.GetItemText(row, 2, 5, false), "<--Copy");
    EXPECT_EQ(s.modes.GetItemText(row, 3, 5, false), "");
    RewriteString(row->crc_text[0], wxString("0A1B2C3D"), 1);
    EXPECT_EQ(s.modes.GetItemText(row, 1, 4, false), "0A1B2C3D");
    EXPECT_EQ(s.modes.GetItemText(row, 2, 4, false), "");
    EXPECT_EQ(s.modes.GetItemText(row, 1, 9, false), "");
    // With the last argument true the name is shown relative to the pane's root, and a trailing
    // slash on that root must make no difference.
    for (const std::string& root : {a + "/", a}) {
        s.host.paths[0] = PathText(root);
        EXPECT_EQ(s.modes.GetItemText(Row("sub/"), 1, 1, true), "../sub") << root;
    }
    EXPECT_EQ(s.modes.GetItemText(Row("sub/"), 1, 1, false), "sub");
}

TEST_F(FolderController, SortingTwiceReversesAndAnotherColumnKeepsTheDirection)
{
    // Sorting relinks the engine's own rows, so the order is read by following the next pointers
    // rather than from a view.
    auto names = [&]() {
        std::vector<std::string> out;
        for (const directory_result_file_data* row = s.modes.Engine().GetRootItem()->files; row;
             row = row->next)
            out.push_back(NativeBytes(row->name));
        return out;
    };
    // The host counts columns from 0 and SortItems from 1, so column 1 is already the sorted one
    // here. The test therefore compares two sorts with each other and expects no fixed first
    // order. An exact reversal holds because all names are different.
    s.host.sortColumn = 0;
    s.modes.SortItems(1, 1, nullptr);
    const std::vector<std::string> first = names();
    s.modes.SortItems(1, 1, nullptr);
    std::vector<std::string> reversed = first;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(names(), reversed);
    const int direction = s.host.sortDirection;
    s.modes.SortItems(1, 2, nullptr);
    EXPECT_EQ(s.host.sortDirection, direction);
    EXPECT_EQ(s.host.sortColumn, 1);
}

TEST_F(FolderController, MarkingAFolderListsItAndEverythingInsideOnBothSides)
{
    s.host.selected = {Row("sub/")};
    s.modes.AddPathsToHideListStep1(7, true);
    // The second call must leave the rows marked: marking is no toggle.
    s.modes.AddPathsToHideListStep1(7, true);
    FolderHideLists& lists = s.modes.HideLists();
    const wxString top1 = PathText(a);
    const wxString top2 = PathText(b);
    // onlyleft exists in the first tree only, yet its path is also listed under the second root. A
    // folder's mark covers both sides, whatever each side holds.
    for (const char* path : {"/sub", "/sub/x", "/sub/onlyleft"}) {
        EXPECT_TRUE(lists.IsPathInList(1, (top1 + path).ToStdWstring(), false)) << path;
        EXPECT_TRUE(lists.IsPathInList(2, (top2 + path).ToStdWstring(), false)) << path;
    }
    EXPECT_TRUE(Row("sub/x")->status & ZdStatusBit(ZD_ST_ON_HIDE_LIST));
    EXPECT_TRUE(s.modes.MarkedRows());
    EXPECT_TRUE(s.modes.IsHideMarkedEnabled());
    // A name holding a wildcard is listed whole, not cut back to its folder.
    s.host.selected = {Row("st*r")};
    s.modes.AddPathsToHideListStep1(1, true);
    EXPECT_TRUE(lists.IsPathInList(1, (top1 + "/st*r").ToStdWstring(), false));
    EXPECT_FALSE(lists.IsPathInList(1, top1.ToStdWstring(), false));
    // A mark lives in two places, the path lists and the status bit of each row, and removal must
    // clear both.
    s.modes.RemoveMarkedPaths();
    EXPECT_FALSE(s.modes.AreMarkedHiddenFiles(true));
    EXPECT_FALSE(Row("sub/x")->status & ZdStatusBit(ZD_ST_ON_HIDE_LIST));
}

TEST_F(FolderController, HidingMarkedRowsHidesThemAndShowHiddenBringsThemBack)
{
    s.host.selected = {Row("left")};
    s.modes.AddPathsToHideListStep1(7, true);
    // Marking only lists the row. HideFiles is the step that turns marked paths into hidden ones
    // and takes the row out of view.
    s.modes.HideFiles();
    EXPECT_FALSE(Row("left")->view_flags & ZD_VIEW_SHOWN);
    EXPECT_TRUE(s.modes.Engine().GetRootItem()->status & ZdStatusBit(ZD_ST_MARKED));
    s.modes.SetHiddenStatus(true);
    EXPECT_EQ(s.host.statusPanes[1], "Files or Folders Hidden: 1");
    // The pane text above has 26 characters, counted at 7 each, which gives 182.
    EXPECT_EQ(s.modes.StatusPaneWidth(), 7 * 26);
    wxString stored;
    // The text must be taken now, while the path is still hidden, because RemoveHiddenFiles
    // empties what it is made from.
    EXPECT_TRUE(s.modes.GetHidePaths(1, stored));
    s.modes.RemoveHiddenFiles();
    // This row was compared before it was hidden, so it can be shown again without a new
    // comparison.
    EXPECT_EQ(s.host.refreshes, 0);
    EXPECT_TRUE(Row("left")->view_flags & ZD_VIEW_SHOWN);
    EXPECT_GE(Row("left")->list_index, 0);
    // Hidden paths loaded with the session are left out by the next comparison (the
    // row kept from before is not shown), and showing them then compares again.
    s.modes.LoadHidePaths(1, stored);
    s.Run(a, b);
    ASSERT_NE(Row("left"), nullptr);
    EXPECT_EQ(Row("left")->list_index, -1);
    s.modes.RemoveHiddenFiles();
    EXPECT_EQ(s.host.refreshes, 1);
}

TEST_F(FolderController, ChecksumColumnsAndEqualWidths)
{
    s.modes.ShowCRCColumns(true);
    EXPECT_TRUE(s.host.views[0].IsColOn(4));
    EXPECT_TRUE(s.host.views[1].IsColOn(4));
    // The third view gets no checksum column in a comparison of two sides.
    EXPECT_FALSE(s.host.views[2].IsColOn(4));
    EXPECT_EQ(s.modes.SaveColumnsData(1), "");
    s.host.views[0].layout = "1,80,1";
    EXPECT_EQ(s.modes.SaveColumnsData(1), "|1,80,1");
    s.host.views[1].ShowHideColumn(4, false);
    // The call names the pane whose width was changed and passes that width to the other one.
    // Column 4 is off in the second view, so its width stays at 80 instead of becoming 33. Column
    // 2 is on and takes 44, while the first view itself is not touched.
    s.modes.MakeEqualColumns1(1, 33, 4);
    EXPECT_EQ(s.host.views[1].columns[3].width, 80);
    s.modes.MakeEqualColumns1(1, 44, 2);
    EXPECT_EQ(s.host.views[1].columns[1].width, 44);
    EXPECT_EQ(s.host.views[0].columns[1].width, 80);
}

// Stands apart from the fixture because recursion has to be off before the first run, and the
// fixture compares in SetUp.
TEST(FolderControllerNested, ExpandingAnUncomparedFolderComparesItAlone)
{
    TempDir dir;
    const std::string a = dir.File("a");
    const std::string b = dir.File("b");
    BuildTree(a, {TreeFile("sub/x", "1"), TreeFile("sub/y", "1")});
    BuildTree(b, {TreeFile("sub/x", "1"), TreeFile("sub/y", "2")});
    FolderSession s;
    s.host.settings.recursive = false;
    s.Run(a, b);
    directory_result_file_data* sub = Find(s.modes.Engine().GetRootItem(), "sub/");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->files, nullptr);
    EXPECT_EQ(sub->disp_status[0], ZD_CODE_FOLDER_NOT_COMPARED);
    // This only starts the comparison, so WaitIdle must come before the rows are read. The results
    // are hung under the row passed in, which is why sub stays usable afterwards.
    s.modes.GetNestedResult(sub->path[0], sub->path[1], "", sub);
    s.WaitIdle();
    ASSERT_NE(Find(sub, "x"), nullptr);
    EXPECT_TRUE(Find(sub, "x")->status & ZdSideBit(ZD_ST_IDENTICAL, 0));
    // y is one byte long on both sides with the same time, so only its content tells the two
    // apart.
    EXPECT_FALSE(Find(sub, "y")->status & ZdSideBit(ZD_ST_IDENTICAL, 0));
    // y differs with equal times: the folders above show that state.
    EXPECT_EQ(sub->disp_status[0], ZD_CODE_FOLDER_SAME_TIME);
    EXPECT_EQ(s.modes.Engine().GetRootItem()->disp_status[0], ZD_CODE_FOLDER_SAME_TIME);
}

} // namespace
