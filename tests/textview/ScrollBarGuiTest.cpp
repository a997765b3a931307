// The horizontal pane bar over a real comparison: the offsets of a line left of the
// scroll position, as the painter and the caret read them.
#include "TextViewFixture.h"

#include "textview/CZDUniDraw.h"
#include "textview/ZDScrollBar.h"

#include <gtest/gtest.h>

namespace {

class ScrollBarTest : public TextViewFixture
{
protected:
    ZDScrollBar& Bar(int side)
    {
        auto* bar = new ZDScrollBar(frame, 1409 + side);
        bar->SetSessionAndFrame(group.get(), side);
        bar->SetScrollbar(0, 10, 100, 10);
        return *bar;
    }
    struct Offset
    {
        int columns = -1, pixels = -1, tabs = -1, extra = -1;
    };
    static Offset Read(const ZDScrollBar& bar, int useThumb = 0)
    {
        Offset o;
        bar.GetOffset(o.columns, o.pixels, useThumb, &o.tabs, &o.extra);
        return o;
    }
    int TextWidth(const wxString& text)
    {
        wxClientDC dc(&PaneView(1));
        dc.SetFont(PaneView(1).GetFont());
        return dc.GetTextExtent(text).x;
    }
};

TEST_F(ScrollBarTest, OffsetsOfALineLeftOfThePosition)
{
    Show("ab\tc\n\t\tx\nend\n", "ab\tc\n\t\tx\nEND\n");
    group->Options().tabWidth = 4;
    ZDScrollBar& bar = Bar(1);
    EXPECT_EQ(0, bar.SetScrollPosNew(4, 1, 0));
    Offset o = Read(bar);
    EXPECT_EQ(4, o.columns);
    EXPECT_EQ(2, o.tabs);
    EXPECT_EQ(0, o.extra);
    EXPECT_EQ(TextWidth("ab  "), o.pixels);
    EXPECT_GT(o.pixels, 0);
    EXPECT_EQ(0, bar.GetThumbPosition()) << "computing leaves the thumb";

    // Inside the second tab of a line.
    EXPECT_EQ(0, bar.SetScrollPosNew(6, 1, 1));
    o = Read(bar);
    EXPECT_EQ(6, o.columns);
    EXPECT_EQ(8, o.tabs);
    EXPECT_EQ(TextWidth("      "), o.pixels);

    // Beyond the end of the line the column and pixel offsets stay.
    EXPECT_EQ(0, bar.SetScrollPosNew(50, 1, 0));
    o = Read(bar);
    EXPECT_EQ(6, o.columns);
    EXPECT_EQ(2, o.tabs);

    // The thumb form.
    EXPECT_EQ(1, bar.SetScrollPosNew(7, 0, -1));
    EXPECT_EQ(7, bar.GetThumbPosition());
    EXPECT_EQ(7, Read(bar, 1).columns);

    // Clearing: (-1, 1, -1) leaves the thumb, (0, 0, -1) puts it at 0.
    EXPECT_EQ(0, bar.SetScrollPosNew(-1, 1, -1));
    o = Read(bar);
    EXPECT_EQ(0, o.columns);
    EXPECT_EQ(0, o.pixels);
    EXPECT_EQ(0, o.tabs);
    EXPECT_EQ(0, o.extra);
    EXPECT_EQ(7, bar.GetThumbPosition());
    EXPECT_EQ(1, bar.SetScrollPosNew(0, 0, -1));
    EXPECT_EQ(0, bar.GetThumbPosition());
}

TEST_F(ScrollBarTest, ScrollInfoRoundTrip)
{
    Show("a\n", "b\n");
    ZDScrollBar& bar = Bar(1);
    bar.SetScrollInfo({12, 0, 200, 30});
    const PaneLayout::ScrollBarState state = bar.GetScrollInfo();
    EXPECT_EQ(12, state.position);
    EXPECT_EQ(200, state.maximum);
    EXPECT_EQ(30, state.page);
}

TEST_F(ScrollBarTest, MiddleBarReadsTheSideOfTheActivePair)
{
    Show("x\tone\n", "\tab\n", "x\tzz\n");
    group->Options().tabWidth = 4;
    ZDScrollBar& bar = Bar(2);
    // Pair 1-2 active: pane 2 as compared with pane 1; pair 2-3: as compared with pane 3.
    for (int pair : {1, 2}) {
        modes->m_nActivePair = pair;
        bar.SetScrollPosNew(-1, 1, -1);
        EXPECT_EQ(0, bar.SetScrollPosNew(5, 1, 0)) << pair;
        const Offset o = Read(bar);
        EXPECT_EQ(5, o.columns) << pair;
        EXPECT_EQ(4, o.tabs) << pair;
    }
}

TEST_F(ScrollBarTest, APaneShowsItsLinesFromItsBarsPosition)
{
    Show("ab\tXYZW tail\n", "ab\tQRSV tail\n");
    group->Options().tabWidth = 8;
    const auto& colours = Colours();
    const wxColour differing = Col(colours.textDifferencePair_.foreground);
    const wxColour common = Col(colours.textCommon12_);
    CListCtrlText3Ex& view = PaneView(1);
    wxClientDC dc(&view);
    dc.SetFont(view.GetFont());
    const int left = dc.GetTextExtent("0").x + 4 + dc.GetTextExtent("<!").x + 4 + 5;
    const int changed = dc.GetTextExtent("XYZW").x;
    const int h = view.RowHeight();
    // Without a bar the line starts at column 0: common text first.
    EXPECT_EQ(0, CountColour(Painted(1), left, left + changed, 0, h, differing));

    ZDScrollBar* bar = &Bar(1);
    group->SetScrollBar(1, bar);
    bar->SetScrollbar(8, 10, 100, 10); // the expanded tab ends at column 8
    const wxImage moved = Painted(1);
    EXPECT_GT(CountColour(moved, left, left + changed, 0, h, differing), 0);
    EXPECT_EQ(0, CountColour(moved, left, left + changed, 0, h, common));
    // The other pane has no bar and stays at column 0.
    EXPECT_EQ(0, CountColour(Painted(2), left, left + changed, 0, h, differing));

    bar->Destroy();
    EXPECT_EQ(nullptr, group->ScrollBar(1)) << "a bar leaves its group as it goes";
    EXPECT_EQ(0, CountColour(Painted(1), left, left + changed, 0, h, differing));
}

} // namespace
