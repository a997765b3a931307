// The sizes the compare window gives its panes: the limits within which a pane may
// shrink or grow, a drag of the strip between two panes, and the shares of a
// maximised or evened-out layout in the text, binary and folder modes. Shares are
// whole percentages and every product is truncated toward zero.
#pragma once

#include <vector>

// Smallest and largest pane size for a client area: a pane may shrink to min % of
// the client width and height (1 %, or 5 % in 3-way text) and grow to 90 %.
struct stPaneLimits
{
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;

    int ClampWidth(int width) const;
    int ClampHeight(int height) const;
};

// The minimum share in percent for a compare mode: 5 in 3-way text, else 1.
int MinimumPanePercent(int mode);
stPaneLimits PaneLimits(int clientWidth, int clientHeight, int minimumPercent);

// A strip between panes a and b dragged by delta pixels: a grows and b shrinks by
// it, each within limits (widths when side by side, heights when stacked).
struct stDragResult
{
    int a = 0;
    int b = 0;
};
stDragResult DragPanes(int a, int b, int delta, const stPaneLimits& limits, bool sideBySide);

// Sizes per pane (index 0 is pane 1) along the split direction, and the widths of
// the panes' header bars in the side-by-side layouts; empty for a pane number the
// layout does not have.
struct stMaximizeSizes
{
    std::vector<int> panes;
    std::vector<int> headers;
};

// Text modes: the linking panes take 20 pixels each (34 with relational lines),
// stacked headers take their height per pane.
stMaximizeSizes TextMaximizeSizes(int pane, bool restore, bool threeWay, bool sideBySide,
                                  bool relationalLines, int clientWidth, int clientHeight,
                                  int headerHeight);
// Binary modes: two panes and one 20-pixel linking pane.
stMaximizeSizes BinaryMaximizeSizes(int pane, bool restore, bool sideBySide, int clientWidth,
                                    int clientHeight, int headerHeight);
// Folder modes: column widths (4 pixels of sashes, 8 in 3-way) and address bar widths.
stMaximizeSizes FolderMaximizeSizes(int pane, bool restore, bool threeWay, int clientWidth,
                                    int addressBarHeight);
