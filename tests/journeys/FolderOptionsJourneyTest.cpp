// The folder comparison's options from the command line reach the comparison in the
// window, as they reach the unattended report: a pair of one size and time whose bytes
// differ, and a folder whose content only a recursive comparison reads.
#include "journeys/FolderRowMark.h"
#include "journeys/PreferencesWindow.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

struct OptionsCase
{
    const char* name;
    std::vector<std::string> options;
    RowMark pair;   // x.txt: "aaaa" against "bbbb", one size and time
    RowMark folder; // sub: its one file the same on both sides
};

void PrintTo(const OptionsCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderOptions : public ::testing::TestWithParam<OptionsCase>
{
};

TEST_P(FolderOptions, TheWindowComparesAsTheCommandLineSays)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("x.txt", "aaaa"), TreeFile("y.txt", "same"),
                     TreeFile("sub/deep/z.txt", "zzzz")});
    BuildTree(right, {TreeFile("x.txt", "bbbb"), TreeFile("y.txt", "same"),
                      TreeFile("sub/deep/z.txt", "zzzz")});
    std::vector<std::string> args = GetParam().options;
    args.push_back(left);
    args.push_back(right);
    ASSERT_TRUE(desktop.Start(args));
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    // Rows: the root, x.txt, y.txt, sub.
    for (int pane : {0, 1}) {
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 1)), RowMarkName(GetParam().pair))
            << "x.txt, pane " << pane;
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 2)), RowMarkName(RowMark::Same))
            << "y.txt, pane " << pane;
        EXPECT_EQ(RowMarkName(FolderRowMark(desktop, pane, 3)), RowMarkName(GetParam().folder))
            << "sub, pane " << pane;
    }
}

const OptionsCase kOptions[] = {
    {"Defaults", {}, RowMark::Same, RowMark::Unmarked},
    {"Basic", {"-dmb"}, RowMark::Same, RowMark::Unmarked},
    {"Full", {"-dmf"}, RowMark::Different, RowMark::Unmarked},
    {"Smart", {"-dms"}, RowMark::Different, RowMark::Unmarked},
    {"Recursive", {"-r"}, RowMark::Same, RowMark::Same},
    {"RecursiveFull", {"-r", "-dmf"}, RowMark::Different, RowMark::Same},
};

INSTANTIATE_TEST_SUITE_P(FolderOptionsJourney, FolderOptions, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Preferences > Compare > Folder > Full, applied to the active session: the session
// compares again by content at once.
TEST(FolderPreferencesJourney, FullAppliedToTheActiveSessionComparesAgainByContent)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("x.txt", "aaaa")});
    BuildTree(right, {TreeFile("x.txt", "bbbb")});
    ASSERT_TRUE(desktop.Start({left, right}));
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 0, 1) == RowMark::Same; },
                            std::chrono::seconds(20));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Same));

    // Opens on the folder page for a folder session; the question after OK stands
    // centred on the Preferences.
    const PreferencesPlace at = OpenPreferencesWindow(desktop);
    desktop.Click(at.X(113), at.Y(316));  // Full (byte-by-byte)
    desktop.Click(at.X(1163), at.Y(781)); // OK
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question about open sessions";
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX-Update")) << desktop.ActiveTitle();
    desktop.Click(at.X(373), at.Y(426)); // Yes, apply to active session
    desktop.Click(at.X(829), at.Y(550)); // OK
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // The session is compared again with the option.
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 0, 1) == RowMark::Different; },
                            std::chrono::seconds(20));
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Different));
}

} // namespace
