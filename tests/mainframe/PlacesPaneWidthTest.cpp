// The Places & Sessions pane opens wide enough for its tabs and entries, within the
// bounds that leave the sessions their room.
#include "mainframe/PlacesPaneWidth.h"

#include <gtest/gtest.h>

TEST(PlacesPaneWidth, FitsItsTabsOrEntriesWithinAThirdOfTheFrame)
{
    const struct
    {
        const char* name;
        int tabs, entry, frame, width;
    } cases[] = {
        {"the tabs are the wider", 210, 140, 1000, 210},
        {"an entry is the wider", 180, 260, 1000, 260},
        {"both narrow: the narrowest pane", 90, 100, 1000, kPlacesPaneNarrowest},
        {"wider than a third of the frame", 200, 700, 1200, 400},
        {"a frame too narrow for a third", 200, 300, 300, kPlacesPaneNarrowest},
        {"nothing measured yet", 0, 0, 0, kPlacesPaneNarrowest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacesPaneWidth(c.tabs, c.entry, c.frame), c.width) << c.name;
}
