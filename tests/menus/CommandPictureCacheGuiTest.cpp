#include "menus/wx/CommandPictureCache.h"

#include "menus/CommandImageTable.h"
#include "menus/PicturePixels.h"
#include "menus/wx/CommandImages.h"

#include <wx/app.h>

#include <gtest/gtest.h>

namespace {

// A strip of `count` 4-pixel squares, square n filled with grey n.
class CountingStrips
{
public:
    explicit CountingStrips(int count) : m_count(count) {}
    CommandPictureCache::Strip operator()(int, int)
    {
        ++made;
        wxImage image(4 * m_count, 4);
        for (int n = 0; n < m_count; ++n)
            image.SetRGB(wxRect(4 * n, 0, 4, 4), n, n, n);
        return {image, 1.0};
    }
    int made = 0;

private:
    int m_count;
};

wxBitmap SinglePicture(ImageListIconState state, int id, ImageSizeType size)
{
    switch (state) {
    case kIconDisabled:
        return zdGetCmdDisabledBitmap(id, size);
    case kIconToggled:
        return zdGetCmdToggledBitmap(id, size);
    default:
        return zdGetCmdBitmap(id, size);
    }
}

} // namespace

// Single pictures are the pictures of the whole lists, in every state and size class.
TEST(CommandPictureCache, CommandPicturesEqualThePicturesOfTheLists)
{
    wxResImgLists::Release();
    const int commands[] = {30001, 30008, 30111, 5022, 12345};
    for (const ImageListIconState state : {kIconNormal, kIconDisabled, kIconToggled}) {
        for (const ImageSizeType size : {kImageSize16, kImageSize24, kImageSize32, kImageSize48}) {
            wxImageList* list = wxGetImgList(state, size);
            ASSERT_NE(list, nullptr);
            for (const int id : commands) {
                const int position =
                    std::min(static_cast<int>(wxCmd2ImgList(id)), list->GetImageCount() - 1);
                const wxBitmap single = SinglePicture(state, id, size);
                EXPECT_EQ(PicturePixels(single), PicturePixels(list->GetBitmap(position)))
                    << id << " state " << state << " size " << size;
            }
        }
    }
    wxResImgLists::Release();
}

// A strip is decoded once for a burst of requests and dropped when the program goes
// idle; the pictures cut from it stay.
TEST(CommandPictureCache, TheStripLastsUntilIdleAndThePicturesStay)
{
    CountingStrips strips(5);
    CommandPictureCache cache([&strips](int state, int size) { return strips(state, size); });
    EXPECT_EQ(cache.Count(0, 1), 5);
    const wxBitmap second = cache.Picture(0, 1, 2);
    cache.Picture(0, 1, 3);
    EXPECT_EQ(strips.made, 1);
    EXPECT_EQ(second.ConvertToImage().GetRed(0, 0), 2);
    EXPECT_EQ(second.GetWidth(), 4);

    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(cache.Picture(0, 1, 2).ConvertToImage().GetRed(1, 1), 2);
    EXPECT_EQ(cache.Count(0, 1), 5);
    EXPECT_EQ(strips.made, 1);
    EXPECT_EQ(cache.Picture(0, 1, 4).ConvertToImage().GetRed(0, 0), 4);
    EXPECT_EQ(strips.made, 2);
    cache.Picture(1, 1, 0);
    EXPECT_EQ(strips.made, 3);
    wxTheApp->ProcessPendingEvents();
}

TEST(CommandPictureCache, PositionsBeyondTheStripGiveItsLastPictureAndEmptyStripsNone)
{
    CountingStrips strips(3);
    CommandPictureCache cache([&strips](int state, int size) { return strips(state, size); });
    EXPECT_EQ(cache.Picture(0, 0, 7).ConvertToImage().GetRed(0, 0), 2);
    EXPECT_FALSE(cache.Picture(0, 0, -1).IsOk());

    CommandPictureCache empty([](int, int) { return CommandPictureCache::Strip(); });
    EXPECT_EQ(empty.Count(0, 0), 0);
    EXPECT_FALSE(empty.Picture(0, 0, 0).IsOk());
}

// A drop queued by a cache that is gone by the time the program goes idle does nothing.
TEST(CommandPictureCache, AQueuedDropOutlivesItsCache)
{
    {
        CountingStrips strips(2);
        CommandPictureCache cache([&strips](int state, int size) { return strips(state, size); });
        EXPECT_TRUE(cache.Picture(0, 0, 1).IsOk());
    }
    wxTheApp->ProcessPendingEvents();
}
