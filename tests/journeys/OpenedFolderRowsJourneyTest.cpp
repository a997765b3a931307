// A comparison that does not recurse lists a folder's files once the person opens it.
// What they show afterwards follows the disk: a file copied into the opened folder,
// or changed there by another program before Refresh, shows the same as its pair,
// also in a folder the person folded again, which stays folded, and among the
// differences a folder whose files now differ.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowMark.h"
#include "journeys/ScreenText.h"
#include "support/Cmp.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct OpenedFolderCase
{
    const char* name;
    bool copyInWindow; // else the file is copied outside and Refresh pressed
    bool foldFirst;    // the folder is folded again before the change
};

void PrintTo(const OpenedFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpenedFolderRows : public ::testing::TestWithParam<OpenedFolderCase>
{
};

// Rows: the root, "inner" (opened: "a.txt", "b.txt").
constexpr int kOpenedFolderRow = 1;
constexpr int kOpenedFileRow = 2;

RowMark MarkOfOpenedFile(DesktopProgram& desktop, int pane)
{
    return FolderRowMark(desktop, pane, kOpenedFileRow, 2);
}

bool BothPanesShow(DesktopProgram& desktop, int row, int depth, RowMark mark)
{
    return FolderRowMark(desktop, 0, row, depth) == mark &&
           FolderRowMark(desktop, 1, row, depth) == mark;
}

TEST_P(OpenedFolderRows, ShowWhatTheDiskHolds)
{
    const OpenedFolderCase& c = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("inner/a.txt", "new text\n"), TreeFile("inner/b.txt", "same\n")});
    BuildTree(right, {TreeFile("inner/a.txt", "old\n"), TreeFile("inner/b.txt", "same\n")});
    ASSERT_TRUE(desktop.Start({left, right}));
    ChooseRow(desktop, kLeftPaneX, kOpenedFolderRow, {"Right"});
    DesktopProgram::WaitFor(
        [&] { return BothPanesShow(desktop, kOpenedFileRow, 2, RowMark::Different); },
        std::chrono::seconds(20));
    ASSERT_TRUE(BothPanesShow(desktop, kOpenedFileRow, 2, RowMark::Different))
        << "the opened folder does not list its changed file";
    if (c.copyInWindow) {
        desktop.Keys({"Down", "alt+Right"});
        ASSERT_TRUE(AnswerYes(desktop));
    } else {
        if (c.foldFirst) {
            desktop.Keys({"Left"});
            DesktopProgram::WaitFor(
                [&] { return FolderRowMark(desktop, 0, kOpenedFileRow, 2) != RowMark::Different; },
                std::chrono::seconds(20));
        }
        std::filesystem::copy_file(left + "/inner/a.txt", right + "/inner/a.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        SetTreeTime(right + "/inner/a.txt", kTreeTime);
        desktop.Keys({"ctrl+r"});
    }
    ASSERT_EQ(CmpFirstDifference(left + "/inner/a.txt", right + "/inner/a.txt"), -1);
    if (c.foldFirst) {
        // The folder's own row says its files are the same now; its files stay hidden.
        DesktopProgram::WaitFor(
            [&] { return BothPanesShow(desktop, kOpenedFolderRow, 1, RowMark::Same); },
            std::chrono::seconds(20));
        EXPECT_TRUE(BothPanesShow(desktop, kOpenedFolderRow, 1, RowMark::Same));
        EXPECT_NE(RowMarkName(MarkOfOpenedFile(desktop, 0)), RowMarkName(RowMark::Same))
            << "the folded folder was opened";
        return;
    }
    DesktopProgram::WaitFor(
        [&] { return BothPanesShow(desktop, kOpenedFileRow, 2, RowMark::Same); },
        std::chrono::seconds(20));
    for (int pane : {0, 1})
        EXPECT_EQ(RowMarkName(MarkOfOpenedFile(desktop, pane)), RowMarkName(RowMark::Same))
            << "pane " << pane;
}

// Just Differences hid the opened folders while their files were the same; a file
// changed outside, two folders down, shows them again on Refresh.
TEST(OpenedFolderRowsShown, FoldersThatNowDifferShowAmongTheDifferences)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("inner/deeper/a.txt", "same\n"), TreeFile("z.txt", "left\n")});
    BuildTree(right, {TreeFile("inner/deeper/a.txt", "same\n"), TreeFile("z.txt", "right side\n")});
    ASSERT_TRUE(desktop.Start({left, right}));
    // Rows: the root, z.txt, "inner" (opened: "deeper", opened: "a.txt").
    ChooseRow(desktop, kLeftPaneX, 2, {"Right"});
    std::string listed;
    WaitUntilReads([&] { return ScreenLine(desktop, 280, 289 + 3 * 39 / 2, 380, 19); }, "deeper",
                   listed);
    desktop.Keys({"Down", "Right"});
    DesktopProgram::WaitFor([&] { return BothPanesShow(desktop, 4, 3, RowMark::Same); },
                            std::chrono::seconds(20));
    ASSERT_TRUE(BothPanesShow(desktop, 4, 3, RowMark::Same)) << "the folders did not open";
    desktop.Keys({"ctrl+d"}); // View > Just Differences: the root and z.txt stay
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 0, 2) == RowMark::Unmarked; },
                            std::chrono::seconds(20));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 2)), RowMarkName(RowMark::Unmarked));
    BuildTree(right, {TreeFile("inner/deeper/a.txt", "changed outside\n")});
    desktop.Keys({"ctrl+r"});
    DesktopProgram::WaitFor([&] { return BothPanesShow(desktop, 2, 1, RowMark::Different); },
                            std::chrono::seconds(20));
    for (int pane : {0, 1})
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 2)), RowMarkName(RowMark::Different))
            << "the folder is not among the differences, pane " << pane;
}

const OpenedFolderCase kOpenedFolderCases[] = {
    {"CopiedInTheWindow", true, false},
    {"ChangedOutsideThenRefreshed", false, false},
    {"ChangedOutsideWhileFolded", false, true},
};

INSTANTIATE_TEST_SUITE_P(OpenedFolderRowsJourney, OpenedFolderRows,
                         ::testing::ValuesIn(kOpenedFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
