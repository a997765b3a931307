// Items turned off behind a dialog come back as they were before, each in its own menu
// or toolbar, and only once.
#include "mainframe/DisabledBehindDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(DisabledBehindDialog, EachItemComesBackAsItWasBeforeTheFirstTurningOff)
{
    const int toolbar = 0, menu = 0;
    zdxDisabledBehindDialog items;
    items.Remember(&toolbar, 30045, true);
    items.Remember(&toolbar, 30045, false); // asked again while off
    items.Remember(&menu, 30045, false);
    items.Remember(&toolbar, 30183, false);
    EXPECT_EQ(items.TakeBack(&toolbar, 30045), std::optional<bool>(true));
    EXPECT_EQ(items.TakeBack(&menu, 30045), std::optional<bool>(false));
    EXPECT_EQ(items.TakeBack(&toolbar, 30183), std::optional<bool>(false));
    EXPECT_EQ(items.TakeBack(&toolbar, 30045), std::nullopt) << "given back twice";
    EXPECT_EQ(items.TakeBack(&menu, 30197), std::nullopt) << "never turned off";
}

} // namespace
