// Text read off a rectangle of the screen as a person reads it: the picture cut out,
// enlarged and turned dark on light (the default theme is light on dark) for
// tesseract, read as one line.
#pragma once

#include "support/DesktopProgram.h"

#include <string>

inline std::string ScreenText(DesktopProgram& desktop, int x, int y, int width, int height)
{
    const std::string shot = desktop.Home() + "/screen-text.png";
    const std::string cut = desktop.Home() + "/screen-text-cut.png";
    if (!desktop.Shot(shot))
        return std::string();
    const std::string area = std::to_string(width) + "x" + std::to_string(height) + "+" +
                             std::to_string(x) + "+" + std::to_string(y);
    desktop.Tool({"convert", shot, "-crop", area, "+repage", "-scale", "300%", "-negate",
                  "-colorspace", "Gray", cut});
    return desktop.Tool({"tesseract", cut, "-", "--psm", "7"});
}
