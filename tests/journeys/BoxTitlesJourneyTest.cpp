// Message boxes as a person sees them: a box the program gives its own title carries
// that title, not the product's caption. Ten sessions opened from the New Session
// button, the eleventh refused by a box titled "Message".
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The New Session button of the main toolbar, at the window's place on the display.
constexpr int kNewSessionX = 271, kNewSessionY = 165;

TEST(BoxTitlesJourney, TheSessionLimitBoxIsTitledMessage)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    // Each click opens the button's menu of modes; Down and Return choose Text.
    for (int attempt = 0; attempt < 12 && desktop.WindowCount() == 1; ++attempt) {
        desktop.Click(kNewSessionX, kNewSessionY);
        desktop.Keys({"Down", "Return"});
        ASSERT_TRUE(desktop.WaitSettled());
    }
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no box after the tenth session";
    const std::vector<std::string> titles = desktop.WindowTitles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Message"), 1) << titles.back();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "ZandolinX"), 1) << "the main window only";
    desktop.Keys({"Return"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays open";
}

} // namespace
