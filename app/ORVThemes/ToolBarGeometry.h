// Where the toolbar art puts what it paints: plain arithmetic, checked without a
// display. Divisions of integers truncate toward zero; positions computed from a
// bitmap's logical size are real numbers truncated toward zero at the end.
#pragma once

#include "ORVThemes/ControlGeometry.h"

#include <array>
#include <vector>

namespace orvThemes {

// Where a tool's label sits against its bitmap: the docking library's text
// orientations (left 0, right 1, top 2, bottom 3).
enum class ToolTextSide
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3
};

struct ToolLayout
{
    PaintPoint bitmap;
    PaintPoint label;
};

// The bitmap and label of a tool in rect. buttonWidth is the width of the button
// part (the whole width, or width - 10 for a drop-down tool); textWidth and
// textHeight are 0 without the text style; bitmapWidth and bitmapHeight are the
// bitmap's logical size. Left and top orientations put both at (0, 0).
ToolLayout ToolItemLayout(const PaintRect& rect, int buttonWidth, ToolTextSide side, int textWidth,
                          int textHeight, double bitmapWidth, double bitmapHeight);

// A label under its control (and under a tool's bitmap).
PaintPoint ToolLabelBelow(const PaintRect& rect, int textWidth, int textHeight);

// The button part and the drop-down part of a drop-down tool; they share a column.
struct DropDownParts
{
    PaintRect button;
    PaintRect dropDown;
};
DropDownParts DropDownToolParts(const PaintRect& rect);

// The drop-down arrow bitmap, centred in the drop-down part.
PaintPoint DropDownArrowPosition(const PaintRect& rect, double arrowWidth, double arrowHeight);

// A separator: a vertical line through the middle of a horizontal toolbar's
// separator, a horizontal one on a vertical toolbar.
std::array<PaintPoint, 2> ToolBarSeparatorLine(const PaintRect& rect, bool verticalToolBar);

// The gripper's dots: every 5 pixels down a horizontal toolbar's gripper, every 4
// across a vertical one's.
std::vector<PaintPoint> ToolBarGripperDots(const PaintRect& rect, bool verticalToolBar);

// The overflow button's arrow: a triangle pointing down, its first corner repeated.
std::array<PaintPoint, 4> OverflowArrow(const PaintRect& rect);

} // namespace orvThemes
