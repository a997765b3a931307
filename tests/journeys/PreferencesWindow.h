// The Preferences as a journey opens them (Ctrl+comma): they open centred over the main
// window. The places journeys click and read in them were measured with the dialog's top
// left corner at kPreferencesX, kPreferencesY of the run's 1400x900 screen; At moves such
// a place to where the dialog opened.
#pragma once

#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

constexpr int kPreferencesX = 7, kPreferencesY = 141;

struct PreferencesPlace
{
    int dx = 0, dy = 0;
    int X(int x) const { return x + dx; }
    int Y(int y) const { return y + dy; }
};

// Opens the Preferences and waits for them; where they opened.
inline PreferencesPlace OpenPreferencesWindow(DesktopProgram& desktop)
{
    desktop.Keys({"ctrl+comma"});
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == "Preferences"; },
                                        std::chrono::seconds(10)))
        << "no Preferences";
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    return PreferencesPlace{dialog.x - kPreferencesX, dialog.y - kPreferencesY};
}

// Places in the Preferences as the pointer reaches them from their window's corner
// (DesktopProgram::ClickInWindow): the Toolbars / Menus picture, that page's two
// buttons and the buttons at the bottom.
struct PreferencesSpot
{
    int x, y;
};
constexpr PreferencesSpot kToolbarsMenusPicture{823, 25};
constexpr PreferencesSpot kCustomiseToolbars{453, 103}, kCustomiseMenus{763, 103};
constexpr PreferencesSpot kPreferencesApply{974, 660}, kPreferencesCancel{1065, 660},
    kPreferencesOk{1156, 660};

inline bool PreferencesShown(DesktopProgram& desktop)
{
    const std::vector<std::string> titles = desktop.WindowTitles();
    return std::find(titles.begin(), titles.end(), "Preferences") != titles.end();
}

// Opens the Preferences with Ctrl+comma and waits until they are shown; they need not
// take the focus (a slid-out pane may keep it), as they are no modal dialog.
inline bool ShowPreferences(DesktopProgram& desktop)
{
    desktop.Keys({"ctrl+comma"});
    return DesktopProgram::WaitFor([&] { return PreferencesShown(desktop); },
                                   std::chrono::seconds(10));
}

inline bool ClickPreferences(DesktopProgram& desktop, PreferencesSpot spot)
{
    return desktop.ClickInWindow("Preferences", spot.x, spot.y);
}

// In the Menu Configuration from its window's corner: the button that adds the chosen
// commands to the menu, and OK.
constexpr PreferencesSpot kAddMenuCommand{494, 165}, kMenuConfigurationOk{643, 493};

// Preferences > Toolbars / Menus > one of that page's buttons, and waits for the dialog
// it opens, titled title.
inline ::testing::AssertionResult
OpenFromToolbarsMenus(DesktopProgram& desktop, PreferencesSpot button, const std::string& title)
{
    if (!ShowPreferences(desktop))
        return ::testing::AssertionFailure() << "no Preferences";
    if (!ClickPreferences(desktop, kToolbarsMenusPicture) || !ClickPreferences(desktop, button))
        return ::testing::AssertionFailure() << "the Preferences went";
    if (!DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == title; },
                                 std::chrono::seconds(10)))
        return ::testing::AssertionFailure() << "no " << title;
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult OpenMenuConfiguration(DesktopProgram& desktop)
{
    return OpenFromToolbarsMenus(desktop, kCustomiseMenus, "Menu Configuration");
}

// In the Toolbar Customization from its window's corner: the rows of the current
// toolbar's items and of the commands offered, the four buttons between the lists (up,
// add, remove, down), the Find Command box and OK.
constexpr int kToolbarItemX = 82, kFirstToolbarItemY = 86;
constexpr int kCommandRowX = 352, kFirstCommandRowY = 111;
constexpr int kToolbarCustomizationRowHeight = 23;
constexpr PreferencesSpot kMoveToolUp{235, 120}, kAddTool{235, 163}, kRemoveTool{235, 207},
    kMoveToolDown{235, 251};
constexpr PreferencesSpot kFindCommand{457, 345}, kToolbarCustomizationOk{297, 398};

inline PreferencesSpot ToolbarItemRow(int row)
{
    return {kToolbarItemX, kFirstToolbarItemY + row * kToolbarCustomizationRowHeight};
}

inline PreferencesSpot CommandRow(int row)
{
    return {kCommandRowX, kFirstCommandRowY + row * kToolbarCustomizationRowHeight};
}

inline bool ClickToolbarCustomization(DesktopProgram& desktop, PreferencesSpot spot)
{
    return desktop.ClickInWindow("Toolbar Customization", spot.x, spot.y);
}

inline ::testing::AssertionResult OpenToolbarCustomization(DesktopProgram& desktop)
{
    return OpenFromToolbarsMenus(desktop, kCustomiseToolbars, "Toolbar Customization");
}

// Waits until the first row of the commands offered reads word: the list shows what the
// Find Command box found (dark words on the list's light ground).
inline bool WaitForOfferedCommand(DesktopProgram& desktop, const std::string& word)
{
    const DesktopProgram::Geometry dialog = desktop.WindowInside("Toolbar Customization");
    const PreferencesSpot first = CommandRow(0);
    std::string offered;
    return WaitUntilReads(
        [&] {
            return ScreenText(ReadScreenWords(desktop, dialog.x + first.x - 120,
                                              dialog.y + first.y - 11, 240, 22, true));
        },
        word, offered);
}
