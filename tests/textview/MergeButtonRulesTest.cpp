// The merge buttons' pictures, placement, visibility and what a click merges.
#include "textview/model/MergeButtonRules.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

TEST(MergeButtonRules, ImageNamesOfEveryIndex)
{
    // The position in this array is the picture index, so the order is part of what is tested: 0
    // to 3 are the block pictures and 4 to 7 the line-style ones.
    const char* const enabled[] = {
        "FromLeftFrame_png",     "FromRightFrame_png",    "Down_arrow_png",
        "Up_merge_png",          "LeftToRightBefore_png", "LeftToRightAfter_png",
        "RightToLeftBefore_png", "RightToLeftAfter_png",
    };
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(enabled[index], MergeButtonImageName(index, true)) << index;
        EXPECT_EQ(wxString("dis") + enabled[index], MergeButtonImageName(index, false)) << index;
    }
    // An index out of range on either side gives an empty name. That covers the -1 MergeButtonIcon
    // returns for a button without a picture.
    for (int index : {-1, 8, 100}) {
        EXPECT_TRUE(MergeButtonImageName(index, true).empty()) << index;
        EXPECT_TRUE(MergeButtonImageName(index, false).empty()) << index;
    }
}

TEST(MergeButtonRules, ImageIsCentredInTheClientArea)
{
    struct Case
    {
        int x, y, w, h, bw, bh;
        ImagePlace place;
    };
    // Each expected place equals x + (w - 1) / 2 - bw / 2 + 1, and likewise for y. For the 13 wide
    // button at 5 with a 9 wide picture this is 5 + 6 - 4 + 1 = 8. With no width, -1 / 2 truncates
    // to 0 and leaves 1, where rounding down would leave 0.
    const Case cases[] = {
        {0, 0, 13, 15, 16, 16, {-1, 0}}, // picture wider than the button
        {0, 0, 16, 16, 16, 16, {0, 0}},
        {0, 0, 20, 30, 8, 8, {6, 11}},
        {5, 7, 13, 15, 9, 9, {8, 11}},
        {0, 0, 0, 0, 0, 0, {1, 1}}, // empty client area: the halves truncate toward zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.place, MergeButtonImagePlace(c.x, c.y, c.w, c.h, c.bw, c.bh))
            << c.w << "x" << c.h << " image " << c.bw << "x" << c.bh;
}

TEST(MergeButtonRules, IconsAndVisibilityByMergeStyle)
{
    struct Case
    {
        int id;
        int lineSideBySide, lineStacked, blockSideBySide, blockStacked;
    };
    // Ids 1148 to 1151 serve the pair 1-2, and 1152 to 1155 repeat the same icons for the pair
    // 2-3. Stacked panes reverse the line icons, so the two line columns add up to 11 in each
    // button's row. Block merging has icons for the two inner buttons of a pair only, and the ids
    // just outside the range get -1 throughout.
    const Case cases[] = {
        {1148, 4, 7, -1, -1},   {1149, 5, 6, 0, 2},     {1150, 6, 5, 1, 3}, {1151, 7, 4, -1, -1},
        {1152, 4, 7, -1, -1},   {1153, 5, 6, 0, 2},     {1154, 6, 5, 1, 3}, {1155, 7, 4, -1, -1},
        {1147, -1, -1, -1, -1}, {1156, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lineSideBySide, MergeButtonIcon(c.id, true, false)) << c.id;
        EXPECT_EQ(c.lineStacked, MergeButtonIcon(c.id, true, true)) << c.id;
        EXPECT_EQ(c.blockSideBySide, MergeButtonIcon(c.id, false, false)) << c.id;
        EXPECT_EQ(c.blockStacked, MergeButtonIcon(c.id, false, true)) << c.id;
    }
    // The session's fields are the compare mode, whether merge buttons are on, line-style merging
    // and 3-way.
    const MergeButtonSession twoWay{3, true, false, false};
    const MergeButtonSession threeWayLines{4, true, true, true};
    const MergeButtonSession off{3, false, true, true};
    for (int id = kMergeButtonFirstId; id <= kMergeButtonLastId; ++id) {
        // The inner buttons are the ones block merging uses. A 2-way block session shows just 1149
        // and 1150, while 3-way with line style shows the whole range, and switching the buttons
        // off hides them whatever the other fields say.
        const bool inner = id == 1149 || id == 1150 || id == 1153 || id == 1154;
        EXPECT_EQ(inner && id < 1152, MergeButtonShown(id, twoWay)) << id;
        EXPECT_TRUE(MergeButtonShown(id, threeWayLines)) << id;
        EXPECT_FALSE(MergeButtonShown(id, off)) << id;
    }
    EXPECT_FALSE(MergeButtonShown(1147, threeWayLines));
}

TEST(MergeButtonRules, WhatAClickMerges)
{
    struct Case
    {
        const char* name;
        int id;
        MergeButtonSession session;
        int activeLine;
        MergeAction action;
    };
    const MergeButtonSession blocks{3, true, false, false};
    const MergeButtonSession lines{3, true, true, false};
    const MergeButtonSession lines3{4, true, true, true};
    const Case cases[] = {
        {"block left to right", 1149, blocks, 0, MergeAction::LeftToRight},
        {"block right to left", 1150, blocks, 5, MergeAction::RightToLeft},
        {"line-style button without line style", 1148, blocks, 0, MergeAction::None},
        {"line-style right button without line style", 1151, blocks, 0, MergeAction::None},
        {"line before", 1148, lines, 0, MergeAction::LeftToRightBefore},
        {"line after", 1149, lines, 0, MergeAction::LeftToRightAfter},
        {"line right before", 1150, lines, 0, MergeAction::RightToLeftBefore},
        {"line right after", 1151, lines, 0, MergeAction::RightToLeftAfter},
        {"second pair in 3-way", 1153, lines3, 2, MergeAction::LeftToRightAfter},
        {"second pair in 2-way", 1153, blocks, 0, MergeAction::None},
        {"no active line", 1149, blocks, -1, MergeAction::None},
        {"folder mode", 1149, {1, true, false, false}, 0, MergeAction::None},
        {"folder sync mode", 1149, {7, true, false, false}, 0, MergeAction::None},
        {"buttons off", 1149, {3, false, false, false}, 0, MergeAction::None},
        {"not a merge button", 1156, lines3, 0, MergeAction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.action, MergeButtonClickAction(c.id, c.session, c.activeLine)) << c.name;
}

TEST(MergeButtonRules, ButtonsSitAroundTheMiddleOfTheirLinkPane)
{
    struct Case
    {
        int id, width, height;
        bool sideBySide;
        ImagePlace place;
    };
    // The four buttons lie symmetrically about the middle. In the vertical strip they start at 200
    // - 34, - 17, + 2 and + 19, so 1148 ends at 181 and 1149 starts at 183. The horizontal strip
    // uses 300 - 38, - 23, + 10 and + 25, which leaves a wider gap in the centre. Across the strip
    // a button is centred: (16 - 13) / 2 = 1.
    const Case cases[] = {
        // A vertical strip 16 x 400: middle 200, buttons 15 high.
        {1148, 16, 400, true, {1, 166}},
        {1149, 16, 400, true, {1, 183}},
        {1150, 16, 400, true, {1, 202}},
        {1151, 16, 400, true, {1, 219}},
        {1153, 16, 400, true, {1, 183}}, // the second pair's pane alike
        // A horizontal strip 600 x 16: middle 300, buttons 13 wide.
        {1148, 600, 16, false, {262, 0}},
        {1149, 600, 16, false, {277, 0}},
        {1150, 600, 16, false, {310, 0}},
        {1155, 600, 16, false, {325, 0}},
        // An odd width or height halves down.
        {1150, 17, 31, true, {2, 17}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.place, MergeButtonPlace(c.id, c.width, c.height, c.sideBySide))
            << c.id << " in " << c.width << "x" << c.height;
    }
    // Neighbours never overlap.
    for (int id = kMergeButtonFirstId + 1; id < kMergeButtonFirstId + 4; ++id) {
        // Only ids within one pair are compared, because the next four belong to another link pane
        // and start again at the first position.
        EXPECT_GE(MergeButtonPlace(id, 16, 300, true).y,
                  MergeButtonPlace(id - 1, 16, 300, true).y + kMergeButtonHeight);
        EXPECT_GE(MergeButtonPlace(id, 500, 16, false).x,
                  MergeButtonPlace(id - 1, 500, 16, false).x + kMergeButtonWidth);
    }
}

} // namespace
