// The Toolbar Customization's command list is too narrow for the longer command names:
// "Accept All From Left Frame" and "Accept All from Right Frame" both show as "Accept All
// From ...". The pointer resting on such a row shows its whole name as the tip, so a
// person can tell the two apart before adding one to a toolbar.
#include "journeys/PreferencesWindow.h"
#include "journeys/ToolTipReading.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>

TEST(CutCommandNameJourney, APointerOnACutNameShowsItWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    ASSERT_TRUE(OpenToolbarCustomization(desktop));
    ASSERT_TRUE(desktop.WaitForDialog("Toolbar Customization"));
    ASSERT_TRUE(ClickToolbarCustomization(desktop, kFindCommand));
    desktop.Type("Accept All");
    ASSERT_TRUE(WaitForOfferedCommand(desktop, "Accept"));

    const DesktopProgram::Geometry dialog = desktop.WindowInside("Toolbar Customization");
    const auto tipOf = [&](int row, const std::string& want) {
        const PreferencesSpot spot = CommandRow(row);
        return ToolTipAt(desktop, dialog.x + spot.x - 40, dialog.y + spot.y, want, 240);
    };
    EXPECT_NE(tipOf(0, "Left Frame").find("Left Frame"), std::string::npos);
    EXPECT_NE(tipOf(1, "Right Frame").find("Right Frame"), std::string::npos);
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/cut-command-name.png");
}
