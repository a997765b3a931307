#include "services/ScreenPlace.h"

#include <gtest/gtest.h>

// Names a rectangle in failure messages.
void PrintTo(const zdxScreenRect& r, std::ostream* out)
{
    *out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

namespace {

TEST(CentredPlace, StandsCentredOnItsOwnerWhollyOnTheScreenAndNoLargerThanIt)
{
    const zdxScreenRect screen{0, 0, 1400, 900};
    const zdxScreenRect owner{200, 100, 1002, 725};
    const struct
    {
        const char* what;
        zdxScreenRect owner;
        int width, height;
        zdxScreenRect expected;
    } cases[] = {
        {"centred on the owner", owner, 400, 300, {501, 312, 400, 300}},
        {"wider than the owner, still centred", owner, 1200, 300, {101, 312, 1200, 300}},
        {"larger than the screen: the screen's size", owner, 1600, 1000, {0, 0, 1400, 900}},
        {"an owner at the screen's edge: moved onto the screen",
         {1200, 700, 400, 300},
         600,
         400,
         {800, 500, 600, 400}},
        {"an owner off the top left: moved onto the screen",
         {-500, -400, 300, 200},
         400,
         300,
         {0, 0, 400, 300}},
        {"no owner: centred on the screen", {}, 400, 300, {500, 300, 400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CentredPlace(c.owner, c.width, c.height, screen), c.expected);
    }
}

TEST(CentredPlace, KeepsToAScreenThatDoesNotStartAtTheOrigin)
{
    const zdxScreenRect second{1400, 30, 1920, 1050}; // a second screen under a top panel
    EXPECT_EQ(CentredPlace({1500, 40, 600, 400}, 800, 500, second),
              (zdxScreenRect{1400, 30, 800, 500}));
    EXPECT_EQ(CentredPlace({2000, 300, 600, 400}, 800, 500, second),
              (zdxScreenRect{1900, 250, 800, 500}));
}

} // namespace
