// A synchronisation's planned action changed where it is shown: a click on a row's
// Action cell shows the actions over the cell, a click on it opens their list, the keys
// choose one, and Start Sync carries out the chosen action. Judged on disk.
#include "FolderWindowScreen.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/FileWaits.h"
#include "support/FolderDifferences.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Start Sync in the maximised window.
constexpr int kActionStartSyncX = 1206, kActionStartSyncY = 833;

struct ActionChoiceCase
{
    const char* name;
    bool rightPane;
    const char* row;    // a word of the row's name
    const char* key;    // in the list, from the row's action
    const char* chosen; // the action the row shows then
    bool onlyLeftKept;  // the left side's own file is there on both sides afterwards
};

void PrintTo(const ActionChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

const ActionChoiceCase kActionChoices[] = {
    // The file only the left side has is deleted there instead of copied.
    {"DeleteInsteadOfCopy", false, "left.txt", "Down", "Delete", false},
    // The right side's older file is copied over the left one instead of replaced.
    {"CopyTheOlderBack", true, "changed.txt", "Up", "<--Copy", true},
};

class FolderActionChoice : public FolderWindow,
                           public ::testing::WithParamInterface<ActionChoiceCase>
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        BuildTree(left,
                  {TreeFile("changed.txt", "left, newer\n", kTreeTime + 3600),
                   TreeFile("-only left.txt", "only here\n"), TreeFile("same.txt", kLicence)});
        BuildTree(right,
                  {TreeFile("changed.txt", "right, older\n"), TreeFile("same.txt", kLicence)});
    }

    // The centre of a pane's Action cell on the row whose name holds word; false when
    // either is not shown.
    bool ActionCell(int paneX, const std::string& word, int& x, int& y)
    {
        const std::vector<ScreenWord> header =
            ReadScreenWords(desktop, paneX, kHeaderY, kPaneWidth, kHeaderHeight);
        const ScreenWord* action = FindWord(header, "Action");
        const std::vector<ScreenWord> rows =
            ReadScreenWords(desktop, paneX, kRowsY, kPaneWidth, kRowsHeight);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ScreenWord& w) {
            return w.text.find(word) != std::string::npos;
        });
        if (!action || row == rows.end())
            return false;
        x = action->CentreX();
        y = row->CentreY();
        return true;
    }
};

TEST_P(FolderActionChoice, TheActionChosenInTheCellIsTheOneCarriedOut)
{
    const ActionChoiceCase& c = GetParam();
    Open({"-s"});
    const int pane = c.rightPane ? kRightPaneLeft : kLeftPaneLeft;
    int x = 0, y = 0;
    ASSERT_TRUE(ActionCell(pane, c.row, x, y)) << Header(pane) << "\n" << Rows(pane);
    // The first click shows the actions over the cell, the second opens their list.
    desktop.Click(x, y);
    desktop.Click(x, y);
    ASSERT_TRUE(desktop.ChooseMenuItem({c.key, "Return"})) << "no list of actions";
    // Read once another row is selected: the selection's colours defeat the reading.
    int sameX = 0, sameY = 0;
    ASSERT_TRUE(ActionCell(pane, "same.txt", sameX, sameY)) << Rows(pane);
    desktop.Click(pane + 100, sameY);
    std::string rows;
    WaitUntilReads([&] { return LineWith(Rows(pane), c.row); }, c.chosen, rows);
    EXPECT_NE(LineWith(Rows(pane), c.row).find(c.chosen), std::string::npos) << Rows(pane);

    desktop.Click(kActionStartSyncX, kActionStartSyncY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    WaitForSameFolders(left, right);

    EXPECT_EQ(FolderDifferences(left, right), "");
    EXPECT_EQ(TempDir::Exists(left + "/-only left.txt"), c.onlyLeftKept);
    EXPECT_EQ(TempDir::Exists(right + "/-only left.txt"), c.onlyLeftKept);
    const std::string kept = c.rightPane ? "right, older\n" : "left, newer\n";
    EXPECT_EQ(TempDir::ReadFile(left + "/changed.txt"), kept);
    EXPECT_EQ(TempDir::ReadFile(right + "/changed.txt"), kept);
}

INSTANTIATE_TEST_SUITE_P(Journeys, FolderActionChoice, ::testing::ValuesIn(kActionChoices),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
