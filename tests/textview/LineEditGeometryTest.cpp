// Pixels and characters of the one-line editor, and its horizontal scroll.
#include "textview/model/LineEditGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;
using namespace std::string_literals;

// Narrow "i" (3 px), wide "W" (12 px), everything else 7 px.
int Width(char32_t ch)
{
    return ch == U'i' ? 3 : ch == U'W' ? 12 : 7;
}

TEST(LineEditGeometry, PixelToCharacterPutsTheCaretBeforeTheCharacterUnderIt)
{
    struct Case
    {
        const char32_t* text;
        int first, x;
        int index, offset;
    };
    const Case cases[] = {
        {U"aWia", 0, 0, 0, 0},      {U"aWia", 0, 6, 0, 0},   // the right half of "a" too
        {U"aWia", 0, 7, 1, 7},      {U"aWia", 0, 18, 1, 7},  // on "W"
        {U"aWia", 0, 19, 2, 19},    {U"aWia", 0, 25, 3, 22}, // "i", then the last "a"
        {U"aWia", 0, 500, 4, 29},                            // right of the text: after it
        {U"aWia", 2, 0, 2, 0},      {U"aWia", 2, 4, 3, 3},   // scrolled: from the first shown
        {U"ab\ncd", 0, 100, 2, 14},                          // a line end stops the walk
        {U"ab\rcd", 0, 100, 5, 35},                          // a CR inside the line does not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        LineEditHit hit;
        ASSERT_TRUE(NearestPosition(c.text, c.first, c.x, Width, hit));
        EXPECT_EQ(hit.index, c.index);
        EXPECT_EQ(hit.offset, c.offset);
    }
    LineEditHit untouched{5, 5};
    EXPECT_FALSE(NearestPosition(U"", 0, 3, Width, untouched));
    EXPECT_EQ(untouched.index, 5);
}

TEST(LineEditGeometry, CharacterToPixel)
{
    struct Case
    {
        const char32_t* text;
        int first, target;
        int index, offset;
    };
    const Case cases[] = {
        {U"aWia", 0, 0, 0, 0},    {U"aWia", 0, 2, 2, 19},  {U"aWia", 0, 9, 4, 29},
        {U"aWia", 1, 3, 3, 15},   {U"aWia", 2, 0, 0, -19}, // left of the first shown
        {U"aWia", 9, 1, 1, 7},                             // a first beyond the text: from 0
        {U"ab\rcd", 0, 4, 4, 28}, // a CR inside the line is one of its characters
        {U"ab\ncd", 0, 4, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const LineEditHit hit = NearestPixel(c.text, c.first, c.target, Width);
        EXPECT_EQ(hit.index, c.index);
        EXPECT_EQ(hit.offset, c.offset);
    }
}

TEST(LineEditGeometry, ScrollKeepsTheCaretInsideTheTextArea)
{
    struct Case
    {
        int length, first, caret;
        double average;
        int rightLimit;
        int expected;
    };
    const Case cases[] = {
        {50, 0, 5, 7.0, 100, 0}, // visible: nothing moves
        {50, 10, 12, 7.0, 100, 10},
        {50, 10, 10, 7.0, 100, 9}, // at the left edge: one character back
        {50, 10, 4, 7.0, 100, 3},  // left of it: back to one before the caret
        {50, 1, 0, 7.0, 100, 0},   // never below the first character
        {50, 0, 0, 7.0, 100, 0},
        {50, 0, 20, 7.0, 140, 1},  // exactly at the limit: one average width on
        {50, 0, 30, 7.0, 140, 10}, // past it: by the excess
        {0, 4, 0, 7.0, 140, 4},    // an empty text keeps its first character
        {50, 3, 40, 0.0, 140, 3},  // no width measured yet
        {50, 0, 14, 7.5, 100, 0},  // fractions are truncated: 105 - 0 past 100 by 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.caret);
        EXPECT_EQ(ScrolledFirstVisible(c.length, c.first, c.caret, c.average, c.rightLimit),
                  c.expected);
    }
}

TEST(LineEditGeometry, VisibleFormsOfBlanks)
{
    EXPECT_EQ(VisibleText(U"a b\t\0c"s, true), U"a\u00B7b \u00A4c");
    EXPECT_EQ(VisibleText(U"a b\t\0c"s, false), U"a b  c");
    EXPECT_EQ(VisibleText(U"5%\r10%"s, true), U"5%\u00B110%");
    EXPECT_EQ(VisibleText(U"5%\r10%"s, false), U"5% 10%");
}

} // namespace
