// How a folder comparison's row is filled, read off the screen as a person sees a row
// stand out: the colour most of its band shows away from its texts, and how bright
// it is.
#pragma once

#include "support/DesktopProgram.h"

#include <cstdlib>
#include <string>

// Row 0 is the root row; x is a place in a pane right of the names.
inline std::string RowFill(DesktopProgram& desktop, int row, int x = 560)
{
    const int top = 289 + row * 39 / 2;
    std::string fill;
    int most = 0;
    for (const auto& [colour, count] : desktop.Colours(x, top + 2, 60, 10)) {
        if (count > most) {
            most = count;
            fill = colour;
        }
    }
    return fill;
}

inline int Brightness(const std::string& colour)
{
    const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
    return static_cast<int>((299 * (rgb >> 16) + 587 * ((rgb >> 8) & 0xff) + 114 * (rgb & 0xff)) /
                            1000);
}

// The brightness step from a row's neighbours that makes it stand out.
constexpr int kStandsOut = 32;

// Whether a row's fill stands out from the rows above and below it, at x in a pane.
inline bool RowStandsOut(DesktopProgram& desktop, int row, int x)
{
    const int fill = Brightness(RowFill(desktop, row, x));
    for (const int around : {row - 1, row + 1})
        if (std::abs(fill - Brightness(RowFill(desktop, around, x))) < kStandsOut)
            return false;
    return true;
}
