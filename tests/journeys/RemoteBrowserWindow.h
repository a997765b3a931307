// The two-pane remote browser (File > FTP > Browse...) as a person uses it: opened from
// the menus, each menu seen up before its keys, and its two file lists read off the
// screen (dark names on white) to see a listing come.
#pragma once

#include "journeys/ScreenReading.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

constexpr char kBrowserTitle[] = "Browser";

// File > FTP > Browse..., the browser up with the keys.
inline ::testing::AssertionResult OpenRemoteBrowser(DesktopProgram& desktop)
{
    if (!desktop.OpenMenuBar("alt+f"))
        return ::testing::AssertionFailure() << "no File menu";
    // Open First, Open Second, Open Third, Find Duplicates: FTP.
    if (!desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Right"}))
        return ::testing::AssertionFailure() << "no FTP menu";
    if (!desktop.ChooseMenuItem({"Return"}))
        return ::testing::AssertionFailure() << "the FTP menu stays";
    if (!desktop.WaitForDialog(kBrowserTitle))
        return ::testing::AssertionFailure() << "no browser: " << desktop.ActiveTitle();
    return ::testing::AssertionSuccess();
}

// Whether the row at x, y of the browser (from its top left corner, as ClickInWindow
// takes it) shows chosen: its ground is the chosen rows' blue around its name, not white.
inline bool BrowserRowChosen(DesktopProgram& desktop, int x, int y)
{
    const DesktopProgram::Geometry browser = desktop.WindowInside(kBrowserTitle);
    int blue = 0;
    for (const auto& [colour, count] :
         desktop.Colours(browser.x + x - 20, browser.y + y - 2, 40, 4)) {
        const unsigned long rgb = std::stoul(colour.substr(1), nullptr, 16);
        if ((rgb & 0xFF) > ((rgb >> 16) & 0xFF) + 60)
            blue += count;
    }
    return blue > 40 * 4 / 3;
}

// Clicks the row at x, y of the browser and waits until it shows chosen: a person sees
// the row taken before opening its menu or pressing an arrow.
inline bool ClickBrowserRow(DesktopProgram& desktop, int x, int y)
{
    return desktop.ClickInWindow(kBrowserTitle, x, y) &&
           DesktopProgram::WaitFor([&] { return BrowserRowChosen(desktop, x, y); },
                                   std::chrono::seconds(20));
}

// The names the local list (or the remote one) shows, in reading order.
inline std::string BrowserListText(DesktopProgram& desktop, bool remote)
{
    constexpr int kLocalLeft = 5, kRemoteLeft = 450, kListWidth = 380;
    constexpr int kListTop = 105, kListHeight = 325;
    const DesktopProgram::Geometry browser = desktop.WindowInside(kBrowserTitle);
    if (browser.width == 0)
        return std::string();
    return ScreenText(ReadScreenWords(desktop, browser.x + (remote ? kRemoteLeft : kLocalLeft),
                                      browser.y + kListTop, kListWidth, kListHeight, true));
}

// Waits until the list shows a name that holds part: a listing has come.
inline bool WaitForBrowserList(DesktopProgram& desktop, bool remote, const std::string& part,
                               DesktopProgram::Limit limit = std::chrono::seconds(30))
{
    return DesktopProgram::WaitFor(
        [&] { return BrowserListText(desktop, remote).find(part) != std::string::npos; }, limit);
}
