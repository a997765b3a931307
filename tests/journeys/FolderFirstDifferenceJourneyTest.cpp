// "Move the view to First Difference after Comparing" (Preferences, as the settings
// store it) as a person meets it in a folder comparison: on, the first differing row
// is chosen in both panes once the folders are compared; off, no row is chosen. Read
// off the rows' fills on the screen.
#include "journeys/FolderRowFill.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

// A place right of the names in each pane of the window as it opens.
constexpr int kPaneFillX[] = {560, 1025};

struct FirstDifferenceCase
{
    const char* name;
    bool on;
};

void PrintTo(const FirstDifferenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderFirstDifference : public ::testing::TestWithParam<FirstDifferenceCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
};

TEST_P(FolderFirstDifference, TheFirstDifferingRowIsChosenOnlyWhenAskedTo)
{
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    // Rows: the root, a.txt ... f.txt; c.txt and e.txt differ in size.
    BuildTree(left, {TreeFile("a.txt", "a"), TreeFile("b.txt", "b"), TreeFile("c.txt", "c"),
                     TreeFile("d.txt", "d"), TreeFile("e.txt", "e"), TreeFile("f.txt", "f")});
    BuildTree(right,
              {TreeFile("a.txt", "a"), TreeFile("b.txt", "b"), TreeFile("c.txt", "c, longer"),
               TreeFile("d.txt", "d"), TreeFile("e.txt", "e, longer"), TreeFile("f.txt", "f")});
    desktop.PresetSettings(GetParam().on ? DesktopProgram::kOpenAtFirstDifference : "");
    ASSERT_TRUE(desktop.Start({left, right}));
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    if (GetParam().on)
        DesktopProgram::WaitFor(
            [&] {
                return RowStandsOut(desktop, 3, kPaneFillX[0]) &&
                       RowStandsOut(desktop, 3, kPaneFillX[1]);
            },
            std::chrono::seconds(20));
    else // no row is to be chosen: the program is let end what it does
        ASSERT_TRUE(desktop.WaitSettled());
    for (const int pane : {0, 1}) {
        for (const int row : {1, 2, 3, 4, 5})
            EXPECT_EQ(RowStandsOut(desktop, row, kPaneFillX[pane]), GetParam().on && row == 3)
                << "pane " << pane << ", row " << row;
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-first-difference-" +
                     GetParam().name + ".png");
}

INSTANTIATE_TEST_SUITE_P(FolderFirstDifferenceJourney, FolderFirstDifference,
                         ::testing::Values(FirstDifferenceCase{"On", true},
                                           FirstDifferenceCase{"Off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
