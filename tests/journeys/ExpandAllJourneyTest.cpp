// Expand All and Collapse All as a person gives them, from the View menu and by their
// keys, and a folder opened with the arrow key, while the panes are scrolled down:
// every folder opens (or folds), and both panes show the same rows from the row the
// active pane showed first. The rows are read off the screen by their status marks: a
// folder's mark says whether it differs, the files inside it are indented past the
// mark's place and show none, so the marks give each folder's number of files.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowMark.h"
#include "journeys/MainWindowPlaces.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFolders = 30;
// The rows read from the top of each pane; fewer than it shows.
constexpr int kReadRows = 16;
// The left pane's row chosen before the command: far enough down to scroll the panes.
constexpr int kChosenRow = 28;
constexpr int kExpandAllY = 285; // its item in the open menu

// Folders holding a pair that differs besides the pair that is the same; in no regular
// order, so a run of rows shows where in the list it is.
bool Differs(int folder)
{
    static const bool kDiffers[kFolders] = {1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0,
                                            0, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0};
    return kDiffers[folder];
}

std::string FolderName(int folder)
{
    char name[8];
    std::snprintf(name, sizeof name, "d%02d", folder);
    return name;
}

std::vector<TreeEntry> Side(bool left)
{
    std::vector<TreeEntry> tree;
    for (int folder = 0; folder < kFolders; ++folder) {
        tree.push_back(TreeFile(FolderName(folder) + "/a.txt", "same\n"));
        if (Differs(folder))
            tree.push_back(TreeFile(FolderName(folder) + "/b.txt", left ? "left\n" : "right!\n"));
    }
    return tree;
}

// The marks of the rows, the root's first (its mark lies left of the place read), with
// every folder open or every folder folded.
std::vector<RowMark> ExpectedRows(bool open)
{
    std::vector<RowMark> rows = {RowMark::Unmarked};
    for (int folder = 0; folder < kFolders; ++folder) {
        rows.push_back(Differs(folder) ? RowMark::Different : RowMark::Same);
        if (open)
            rows.insert(rows.end(), Differs(folder) ? 2 : 1, RowMark::Unmarked);
    }
    return rows;
}

std::vector<RowMark> ShownRows(DesktopProgram& desktop, int pane)
{
    std::vector<RowMark> rows;
    for (int row = 0; row < kReadRows; ++row)
        rows.push_back(FolderRowMark(desktop, pane, row));
    return rows;
}

std::string Names(const std::vector<RowMark>& rows)
{
    std::string names;
    for (RowMark mark : rows)
        names += RowMarkName(mark).substr(0, 1);
    return names;
}

// The row of the list a pane shows first; npos when it shows no run of the list's rows.
size_t FirstShownRow(DesktopProgram& desktop, int pane, bool open)
{
    return Names(ExpectedRows(open)).find(Names(ShownRows(desktop, pane)));
}

// Both panes show the same run of the list's rows.
::testing::AssertionResult PanesInLine(DesktopProgram& desktop, bool open)
{
    const std::string left = Names(ShownRows(desktop, 0));
    const std::string right = Names(ShownRows(desktop, 1));
    const size_t first = FirstShownRow(desktop, 0, open);
    if (left != right || first == std::string::npos)
        return ::testing::AssertionFailure() << "left " << left << ", right " << right
                                             << ", every row " << Names(ExpectedRows(open));
    return ::testing::AssertionSuccess() << "from row " << first;
}

class ExpandAll : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        BuildTree(left, Side(true));
        BuildTree(right, Side(false));
    }
    // The session does not recurse: no folder's contents are compared yet.
    void StartScrolledDown(std::vector<std::string> options = {})
    {
        options.push_back(left);
        options.push_back(right);
        ASSERT_TRUE(desktop.Start(options));
        ChooseRow(desktop, kLeftPaneX, kChosenRow);
        ASSERT_TRUE(desktop.WaitSettled());
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/A";
    std::string right = desktop.Home() + "/B";
};

TEST_F(ExpandAll, FromTheViewMenuOpensEveryFolderWithThePanesInLine)
{
    StartScrolledDown();
    desktop.Click(kViewMenuX, kMenuBarY);
    desktop.Click(kViewMenuX + 40, kExpandAllY);
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(PanesInLine(desktop, true));
    EXPECT_GT(FirstShownRow(desktop, 0, true), 0u) << "the panes stay scrolled down";
    // The last rows too: every folder is open.
    desktop.Click(kLeftPaneX, 600);
    desktop.Keys({"End"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(PanesInLine(desktop, true));
    const size_t last = FirstShownRow(desktop, 0, true);
    EXPECT_TRUE(last != std::string::npos && last > static_cast<size_t>(kFolders));
}

TEST_F(ExpandAll, ByKeyOpensAndFoldsEveryFolderWithThePanesInLine)
{
    StartScrolledDown();
    desktop.Keys({"ctrl+shift+x"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(PanesInLine(desktop, true));
    EXPECT_GT(FirstShownRow(desktop, 0, true), 0u) << "the panes stay scrolled down";
    // Everything folds, the root too: opened, it shows every folder folded.
    desktop.Keys({"ctrl+shift+w"});
    ASSERT_TRUE(desktop.WaitSettled());
    ChooseRow(desktop, kLeftPaneX, 0, {"Right"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_TRUE(PanesInLine(desktop, false));
    EXPECT_EQ(FirstShownRow(desktop, 0, false), 0u);
}

// A session that recurses shows the folders compared and open. Folded, the root opened
// and the right pane scrolled down by its keys, a folder opened there leaves the rows
// above it in place in both panes.
TEST_F(ExpandAll, OpeningAFolderInAPaneScrolledDownKeepsThePanesInPlace)
{
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    desktop.Keys({"ctrl+shift+w"});
    ASSERT_TRUE(desktop.WaitSettled());
    ChooseRow(desktop, kRightPaneX, 0, {"Right"});
    ChooseRow(desktop, kRightPaneX, kChosenRow);
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(PanesInLine(desktop, false));
    const std::vector<RowMark> before = ShownRows(desktop, 1);
    ASSERT_GT(FirstShownRow(desktop, 1, false), 0u) << Names(before);
    desktop.Keys({"Right"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(Names(ShownRows(desktop, 0)), Names(ShownRows(desktop, 1)));
    EXPECT_EQ(Names(ShownRows(desktop, 1)), Names(before))
        << "the opened folder is below the rows read";
}

} // namespace
