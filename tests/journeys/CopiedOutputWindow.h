// What the program's output window holds, as its own Copy To Clipboard gives it.
#pragma once

#include "journeys/MenuWords.h"
#include "journeys/OutputWindowPage.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>

// The output window waits folded into a tab at the main window's foot; opened, it lies
// above that tab, its own tabs (Output, Output 2, Remote Transfers) at its foot. Its
// menu's Copy To Clipboard is clicked once the menu is drawn.
inline std::string CopiedOutputWindow(DesktopProgram& desktop)
{
    ScreenWord tab;
    EXPECT_TRUE(OpenOutputWindow(desktop, tab));
    EXPECT_TRUE(desktop.OpenContextMenu("ZandolinX", 400, -160)) << "no menu";
    EXPECT_TRUE(ClickMenuItem(desktop, "Copy To Clipboard")) << "no Copy To Clipboard";
    // The window's first menu comes up again at once where the pointer is, once its item
    // is chosen: it is closed as a person closes it.
    if (!desktop.WaitForNoMenu(std::chrono::seconds(2))) {
        EXPECT_TRUE(desktop.ChooseMenuItem({"Escape"}));
    }
    return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
}
