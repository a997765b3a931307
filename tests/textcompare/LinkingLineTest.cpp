// The printed linking line of relational lines mode: brackets at blocks of 3 pixels or
// more, a joining line between their middles unless both lie at one height.
#include "textcompare/LinkingLine.h"

#include <gtest/gtest.h>

static bool operator==(const stLineSegment& x, const stLineSegment& y)
{
    return x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2;
}

namespace {

using Segments = std::vector<stLineSegment>;

TEST(LinkingLine, BracketsBothBlocksAndJoinsTheirMiddles)
{
    const Segments expected = {{0, 0, 10, 0},    {10, 0, 10, 10},  {10, 10, 0, 10}, {10, 5, 40, 30},
                               {50, 20, 40, 20}, {40, 20, 40, 40}, {40, 40, 50, 40}};
    EXPECT_EQ(expected, LinkingLineSegments(0, 50, 0, 10, 20, 40));
}

TEST(LinkingLine, ThinBlocksAtOneHeightDrawNothing)
{
    EXPECT_TRUE(LinkingLineSegments(0, 50, 5, 6, 5, 6).empty());
}

TEST(LinkingLine, AThinBlockJoinsFromTheEdgeAndALevelPairKeepsItsBracket)
{
    EXPECT_EQ(Segments({{0, 10, 50, 21}}), LinkingLineSegments(0, 50, 10, 11, 21, 22));
    EXPECT_EQ(Segments({{50, 5, 40, 5}, {40, 5, 40, 15}, {40, 15, 50, 15}}),
              LinkingLineSegments(0, 50, 10, 11, 5, 15));
}

} // namespace
