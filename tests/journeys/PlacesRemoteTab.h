// The Places & Sessions pane's Remote tab as a person reaches it: the pane slid out with
// a click on its tab on the main window's left bar, then its tab "Remote" clicked where
// its word is read, once the pane is there.
#pragma once

#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <vector>

// From the main window's inside: the left bar's tab, and the pane's strip of tabs.
constexpr int kSlidePaneTabX = 9, kSlidePaneTabY = 90;
constexpr int kSlidePaneTabsX = 19, kSlidePaneTabsY = 40, kSlidePaneTabsWidth = 300,
              kSlidePaneTabsHeight = 30;

// Slides the pane out and waits until its strip of tabs is drawn (its first tab,
// "Places", reads); tabs are the strip's words then. False when the pane does not
// slide out or its tabs do not show.
inline ::testing::AssertionResult SlideOutPlacesPane(DesktopProgram& desktop,
                                                     std::vector<ScreenWord>& tabs)
{
    const DesktopProgram::Geometry main = desktop.WindowInside("ZandolinX");
    const size_t before = desktop.WindowCount();
    desktop.Click(main.x + kSlidePaneTabX, main.y + kSlidePaneTabY);
    if (!desktop.WaitForFocusedWindows(before + 1))
        return ::testing::AssertionFailure() << "the pane does not slide out";
    const bool drawn = DesktopProgram::WaitFor(
        [&] {
            tabs = ReadScreenWords(desktop, main.x + kSlidePaneTabsX, main.y + kSlidePaneTabsY,
                                   kSlidePaneTabsWidth, kSlidePaneTabsHeight);
            for (const ScreenWord& word : tabs)
                if (word.text == "Places")
                    return true;
            return false;
        },
        std::chrono::seconds(20));
    if (!drawn)
        return ::testing::AssertionFailure() << "the pane's tabs do not show";
    return ::testing::AssertionSuccess();
}

// False when the pane does not slide out or shows no tab "Remote".
inline ::testing::AssertionResult OpenRemoteTab(DesktopProgram& desktop)
{
    std::vector<ScreenWord> tabs;
    const ::testing::AssertionResult out = SlideOutPlacesPane(desktop, tabs);
    if (!out)
        return out;
    const DesktopProgram::Geometry main = desktop.WindowInside("ZandolinX");
    ScreenWord remote;
    if (!WaitForWord(desktop, main.x + kSlidePaneTabsX, main.y + kSlidePaneTabsY,
                     kSlidePaneTabsWidth, kSlidePaneTabsHeight, "Remote", remote))
        return ::testing::AssertionFailure() << "no tab Remote";
    desktop.Click(remote.CentreX(), remote.CentreY());
    return ::testing::AssertionSuccess();
}
