// The tip of a tool as a person reads it: the pointer brought onto the tool from below
// and left resting there until the tip under it reads what is wanted. A person who sees
// no tip, or one that went before it was read, moves off the tool and onto it again.
#pragma once

#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"

#include <string>

// What the tip under the pointer resting at (x, y) reads, once it holds want; the last
// reading otherwise. The tip is read in a band of width under the pointer.
inline std::string ToolTipAt(DesktopProgram& desktop, int x, int y, const std::string& want,
                             int width = 140)
{
    std::string tip;
    for (int approach = 0; approach < 3; ++approach) {
        desktop.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y + 80)});
        desktop.Tool(
            {"xdotool", "sleep", "0.3", "mousemove", std::to_string(x - 4), std::to_string(y - 2)});
        desktop.Tool(
            {"xdotool", "sleep", "0.2", "mousemove", std::to_string(x), std::to_string(y)});
        if (DesktopProgram::WaitFor(
                [&] {
                    tip = ScreenLine(desktop, x - width / 2, y + 20, width, 34);
                    return tip.find(want) != std::string::npos;
                },
                std::chrono::seconds(10)))
            break;
    }
    return tip;
}
