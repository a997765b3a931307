#include "Widgets/CStatusToIndex.h"
#include "appgui/BuiltInBitmaps.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <string>

namespace {

// Colour of one pixel of a bitmap, read through a memory device context.
wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    wxBitmap copy(bitmap);
    wxMemoryDC dc(copy);
    wxColour colour;
    dc.GetPixel(x, y, &colour);
    return colour;
}

std::string Pixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    return std::string(reinterpret_cast<const char*>(image.GetData()),
                       image.GetWidth() * image.GetHeight() * 3);
}

// The first opaque pixel of a named picture, to compare against a composed image.
wxPoint OpaquePixel(const wxImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.HasAlpha() || image.GetAlpha(x, y) == 255)
                return {x, y};
    return {0, 0};
}

class StatusToIndexTest : public ::testing::Test
{
protected:
    StatusToIndexTest()
    {
        single.InitSrcList(1);
        pair.InitSrcList(2);
    }

    wxBitmap SingleImage(int index) { return single.GetImageList()->GetBitmap(index); }

    CStatusToIndex single;
    CStatusToIndex pair;
};

TEST_F(StatusToIndexTest, SingleImagesAreBuiltOncePerCodeAndFlags)
{
    const int plain = single.GetStatusIndex(2, -1, false, false, false);
    const int marked = single.GetStatusIndex(2, -1, true, false, false);
    ASSERT_GE(plain, 0);
    ASSERT_GE(marked, 0);
    EXPECT_NE(plain, marked);
    EXPECT_EQ(single.GetStatusIndex(2, -1, false, false, false), plain);
    EXPECT_EQ(single.GetImageList()->GetImageCount(), 2);
    EXPECT_EQ(Pixels(SingleImage(plain)), Pixels(GetBitmapFromName("folder_equal")));
    EXPECT_EQ(Pixels(SingleImage(marked)), Pixels(GetBitmapFromName("folder_equal_mark")));
}

TEST_F(StatusToIndexTest, SynchronisationShowsTheSyncAbsentImage)
{
    int i1 = -1, i2 = -1;
    const int sync = GetDirStatusBitMapID(single, pair, 3, -1, i1, i2, 0, 7, false, false);
    EXPECT_EQ(i1, sync);
    EXPECT_EQ(i2, sync);
    const int folders = GetDirStatusBitMapID(single, pair, 3, -1, i1, i2, 0, 1, false, false);
    EXPECT_NE(sync, folders);
    EXPECT_EQ(Pixels(SingleImage(sync)), Pixels(GetBitmapFromName("file_absent_sync")));
    EXPECT_EQ(Pixels(SingleImage(folders)), Pixels(GetBitmapFromName("file_absent")));
}

TEST_F(StatusToIndexTest, LoadingShowsFilesOnly)
{
    EXPECT_EQ(single.GetStatusIndex(12, -1, false, false, true), -1);
    const int file = single.GetStatusIndex(11, -1, false, false, true);
    ASSERT_GE(file, 0);
    EXPECT_EQ(Pixels(SingleImage(file)), Pixels(GetBitmapFromName("file_load_xpm")));
}

TEST_F(StatusToIndexTest, CodesWithoutImageAndNegativeKeysFail)
{
    for (signed char code : {23, 29, 34, -1})
        EXPECT_EQ(single.GetStatusIndex(code, -1, false, false, false), -1) << int(code);
    EXPECT_EQ(pair.GetStatusIndex(-2, 5, false, false, false), -1);
    CStatusToIndex uninitialised;
    EXPECT_EQ(uninitialised.GetStatusIndex(1, -1, false, false, false), -1);
    EXPECT_EQ(single.CreateStatusImage(nullptr, 1, 2), -1);
    EXPECT_EQ(single.CreateStatusImage(single.GetImageList(), -1, 2), -1);
}

TEST_F(StatusToIndexTest, PairImageIsComposedOnceAndCached)
{
    wxImageList* list = pair.GetImageList();
    const int index = pair.GetStatusIndex(5, 11, false, false, false);
    ASSERT_GE(index, 0);
    EXPECT_EQ(list->GetImageCount(), 1);
    EXPECT_EQ(pair.GetStatusIndex(5, 11, false, false, false), index);
    EXPECT_EQ(list->GetImageCount(), 1);

    const wxBitmap composed = list->GetBitmap(index);
    ASSERT_EQ(composed.GetWidth(), 32);
    ASSERT_EQ(composed.GetHeight(), 16);
    const wxImage left = GetBitmapFromName("file_newer").ConvertToImage();
    const wxImage right = GetBitmapFromName("file_contents_different").ConvertToImage();
    const wxPoint l = OpaquePixel(left);
    const wxPoint r = OpaquePixel(right);
    EXPECT_EQ(PixelAt(composed, l.x, l.y),
              wxColour(left.GetRed(l.x, l.y), left.GetGreen(l.x, l.y), left.GetBlue(l.x, l.y)));
    EXPECT_EQ(PixelAt(composed, 16 + r.x, r.y),
              wxColour(right.GetRed(r.x, r.y), right.GetGreen(r.x, r.y), right.GetBlue(r.x, r.y)));
    // The transparent parts of the pictures stay transparent in the pair.
    const wxImage image = composed.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), left.GetAlpha(0, 0));
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
}

TEST_F(StatusToIndexTest, PairWithRootUsesTheSecondCodeAsKey)
{
    // (0, 5) has key 5, the key of the single code 5, so both give one entry.
    const int pairIndex = pair.GetStatusIndex(0, 5, false, false, false);
    EXPECT_EQ(pair.GetStatusIndex(5, -1, false, false, false), pairIndex);
}

TEST_F(StatusToIndexTest, PairRequestOutsideThreeWayFoldersUsesTheSingleImage)
{
    int i1 = -1, i2 = -1;
    const int index = GetDirStatusBitMapID(single, pair, 5, 11, i1, i2, 0, 1, false, false);
    ASSERT_GE(index, 0);
    EXPECT_EQ(pair.GetImageList()->GetImageCount(), 0);
    EXPECT_EQ(Pixels(SingleImage(index)), Pixels(GetBitmapFromName("file_newer")));
    const int three = GetDirStatusBitMapID(single, pair, 5, 11, i1, i2, 0, 2, false, false);
    EXPECT_EQ(pair.GetImageList()->GetBitmap(three).GetWidth(), 32);
}

} // namespace
