// Where a window of the program stands on the screen: its inside (without the window
// manager's frame), its size as xdotool gives it and its top left corner where the
// pointer stands when put at the window's 0,0 (xdotool's own position counts the frame
// twice).
#pragma once

#include "support/DesktopProgram.h"

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

struct WindowRect
{
    int x = 0, y = 0, width = 0, height = 0;
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
    bool Inside(const WindowRect& outer) const
    {
        return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width &&
               y + height <= outer.y + outer.height;
    }
    bool operator==(const WindowRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

inline std::ostream& operator<<(std::ostream& out, const WindowRect& r)
{
    return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

// The first line of a tool's answer.
inline std::string TrimmedLine(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    return line;
}

// The window with the keyboard focus.
inline std::string ActiveWindowId(DesktopProgram& desktop)
{
    return TrimmedLine(desktop.Tool({"xdotool", "getactivewindow"}));
}

// The first of the program's shown windows (its main window while it shows one).
inline std::string FirstWindowId(DesktopProgram& desktop)
{
    return TrimmedLine(desktop.Tool(
        {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(desktop.Pid())}));
}

inline WindowRect WindowRectOf(DesktopProgram& desktop, const std::string& id)
{
    WindowRect rect;
    std::istringstream lines(desktop.Tool({"xdotool", "getwindowgeometry", "--shell", id}));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("WIDTH=", 0) == 0)
            rect.width = std::atoi(line.c_str() + 6);
        else if (line.rfind("HEIGHT=", 0) == 0)
            rect.height = std::atoi(line.c_str() + 7);
    }
    desktop.Tool({"xdotool", "mousemove", "--window", id, "0", "0"});
    std::istringstream pointer(desktop.Tool({"xdotool", "getmouselocation", "--shell"}));
    for (std::string line; std::getline(pointer, line);) {
        if (line.rfind("X=", 0) == 0)
            rect.x = std::atoi(line.c_str() + 2);
        else if (line.rfind("Y=", 0) == 0)
            rect.y = std::atoi(line.c_str() + 2);
    }
    return rect;
}
