/*
 * Checks how theme colours and fonts become wxWidgets values, which pixels a rectangle outline
 * covers, and what the display query answers. The outline is painted into a small bitmap and read
 * back as rows of text, so a failure shows its shape. The display check depends on the screen the
 * tests run on.
 */
#include "ORVThemes/wx/DisplayQueries.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include "platform/DefaultFonts.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace {

using orvThemes::Color;
using orvThemes::Font;

TEST(ToolkitConversions, ColoursAreOpaque)
{
    const wxColour colour = orvThemes::wxCol(Color("#1E395B"));
    EXPECT_EQ(colour.Red(), 30);
    EXPECT_EQ(colour.Green(), 57);
    EXPECT_EQ(colour.Blue(), 91);
    EXPECT_EQ(colour.Alpha(), wxALPHA_OPAQUE);
}

TEST(ToolkitConversions, UnsetFontsGiveTheInterfaceFaceAt12Points)
{
    // A face without a size still counts as unset: Menlo is ignored and the default face comes
    // back.
    Font menlo;
    menlo.face = "Menlo";
    for (const Font& font : {Font(), menlo}) {
        const wxFont converted = orvThemes::GetWxFont(font);
        ASSERT_TRUE(converted.IsOk());
        EXPECT_EQ(converted.GetPointSize(), 12);
        EXPECT_EQ(converted.GetFaceName(), zdPlatform::kDefaultUiFace);
        EXPECT_EQ(converted.GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_FALSE(converted.GetUnderlined());
    }
}

TEST(ToolkitConversions, SetFontsKeepFaceSizeAndFlags)
{
    Font font;
    font.face = "DejaVu Sans Mono";
    font.size = 11;
    font.bold = true;
    font.underline = true;
    const wxFont converted = orvThemes::GetWxFont(font);
    EXPECT_EQ(converted.GetPointSize(), 11);
    EXPECT_EQ(converted.GetFaceName(), "DejaVu Sans Mono");
    EXPECT_EQ(converted.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(converted.GetUnderlined());
    EXPECT_EQ(converted.GetStyle(), wxFONTSTYLE_NORMAL);
    font.bold = false;
    font.italic = true;
    EXPECT_EQ(orvThemes::GetWxFont(font).GetStyle(), wxFONTSTYLE_ITALIC);
}

// What a rectangle outline paints on white, as '#' for painted pixels.
std::vector<std::string> Painted(const wxRect& rect)
{
    wxBitmap bitmap(8, 8, 24);
    {
        // The DC must let go of the bitmap, at the end of this scope, before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // Blue would show in the middle if the outline were filled. The checks below also need
        // this brush to be in place afterwards, while the pen stays changed.
        dc.SetBrush(*wxBLUE_BRUSH);
        orvThemes::DrawRectangleOutline(dc, rect, wxColour(255, 0, 0));
        EXPECT_EQ(dc.GetPen().GetColour(), wxColour(255, 0, 0));
        EXPECT_EQ(dc.GetPen().GetWidth(), 1);
        EXPECT_EQ(dc.GetBrush().GetColour(), *wxBLUE);
    }
    const wxImage image = bitmap.ConvertToImage();
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
        // White has full red as well, so zero green is what tells an outline pixel from the
        // background.
        std::string row;
        for (int x = 0; x < 8; ++x)
            row += image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(ToolkitConversions, OutlinesLieJustInsideTheRectangle)
{
    // Columns 1 to 5 and rows 2 to 5 are touched: the far edges are x + width - 1 and y + height -
    // 1.
    EXPECT_EQ(Painted(wxRect(1, 2, 5, 4)),
              (std::vector<std::string>{"........", "........", ".#####..", ".#...#..", ".#...#..",
                                        ".#####..", "........", "........"}));
    EXPECT_EQ(Painted(wxRect(3, 3, 1, 1)),
              (std::vector<std::string>{"........", "........", "........", "...#....", "........",
                                        "........", "........", "........"}));
}

TEST(DisplayQueries, TheVirtualDisplayIsNotHighResolution)
{
    EXPECT_FALSE(orvThemes::isRetinaDisplayAttached());
}

} // namespace
