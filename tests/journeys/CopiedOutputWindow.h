// What the program's output window holds, as its own Copy To Clipboard gives it.
#pragma once

#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>

// The output window waits folded into a tab at the main window's foot; opened, it lies
// above that tab.
inline std::string CopiedOutputWindow(DesktopProgram& desktop)
{
    EXPECT_TRUE(desktop.ClickInWindow("ZandolinX", 60, -34));
    EXPECT_TRUE(desktop.ClickInWindow("ZandolinX", 400, -160, 3));
    desktop.Keys({"Down", "Down", "Down", "Down", "Return"});
    return desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
}
