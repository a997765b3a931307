// The text panes as a person uses them, over real comparisons of files on disk: what
// each row paints, where the differing characters are highlighted, bookmarks and the
// current difference, synchronised scrolling, the map and clicks.
#include "TextViewFixture.h"

#include "textaccess/CMainTextWrapper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string NumberedLines(int count, int changedEvery)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + (changedEvery && i % changedEvery == 0 ? " X" : "") +
                "\n";
    return text;
}

using TextPanesTest = TextViewFixture;

TEST_F(TextPanesTest, RowsOfEachKindTakeTheirThemeColours)
{
    Show("same\nold line\nkept\n", "same\nnew line\nkept\nadded\n");
    ASSERT_EQ(5, PaneView(1).GetItemCount()); // four rows and the empty last line
    const auto& colours = Colours();
    const wxColour match = Col(colours.textMatchPair_.background);
    const wxColour difference = Col(colours.textDifferencePair_.background);
    ASSERT_NE(match, difference);
    for (int pane : {1, 2}) {
        const wxImage image = Painted(pane);
        EXPECT_EQ(match, RowBackground(image, pane, 0)) << pane;
        EXPECT_EQ(difference, RowBackground(image, pane, 1)) << pane;
        EXPECT_EQ(match, RowBackground(image, pane, 2)) << pane;
        EXPECT_EQ(difference, RowBackground(image, pane, 3)) << pane; // padding row and "added"
    }
    // The line-number column has its own colour.
    const wxImage image = Painted(1);
    EXPECT_EQ(Col(colours.textLineNumber_), Pixel(image, 1, 1));
}

TEST_F(TextPanesTest, DifferingCharactersAreHighlightedAtTheirColumns)
{
    // A tab before the change: the highlight starts after the expanded tab.
    Show("ab\tXYZW tail\n", "ab\tQRSV tail\n");
    group->Options().tabWidth = 8;
    CListCtrlText3Ex& view = PaneView(1);
    const wxImage image = Painted(1);
    wxClientDC dc(&view);
    dc.SetFont(view.GetFont());
    // Where the text starts: the gutter, as the painter measures it.
    const int digits = dc.GetTextExtent("0").x + 4;
    const int left = digits + dc.GetTextExtent("<!").x + 4 + 5;
    const int prefix = dc.GetTextExtent("ab      ").x; // "ab" and the tab to column 8
    const int changed = dc.GetTextExtent("XYZW").x;
    const int h = view.RowHeight();
    const auto& colours = Colours();
    const wxColour differing = Col(colours.textDifferencePair_.foreground);
    const wxColour common = Col(colours.textCommon12_);
    ASSERT_NE(differing, common);
    EXPECT_GT(CountColour(image, left + prefix, left + prefix + changed, 0, h, differing), 0);
    EXPECT_EQ(0, CountColour(image, left + prefix, left + prefix + changed, 0, h, common));
    EXPECT_GT(CountColour(image, left, left + prefix, 0, h, common), 0);
    EXPECT_EQ(0, CountColour(image, left, left + prefix, 0, h, differing));
    const int tail = left + prefix + changed;
    EXPECT_GT(CountColour(image, tail, tail + dc.GetTextExtent(" tail").x, 0, h, common), 0);
}

TEST_F(TextPanesTest, BookmarksAndTheCurrentDifferenceAreMarked)
{
    Show("a\nb\nc\nd\n", "a\nB\nc\nd\n");
    CListCtrlText3Ex& view = PaneView(1);
    const int h = view.RowHeight();
    // A click on row 3, then the bookmark command of the pane.
    Click(view, 200, 3 * h + 1);
    EXPECT_EQ(std::vector<int>{3}, view.GetSelectedRows());
    view.OnAddBookmark();
    ASSERT_EQ(1, group->Bookmarks().count());
    EXPECT_EQ(4, group->Bookmarks().items()[0].line);
    view.DeselectAll();
    wxImage image = Painted(1);
    EXPECT_GT(CountColour(image, 0, 20, 3 * h, h, wxColour(255, 0, 0)), 0);
    EXPECT_EQ(0, CountColour(image, 0, 20, 2 * h, h, wxColour(255, 0, 0)));
    // The other pane's line 4 is not bookmarked.
    EXPECT_EQ(0, CountColour(Painted(2), 0, 20, 3 * h, h, wxColour(255, 0, 0)));

    modes->OnGoNext();
    image = Painted(1);
    EXPECT_EQ(Col(Colours().textNavigation12Pair_.background), RowBackground(image, 1, 1));
    EXPECT_EQ(Col(Colours().textMatchPair_.background), RowBackground(image, 1, 2));
}

