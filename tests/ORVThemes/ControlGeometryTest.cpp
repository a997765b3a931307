/*
 * Checks the pixel arithmetic behind themed controls with plain numbers, so no window or theme has
 * to exist. Rectangles are written as x, y, width, height, and the last pixel inside one is at
 * start + size - 1, which is where many of the odd-looking results come from. The expected values
 * also pin down where a division drops its fraction, so reordering a formula can move a result by
 * one pixel.
 */
#include "ORVThemes/ControlGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace orvThemes;

TEST(ControlGeometry, StatusTextSitsFivePixelsInAndCentred)
{
    // The vertical centre is the halved sum of the first and last row, less half the text height,
    // with each half cut to an integer. In the second case the rows are 2 and 21, so 23 / 2 = 11,
    // and 13 / 2 = 6 leaves 5.
    const struct
    {
        PaintRect field;
        int textHeight;
        PaintPoint expected;
    } cases[] = {
        {{0, 0, 100, 24}, 14, {5, 4}},    // (0 + 23) / 2 - 7
        {{120, 2, 80, 20}, 13, {125, 5}}, // (4 + 19) / 2 - 6
        {{10, 0, 50, 1}, 0, {15, 0}},
        {{0, 0, 50, 0}, 3, {5, -1}}, // (0 - 1) / 2 truncates to 0
    };
    for (const auto& c : cases) {
        const PaintPoint at = StatusTextPosition(c.field, c.textHeight);
        EXPECT_EQ(at.x, c.expected.x) << c.field.x << "," << c.field.y;
        EXPECT_EQ(at.y, c.expected.y) << c.field.x << "," << c.field.y;
    }
}

TEST(ControlGeometry, SplitterDividerIsAQuarterSashIn)
{
    // The quarter is an integer division added to the sash position: 6 / 4 = 1 gives 201, while 3
    // / 4 = 0 leaves 50 unchanged.
    EXPECT_EQ(SplitterDividerPosition(6, 200), 201);
    EXPECT_EQ(SplitterDividerPosition(3, 50), 50);
    EXPECT_EQ(SplitterDividerPosition(8, 0), 2);
}

