/*
 * Computes where themed controls paint, as functions of pixel sizes that keep no state, so they
 * can be called in any order. A rectangle holds a position and a size, so its last covered pixel
 * is x + width - 1, and the centring code works from that pixel.
 */
#include "ORVThemes/ControlGeometry.h"

#include <algorithm>

namespace orvThemes {

PaintPoint StatusTextPosition(const PaintRect& field, int textHeight)
{
    // The middle row is the mean of the first and last rows: y 0, height 20 and a text of 12 give
    // 9 - 6 = 3.
    return {field.x + 5, (2 * field.y + field.height - 1) / 2 - textHeight / 2};
}

int SplitterDividerPosition(int sashWidth, int sashPosition)
{
    return sashWidth / 4 + sashPosition;
}

PaintRect SashStripRect(SashEdge edge, int margin, int width, int height)
{
    switch (edge) {
    case SashEdge::Top:
        return {0, 0, width, margin};
    case SashEdge::Right:
        return {width - margin, 0, margin, height};
    case SashEdge::Bottom:
        return {0, height - margin, width, margin};
    case SashEdge::Left:
        // Left shares the return after the switch, which also covers a value outside the
        // enumeration.
        break;
    }
    return {0, 0, margin, height};
}

} // namespace orvThemes

namespace orvThemes {

std::vector<PaintPoint> DockGripperDots(const PaintRect& rect, bool onTop)
{
    std::vector<PaintPoint> dots;
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    if (onTop) {
        const int y = (rect.y + bottom) / 2;
        // The test looks 7 ahead but the step is 4, which leaves at least 3 pixels after the last
        // dot: x 0 and width 20 give dots at 5, 9 and 13.
        for (int x = rect.x + 1; x + 7 <= right;) {
            x += 4;
            dots.push_back({x, y});
        }
    } else {
        const int x = (rect.x + right) / 2;
        for (int y = rect.y + 1; y + 8 <= bottom;) {
            y += 5;
            dots.push_back({x, y});
        }
    }
    return dots;
}

int FixedTabWidth(int stripWidth, size_t tabCount)
{
    const int total = stripWidth - 4;
    int width = 100;
    if (tabCount > 0)
        width = total / static_cast<int>(tabCount);
    const int cap = std::max(total / 2, 220);
    // A negative share turns huge as unsigned, skips this branch and ends at the cap: strip 0 with
    // one tab gives -4, then 220. Strip 300 with five tabs gives 59, raised to 100.
    if (static_cast<unsigned>(width) < 100u)
        return 100;
    return static_cast<int>(std::min(static_cast<unsigned>(width), static_cast<unsigned>(cap)));
}

std::wstring ChopText(const std::wstring& text, int maxWidth,
                      const std::function<int(const std::wstring&)>& width)
{
    if (width(text) <= maxWidth)
        return text;
    // Each pass keeps one character fewer: "abcd" is tried as "abc...", "ab...", "a..." and "...".
    for (size_t length = text.size(); length > 0; --length) {
        std::wstring cut = text.substr(0, length - 1) + L"...";
        if (width(cut) <= maxWidth)
            return cut;
    }
    return L"...";
}

} // namespace orvThemes

namespace orvThemes {

PaintRect ButtonPaintRect(int originX, int originY, int clientWidth, int clientHeight)
{
    // Origin (2, 2) with a 100 x 30 client gives (-2, -2, 104, 36): 2 pixels past the right edge
    // and 4 past the bottom.
    return {-originX, -originY, clientWidth + 2 * originX, clientHeight + 3 * originY};
}

PaintRect UnthemedButtonFace(const PaintRect& paintRect)
{
    return {paintRect.x + 2, paintRect.y + 2, paintRect.width - 4, paintRect.height - 4};
}

PaintPoint UnthemedButtonBitmapPosition(const PaintRect& face, double bitmapWidth,
                                        double bitmapHeight)
{
    const int centreX = (2 * face.x + face.width - 1) / 2;
    const int centreY = (2 * face.y + face.height - 1) / 2;
    return {static_cast<int>(centreX - bitmapWidth * 0.5 + 1),
            static_cast<int>(centreY - bitmapHeight * 0.5)};
}

} // namespace orvThemes

namespace orvThemes {

DirCtrlRects DirCtrlLayout(int clientWidth, int clientHeight, int filterHeight)
{
    if (filterHeight <= 0)
        return {{0, 0, clientWidth, clientHeight}, {}};
    const int spacing = 3;
    // Height 200 with a filter of 22 gives a tree of 175 and puts the filter at 178.
    const int treeHeight = clientHeight - filterHeight - spacing;
    return {{0, 0, clientWidth, treeHeight}, {0, treeHeight + spacing, clientWidth, filterHeight}};
}

} // namespace orvThemes
