#include "appgui/BuiltInBitmaps.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <string>

namespace {

struct Kind
{
    int width;
    int height;
    std::vector<const char*> names;
};

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {16,
         16,
         {"folder_load_xpm", "folder_load_mark_xpm", "file_folder_absent_load_xpm",
          "file_load_xpm"}},
        {24,
         16,
         {"folder_load3way_xpm", "folder_load3way_mark_xpm", "file_folder_absent_load3way_xpm",
          "file_load3way_xpm"}},
        {16,
         16,
         {"drop_down_sync",
          "file_absent",
          "file_absent_sync",
          "folder_absent",
          "file_contents_different",
          "file_equal",
          "file_newer",
          "file_older",
          "file_present",
          "folder_different",
          "folder_empty",
          "folder_equal",
          "folder_present",
          "root_folder",
          "folder_absent_mark",
          "folder_different_mark",
          "folder_empty_mark",
          "folder_equal_mark",
          "folder_present_mark",
          "root_folder_mark",
          "same_time_different_contains"}},
        {16,
         16,
         {"RightToLeftBefore_png", "RightToLeftAfter_png", "LeftToRightBefore_png",
          "LeftToRightAfter_png", "FromRightFrame_png", "FromLeftFrame_png", "Down_arrow_png",
          "Up_merge_png", "disUp_merge_png", "disRightToLeftBefore_png", "disRightToLeftAfter_png",
          "disLeftToRightBefore_png", "disLeftToRightAfter_png", "disFromRightFrame_png",
          "disFromLeftFrame_png", "disDown_arrow_png"}},
        {24,
         11,
         {"Diff", "DiffDiff", "DiffMatch", "DiffNothing", "Match", "MatchDiff", "MatchNothing",
          "MatchMatch", "Nothing", "NothingDiff", "NothingMatch", "NothingNothing", "Progress2Way",
          "Progress3Way", "CanNotOpen2Way", "CanNotOpen3Way"}},
        {16,
         16,
         {"DM_UC", "DM_PC", "DM_CH", "DN_UC", "DN_PC", "DN_CH", "FM_UC", "FM_CH", "FN_UC", "FN_CH",
          "FTP_ACC", "FTP_DIR", "FTP_FILE"}},
        {32,
         16,
         {"file_newer_older", "file_older_newer", "file_present_absent", "file_absent_present",
          "same_time_different_contains_same_time_different_contains", "file_equal_equal"}},
        {32,
         32,
         {"ICON_INFORM", "ICON_ERROR", "ICON_HAND", "ICON_EXCLAMATION", "ICON_QUESTION",
          "ICON_INFORMATION"}},
        {460,
         70,
         {"Open_New_Session", "Open_New_Session_de", "Open_New_Session_es", "Open_New_Session_fr",
          "Open_New_Session_it", "Open_New_Session_ja", "Open_New_Session_ko",
          "Open_New_Session_zh"}},
    };
    return kinds;
}

// Pixels, for telling pictures apart.
std::string Pixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    std::string bytes(reinterpret_cast<const char*>(image.GetData()),
                      image.GetWidth() * image.GetHeight() * 3);
    if (image.HasAlpha())
        bytes.append(reinterpret_cast<const char*>(image.GetAlpha()),
                     image.GetWidth() * image.GetHeight());
    return bytes;
}

class BuiltInBitmapsTest : public ::testing::Test
{
protected:
    void TearDown() override { SetBuiltInBitmapsHighResolution(false); }
};

TEST_F(BuiltInBitmapsTest, EveryNameResolvesAtItsSizeInBothResolutions)
{
    const std::string placeholder = Pixels(GetBitmapFromName("no such picture"));
    int count = 0;
    for (const Kind& kind : Kinds())
        for (const char* name : kind.names) {
            SCOPED_TRACE(name);
            ++count;
            SetBuiltInBitmapsHighResolution(false);
            const wxBitmap normal = GetBitmapFromName(name);
            ASSERT_TRUE(normal.IsOk());
            EXPECT_EQ(normal.GetWidth(), kind.width);
            EXPECT_EQ(normal.GetHeight(), kind.height);
            EXPECT_NE(Pixels(normal), placeholder);

            SetBuiltInBitmapsHighResolution(true);
            const wxBitmap sharp = GetBitmapFromName(name);
            ASSERT_TRUE(sharp.IsOk());
            EXPECT_DOUBLE_EQ(sharp.GetScaleFactor(), 2.0);
            EXPECT_EQ(sharp.GetScaledWidth(), kind.width);
            EXPECT_EQ(sharp.GetScaledHeight(), kind.height);
            EXPECT_EQ(sharp.ConvertToImage().GetWidth(), kind.width * 2);
        }
    EXPECT_EQ(count, 94);
}

TEST_F(BuiltInBitmapsTest, UnknownOrAlmostMatchingNamesGiveThePlaceholder)
{
    const wxBitmap placeholder = GetBitmapFromName("");
    ASSERT_TRUE(placeholder.IsOk());
    EXPECT_EQ(placeholder.GetWidth(), 16);
    EXPECT_EQ(placeholder.GetHeight(), 16);
    for (const char* name : {"file_equal ", "FILE_EQUAL", "file_equa", "Dif", "\xC3\xA9"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Pixels(GetBitmapFromName(wxString::FromUTF8(name))), Pixels(placeholder));
    }
}

TEST_F(BuiltInBitmapsTest, SimilarNamesAreDifferentPictures)
{
    EXPECT_NE(Pixels(GetBitmapFromName("ICON_INFORM")),
              Pixels(GetBitmapFromName("ICON_INFORMATION")));
    EXPECT_NE(Pixels(GetBitmapFromName("Diff")), Pixels(GetBitmapFromName("DiffDiff")));
    EXPECT_NE(Pixels(GetBitmapFromName("folder_equal")),
              Pixels(GetBitmapFromName("folder_equal_mark")));
}

TEST_F(BuiltInBitmapsTest, BannerByLanguage)
{
    struct Case
    {
        const char* language;
        const char* picture;
    };
    const Case cases[] = {{"", "Open_New_Session"},      {"en", "Open_New_Session"},
                          {"pt", "Open_New_Session"},    {"de_DE", "Open_New_Session"},
                          {"ko", "Open_New_Session_ko"}, {"de", "Open_New_Session_de"},
                          {"zh", "Open_New_Session_zh"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const wxBitmap banner = GetLanguageSpecificBitmap(c.language);
        EXPECT_EQ(banner.GetWidth(), 460);
        EXPECT_EQ(Pixels(banner), Pixels(GetBitmapFromName(c.picture)));
    }
}

} // namespace
