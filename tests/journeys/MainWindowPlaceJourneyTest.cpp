// The main window over restarts of the built program in one home: it comes back with
// the size and place it had when it was closed, however often it is started.
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Inside
{
    int x = 0, y = 0, width = 0, height = 0;
};

std::ostream& operator<<(std::ostream& out, const Inside& r)
{
    return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

bool operator==(const Inside& a, const Inside& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

class MainWindowPlace : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::string MainWindowId()
    {
        std::istringstream ids(desktop.Tool(
            {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(desktop.Pid())}));
        std::string id;
        ids >> id;
        return id;
    }
    // The main window's inside (without the window manager's frame) on the screen: its
    // size as xdotool gives it, its top left corner where the pointer stands when put
    // at the window's 0,0.
    Inside Shown()
    {
        const std::string id = MainWindowId();
        Inside shown;
        std::istringstream lines(desktop.Tool({"xdotool", "getwindowgeometry", "--shell", id}));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("WIDTH=", 0) == 0)
                shown.width = std::atoi(line.c_str() + 6);
            else if (line.rfind("HEIGHT=", 0) == 0)
                shown.height = std::atoi(line.c_str() + 7);
        }
        desktop.Tool({"xdotool", "mousemove", "--window", id, "0", "0"});
        std::istringstream pointer(desktop.Tool({"xdotool", "getmouselocation", "--shell"}));
        for (std::string line; std::getline(pointer, line);) {
            if (line.rfind("X=", 0) == 0)
                shown.x = std::atoi(line.c_str() + 2);
            else if (line.rfind("Y=", 0) == 0)
                shown.y = std::atoi(line.c_str() + 2);
        }
        return shown;
    }
    void Start()
    {
        ASSERT_TRUE(desktop.Start({}));
        // The window manager's frame arrives after the window is shown.
        ASSERT_TRUE(desktop.WaitSettled());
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
    const Inside first = Shown();
    Quit();
    for (int start = 2; start <= 4; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Shown(), first);
        Quit();
    }
    // Moved and resized by the user, it comes back so.
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string id = MainWindowId();
    desktop.Tool({"xdotool", "windowsize", id, "1100", "720"});
    desktop.Tool({"xdotool", "windowmove", id, "60", "90"});
    ASSERT_TRUE(desktop.WaitSettled());
    const Inside moved = Shown();
    EXPECT_EQ(moved.width, 1100);
    EXPECT_EQ(moved.height, 720);
    Quit();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Shown(), moved);
}

} // namespace
