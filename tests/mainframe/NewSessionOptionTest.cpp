// The picture and banner of the empty main window sit centred side by side, or hide
// when the area is too narrow; the popup offers the six compare modes.
#include "mainframe/NewSessionOption.h"

#include <gtest/gtest.h>

namespace {

TEST(NewSessionOption, ThePairIsCentredOnTheMiddlePixelOrHiddenWithoutRoom)
{
    // Picture 32x32, banner 460x70: the pair is 522 pixels wide.
    const struct
    {
        const char* name;
        int left, top, width, height;
        bool show;
        zdxNewSessionPlacement expected;
    } cases[] = {
        // Middle pixel (10 + 1009) / 2 = 509, (40 + 639) / 2 = 339.
        {"even width", 10, 40, 1000, 600, true, {true, true, 248, 323, 310, 304}},
        // (0 + 1000) / 2 = 500 on an odd width.
        {"odd width", 0, 0, 1001, 601, true, {true, true, 239, 284, 301, 265}},
        {"hidden, still placed", 10, 40, 1000, 600, false, {false, true, 248, 323, 310, 304}},
        {"one pixel too narrow", 0, 0, 522, 600, true, {false, false, 0, 0, 0, 0}},
        {"just wide enough", 0, 0, 523, 600, true, {true, true, 0, 283, 62, 264}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const zdxNewSessionPlacement at =
            PlaceNewSessionOption(c.left, c.top, c.width, c.height, 32, 32, 460, 70, c.show);
        EXPECT_EQ(at.shown, c.expected.shown);
        EXPECT_EQ(at.moved, c.expected.moved);
        EXPECT_EQ(at.pictureX, c.expected.pictureX);
        EXPECT_EQ(at.pictureY, c.expected.pictureY);
        EXPECT_EQ(at.bannerX, c.expected.bannerX);
        EXPECT_EQ(at.bannerY, c.expected.bannerY);
    }
}

TEST(NewSessionOption, ThePopupOffersTheSixModesWithTheirPicturesAndNoSynchronisation)
{
    const std::vector<zdxContextMenuEntry> entries = NewSessionPopupEntries();
    const struct
    {
        const char* label;
        int id;
        int image;
    } expected[] = {{"Text", 30055, 30075},          {"3-Way Text", 30056, 30076},
                    {"Binary (fast)", 30057, 30077}, {"Binary (smart)", 30058, 30078},
                    {"Folder", 30059, 30079},        {"3-Way Folder", 30060, 30080}};
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].kind, zdxContextMenuEntry::kItem);
        EXPECT_EQ(entries[i].label, expected[i].label);
        EXPECT_EQ(entries[i].id, expected[i].id);
        EXPECT_EQ(entries[i].image, expected[i].image);
        EXPECT_TRUE(entries[i].enabled);
    }
}

} // namespace
