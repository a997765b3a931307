// The synchronisation's rule set list, opened near the bottom of the screen as a person
// opens it: every rule set shows, none cut off by the screen's edge.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

namespace {

// One window as xdotool reports it. The id stays text because it goes back to xdotool as an
// argument, and a figure that is not reported stays 0.
struct Box
{
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
};

// Lists the visible windows of the program's process, then asks for the geometry of each id in
// turn, so the boxes are separate readings and not one snapshot.
std::vector<Box> ShownWindows(DesktopProgram& desktop)
{
    std::vector<Box> boxes;
    std::istringstream ids(desktop.Tool(
        {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(desktop.Pid())}));
    for (std::string id; std::getline(ids, id);) {
        Box box{id};
        std::istringstream shell(desktop.Tool({"xdotool", "getwindowgeometry", "--shell", id}));
        for (std::string line; std::getline(shell, line);) {
            // For "WIDTH=640" this parses from the 6 on. Without a '=' the npos + 1 wraps to 0 and
            // the whole line is parsed, which the prefix tests below then ignore.
            const int value = std::atoi(line.c_str() + line.find('=') + 1);
            if (line.rfind("X=", 0) == 0)
                box.x = value;
            else if (line.rfind("Y=", 0) == 0)
                box.y = value;
            else if (line.rfind("WIDTH=", 0) == 0)
                box.width = value;
            else if (line.rfind("HEIGHT=", 0) == 0)
                box.height = value;
        }
        boxes.push_back(box);
    }
    return boxes;
}

// The lines of text a light list shows: runs of pixel rows holding dark text or the
// chosen line's colour.
int ShownLines(DesktopProgram& desktop, const Box& list)
{
    // The set keeps each row once and in ascending order, which the counting of runs below relies
    // on.
    std::set<int> inked;
    const ScreenImage pixels = desktop.Grab(list.x, list.y, list.width, list.height);
    for (int y = pixels.Y(); y < pixels.Y() + pixels.Height(); ++y)
        for (int x = pixels.X(); x < pixels.X() + pixels.Width(); ++x) {
            const unsigned long rgb = pixels.At(x, y);
            const int r = static_cast<int>(rgb >> 16);
            const int g = static_cast<int>((rgb >> 8) & 0xff);
            const int b = static_cast<int>(rgb & 0xff);
            // White sums to 765 and is skipped; a blue such as 48, 112, 192 sums to 352, too light
            // for text, but passes the second test.
            if (r + g + b < 200 || (b > 150 && r < 120))
                inked.insert(y);
        }
    int lines = 0;
    // Starting at -2 lets an inked row 0 open a line; -1 would make it look like a continuation.
    // Rows 4, 5, 6, 12, 13 give 2 lines.
    int last = -2;
    for (int row : inked) {
        lines += row != last + 1 ? 1 : 0;
        last = row;
    }
    return lines;
}

TEST(SyncRuleListJourney, AllRuleSetsShowNearTheScreensBottom)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    BuildTree(desktop.Home() + "/L", {TreeFile("a.txt", "a\n")});
    BuildTree(desktop.Home() + "/R", {TreeFile("a.txt", "a\n")});
    ASSERT_TRUE(desktop.Start({"-s", desktop.Home() + "/L", desktop.Home() + "/R"}));
    const std::vector<Box> before = ShownWindows(desktop);
    ASSERT_EQ(before.size(), 1u);
    // The window's bottom edge on the screen's (1400 x 900).
    desktop.Tool({"xdotool", "windowmove", before[0].id, "200", "180"});
    // The click below is at fixed screen coordinates, so the window has to have left its old place
    // first.
    DesktopProgram::WaitFor(
        [&] {
            const std::vector<Box> now = ShownWindows(desktop);
            return now.size() == 1 && (now[0].x != before[0].x || now[0].y != before[0].y);
        },
        std::chrono::seconds(20));
    desktop.Click(431, 833); // the rule set box
    std::vector<Box> shown;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            shown = ShownWindows(desktop);
            return shown.size() >= 2;
        },
        std::chrono::seconds(10)))
        << "no list";
    const Box* list = nullptr;
    // The list is a window other than the main one; the size test passes over tiny windows and
    // those left at 0.
    for (const Box& box : shown)
        if (box.id != before[0].id && box.width > 20 && box.height > 20)
            list = &box;
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->y, 0);
    EXPECT_LE(list->y + list->height, 900);
    EXPECT_EQ(ShownLines(desktop, *list), 5) << "the five built-in rule sets";
    desktop.Keys({"Escape"});
}

} // namespace
