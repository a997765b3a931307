/*
 * Builds the segments from left to right: first bracket, joining line, second bracket. An indent
 * of 0 means no bracket, and the joining line then starts or ends at the edge itself.
 */
#include "textcompare/LinkingLine.h"

#include <cstdlib>

namespace {

// Both ends count: 10 to 12 is 3 pixels and gets a bracket.
bool HasBracket(int top, int bottom)
{
    return bottom - top + 1 >= 3;
}

} // namespace

std::vector<stLineSegment> LinkingLineSegments(int left, int right, int y1, int y2, int y3, int y4)
{
    // Integer division: an area under 5 pixels wide gives 0, so neither block gets a bracket.
    const int m = std::abs(right - left) / 5;
    std::vector<stLineSegment> out;
    const int firstIndent = HasBracket(y1, y2) ? m : 0;
    const int secondIndent = HasBracket(y3, y4) ? m : 0;
    if (firstIndent) {
        out.push_back({left, y1, left + m, y1});
        out.push_back({left + m, y1, left + m, y2});
        out.push_back({left + m, y2, left, y2});
    }
    const int from = y1 + (y2 - y1) / 2;
    const int to = y3 + (y4 - y3) / 2;
    if (from != to)
        out.push_back({left + firstIndent, from, right - secondIndent, to});
    if (secondIndent) {
        out.push_back({right, y3, right - m, y3});
        out.push_back({right - m, y3, right - m, y4});
        out.push_back({right - m, y4, right, y4});
    }
    return out;
}