TEST_F(TextPanesTest, ThreeWayPanesShowTheirPairs)
{
    Show("a\nx\nc\n", "a\nb\nc\n", "a\nb\nz\n");
    const auto& colours = Colours();
    const wxColour difference = Col(colours.textDifferencePair_.background);
    const wxColour match = Col(colours.textMatchPair_.background);
    EXPECT_EQ(difference, RowBackground(Painted(1), 1, 1));
    EXPECT_EQ(match, RowBackground(Painted(1), 1, 2));
    EXPECT_EQ(match, RowBackground(Painted(3), 3, 1));
    EXPECT_EQ(difference, RowBackground(Painted(3), 3, 2));
    // The middle pane's row of pair 2-3 runs from the match colour into the difference.
    const wxImage middle = Painted(2);
    const int h = PaneView(2).RowHeight();
    EXPECT_TRUE(Near(difference, Pixel(middle, middle.GetWidth() - 1, 2 * h + h / 2)));
    EXPECT_FALSE(Near(difference, Pixel(middle, middle.GetWidth() / 2, 2 * h + h / 2)));
    EXPECT_TRUE(Near(match, Pixel(middle, 60, 2 * h + h / 2), 48));
}

TEST_F(TextPanesTest, ScrollingOnePaneMovesTheOthersAndTheMap)
{
    const std::string left = NumberedLines(400, 0);
    const std::string right = NumberedLines(400, 50);
    Show(left.c_str(), right.c_str());
    CListCtrlText3Ex& one = PaneView(1);
    CListCtrlText3Ex& two = PaneView(2);
    const int page = one.GetVisibleRowCount();
    ASSERT_GT(page, 5);
    PostScroll(one, wxEVT_SCROLLWIN_PAGEDOWN);
    EXPECT_EQ(page, one.GetTopRow());
    EXPECT_EQ(page, two.GetTopRow());
    PostScroll(two, wxEVT_SCROLLWIN_LINEDOWN);
    EXPECT_EQ(page + 1, one.GetTopRow());
    // A thumb dragged up and let go stays where it was let go.
    PostScroll(one, wxEVT_SCROLLWIN_THUMBTRACK, 200);
    PostScroll(one, wxEVT_SCROLLWIN_THUMBRELEASE, 120);
    EXPECT_EQ(120, one.GetTopRow());
    EXPECT_EQ(120, two.GetTopRow());

    // The map's red page frame is where the panes are; each difference has its band.
    const wxImage map = PaintedMap();
    const int rows = map12->RowCount();
    const textview::PixelBand frameBand = textview::PageBand(120, page, rows, map.GetHeight());
    EXPECT_EQ(wxColour(255, 0, 0), Pixel(map, 1, frameBand.top));
    EXPECT_EQ(wxColour(255, 0, 0), Pixel(map, 1, frameBand.bottom));
    EXPECT_EQ(8u, map12->Bands(map.GetHeight()).size());
    for (const textview::PixelBand& band : map12->Bands(map.GetHeight()))
        if (band.top > frameBand.bottom + 1 || band.bottom < frameBand.top - 1)
            EXPECT_NE(Col(Colours().textMatchPair_.background),
                      Pixel(map, map.GetWidth() / 2, band.top));

    // A click on the map brings its rows to the middle of every pane.
    const int y = map.GetHeight() * 3 / 4;
    Click(*map12, 10, y);
    const int row = textview::MapRowAtY(y, rows, map12->GetClientSize().y);
    EXPECT_EQ(row - page / 2, one.GetTopRow());
    EXPECT_EQ(one.GetTopRow(), two.GetTopRow());
}

TEST_F(TextPanesTest, ClicksSelectRowsAsExpected)
{
    const std::string text = NumberedLines(30, 0);
    Show(text.c_str(), text.c_str());
    CListCtrlText3Ex& view = PaneView(2);
    const int h = view.RowHeight();
    Click(view, 50, 5 * h + 1);
    Click(view, 50, 8 * h + 1, true);
    EXPECT_EQ((std::vector<int>{5, 6, 7, 8}), view.GetSelectedRows());
    Click(view, 50, 2 * h + 1, false, true);
    Click(view, 50, 2 * h + 1, false, true);
    EXPECT_EQ((std::vector<int>{5, 6, 7, 8}), view.GetSelectedRows());
    EXPECT_EQ(2, modes->m_nActivePane);
    // Keys move the selection and the view follows.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_END;
    view.GetEventHandler()->ProcessEvent(key);
    EXPECT_EQ(std::vector<int>{view.GetItemCount() - 1}, view.GetSelectedRows());
    EXPECT_GT(view.GetTopRow(), 0);
    EXPECT_EQ(view.GetTopRow(), PaneView(1).GetTopRow());
}

} // namespace
