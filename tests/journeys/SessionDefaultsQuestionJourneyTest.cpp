// A default session setting changed in the Preferences, confirmed with OK, is followed by
// the question whether the open sessions take it too. The question reads as the program
// has always worded it, offers the active session when one is open but not all open
// sessions while there is only one, and whatever it is answered the setting is kept.
#include "journeys/PreferencesWindow.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kQuestionTitle[] = "ZandolinX-Update Active Session Properties";

// On the Compare page's Text tab, from the Preferences' top left corner.
constexpr int kCharacterComparisonX = 31, kCharacterComparisonY = 198;
constexpr int kOkX = 1181, kOkY = 656;

TEST(SessionDefaultsQuestion, FollowsAChangedDefaultWordedAsEverAndTheSettingIsKept)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    const std::string first = desktop.Home() + "/a.txt";
    const std::string second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, "alpha\nbravo\n");
    TempDir::WriteFile(second, "alpha\nBRAVO\n");
    ASSERT_TRUE(desktop.Start({first, second}, accessibility.Environment())) << desktop.Output();
    WaitStatusSummary(desktop, "1Block(s)diff"); // the files are compared
    OpenPreferencesWindow(desktop);
    const DesktopProgram::Geometry preferences = desktop.ActiveGeometry();
    // "Use character to character line comparison", a default of every new text session.
    desktop.Click(preferences.x + kCharacterComparisonX, preferences.y + kCharacterComparisonY);
    desktop.Click(preferences.x + kOkX, preferences.y + kOkY);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == kQuestionTitle; },
                                        std::chrono::seconds(10)))
        << "no question: " << desktop.ActiveTitle();
    ASSERT_TRUE(accessibility.WaitForText(desktop, "Would you like"));
    const std::string asked = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(asked.find("You have changed default session settings.Would you like to apply "
                         "these\nchanges to your active session(s)?"),
              std::string::npos)
        << asked;
    EXPECT_NE(asked.find("Yes, apply to active session"), std::string::npos) << asked;
    EXPECT_NE(asked.find("No, change default session properties only"), std::string::npos) << asked;

    desktop.Keys({"alt+o"}); // OK: the defaults only, as chosen when the question opens
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.WindowCount() == 1; },
                                        std::chrono::seconds(10)))
        << desktop.ActiveTitle();
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    EXPECT_NE(TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf")
                  .find("Use\\ Character\\ to\\ Character\\ Line\\ Comparison=true"),
              std::string::npos);
}

} // namespace
