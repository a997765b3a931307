// The Preferences as a journey opens them (Ctrl+comma): they open centred over the main
// window. The places journeys click and read in them were measured with the dialog's top
// left corner at kPreferencesX, kPreferencesY of the run's 1400x900 screen; At moves such
// a place to where the dialog opened.
#pragma once

#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(desktop.WaitSettled());
    const DesktopProgram::Geometry dialog = desktop.ActiveGeometry();
    return PreferencesPlace{dialog.x - kPreferencesX, dialog.y - kPreferencesY};
}
