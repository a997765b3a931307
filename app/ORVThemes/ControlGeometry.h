// Where the themed controls put what they paint: plain arithmetic, so it is checked
// without a display. All divisions truncate toward zero.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orvThemes {

struct PaintPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const PaintPoint& other) const { return x == other.x && y == other.y; }
};

struct PaintRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PaintRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// The status bar's field text: 5 pixels in from the field's left edge, centred
// vertically on a text of textHeight.
PaintPoint StatusTextPosition(const PaintRect& field, int textHeight);

// The splitter's one-pixel divider line: a quarter of the sash in from its start.
int SplitterDividerPosition(int sashWidth, int sashPosition);

// The sash strip of one edge of a sash layout window of client size width x height.
enum class SashEdge
{
    Top,
    Right,
    Bottom,
    Left
};
PaintRect SashStripRect(SashEdge edge, int margin, int width, int height);

} // namespace orvThemes

namespace orvThemes {

// The dots of a docked toolbar's gripper: along the top 4 pixels apart on the
// middle row, else down the side 5 pixels apart on the middle column.
std::vector<PaintPoint> DockGripperDots(const PaintRect& rect, bool onTop);

// The width of every tab under the fixed-width style for a strip of stripWidth
// holding tabCount tabs: an even share, at least 100, at most the larger of half
// the strip and 220. The share is compared unsigned, as the docking library does,
// so a strip narrower than 4 pixels gives 220.
int FixedTabWidth(int stripWidth, size_t tabCount);

// A label cut to maxWidth as the docking library's tabs and captions cut theirs:
// the whole text when it fits, else the longest leading part that fits with "..."
// appended (just "..." when nothing more fits). width measures a text.
std::wstring ChopText(const std::wstring& text, int maxWidth,
                      const std::function<int(const std::wstring&)>& width);

} // namespace orvThemes

namespace orvThemes {

// Where a button's face is painted: its client area, reaching out over a client
// origin that is not (0, 0) (three times the vertical offset, so the face also
// covers a frame below).
PaintRect ButtonPaintRect(int originX, int originY, int clientWidth, int clientHeight);

// The face of the unthemed bitmap button: the paint rectangle 2 pixels in on
// every side.
PaintRect UnthemedButtonFace(const PaintRect& paintRect);

// Its bitmap of logical size bitmapWidth x bitmapHeight: centred on the face and
// one pixel to the right.
PaintPoint UnthemedButtonBitmapPosition(const PaintRect& face, double bitmapWidth,
                                        double bitmapHeight);

} // namespace orvThemes

namespace orvThemes {

// The directory control's folder tree over its filter choice, 3 pixels apart;
// filterHeight 0 means there is no choice and the tree takes the whole client.
struct DirCtrlRects
{
    PaintRect tree;
    PaintRect filter;
};
DirCtrlRects DirCtrlLayout(int clientWidth, int clientHeight, int filterHeight);

} // namespace orvThemes
