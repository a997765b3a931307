// The line a link pane draws in relational lines mode to join a difference block in
// its left pane to the same block in its right pane, with a bracket hugging each
// side that is at least three pixels high. Display-free.
#pragma once

#include <vector>

namespace textview {

// A block's top and bottom pixel rows in the pair's left (A) and right (B) pane.
struct BlockPixels
{
    int topA = 0;
    int bottomA = 0;
    int topB = 0;
    int bottomB = 0;
    bool operator==(const BlockPixels& o) const
    {
        return topA == o.topA && bottomA == o.bottomA && topB == o.topB && bottomB == o.bottomB;
    }
};

// Display rows of a block on both sides, from 1, both ends included; a side without
// lines has first = last + 1.
struct BlockRows
{
    int firstA = 0;
    int lastA = 0;
    int firstB = 0;
    int lastB = 0;
    bool operator==(const BlockRows& o) const
    {
        return firstA == o.firstA && lastA == o.lastA && firstB == o.firstB && lastB == o.lastB;
    }
};

// The pixel rows of a block in panes whose first visible rows (from 0) are topRowA
// and topRowB and whose rows are rowHeight high.
BlockPixels BlockBorderPixels(const BlockRows& rows, int topRowA, int topRowB, int rowHeight);

struct LinkSegment
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const LinkSegment& o) const
    {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
    }
};

// The segments of one block's link in a pane whose client area starts at x and is
// width wide: the left bracket, the joining line, the right bracket.
std::vector<LinkSegment> RelationLinkSegments(const BlockPixels& block, int x, int width);

} // namespace textview
