// A row's background as the painter lays its fills on top of each other: a later fill
// hides an earlier one only where it covers it.
#include "TextViewFixture.h"

#include "textview/CZDUniDraw.h"

#include <gtest/gtest.h>

namespace {

using textview::RowColour;
using textview::RowFill;

class RowFillTest : public TextViewFixture
{
protected:
    // The row painted over a colour no theme uses, so what no fill covers shows.
    wxImage PaintFills(const RowFill& first, const RowFill& second)
    {
        textview::RowStyle style;
        style.fills[0] = first;
        style.fills[1] = second;
        style.fillCount = 2;
        wxBitmap bitmap(kWidth, kHeight);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(kUnpainted));
            dc.Clear();
            dc.SetPen(*wxTRANSPARENT_PEN);
            CZDUniDraw painter(Colours(), nullptr);
            painter.drawitem_SetLineBkColor(dc, wxRect(0, 0, kWidth, kHeight), style);
        }
        return bitmap.ConvertToImage();
    }
    static wxColour Background(RowColour colour)
    {
        CZDUniDraw painter(Colours(), nullptr);
        return painter.Colour(colour, false);
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 16;
    const wxColour kUnpainted{255, 0, 255};
};

TEST_F(RowFillTest, ASolidFillHidesTheOneBeforeIt)
{
    const RowFill gradient{RowColour::Navigation12, RowColour::Match, false};
    for (const RowFill& first : {RowFill{RowColour::Match}, gradient}) {
        const wxImage image = PaintFills(first, RowFill{RowColour::Difference});
        const wxColour difference = Background(RowColour::Difference);
        EXPECT_EQ(kWidth * kHeight, CountColour(image, 0, kWidth, 0, kHeight, difference))
            << static_cast<int>(first.colour);
    }
}

TEST_F(RowFillTest, TheFillBeforeAHatchOrAGradientShowsWhereTheyLeaveIt)
{
    const wxColour match = Background(RowColour::Match);
    const wxColour difference = Background(RowColour::Difference);
    ASSERT_NE(match, difference);
    // Between the hatch's lines.
    const wxImage hatched = PaintFills(RowFill{RowColour::Match},
                                       RowFill{RowColour::Difference, RowColour::None, true});
    const int shown = CountColour(hatched, 0, kWidth, 0, kHeight, match);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, kWidth * kHeight); // the hatch's lines
    EXPECT_EQ(0, CountColour(hatched, 0, kWidth, 0, kHeight, kUnpainted));
    // Under the gradient's last pixel row.
    const wxImage gradient = PaintFills(RowFill{RowColour::Match},
                                        RowFill{RowColour::Navigation12, RowColour::Difference});
    EXPECT_EQ(kWidth, CountColour(gradient, 0, kWidth, kHeight - 1, 1, match));
    EXPECT_TRUE(Near(Background(RowColour::Navigation12), Pixel(gradient, 0, kHeight / 2)));
    EXPECT_TRUE(Near(difference, Pixel(gradient, kWidth - 1, kHeight / 2)));
}

} // namespace
