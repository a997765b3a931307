#include "mainframe/RemoteOpenRequest.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteOpenRequest, TheSidesButtonsAndWhatMayBePicked)
{
    struct Case
    {
        unsigned char side;
        int mode;
        bool fromWindow;
        bool returnChoice;
        int buttons;
        int options;
    } const cases[] = {
        {1, 3, false, false, 0x5C, 0x02}, // first side of a text comparison
        {2, 5, false, false, 0x74, 0x02}, // second side of a binary comparison
        {3, 4, false, false, 0xD4, 0x02}, // third side of a 3-way text comparison
        {0, 3, true, false, 0x7C, 0x02},  // the window itself, two sides
        {0, 4, true, false, 0xFC, 0x02},  // the window itself, three sides
        {1, 1, false, true, 0x5C, 0x0C},  // a folder, the choice waited for
        {2, 7, false, false, 0x74, 0x04},
        {1, 0, false, false, 0x5C, 0x00}, // no mode: nothing may be picked
    };
    for (const Case& c : cases) {
        const orv::NET_SHOW_FILEDLG_PARAMS params =
            RemoteOpenRequest(4711, c.side, c.mode, c.fromWindow, c.returnChoice);
        EXPECT_EQ(params.buttons, c.buttons) << int(c.side) << " " << c.mode;
        EXPECT_EQ(params.options, c.options) << int(c.side) << " " << c.mode;
        EXPECT_EQ(params.userData.target, 4711u);
        EXPECT_EQ(params.userData.pane, c.side);
    }
    const orv::NET_SHOW_FILEDLG_PARAMS params = RemoteOpenRequest(1, 1, 3, false, false);
    EXPECT_EQ(params.firstButtonLabel, "Open First");
    EXPECT_EQ(params.secondButtonLabel, "Open Second");
    EXPECT_EQ(params.thirdButtonLabel, "Open Third");
}

} // namespace
