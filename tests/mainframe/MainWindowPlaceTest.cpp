// Where the main window opens, on a table of screens and stored rectangles.
#include "mainframe/MainWindowPlace.h"

#include <gtest/gtest.h>

namespace {

} // namespace

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace;
// a failed comparison then reads like 300,150 1000x700.
void PrintTo(const zdxScreenRect& r, std::ostream* os)
{
    *os << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

// Sizes are first fitted between the minimum and the screen, then the position is settled: 800 +
// 1000 passes 1600, so x becomes 600.
TEST(MainWindowPlace, OpensWhollyOnAScreen)
{
    const zdxScreenRect wide{0, 0, 1600, 1000};
    const zdxScreenRect right{1600, 0, 1280, 1024}; // a second screen to the right
    // Its origin counts when centring: 30 + (970 - 700) / 2 gives y 165.
    const zdxScreenRect panel{0, 30, 1600, 970};    // below a panel
    const struct
    {
        const char* name;
        // A position of -1, -1 means none is stored, yet the size still counts, as 1200x800 shows.
        zdxScreenRect stored;
        // Order matters: the first entry is the main screen, where a window without a usable place
        // is centred.
        std::vector<zdxScreenRect> screens;
        zdxScreenRect placed;
    } cases[] = {
        {"first start: centred at the minimum size",
         {-1, -1, 900, 700},
         {wide},
         {300, 150, 1000, 700}},
        {"first start below a panel", {-1, -1, 900, 700}, {panel}, {300, 165, 1000, 700}},
        {"first start on the main screen",
         {-1, -1, 1200, 800},
         {right, wide},
         {1640, 112, 1200, 800}},
        {"a stored place on a screen stays", {40, 60, 1100, 750}, {wide}, {40, 60, 1100, 750}},
        {"on the second screen stays",
         {1700, 100, 1000, 700},
         {wide, right},
         {1700, 100, 1000, 700}},
        {"partly off its screen comes wholly onto it",
         {800, 487, 1000, 700},
         {wide},
         {600, 300, 1000, 700}},
        {"across two screens goes onto the one holding most of it",
         {1300, 100, 1000, 700},
         {wide, right},
         {1600, 100, 1000, 700}},
        {"left and above its screen", {-200, -40, 1000, 700}, {wide}, {0, 0, 1000, 700}},
        {"off every screen comes back", {3000, 2000, 1000, 700}, {wide}, {300, 150, 1000, 700}},
        {"a screen that went", {1700, 100, 1000, 700}, {wide}, {300, 150, 1000, 700}},
        {"left of every screen", {-1400, 100, 1000, 700}, {wide}, {300, 150, 1000, 700}},
        {"larger than the screen shrinks to it", {-1, -1, 2400, 1400}, {wide}, {0, 0, 1600, 1000}},
        {"never below the minimum", {-1, -1, 10, 10}, {wide}, {300, 150, 1000, 700}},
    };
    // 1000 and 700 are the minimum size, so a stored width of 900 opens as 1000.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceMainWindow(c.stored, 1000, 700, c.screens), c.placed) << c.name;
}

} // namespace
