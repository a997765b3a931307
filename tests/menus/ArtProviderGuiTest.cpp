/*
 * Checks that wxArtProvider hands out the program's own pictures for folders, drives, files and
 * message boxes, by comparing pixels with the built-in strip and icons. The fixture puts the
 * provider on the wx stack before a test and takes it off afterwards. The last test covers the
 * message icons, which exist only between Init and DeInit.
 */
#include "menus/wx/zdArtProvider.h"

#include "appgui/BuiltInBitmaps.h"
#include "menus/wx/CommandImages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies three bytes of colour per pixel, 768 for a 16 by 16 picture. wxImage keeps alpha apart,
// so transparency is not compared.
std::vector<unsigned char> Pixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    return std::vector<unsigned char>(image.GetData(),
                                      image.GetData() + image.GetWidth() * image.GetHeight() * 3);
}

class ArtProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { wxArtProvider::Push(provider_); }
    // Push gave the provider to wx, and Delete both removes and destroys it, so the fixture must
    // not delete it too.
    void TearDown() override { wxArtProvider::Delete(provider_); }

    zdArtProvider* provider_ = new zdArtProvider;
};

TEST_F(ArtProviderTest, FoldersDrivesAndFilesAreOurs)
{
    const wxBitmap folder = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16));
    ASSERT_TRUE(folder.IsOk());
    EXPECT_EQ(folder.GetSize(), wxSize(16, 16));
    wxImageList strip(16, 16, true, 10);
    // The wide strip is split into 16-pixel pictures; below, 0 is the folder, 3 the drive and 8
    // the program file.
    strip.Add(wxBitmap(DecodePng(FileViewStrip(0).GetData(), FileViewStrip(0).GetLength())));
    ASSERT_EQ(strip.GetImageCount(), 10);
    EXPECT_EQ(Pixels(folder), Pixels(strip.GetBitmap(0)));
    EXPECT_EQ(Pixels(wxArtProvider::GetBitmap(wxART_HARDDISK, wxART_OTHER, wxSize(16, 16))),
              Pixels(strip.GetBitmap(3)));
    EXPECT_EQ(Pixels(wxArtProvider::GetBitmap(wxART_EXECUTABLE_FILE, wxART_OTHER, wxSize(16, 16))),
              Pixels(strip.GetBitmap(8)));
    // Shows that the comparison can tell pictures apart.
    EXPECT_NE(Pixels(folder), Pixels(strip.GetBitmap(1)));
}

TEST_F(ArtProviderTest, MessagePicturesAreTheProgramsIcons)
{
    const wxBitmap error = wxArtProvider::GetBitmap(wxART_ERROR, wxART_MESSAGE_BOX, wxSize(32, 32));
    ASSERT_TRUE(error.IsOk());
    EXPECT_EQ(error.GetSize(), wxSize(32, 32));
    EXPECT_EQ(Pixels(error), Pixels(GetBitmapFromName("ICON_ERROR")));
    EXPECT_NE(Pixels(error),
              Pixels(wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX, wxSize(32, 32))));
    EXPECT_EQ(
        wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX, wxSize(16, 16)).GetWidth(), 16);
}

TEST(MessageIcons, SixIconsWhileBuilt)
{
    EXPECT_FALSE(zdBmpProvider::GetMessagesIcon(0).IsOk());
    zdBmpProvider::Init();
    for (int n = 0; n < 6; ++n)
        EXPECT_TRUE(zdBmpProvider::GetMessagesIcon(n).IsOk()) << n;
    // Valid numbers are 0 to 5; others give an invalid bitmap.
    EXPECT_FALSE(zdBmpProvider::GetMessagesIcon(6).IsOk());
    EXPECT_EQ(zdBmpProvider::GetMessagesIcon(5).GetWidth(), 32);
    zdBmpProvider::DeInit();
    EXPECT_FALSE(zdBmpProvider::GetMessagesIcon(5).IsOk());
}

} // namespace
