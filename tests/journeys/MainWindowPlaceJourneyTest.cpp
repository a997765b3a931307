// The main window over restarts of the built program in one home: it comes back with
// the size and place it had when it was closed, however often it is started.
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MainWindowPlace : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    WindowRect Shown() { return WindowRectOf(desktop, FirstWindowId(desktop)); }
    void Start()
    {
        ASSERT_TRUE(desktop.Start({}));
        // The window manager's frame arrives after the window is shown: the window is
        // placed once it has the focus.
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    }
    void Quit()
    {
        desktop.Keys({"ctrl+q"});
        EXPECT_EQ(desktop.WaitExit(), 0);
    }

    DesktopProgram desktop;
};

TEST_F(MainWindowPlace, TheWindowComesBackAsItWasClosedAtEveryStart)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const WindowRect first = Shown();
    Quit();
    for (int start = 2; start <= 4; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Shown(), first);
        Quit();
    }
    // Moved and resized by the user, it comes back so.
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string id = FirstWindowId(desktop);
    desktop.Tool({"xdotool", "windowsize", id, "1100", "720"});
    desktop.Tool({"xdotool", "windowmove", id, "60", "90"});
    DesktopProgram::WaitFor(
        [&] {
            const WindowRect shown = Shown();
            return shown.width == 1100 && shown.height == 720;
        },
        std::chrono::seconds(20));
    const WindowRect moved = Shown();
    EXPECT_EQ(moved.width, 1100);
    EXPECT_EQ(moved.height, 720);
    Quit();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Shown(), moved);
}

} // namespace
