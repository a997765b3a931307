// The horizontal pane bar over a real comparison: the offsets of a line left of the
// scroll position, as the painter and the caret read them.
#include "TextViewFixture.h"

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

} // namespace
