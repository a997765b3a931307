/*
 * Works out row heights, pages, scroll targets and editor placement from plain integers, with no
 * state kept between calls.
 */
#include "treelist/model/TreeListArithmetic.h"

#include <algorithm>

namespace TreeListArithmetic {

int LineHeight(int charHeight, int spacing, const std::vector<int>& imageHeights)
{
    int height = charHeight + spacing;
    // The order of the images can matter: from 20 with spacing 4, images 30 then 32 give 34, but
    // 32 then 30 give 36. The added tenth makes these 37 and 39.
    for (const int image : imageHeights)
        if (image > height)
            height = image + spacing;
    if (height >= 30)
        height += height / 10;
    return height;
}

int RowHeight(int textHeight, int imageHeight)
{
    const int h = std::max(textHeight, imageHeight);
    return h < 30 ? h + 2 : h + h / 10;
}

int PageCount(int windowHeight, int headerHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return 0;
    return (windowHeight - headerHeight) / lineHeight;
}

int CorrectScrollPos(int position, int range, int page)
{
    if (position < 0)
        return 0;
    const int maximum = (page >= 0 && page < range) ? range - page : range;
    return position > maximum ? maximum : position;
}

std::optional<int> ScrollToPosition(int itemY, int itemHeight, int startY, int clientHeight,
                                    int unit)
{
    const auto units = [unit](int pixels) { return unit ? pixels / unit : 0; };
    // The exception for 0 keeps the first row of an unscrolled view from asking for a scroll each
    // time.
    if (itemY < startY + 3 && !(itemY == 0 && startY == 0))
        return units(itemY);
    if (itemY + itemHeight > startY + clientHeight)
        return units(itemY + itemHeight - clientHeight);
    return std::nullopt;
}

EditorPlace EditorPlacement(int cellX, int cellY, int cellWidth, int rowHeight, int columnAlignment,
                            int viewX, int viewY)
{
    EditorPlace place;
    // Left and centred cells start one pixel further left than right-aligned ones: cellX 50 with
    // viewX 10 gives 37 against 38.
    int x = cellX;
    switch (columnAlignment) {
    case treelist::kAlignCentre:
        place.alignment = treelist::kAlignCentre;
        --x;
        break;
    case treelist::kAlignRight:
        place.alignment = treelist::kAlignRight;
        break;
    case treelist::kAlignLeft:
        --x;
        break;
    default:
        break;
    }
    place.x = x - 2 - viewX;
    place.y = cellY - 1 - viewY;
    place.width = cellWidth + 8;
    place.height = rowHeight + 3;
    return place;
}

int EditorWidthAfterKey(int rowsWidth, int editorX, int textExtent, int currentWidth)
{
    // With rowsWidth 300 and editorX 250, an extent of 80 is cut to 50; a current width of 60 then
    // wins.
    int width = textExtent;
    if (editorX + width > rowsWidth)
        width = rowsWidth - editorX;
    return std::max(width, currentWidth);
}

} // namespace TreeListArithmetic
