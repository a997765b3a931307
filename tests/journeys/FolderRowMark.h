// What a folder comparison's row shows of its status, read off the screen as a person
// reads it: the colour of the row's status picture (red: differs, green: the same).
#pragma once

#include "support/DesktopProgram.h"

#include <cstdlib>
#include <string>

enum class RowMark
{
    Different,
    Same,
    Unmarked // neither: one-sided, not compared
};

inline std::string RowMarkName(RowMark mark)
{
    return mark == RowMark::Different ? "different" : mark == RowMark::Same ? "same" : "unmarked";
}

// Row 0 is the root row of the pane (0 left, 1 right); the rows below it follow in
// the order shown. depth: how many folders hold the row below the root row, each
// level indented by its picture's width.
inline RowMark FolderRowMark(DesktopProgram& desktop, int pane, int row, int depth = 1)
{
    const int x = (pane == 0 ? 263 : 738) + (depth - 1) * 18;
    const int y = 289 + row * 39 / 2;
    int red = 0;
    int green = 0;
    for (const auto& [colour, count] : desktop.Colours(x, y, 14, 14)) {
        const long rgb = std::strtol(colour.c_str() + 1, nullptr, 16);
        const int r = static_cast<int>(rgb >> 16);
        const int g = static_cast<int>((rgb >> 8) & 0xff);
        const int b = static_cast<int>(rgb & 0xff);
        if (r > 180 && g < 100 && b < 100)
            red += count;
        if (g > 130 && r < 110 && b < 130)
            green += count;
    }
    constexpr int kMarked = 20; // of 196 pixels
    return red >= kMarked     ? RowMark::Different
           : green >= kMarked ? RowMark::Same
                              : RowMark::Unmarked;
}
