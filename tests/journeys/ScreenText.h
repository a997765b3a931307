// Text read off the screen, as a person reads it: a picture of the display cropped to
// a rectangle and read by tesseract, its lines joined by spaces.
#pragma once

#include "support/DesktopProgram.h"

#include <string>

inline std::string ScreenText(DesktopProgram& desktop, const DesktopProgram::Geometry& at)
{
    const std::string png = desktop.Home() + "/screen.png";
    const std::string part = desktop.Home() + "/part.png";
    if (!desktop.Shot(png))
        return std::string();
    desktop.Tool({"convert", png, "-crop",
                  std::to_string(at.width) + "x" + std::to_string(at.height) + "+" +
                      std::to_string(at.x) + "+" + std::to_string(at.y),
                  "-resize", "300%", part}); // small toolkit text reads better larger
    std::string text = desktop.Tool({"tesseract", part, "-"});
    for (char& c : text)
        c = c == '\n' ? ' ' : c;
    return text;
}

// The text of the window that has the focus.
inline std::string ActiveWindowText(DesktopProgram& desktop)
{
    return ScreenText(desktop, desktop.ActiveGeometry());
}
