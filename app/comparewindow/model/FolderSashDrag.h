// The folder columns after the user dragged the right edge of one: the dragged
// column takes the dragged width and the middle column gives or takes the rest. In
// 3-way the right column keeps the width it had when the left edge was first
// dragged (remembered until the window is resized). Widths stay between 1 % (5 % in
// 3-way) and 90 % of the window. Display-free.
#pragma once

// Sash ids of the folder columns 1, 2 and 3.
constexpr int kFolderSashIds[3] = {16022, 16024, 16026};

struct stFolderColumns
{
    int widths[3] = {-1, -1, -1}; // -1: that column keeps its size
    int rememberedThird = 0;      // the right column's width in 3-way; 0 not yet known
    bool changed = false;
};

// now: the columns' current widths; threeWay: mode 2 (three columns).
stFolderColumns FolderSashDrag(int sashId, bool threeWay, int windowWidth, int dragWidth,
                               const int (&now)[3], int rememberedThird);
