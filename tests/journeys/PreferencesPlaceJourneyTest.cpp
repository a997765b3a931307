// The Preferences as a person opens and closes them again and again: centred over the
// main window wherever it stands, at the size they were left at, and closed by Escape
// without a setting changed, also after Apply.
#include "journeys/PreferencesWindow.h"
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class PreferencesPlaceJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
        ASSERT_TRUE(desktop.Start({left, right}));
        main = FirstWindowId(desktop);
    }
    // Opens the Preferences; where they stand.
    WindowRect Open()
    {
        desktop.Keys({"ctrl+comma"});
        EXPECT_TRUE(desktop.WaitForWindowCount(2)) << "no Preferences";
        EXPECT_TRUE(desktop.WaitForDialog("Preferences")) << desktop.ActiveTitle();
        EXPECT_EQ(desktop.ActiveTitle(), "Preferences");
        return WindowRectOf(desktop, ActiveWindowId(desktop));
    }
    void ExpectCentredOverTheMainWindow(const WindowRect& dialog)
    {
        const WindowRect frame = WindowRectOf(desktop, main);
        // Within what the window manager's frames (the title bar above all) take.
        EXPECT_LE(std::abs(dialog.CentreX() - frame.CentreX()), 16) << dialog << " over " << frame;
        EXPECT_LE(std::abs(dialog.CentreY() - frame.CentreY()), 48) << dialog << " over " << frame;
    }

    DesktopProgram desktop;
    const std::string left = desktop.Home() + "/a.txt";
    const std::string right = desktop.Home() + "/b.txt";
    std::string main;
};

TEST_F(PreferencesPlaceJourney, EscapeClosesThemAndTheyKeepTheirSizeOverTheMainWindow)
{
    const std::string settings = desktop.OwnFolder() + "/zdx.conf";
    WindowRect last = Open();
    ExpectCentredOverTheMainWindow(last);
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "Escape left the Preferences open";
    const std::string before = TempDir::ReadFile(settings);
    for (int opening = 0; opening < 3; ++opening) {
        const WindowRect shown = Open();
        if (opening > 0) {
            EXPECT_EQ(shown.width, last.width) << "opening " << opening + 2;
            EXPECT_EQ(shown.height, last.height) << "opening " << opening + 2;
        }
        ExpectCentredOverTheMainWindow(shown);
        last = shown;
        desktop.Keys({"Escape"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "Escape left the Preferences open";
    }
    EXPECT_EQ(TempDir::ReadFile(settings), before) << "Escape changed a setting";

    // The main window moved (the Preferences, wider than it, still fit the screen over
    // it): they follow it.
    const WindowRect unmoved = WindowRectOf(desktop, main);
    desktop.Tool({"xdotool", "windowmove", main, "130", "90"});
    DesktopProgram::WaitFor([&] { return !(WindowRectOf(desktop, main) == unmoved); },
                            std::chrono::seconds(20));
    ExpectCentredOverTheMainWindow(Open());
}

// Over a main window that stays where it is, every opening stands where the first did.
TEST_F(PreferencesPlaceJourney, EveryOpeningHasTheFirstOnesSizeAndPlace)
{
    const WindowRect first = Open();
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "Escape left the Preferences open";
    for (int opening = 2; opening <= 3; ++opening) {
        EXPECT_EQ(Open(), first) << "opening " << opening;
        desktop.Keys({"Escape"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "Escape left the Preferences open";
    }
}

TEST_F(PreferencesPlaceJourney, EscapeClosesThemAfterApply)
{
    const PreferencesPlace place = OpenPreferencesWindow(desktop);
    desktop.Click(place.X(36), place.Y(339)); // Use character to character line comparison
    ASSERT_TRUE(desktop.ClickInWindow("Preferences", -222, -24)); // Apply
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question about open sessions";
    ASSERT_TRUE(desktop.WaitForDialog("ZandolinX-Update")) << desktop.ActiveTitle();
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX-Update", -50, -24)); // OK
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    ASSERT_TRUE(desktop.WaitForDialog("Preferences")) << desktop.ActiveTitle();
    ASSERT_EQ(desktop.ActiveTitle(), "Preferences");
    desktop.Keys({"Escape"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "Escape left the Preferences open";
}

} // namespace
