// Expand All and Collapse All as a person gives them, from the View menu and by their
// keys, and a folder opened with the arrow key, while the panes are scrolled down:
// every folder opens (or folds), and both panes show the same rows from the row the
// active pane showed first. The rows are read off the screen by their status marks: a
// folder's mark says whether it differs, the files inside it are indented past the
// mark's place and show none, so the marks give each folder's number of files.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowMark.h"
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kFolders = 30;
// The rows read from the top of each pane; fewer than it shows.
constexpr int kReadRows = 16;
// The left pane's row chosen before the command: far enough down to scroll the panes.
constexpr int kChosenRow = 28;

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
        // The top row shown is a folder's, not the root's (the reading may take a nought
        // for an o).
        const std::regex folder("d[0-9oO]{2}");
        std::string top;
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] {
                top = ScreenLine(desktop, 270, 289, 300, 19);
                return std::regex_search(top, folder);
            },
            std::chrono::seconds(20)))
            << "the panes are not scrolled down: " << top;
    }
    // Waits until the panes stand in line, every folder open or every one folded, and
    // their first row shown passes shown.
    void WaitInLine(bool open, const std::function<bool(size_t)>& shown)
    {
        DesktopProgram::WaitFor(
            [&] {
                const size_t first = FirstShownRow(desktop, 0, open);
                return PanesInLine(desktop, open) && first != std::string::npos && shown(first);
            },
            std::chrono::seconds(20));
    }

    DesktopProgram desktop;
    std::string left = desktop.Home() + "/A";
    std::string right = desktop.Home() + "/B";
};

TEST_F(ExpandAll, FromTheViewMenuOpensEveryFolderWithThePanesInLine)
{
    ASSERT_NO_FATAL_FAILURE(StartScrolledDown());
    ASSERT_TRUE(OpenMenuByTitle(desktop, "View")) << "no View menu";
    ASSERT_TRUE(ClickMenuItem(desktop, "Expand All")) << "no Expand All";
    WaitInLine(true, [](size_t first) { return first > 0; });
    EXPECT_TRUE(PanesInLine(desktop, true));
    EXPECT_GT(FirstShownRow(desktop, 0, true), 0u) << "the panes stay scrolled down";
    // The last rows too: every folder is open.
    desktop.Click(kLeftPaneX, 600);
    desktop.Keys({"End"});
    WaitInLine(true, [](size_t first) { return first > static_cast<size_t>(kFolders); });
    EXPECT_TRUE(PanesInLine(desktop, true));
    const size_t last = FirstShownRow(desktop, 0, true);
    EXPECT_TRUE(last != std::string::npos && last > static_cast<size_t>(kFolders));
}

TEST_F(ExpandAll, ByKeyOpensAndFoldsEveryFolderWithThePanesInLine)
{
    ASSERT_NO_FATAL_FAILURE(StartScrolledDown());
    desktop.Keys({"ctrl+shift+x"});
    WaitInLine(true, [](size_t first) { return first > 0; });
    EXPECT_TRUE(PanesInLine(desktop, true));
    EXPECT_GT(FirstShownRow(desktop, 0, true), 0u) << "the panes stay scrolled down";
    // Everything folds, the root too: opened, it shows every folder folded.
    desktop.Keys({"ctrl+shift+w"});
    ChooseRow(desktop, kLeftPaneX, 0, {"Right"});
    WaitInLine(false, [](size_t first) { return first == 0; });
    EXPECT_TRUE(PanesInLine(desktop, false));
    EXPECT_EQ(FirstShownRow(desktop, 0, false), 0u);
}

// A session that recurses shows the folders compared and open. Folded, the root opened
// and the right pane scrolled down by its keys, a folder opened there leaves the rows
// above it in place in both panes.
TEST_F(ExpandAll, OpeningAFolderInAPaneScrolledDownKeepsThePanesInPlace)
{
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "Number of lines", status)) << status;
    desktop.Keys({"ctrl+shift+w"});
    ChooseRow(desktop, kRightPaneX, 0, {"Right"});
    ChooseRow(desktop, kRightPaneX, kChosenRow);
    DesktopProgram::WaitFor(
        [&] {
            const size_t first = FirstShownRow(desktop, 1, false);
            return PanesInLine(desktop, false) && first != std::string::npos && first > 0;
        },
        std::chrono::seconds(20));
    ASSERT_TRUE(PanesInLine(desktop, false));
    const std::vector<RowMark> before = ShownRows(desktop, 1);
    ASSERT_GT(FirstShownRow(desktop, 1, false), 0u) << Names(before);
    desktop.Keys({"Right"});
    // The folder opens below the rows read: nothing there is to change.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(Names(ShownRows(desktop, 0)), Names(ShownRows(desktop, 1)));
    EXPECT_EQ(Names(ShownRows(desktop, 1)), Names(before))
        << "the opened folder is below the rows read";
}

} // namespace