TEST(ControlGeometry, SashStripsLieAlongTheirEdges)
{
    // Each strip is 3 thick within a 200 by 100 area, so the far edges start at 200 - 3 = 197 and
    // 100 - 3 = 97.
    const struct
    {
        SashEdge edge;
        PaintRect expected;
    } cases[] = {
        {SashEdge::Top, {0, 0, 200, 3}},
        {SashEdge::Right, {197, 0, 3, 100}},
        {SashEdge::Bottom, {0, 97, 200, 3}},
        {SashEdge::Left, {0, 0, 3, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SashStripRect(c.edge, 3, 200, 100), c.expected) << static_cast<int>(c.edge);
}

} // namespace

namespace {

TEST(ControlGeometry, LabelsAreCutToTheLongestFittingLeadWithAnEllipsis)
{
    // One unit per character.
    const auto width = [](const std::wstring& text) { return static_cast<int>(text.size()); };
    // The ellipsis counts towards the limit: at 6 units, 3 go to the dots and 3 to "col". Below
    // that the dots are the minimum, returned even when the limit is 1 and they don't fit. Text
    // that fits, the empty one included, comes back unchanged.
    const struct
    {
        const wchar_t* text;
        int maxWidth;
        const wchar_t* expected;
    } cases[] = {
        {L"columns", 7, L"columns"}, {L"columns", 6, L"col..."}, {L"columns", 4, L"c..."},
        {L"columns", 3, L"..."},     {L"columns", 1, L"..."},    {L"", 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orvThemes::ChopText(c.text, c.maxWidth, width), c.expected) << c.maxWidth;
}

} // namespace

namespace {

TEST(ControlGeometry, DockGrippersDotEveryFourAlongTheTopAndEveryFiveDownTheSide)
{
    using orvThemes::DockGripperDots;
    using orvThemes::PaintPoint;
    // Top: y is the middle row; x = 1 then +4 while x + 7 <= right (19).
    EXPECT_EQ(DockGripperDots({0, 0, 20, 9}, true),
              (std::vector<PaintPoint>{{5, 4}, {9, 4}, {13, 4}}));
    // Side: x the middle column; y = 1 then +5 while y + 8 <= bottom (19).
    EXPECT_EQ(DockGripperDots({0, 0, 9, 20}, false),
              (std::vector<PaintPoint>{{4, 6}, {4, 11}, {4, 16}}));
    // Here the right edge is 6, and 1 + 7 = 8 is already past it, so not even the first dot is
    // placed.
    EXPECT_TRUE(DockGripperDots({0, 0, 7, 7}, true).empty());
}

} // namespace

namespace {

TEST(ControlGeometry, FixedTabsShareTheStripBetween100AndTheCap)
{
    // Four pixels come off the strip before it is shared: (1000 - 4) / 3 = 332. A lone tab is held
    // to half, 996 / 2 = 498. The floor of 100 beats that half, as 104 shows, and also answers for
    // zero tabs. A strip of 2, with nothing left after the four pixels, gives 220.
    const struct
    {
        int strip;
        size_t tabs;
        int expected;
    } cases[] = {{1000, 1, 498}, {1000, 3, 332}, {1000, 20, 100}, {2, 1, 220},
                 {300, 0, 100},  {104, 1, 100},  {600, 1, 298}};
    for (const auto& c : cases)
        EXPECT_EQ(orvThemes::FixedTabWidth(c.strip, c.tabs), c.expected)
            << c.strip << " / " << c.tabs;
}

} // namespace

namespace {

TEST(ControlGeometry, ButtonFacesCoverTheClientAndTheUnthemedOneSitsTwoPixelsIn)
{
    using namespace orvThemes;
    EXPECT_EQ(ButtonPaintRect(0, 0, 32, 32), (PaintRect{0, 0, 32, 32}));
    // Three times the vertical offset, not two.
    EXPECT_EQ(ButtonPaintRect(1, 2, 30, 20), (PaintRect{-1, -2, 32, 26}));
    const PaintRect face = UnthemedButtonFace({0, 0, 32, 32});
    EXPECT_EQ(face, (PaintRect{2, 2, 28, 28}));
    // The centre is found in integers first, then half the bitmap size is taken off as a double,
    // and the fraction is dropped last. Only x gets the extra pixel, so a centred bitmap sits one
    // further right than down.
    const struct
    {
        PaintRect face;
        double width, height;
        PaintPoint expected;
    } cases[] = {
        {{2, 2, 28, 28}, 16, 16, {8, 7}},   // (4 + 27) / 2 - 8 + 1, 15 - 8
        {{2, 2, 28, 28}, 15, 15, {8, 7}},   // 15 - 7.5 + 1 = 8.5, 15 - 7.5 = 7.5
        {{0, 0, 10, 10}, 24, 24, {-7, -8}}, // 4 - 12 + 1, 4 - 12
        {{0, 0, 10, 10}, 23, 23, {-6, -7}}, // -6.5 and -7.5 truncate toward zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnthemedButtonBitmapPosition(c.face, c.width, c.height), c.expected) << c.width;
}

TEST(ControlGeometry, DirectoryTreesSitOverTheirFilterThreePixelsApart)
{
    using namespace orvThemes;
    // The tree gets what the filter and the gap leave: 300 - 30 - 3 = 267, and the filter starts
    // at 270. With a filter height of 0 the gap goes too, and the tree fills the full height.
    const DirCtrlRects withFilter = DirCtrlLayout(200, 300, 30);
    EXPECT_EQ(withFilter.tree, (PaintRect{0, 0, 200, 267}));
    EXPECT_EQ(withFilter.filter, (PaintRect{0, 270, 200, 30}));
    const DirCtrlRects without = DirCtrlLayout(200, 300, 0);
    EXPECT_EQ(without.tree, (PaintRect{0, 0, 200, 300}));
    EXPECT_EQ(without.filter, PaintRect{});
}

} // namespace
