#include "comparewindow/model/CodePageMenu.h"

#include <gtest/gtest.h>

TEST(CodePageMenu, ItemsInOrder)
{
    const std::vector<stCodePageItem>& items = CodePageItems();
    ASSERT_EQ(items.size(), 8u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, 645 + static_cast<int>(i));
        EXPECT_EQ(items[i].encoding, static_cast<int>(i));
    }
    EXPECT_STREQ(items[4].label, "Unicode Mac");
    EXPECT_EQ(items[4].imageId, 30255);
    EXPECT_EQ(FindCodePageItem(kLockEncodingId), nullptr);
    EXPECT_EQ(FindCodePageItem(653), nullptr);
}

TEST(CodePageMenu, Choices)
{
    struct Row
    {
        int id, mode, pane, locked, current;
        CodePageAction action;
        int encoding;
    } rows[] = {
        {649, 3, 1, -1, 2, CodePageAction::ReadInEncoding, 4}, // Unicode Mac reads big-endian
        {647, 3, 2, 0, 0, CodePageAction::None, -1},           // a locked pane ignores it
        {647, 3, 3, -1, 0, CodePageAction::None, -1},          // no pane 3 in 2-way
        {647, 4, 3, -1, 0, CodePageAction::ReadInEncoding, 2},
        {647, 5, 1, -1, 0, CodePageAction::None, -1}, // binary modes: no encodings
        {kLockEncodingId, 3, 1, -1, 5, CodePageAction::Lock, 5},
        {kLockEncodingId, 4, 2, 1, 1, CodePageAction::Unlock, -1},
        {700, 3, 1, -1, 0, CodePageAction::None, -1},
    };
    for (const Row& row : rows) {
        const stCodePageChoice got =
            ChooseCodePageItem(row.id, row.mode, row.pane, row.locked, row.current);
        EXPECT_EQ(got.action, row.action) << row.id << " mode " << row.mode << " pane " << row.pane;
        EXPECT_EQ(got.encoding, row.encoding) << row.id;
    }
}

// The encoding tool shows the picture and tip of the pane's encoding; -1 keeps the one
// shown, an encoding the menu lacks shows UTF-8, and a picture of no item reads "ANSI".
TEST(CodePageMenu, EncodingToolPictureAndTip)
{
    struct Row
    {
        int encoding, shown, image;
        const char* tip;
    } rows[] = {
        {0, 30253, 30250, "ANSI"},        {1, 30250, 30189, "Unicode"},
        {4, 30250, 30255, "Unicode Mac"}, {7, 30250, 30251, "EBCDIC"},
        {-1, 30254, 30254, "UTF-8 Mac"},  {9, 30250, 30253, "UTF-8"},
        {65001, 30255, 30253, "UTF-8"},
    };
    for (const Row& row : rows) {
        const int image = CodeToolImage(row.encoding, row.shown);
        EXPECT_EQ(image, row.image) << row.encoding;
        EXPECT_STREQ(CodeToolTip(image), row.tip) << row.encoding;
    }
    EXPECT_STREQ(CodeToolTip(30046), "ANSI");
}
