// The toolbar's Maximize First Pane and Maximize Second Pane tools, in a window wide
// enough to show them: the tool of the pane that has the room stands pressed, and only
// it; once the panes share the window again neither does. Before, each tool kept the
// pressed state its own clicks gave it, whichever pane had the room.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tools in a main window of 1400 x 900, and their band in the toolbar.
constexpr int kMaximizeFirstX = 951, kMaximizeSecondX = 1080, kMaximizeToolY = 71;
constexpr int kMaximizeToolHalfWidth = 50, kMaximizeToolTop = 50, kMaximizeToolHeight = 40;
// Where the pointer rests between clicks: on no tool, so none is drawn hovered.
constexpr int kMaximizeRestX = 1300, kMaximizeRestY = 500;

class MaximizeTools : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Pixels of a pressed tool's blue in the tool's band.
    int PressedPixels(int x)
    {
        int pressed = 0;
        for (const auto& [colour, count] :
             desktop.Colours(x - kMaximizeToolHalfWidth, kMaximizeToolTop,
                             2 * kMaximizeToolHalfWidth, kMaximizeToolHeight)) {
            const long rgb = std::stol(colour.substr(1), nullptr, 16);
            const int r = rgb >> 16, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
            if (r < 70 && g > 85 && g < 115 && b > 140 && b < 170)
                pressed += count;
        }
        return pressed;
    }
    bool Pressed(int x) { return PressedPixels(x) > 500; }

    // Clicks a tool, rests the pointer and waits for the tools to show first and second.
    bool ClickAndSee(int x, bool first, bool second)
    {
        desktop.Click(x, kMaximizeToolY);
        desktop.Tool({"xdotool", "mousemove", std::to_string(kMaximizeRestX),
                      std::to_string(kMaximizeRestY)});
        return DesktopProgram::WaitFor(
            [&] {
                return Pressed(kMaximizeFirstX) == first && Pressed(kMaximizeSecondX) == second;
            },
            std::chrono::seconds(5));
    }

    DesktopProgram desktop;
};

TEST_F(MaximizeTools, OnlyTheToolOfTheMaximisedPaneStandsPressed)
{
    const std::string a = desktop.Home() + "/a.txt", b = desktop.Home() + "/b.txt";
    TempDir::WriteFile(a, "one\ntwo\n");
    TempDir::WriteFile(b, "one\nthree\n");
    ASSERT_TRUE(desktop.Start({a, b}));
    desktop.Tool({"xdotool", "getactivewindow", "windowsize", "--sync", "1400", "900"});
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return !Pressed(kMaximizeFirstX) && !Pressed(kMaximizeSecondX); },
        std::chrono::seconds(10)))
        << "a tool stands pressed while the panes share the window";

    EXPECT_TRUE(ClickAndSee(kMaximizeFirstX, true, false)) << "Maximize First Pane";
    EXPECT_TRUE(ClickAndSee(kMaximizeSecondX, false, true)) << "then Maximize Second Pane";
    EXPECT_TRUE(ClickAndSee(kMaximizeSecondX, false, false)) << "then Maximize Second Pane again";
    EXPECT_TRUE(ClickAndSee(kMaximizeFirstX, true, false)) << "then Maximize First Pane";
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/maximize-tools.png");
}

} // namespace
