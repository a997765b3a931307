/*
 * A block's rows become pixel rows first, and the link's segments are then built from those pixels
 * alone.
 */
#include "textview/model/RelationLink.h"

namespace textview {

BlockPixels BlockBorderPixels(const BlockRows& rows, int topRowA, int topRowB, int rowHeight)
{
    BlockPixels out;
    // Block rows count from 1 and top rows from 0: rows 3 to 4 under top row 0, 10 pixels high,
    // span pixels 20 to 39.
    out.topA = (rows.firstA - topRowA - 1) * rowHeight;
    out.bottomA = (rows.lastA - topRowA) * rowHeight - 1;
    out.topB = (rows.firstB - topRowB - 1) * rowHeight;
    out.bottomB = (rows.lastB - topRowB) * rowHeight - 1;
    return out;
}

std::vector<LinkSegment> RelationLinkSegments(const BlockPixels& block, int x, int width)
{
    const int right = x + width - 1;
    // Each bracket reaches a fifth of the way in: at x 0 and width 21 they turn at 4 and 16.
    const int k = (width - 1) / 5;
    const bool leftBracket = block.bottomA - block.topA + 1 >= 3;
    const bool rightBracket = block.bottomB - block.topB + 1 >= 3;
    std::vector<LinkSegment> segments;
    if (leftBracket) {
        segments.push_back({x, block.topA, x + k, block.topA});
        segments.push_back({x + k, block.topA, x + k, block.bottomA});
        segments.push_back({x + k, block.bottomA, x, block.bottomA});
    }
    // A side without lines has its bottom one pixel above its top; -1 / 2 truncates to 0, so the
    // line meets the top.
    segments.push_back({leftBracket ? x + k : x, block.topA + (block.bottomA - block.topA) / 2,
                        rightBracket ? right - k : right,
                        block.topB + (block.bottomB - block.topB) / 2});
    if (rightBracket) {
        segments.push_back({right, block.topB, right - k, block.topB});
        segments.push_back({right - k, block.topB, right - k, block.bottomB});
        segments.push_back({right - k, block.bottomB, right, block.bottomB});
    }
    return segments;
}

} // namespace textview
