// A copy replaces a file whose size and time its target shares but whose bytes differ
// (a comparison by content shows it red); once copied both sides hold the same bytes,
// and the row shows that, after the copy's own comparison and after a Refresh, in a
// single copy as in Accept All, for names a person may well have.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowMark.h"
#include "support/Cmp.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

struct VerdictCase
{
    const char* name;
    std::string file;
    std::vector<std::string> copy; // with the left pane's file row chosen
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderCopyVerdict : public ::testing::TestWithParam<VerdictCase>
{
};

TEST_P(FolderCopyVerdict, AReplacedFileOfOneSizeAndTimeShowsTheSame)
{
    const VerdictCase& c = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile(c.file, "aaaa")});
    BuildTree(right, {TreeFile(c.file, "bbbb")});
    ASSERT_TRUE(desktop.Start({"-d", "-r", "-dmf", left, right}));
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 0, 1) == RowMark::Different; },
                            std::chrono::seconds(20));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Different));
    if (c.copy.front() == "alt+m") {
        // The Merge menu, two right of the Mode menu: its Accept All's submenu.
        ChooseRow(desktop, kLeftPaneX, 1);
        ASSERT_TRUE(desktop.OpenMenuBar(c.copy.front())) << "no Mode menu";
        ASSERT_TRUE(
            desktop.OpenSubmenu(std::vector<std::string>(c.copy.begin() + 1, c.copy.end() - 1)))
            << "no Accept All submenu";
        ASSERT_TRUE(desktop.ChooseMenuItem({c.copy.back()}));
    } else {
        ChooseRow(desktop, kLeftPaneX, 1, c.copy);
    }
    ASSERT_TRUE(AnswerYes(desktop));
    DesktopProgram::WaitFor(
        [&] { return CmpFirstDifference(left + "/" + c.file, right + "/" + c.file) == -1; },
        std::chrono::seconds(20));
    ASSERT_EQ(CmpFirstDifference(left + "/" + c.file, right + "/" + c.file), -1);
    for (const char* when : {"after the copy", "after Refresh"}) {
        DesktopProgram::WaitFor(
            [&] {
                return FolderRowMark(desktop, 0, 1) == RowMark::Same &&
                       FolderRowMark(desktop, 1, 1) == RowMark::Same;
            },
            std::chrono::seconds(20));
        for (int pane : {0, 1})
            EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 1)), RowMarkName(RowMark::Same))
                << when << ", pane " << pane;
        desktop.Keys({"ctrl+r"});
        // A refresh is to show the same: the program is let end it.
        ASSERT_TRUE(desktop.WaitSettled());
    }
}

const VerdictCase kVerdicts[] = {
    {"SingleCopy", "x.txt", {"alt+Right"}},
    {"AcceptAll", "x.txt", {"alt+m", "Right", "Right", "Down", "Down", "Right", "Return"}},
    {"HostileName", "-rf 'q\" \xff.txt", {"alt+Right"}},
};

INSTANTIATE_TEST_SUITE_P(FolderCopyVerdictJourney, FolderCopyVerdict,
                         ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
