// A tool of the main window's toolbar clicked where its label is read on the screen.
#pragma once

#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"

#include <string>
#include <vector>

// False when no tool with that label is shown. Without waitSettled the click is sent and
// the call returns at once: for a run that goes on until it is stopped.
inline bool ClickToolbarWord(DesktopProgram& desktop, const std::string& label, bool waitSettled)
{
    constexpr int kToolbar = 110; // the title, the menus and the toolbar
    const DesktopProgram::Geometry window = desktop.ActiveGeometry();
    const std::vector<ScreenWord> words =
        ReadScreenWords(desktop, window.x, window.y, window.width, kToolbar);
    const ScreenWord* tool = FindWord(words, label);
    if (!tool)
        return false;
    if (waitSettled)
        desktop.Click(tool->CentreX(), tool->CentreY());
    else
        desktop.Tool({"xdotool", "mousemove", std::to_string(tool->CentreX()),
                      std::to_string(tool->CentreY()), "click", "1"});
    return true;
}
