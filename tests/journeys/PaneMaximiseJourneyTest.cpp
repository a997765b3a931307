// Maximising a pane and evening the panes out again, as a person does with the
// toolbar's Maximize Second Pane in a 3-way comparison filling the screen: evened out,
// the three panes fill the width between the maps again, with no empty strip of the
// window's background beside them.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// On the 1400 by 900 screen with the window filling it: the toolbar's Maximize Second
// Pane, a line across the panes' rows, and a point just left of the first link strip.
constexpr int kMaximizeSecondX = 1080, kMaximizeSecondY = 75;
constexpr int kAcrossRowsY = 400, kAcrossLeft = 30, kAcrossWidth = 1290;
constexpr int kBesideLinkX = 470;

TEST(PaneMaximise, EvenedOutTheThreePanesFillTheWidthAgain)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::vector<std::string> files;
    for (const char* name : {"mine.cpp", "base.cpp", "theirs.cpp"}) {
        std::string text;
        for (int line = 1; line <= 60; ++line)
            text += std::string(name) + " line " + std::to_string(line) + "\n";
        files.push_back(desktop.Home() + "/" + name);
        TempDir::WriteFile(files.back(), text);
    }
    ASSERT_TRUE(desktop.Start({"-3", files[0], files[1], files[2]})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Tool({"xdotool", "getactivewindow", "windowsize", "1400", "870"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveGeometry().width >= 1390; },
                                        std::chrono::seconds(10)));
    ASSERT_TRUE(desktop.WaitSettled());
    // The window's own background, as it shows beside the first link strip.
    const std::map<std::string, int> beside = desktop.Colours(kBesideLinkX, kAcrossRowsY, 1, 1);
    ASSERT_EQ(beside.size(), 1u);
    const std::string background = beside.begin()->first;
    const auto backgroundPixels = [&] {
        const std::map<std::string, int> row =
            desktop.Colours(kAcrossLeft, kAcrossRowsY, kAcrossWidth, 1);
        const auto found = row.find(background);
        return found == row.end() ? 0 : found->second;
    };
    const int split = backgroundPixels();

    desktop.Click(kMaximizeSecondX, kMaximizeSecondY);
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kMaximizeSecondX, kMaximizeSecondY);
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_LE(backgroundPixels(), split + 3) << "empty strips beside the panes";
    if (::testing::Test::HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/pane-maximise.png");
}

} // namespace
