/*
 * Computes where toolbar parts go from a rectangle and sizes alone, with no state and no drawing.
 * Where a last row or column is needed it is the last pixel inside, such as x + width - 1.
 */
#include "ORVThemes/ToolBarGeometry.h"

#include <algorithm>

namespace orvThemes {

ToolLayout ToolItemLayout(const PaintRect& rect, int buttonWidth, ToolTextSide side, int textWidth,
                          int textHeight, double bitmapWidth, double bitmapHeight)
{
    switch (side) {
    case ToolTextSide::Right:
        // A 60 by 22 rect at (0, 0) with a 16 by 16 bitmap and text 13 high puts the bitmap at (3,
        // 3) and the label at (22, 5).
        return {{rect.x + 3, static_cast<int>(rect.y + rect.height / 2 - bitmapHeight / 2)},
                {static_cast<int>(rect.x + 6 + bitmapWidth),
                 rect.y + rect.height / 2 - textHeight / 2}};
    case ToolTextSide::Bottom:
        // The bitmap is centred in the height the label leaves free: height 40, text 13 and bitmap
        // 16 give y = 13 - 8 = 5.
        return {{static_cast<int>(rect.x + buttonWidth / 2 - bitmapWidth / 2),
                 static_cast<int>(rect.y + (rect.height - textHeight) / 2 - bitmapHeight / 2)},
                ToolLabelBelow(rect, textWidth, textHeight)};
    case ToolTextSide::Left:
    case ToolTextSide::Top:
        break;
    }
    return {};
}

PaintPoint ToolLabelBelow(const PaintRect& rect, int textWidth, int textHeight)
{
    return {rect.x + rect.width / 2 - textWidth / 2 + 1, rect.y + rect.height - 1 - textHeight};
}

DropDownParts DropDownToolParts(const PaintRect& rect)
{
    // A width of 30 at x = 0 gives a button over columns 0 to 19 and a drop-down over 19 to 29,
    // sharing column 19.
    return {{rect.x, rect.y, rect.width - 10, rect.height},
            {rect.x + rect.width - 11, rect.y, 11, rect.height}};
}

PaintPoint DropDownArrowPosition(const PaintRect& rect, double arrowWidth, double arrowHeight)
{
    // Six from the right edge is the middle of the 11-pixel drop-down part, column 24 in a rect of
    // width 30 at x = 0.
    return {static_cast<int>(rect.x + rect.width - 6 - arrowWidth / 2),
            static_cast<int>(rect.y + rect.height / 2 - arrowHeight / 2)};
}

std::array<PaintPoint, 2> ToolBarSeparatorLine(const PaintRect& rect, bool verticalToolBar)
{
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    if (verticalToolBar) {
        const int midY = (rect.y + bottom) / 2;
        return {{{rect.x, midY}, {right, midY}}};
    }
    const int midX = (rect.x + right) / 2;
    return {{{midX, rect.y}, {midX, bottom}}};
}

std::vector<PaintPoint> ToolBarGripperDots(const PaintRect& rect, bool verticalToolBar)
{
    std::vector<PaintPoint> dots;
    if (verticalToolBar) {
        const int y = rect.y + 3;
        for (int x = rect.x + 2 + 4; x <= rect.x + rect.width - 6; x += 4)
            dots.push_back({x, y});
    } else {
        const int x = rect.x + 3;
        // A height of 22 at y = 0 gives dots at 7 and 12; a height below 13 gives none.
        for (int y = rect.y + 2 + 5; y <= rect.y + rect.height - 6; y += 5)
            dots.push_back({x, y});
    }
    return dots;
}

std::array<PaintPoint, 4> OverflowArrow(const PaintRect& rect)
{
    const int midX = (rect.x + rect.x + rect.width - 1) / 2;
    const int midY = (rect.y + rect.y + rect.height - 1) / 2;
    const int m = std::min(rect.width, rect.height);
    // A 20 by 20 rect at (0, 0) has a = 9 and b = 4, which gives the corners (6, 6), (14, 6) and
    // (10, 14). The tip lies midway between the upper two.
    const int a = 9 * m / 20;
    const int b = 9 * m / 40;
    const PaintPoint first{midX - b + 1, midY - b + 1};
    return {
        {first, {midX - b + a, midY - b + 1}, {(2 * (midX - b) + a + 1) / 2, midY - b + a}, first}};
}

} // namespace orvThemes
