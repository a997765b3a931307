// The main window's tools behind the Find box: while the box has the focus, the compare
// tools are off, also those no session state governs; with the box gone they are as
// they were.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// The pictures of the main toolbar's New Session and Refresh as the window opens.
constexpr int kNewSessionToolX = 261, kRefreshToolX = 759, kFocusToolY = 152, kFocusToolSize = 18;

// The bright green of Refresh's arrow, which its disabled picture has none of.
int RefreshGreenPixels(const std::map<std::string, int>& colours)
{
    int green = 0;
    for (const auto& [colour, count] : colours) {
        const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
        const int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 0xff),
                  b = static_cast<int>(rgb & 0xff);
        if (g > 120 && g > r + 40 && g > b + 40)
            green += count;
    }
    return green;
}

TEST(DialogFocusJourney, TheToolsAreOffBehindTheFindBoxAndComeBackAsTheyWere)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/first.txt";
    const std::string right = desktop.Home() + "/second.txt";
    TempDir::WriteFile(left, "one\ntwo\n");
    TempDir::WriteFile(right, "one\nTWO\n");
    ASSERT_TRUE(desktop.Start({left, right}));
    const auto refresh = [&] {
        return desktop.Colours(kRefreshToolX, kFocusToolY, kFocusToolSize, kFocusToolSize);
    };
    const auto newSession = [&] {
        return desktop.Colours(kNewSessionToolX, kFocusToolY, kFocusToolSize, kFocusToolSize);
    };
    // The toolbar is drawn as the comparison leaves it.
    DesktopProgram::WaitFor([&] { return RefreshGreenPixels(refresh()) > 10; },
                            std::chrono::seconds(20));
    const std::map<std::string, int> newSessionBefore = newSession();
    ASSERT_GT(RefreshGreenPixels(refresh()), 10) << "Refresh is off at the start";

    desktop.Keys({"ctrl+f"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Find box";
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return RefreshGreenPixels(refresh()) == 0; },
                                        std::chrono::seconds(10)))
        << "Refresh stays on behind the Find box";
    EXPECT_NE(newSession(), newSessionBefore) << "New Session stays on behind the Find box";
    EXPECT_TRUE(desktop.WaitForDialog("Find"));
    EXPECT_EQ(desktop.ActiveTitle(), "Find");

    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return RefreshGreenPixels(refresh()) > 10; },
                                        std::chrono::seconds(10)))
        << "Refresh stays off";
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return newSession() == newSessionBefore; },
                                        std::chrono::seconds(10)))
        << "New Session stays off";
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/dialog-focus.png");
}

} // namespace
