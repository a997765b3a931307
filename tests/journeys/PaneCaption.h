// A docked pane's caption as a person finds it: a band of the default theme's caption
// grey across the pane, whose left end reads the pane's name.
#pragma once

#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"

#include <algorithm>
#include <optional>
#include <string>

// The caption's grey: no colour, neither dark nor light.
inline bool PaneCaptionGrey(unsigned long rgb)
{
    const int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
    return std::max({r, g, b}) - std::min({r, g, b}) <= 8 && std::max({r, g, b}) >= 50 &&
           std::max({r, g, b}) <= 80;
}

// The top of the first caption down the column x from top to bottom whose text, read
// from captionLeft on, holds name; none while no such caption is shown.
inline std::optional<int> PaneCaptionTop(DesktopProgram& desktop, int x, int top, int bottom,
                                         int captionLeft, const std::string& name)
{
    constexpr int kCaptionRows = 12;
    const ScreenImage column = desktop.Grab(x, top, 1, bottom - top);
    int run = 0;
    for (int y = top; y < bottom; ++y) {
        run = PaneCaptionGrey(column.At(x, y)) ? run + 1 : 0;
        if (run != kCaptionRows)
            continue;
        const int captionTop = y - kCaptionRows + 1;
        if (ScreenLine(desktop, captionLeft, captionTop - 2, 200, 20).find(name) !=
            std::string::npos)
            return captionTop;
    }
    return std::nullopt;
}
