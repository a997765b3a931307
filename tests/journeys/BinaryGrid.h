// The rows of a binary comparison's first pane read off the screen: where the offset
// column ("00000000" and on, eight cells in the default theme's grey) starts, the top
// of the first row, a character's width and a row's height.
#pragma once

#include "journeys/ScreenPicture.h"

#include <vector>

constexpr Rgb kOffsetBack{88, 84, 78}; // the default theme's offset column

// The grid of the first pane's rows.
struct BinaryGrid
{
    int left = -1; // of the offset column
    int top = -1;  // of the first row
    int cell = 0;  // a character's width
    int pitch = 0; // a row's height
};

inline BinaryGrid FindBinaryGrid(const ScreenPicture& picture)
{
    BinaryGrid grid;
    for (int y = 0; y < picture.Height() && grid.top < 0; ++y) {
        for (int x = 0, start = -1; x <= picture.Width(); ++x) {
            const bool back = x < picture.Width() && picture.At(x, y) == kOffsetBack;
            if (back && start < 0)
                start = x;
            if (!back && start >= 0) {
                // Eight cells of offset on the row's first line, above its glyphs.
                if (x - start >= 40 && x - start <= 120 && (x - start) % 8 == 0) {
                    grid.left = start;
                    grid.top = y;
                    grid.cell = (x - start) / 8;
                    break;
                }
                start = -1;
            }
        }
    }
    if (grid.top < 0)
        return grid;
    // The rows of the offset's first cell, a "0" on every row: their ink repeats at the
    // rows' height.
    std::vector<int> tops;
    bool inInk = false;
    for (int y = grid.top; y < picture.Height() && tops.size() < 11; ++y) {
        bool ink = false;
        for (int x = grid.left; x < grid.left + grid.cell && !ink; ++x)
            ink = picture.At(x, y).Luminance() > kOffsetBack.Luminance() + 40;
        if (ink && !inInk)
            tops.push_back(y);
        inInk = ink;
    }
    if (tops.size() == 11)
        grid.pitch = (tops[10] - tops[0]) / 10;
    return grid;
}
