// The linking line a printed page draws between a difference block of one pane and
// its partner in the other, in relational lines mode: a bracket at each block that
// spans at least 3 pixels and a line joining the middles of the two blocks.
#pragma once

#include <vector>

struct stLineSegment
{
    int x1, y1, x2, y2;
};

// The segments for the area from x = left to x = right, the first block from y1 to
// y2 and the second from y3 to y4, in drawing order.
std::vector<stLineSegment> LinkingLineSegments(int left, int right, int y1, int y2, int y3, int y4);
