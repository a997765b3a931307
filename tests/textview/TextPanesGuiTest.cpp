// The text panes as a person uses them, over real comparisons of files on disk: what
// each row paints, where the differing characters are highlighted, bookmarks and the
// current difference, synchronised scrolling, the map and clicks.
#include "TextViewFixture.h"

#include "textaccess/CMainTextWrapper.h"
#include "textview/CActiveLinePane.h"
#include "textview/CInPlaceEdit.h"
#include "textview/CMapStrip.h"
#include "textview/CRelPane.h"
#include "textview/CZDUniDraw.h"
#include "textview/model/MapStrip.h"
#include "textview/model/PaneMenuFlags.h"
#include "textview/zdxPaneMenuOwner.h"
#include "textview/zdxWrappedRows.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>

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
    ASSERT_EQ(4, PaneView(1).GetItemCount()); // a row a line of the longer file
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
    // Shared characters take the theme's common colour of pair 1-2, on the row's
    // difference colour.
    const wxColour background = Col(colours.textDifferencePair_.background);
    const wxColour shared = Col(colours.textCommon12_);
    ASSERT_NE(differing, shared);
    EXPECT_GT(CountColour(image, left + prefix, left + prefix + changed, 0, h, differing), 0);
    EXPECT_EQ(0, CountColour(image, left + prefix, left + prefix + changed, 0, h, shared));
    EXPECT_GT(CountColour(image, left, left + prefix, 0, h, shared), 0);
    EXPECT_GT(CountColour(image, left, left + prefix, 0, h, background), 0);
    EXPECT_EQ(0, CountColour(image, left, left + prefix, 0, h, differing));
    const int tail = left + prefix + changed;
    EXPECT_GT(CountColour(image, tail, tail + dc.GetTextExtent(" tail").x, 0, h, shared), 0);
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

    Click(view, 200, 1); // Next goes on from the line clicked
    view.DeselectAll();
    modes->OnGoNext();
    image = Painted(1);
    EXPECT_EQ(Col(Colours().textNavigation12Pair_.background), RowBackground(image, 1, 1));
    EXPECT_EQ(Col(Colours().textMatchPair_.background), RowBackground(image, 1, 2));
}

// A selected row that differs keeps its difference colour and its differing characters
// (a frame marks the selection), after a click inside a block and after Next, 2-way and
// 3-way.
class SelectedRowTest : public TextViewFixture
{
protected:
    void ClickThenNext(bool threeWay);
};

void SelectedRowTest::ClickThenNext(bool threeWay)
{
    const char* a = "same\nalpha one\nalpha two\nsame\nbeta x\nend\n";
    const char* b = "same\nalpha ONE\nalpha TWO\nsame\nbeta Y\nend\n";
    const auto& colours = Colours();
    const wxColour white = Col(colours.textDifferencePair_.foreground);
    const wxColour frameColour = Col(colours.textDifferenceIndicator_);
    {
        const std::string name = threeWay ? "3-way" : "2-way";
        Show(a, b, threeWay ? b : nullptr);
        CListCtrlText3Ex& view = PaneView(1);
        const int h = view.RowHeight();
        const int w = view.CharWidth();
        const int left = view.TextLeft();
        auto differing = [&](const wxImage& image, int row, int from, int to) {
            return CountColour(image, left + from * w, left + to * w, row * h + 2, h - 4, white);
        };
        auto framed = [&](const wxImage& image, int row) {
            return CountColour(image, left, image.GetWidth() - 2, row * h, 1, frameColour) >
                   (image.GetWidth() - left) / 2;
        };
        Click(view, 200, 2 * h + 1); // the second row of the first block
        ASSERT_EQ(std::vector<int>{2}, view.GetSelectedRows()) << name;
        wxImage image = Painted(1);
        EXPECT_EQ(Col(colours.textDifferencePair_.background), RowBackground(image, 1, 2)) << name;
        EXPECT_GT(differing(image, 2, 6, 9), 0) << name;
        EXPECT_EQ(0, differing(image, 2, 0, 5)) << name;
        EXPECT_TRUE(framed(image, 2)) << name;
        EXPECT_FALSE(framed(image, 1)) << name;

        modes->OnGoNext(); // to the second block, which becomes the selected row
        ASSERT_EQ(std::vector<int>{4}, view.GetSelectedRows()) << name;
        // (The middle pane of a 3-way compare runs from that colour into the match colour.)
        for (int pane = 1; pane <= (threeWay ? 1 : 2); ++pane) {
            image = Painted(pane);
            EXPECT_EQ(Col(colours.textNavigation12Pair_.background), RowBackground(image, pane, 4))
                << name << " pane " << pane;
            EXPECT_GT(differing(image, 4, 5, 6), 0) << name << " pane " << pane;
            EXPECT_EQ(0, differing(image, 4, 0, 5)) << name << " pane " << pane;
        }
        EXPECT_TRUE(framed(Painted(1), 4)) << name;
    }
}

TEST_F(SelectedRowTest, TwoWay)
{
    ClickThenNext(false);
}

TEST_F(SelectedRowTest, ThreeWay)
{
    ClickThenNext(true);
}

TEST_F(TextPanesTest, NextAndPreviousGoOnFromTheLineClicked)
{
    Show("a\nb\nc\nd\ne\nf\ng\n", "a\nB\nc\nd\ne\nF\ng\n");
    CListCtrlText3Ex& view = PaneView(1);
    const int h = view.RowHeight();
    const wxColour current = Col(Colours().textNavigation12Pair_.background);
    Click(view, 200, 3 * h + 1);
    view.DeselectAll();
    modes->OnGoNext();
    EXPECT_EQ(current, RowBackground(Painted(1), 1, 5)) << "the difference after the click";
    EXPECT_NE(current, RowBackground(Painted(1), 1, 1));
    Click(view, 200, 3 * h + 1);
    view.DeselectAll();
    modes->OnGoPrev();
    EXPECT_EQ(current, RowBackground(Painted(1), 1, 1)) << "the difference before it";
}

// Two display rows per line-table row: each line wrapped after 8 bytes.
struct HalvedRows : zdxWrappedRows
{
    const stWrappedBlock* WrappedRow(int, int item) const override
    {
        if (item < 0 || item >= 2)
            return nullptr;
        block.virtualRow = 0;
        block.beginOffset = item == 0 ? 0 : 8;
        block.endOffset = item == 0 ? 8 : 16;
        return &block;
    }
    mutable stWrappedBlock block;
};

TEST_F(TextPanesTest, WrappedPanesPaintEachSegmentOfALineOnItsRow)
{
    Show("0123456789abcdef\n", "0123456789abXdef\n");
    host->session.wrapLongLines = true;
    CListCtrlText3Ex& view = PaneView(1);
    wxClientDC dc(&view);
    dc.SetFont(view.GetFont());
    const int left = dc.GetTextExtent("0").x + 4 + dc.GetTextExtent("<!").x + 4 + 5;
    const int h = view.RowHeight();
    const wxColour differing = Col(Colours().textDifferencePair_.foreground);
    const wxColour common = Col(Colours().textCommon12_);
    EXPECT_EQ(0, CountColour(Painted(1), left, 600, 0, 2 * h, common))
        << "no rows without a source";

    HalvedRows rows;
    group->SetWrappedRows(&rows);
    view.SetItemCountEx(2); // the line's two wrapped rows
    const wxImage image = Painted(1);
    // "01234567" on the first row, all common; "89ab", "X", "def" on the second.
    EXPECT_GT(CountColour(image, left, left + dc.GetTextExtent("01234567").x, 0, h, common), 0);
    EXPECT_EQ(0, CountColour(image, left, 600, 0, h, differing));
    const int x = left + dc.GetTextExtent("89ab").x;
    EXPECT_GT(CountColour(image, x, x + dc.GetTextExtent("X").x, h, h, differing), 0);
    EXPECT_EQ(0, CountColour(image, left, x, h, h, differing));
    group->SetWrappedRows(nullptr);
}

TEST_F(TextPanesTest, TheMapStripShowsThePairsRowsAndFollowsThePanes)
{
    const std::string left = NumberedLines(400, 0);
    const std::string right = NumberedLines(400, 50);
    Show(left.c_str(), right.c_str());
    auto* strip = new CMapStrip(frame, *group, 1);
    const wxSize size(CMapStrip::kWidth, 300); // 100 rows of 3 pixels
    strip->SetSize(size);
    auto paint = [&] {
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            strip->PaintStrip(dc, size);
        }
        return bitmap.ConvertToImage();
    };
    const wxColour difference = Col(Colours().textDifferencePair_.background);
    const wxColour match = Col(Colours().textMatchPair_.background);
    const int r = textview::kMapStripRowHeight;
    wxImage image = paint();
    EXPECT_EQ(difference, Pixel(image, size.x / 2, 49 * r + 1)) << "line 50 differs";
    EXPECT_EQ(match, Pixel(image, size.x / 2, 48 * r + 1));
    EXPECT_EQ(wxColour(255, 0, 0), Pixel(image, 1, 10)) << "the panes' page";

    // The panes scroll past the strip's rows: the strip brings their page to its middle.
    PaneView(1).ScrollToRow(250);
    group->PaneScrolled(PaneView(1), 250, 250);
    image = paint();
    EXPECT_GT(strip->TopRow(), 150);
    EXPECT_LE(strip->TopRow(), 250);
    EXPECT_EQ(difference, Pixel(image, size.x / 2, (249 - strip->TopRow()) * r + 1));

    // A click on a row of the strip brings the panes there.
    Click(*strip, 10, 10 * r + 1);
    const int clicked = strip->TopRow() + 10;
    const int top = PaneView(1).GetTopRow();
    EXPECT_LE(top, clicked);
    EXPECT_GE(top + PaneView(1).GetVisibleRowCount(), clicked);
    EXPECT_EQ(top, PaneView(2).GetTopRow());

    // Its own bar scrolls the strip alone, a page of its rows at a time (the last
    // page of its 401 rows starts at 301, with the last row shown).
    paint(); // the strip has followed the panes' move
    const int before = strip->TopRow();
    wxScrollWinEvent page(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    page.SetEventObject(strip);
    strip->GetEventHandler()->ProcessEvent(page);
    EXPECT_EQ(std::min(before + 100, 301), strip->TopRow());
    EXPECT_EQ(top, PaneView(1).GetTopRow());
    paint();
    EXPECT_EQ(std::min(before + 100, 301), strip->TopRow()) << "painting keeps it";
}

// Below the pair's last row the strip shows the panes' own background, in every theme,
// as the panes do below theirs.
TEST_F(TextPanesTest, TheMapStripPastTheLastRowTakesThePanesBackground)
{
    Show("one\ntwo\n", "one\n2\n");
    auto* strip = new CMapStrip(frame, *group, 1);
    const wxSize size(CMapStrip::kWidth, 300);
    strip->SetSize(size);
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        strip->PaintStrip(dc, size);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxImage pane = Painted(1);
    EXPECT_EQ(Pixel(pane, pane.GetWidth() / 2, pane.GetHeight() - 2),
              Pixel(image, size.x / 2, size.y - 2));
}

// Records the context menus the panes ask for.
struct MenuRequests : zdxPaneMenuOwner
{
    struct Request
    {
        int pane;
        wxPoint point;
        unsigned flags;
    };
    void ShowPaneContextMenu(wxWindow&, int pane, const wxPoint& point, unsigned flags) override
    {
        requests.push_back({pane, point, flags});
    }
    void OpenInTextEditor(wxWindow&) override {}
    std::vector<Request> requests;
};

TEST_F(TextPanesTest, ARightClickSelectsTheRowAndAsksForTheMenuOfItsLine)
{
    Show("a\nb\nc\nd\n", "a\nd\n");
    MenuRequests menus;
    CListCtrlText3Ex& view = PaneView(1);
    const int h = view.RowHeight();
    auto rightClick = [&](CListCtrlText3Ex& pane, int row) {
        wxMouseEvent event(wxEVT_RIGHT_DOWN);
        event.SetPosition(wxPoint(200, row * h + 1));
        event.SetEventObject(&pane);
        pane.GetEventHandler()->ProcessEvent(event);
    };
    rightClick(view, 2);
    EXPECT_EQ(std::vector<int>{2}, view.GetSelectedRows()) << "selects without an owner too";
    group->SetMenuOwner(&menus);
    rightClick(view, 1);
    ASSERT_EQ(1u, menus.requests.size());
    EXPECT_EQ(1, menus.requests[0].pane);
    EXPECT_EQ(wxPoint(200, h + 1), menus.requests[0].point);
    EXPECT_EQ(textview::kMenuAddBookmark, menus.requests[0].flags);
    EXPECT_EQ(std::vector<int>{1}, view.GetSelectedRows());
    EXPECT_EQ(1, modes->m_nActivePane);

    // On a bookmarked line the menu offers to delete it; a right click on a row of
    // the selection keeps the selection.
    view.OnAddBookmark();
    Click(view, 200, 2 * h + 1, true);
    ASSERT_EQ((std::vector<int>{1, 2}), view.GetSelectedRows());
    rightClick(view, 1);
    EXPECT_EQ(textview::kMenuDeleteBookmark, menus.requests.back().flags);
    EXPECT_EQ((std::vector<int>{1, 2}), view.GetSelectedRows());

    // The padding rows of the right pane have no line to mark.
    rightClick(PaneView(2), 1);
    EXPECT_EQ(2, menus.requests.back().pane);
    EXPECT_EQ(0u, menus.requests.back().flags);
    group->SetMenuOwner(nullptr);
}

TEST_F(TextPanesTest, TheActiveLinePanesShowTheLineClickedWithItsDifferences)
{
    Show("same\nold text here\nend\n", "same\nnew text here\nend\n");
    auto* upper = new CActiveLinePane(frame, *group, true);
    auto* lower = new CActiveLinePane(frame, *group, false);
    const wxSize size(600, PaneView(1).RowHeight() + 4);
    auto paint = [&size](CActiveLinePane& pane) {
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            pane.PaintRow(dc, size);
        }
        return bitmap.ConvertToImage();
    };
    const wxColour numbers = Col(Colours().textLineNumber_);
    const wxColour differing = Col(Colours().textDifferencePair_.foreground);
    const int h = PaneView(1).RowHeight();
    // Before any line is active: the number colour and nothing on it.
    EXPECT_EQ(0, CountColour(paint(*upper), 0, size.x, 0, h, differing));

    Click(PaneView(1), 200, h + 1); // the changed line
    for (CActiveLinePane* pane : {upper, lower}) {
        const wxImage image = paint(*pane);
        EXPECT_EQ(numbers, Pixel(image, size.x - 2, h / 2)) << pane->IsUpper();
        EXPECT_GT(CountColour(image, 0, size.x, 0, h, differing), 0) << pane->IsUpper();
    }
    Click(PaneView(1), 200, 1); // a matching line: no differences to show
    EXPECT_EQ(0, CountColour(paint(*upper), 0, size.x, 0, h, differing));
    EXPECT_GT(CountColour(paint(*upper), 0, size.x, 0, h, numbers), size.x * h / 2);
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

// The controller brings a row of one pane into view (the next differing characters,
// the editing caret): the other panes come along, rows side by side.
TEST_F(TextPanesTest, ARowBroughtIntoViewInOnePaneMovesTheOthers)
{
    const std::string left = NumberedLines(400, 0);
    const std::string right = NumberedLines(400, 50);
    Show(left.c_str(), right.c_str());
    zdxTextPaneList& one = PaneView(1);
    one.EnsureVisible(300);
    EXPECT_GT(PaneView(1).GetTopRow(), 250);
    EXPECT_EQ(PaneView(2).GetTopRow(), PaneView(1).GetTopRow());
    one.EnsureVisibleCenter(20);
    EXPECT_LT(PaneView(1).GetTopRow(), 20);
    EXPECT_EQ(PaneView(2).GetTopRow(), PaneView(1).GetTopRow());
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

// Paging to the end of a file, by key or by the scroll bar, shows its last row whole.
TEST_F(TextPanesTest, PagingDownShowsTheLastRowWhole)
{
    const std::string text = NumberedLines(100, 0);
    Show(text.c_str(), text.c_str());
    CListCtrlText3Ex& view = PaneView(1);
    const int count = view.GetItemCount();
    const auto wholeRow = [&view](int row) {
        return view.GetTopRow() <= row &&
               (row - view.GetTopRow() + 1) * view.RowHeight() <= view.GetClientSize().y;
    };
    ASSERT_GT(count, 3 * view.GetVisibleRowCount());
    Click(view, 50, 1);
    for (int press = 0; press < count && view.GetSelectedRows() != std::vector<int>{count - 1};
         ++press) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_PAGEDOWN;
        view.GetEventHandler()->ProcessEvent(key);
        ASSERT_EQ(1u, view.GetSelectedRows().size());
        EXPECT_TRUE(wholeRow(view.GetSelectedRows().front())) << "press " << press;
    }
    EXPECT_EQ(std::vector<int>{count - 1}, view.GetSelectedRows());

    for (const wxEventType request : {wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_BOTTOM}) {
        PostScroll(view, wxEVT_SCROLLWIN_TOP);
        for (int top = -1; top != view.GetTopRow();) {
            top = view.GetTopRow();
            PostScroll(view, request);
        }
        EXPECT_TRUE(wholeRow(count - 1)) << request;
        EXPECT_EQ(count - view.GetVisibleRowCount(), view.GetTopRow()) << request;
    }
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
    key.SetControlDown(true); // End alone moves the editing caret
    view.GetEventHandler()->ProcessEvent(key);
    EXPECT_EQ(std::vector<int>{view.GetItemCount() - 1}, view.GetSelectedRows());
    EXPECT_GT(view.GetTopRow(), 0);
    EXPECT_EQ(view.GetTopRow(), PaneView(1).GetTopRow());
}

} // namespace

namespace {

class InPlaceEditTest : public TextViewFixture
{
protected:
    // Types text into the editor of a pane's row and presses Enter; true when a
    // comparison ran after it.
    bool EditRow(int pane, int item, const wxString& text)
    {
        CInPlaceEdit* editor = PaneView(pane).OpenEditor(item);
        EXPECT_NE(nullptr, editor);
        if (!editor)
            return false;
        editor->SetWindowText(text);
        return RunCommand([&] {
            wxKeyEvent enter(wxEVT_KEY_DOWN);
            enter.m_keyCode = WXK_RETURN;
            editor->GetEventHandler()->ProcessEvent(enter);
        });
    }
};

TEST_F(InPlaceEditTest, AnEditReachesTheLineTableAndTheNextComparisonAndUndoRestoresIt)
{
    Show("one\ntwo\nthree\n", "one\nTWO\nthree\n");
    const Table before = Texts(0);
    ASSERT_TRUE(EditRow(1, 1, "TWO"));
    EXPECT_EQ(Table({"one\n", "TWO\n", "three\n", ""}), Texts(0));
    // The next comparison finds the files equal: row 1 matches now.
    EXPECT_EQ(0, modes->m_pTextWrapper->GetDiff(0, 2, 0));
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(before, Texts(0));
}

TEST_F(InPlaceEditTest, EditsOfEachPaneAndOfAMatchingLine)
{
    Show("one\ntwo\nthree\n", "one\nTWO\nthree\n");
    // The right pane takes its own edit.
    ASSERT_TRUE(EditRow(2, 1, "two"));
    EXPECT_EQ(Table({"one\n", "two\n", "three\n", ""}), Texts(1));
    // A line that matches its partner is edited too.
    ASSERT_TRUE(EditRow(1, 0, "ONE"));
    EXPECT_EQ(Table({"ONE\n", "two\n", "three\n", ""}), Texts(0));
}

TEST_F(InPlaceEditTest, AnEmptiedLineIsWrittenAndEscapeWritesNothing)
{
    Show("one\ntwo\nthree\n", "one\nTWO\nthree\n");
    ASSERT_TRUE(EditRow(1, 1, ""));
    EXPECT_EQ(Table({"one\n", "\n", "three\n", ""}), Texts(0));

    CInPlaceEdit* editor = PaneView(1).OpenEditor(2);
    ASSERT_NE(nullptr, editor);
    editor->SetWindowText("changed");
    EXPECT_FALSE(RunCommand([&] {
        wxKeyEvent escape(wxEVT_KEY_DOWN);
        escape.m_keyCode = WXK_ESCAPE;
        editor->GetEventHandler()->ProcessEvent(escape);
    }));
    EXPECT_TRUE(editor->IsClosed());
    EXPECT_EQ("three\n", Texts(0)[2]);
    // Unchanged text closes without writing.
    editor = PaneView(1).OpenEditor(2);
    ASSERT_NE(nullptr, editor);
    EXPECT_FALSE(RunCommand([&] { editor->Commit(); }));
}

TEST_F(InPlaceEditTest, TextPastedFromTheMenuIsWritten)
{
    Show("one\ntwo\n", "one\nTWO\n");
    CInPlaceEdit* editor = PaneView(1).OpenEditor(1);
    ASSERT_NE(nullptr, editor);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("pasted"));
    wxTheClipboard->Close();
    editor->SetSel(0, -1);
    editor->Paste(); // what the menu's Paste does to the editor
    ASSERT_TRUE(RunCommand([&] { editor->Commit(); }));
    EXPECT_EQ("pasted\n", Texts(0)[1]);
}

} // namespace

namespace {

TEST_F(TextPanesTest, InRelationalModeTheLinkPaneJoinsEachBlockOfBothPanes)
{
    Show("a\nb\nc\nd\ne\n", "a\nX\nY\nZ\nd\ne\n");
    auto* link = new CRelPane(frame, *group, 1);
    const wxSize size(CRelPane::kWidth, 200);
    link->SetSize(wxRect(wxPoint(0, 0), size));
    auto paint = [&] {
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            link->PaintPane(dc, size);
        }
        return bitmap.ConvertToImage();
    };
    const wxColour line = Col(Colours().textRelationalLines_);
    ASSERT_NE(line, Pixel(paint(), 8, 100));
    EXPECT_EQ(0, CountColour(paint(), 0, size.x, 0, size.y, line)) << "only in relational mode";

    host->rowHost.relationLines = true;
    host->session.relationLines = true;
    ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    // Rows 2-3 on the left, 2-4 on the right; the pane is 16 wide, brackets 3 deep.
    const int h = PaneView(1).RowHeight();
    const wxImage image = paint();
    EXPECT_EQ(line, Pixel(image, 0, h));          // the left bracket's top
    EXPECT_EQ(line, Pixel(image, 3, 2 * h));      // its upright
    EXPECT_EQ(line, Pixel(image, 0, 3 * h - 1));  // its foot
    EXPECT_EQ(line, Pixel(image, 15, h));         // the right bracket's top
    EXPECT_EQ(line, Pixel(image, 12, 3 * h));     // its upright
    EXPECT_EQ(line, Pixel(image, 15, 4 * h - 1)); // its foot
    EXPECT_EQ(0, CountColour(image, 0, size.x, 0, h, line)) << "nothing beside row 1";
    EXPECT_EQ(0, CountColour(image, 0, size.x, 4 * h, size.y - 4 * h, line));
    // The joining line runs between the brackets' middles.
    EXPECT_GT(CountColour(image, 5, 11, h, 3 * h, line), 0);

    // A pane scrolled by a row moves its side of the link with it.
    PaneView(2).ScrollToRow(1);
    EXPECT_EQ(line, Pixel(paint(), 15, 0));
    EXPECT_EQ(line, Pixel(paint(), 15, 3 * h - 1));
}

TEST_F(TextPanesTest, TheLinkPaneMarksTheActivePairAndAClickActivatesItsOuterPane)
{
    Show("a\nx\nc\n", "a\nb\nc\n", "a\nb\nz\n");
    auto* link12 = new CRelPane(frame, *group, 1);
    auto* link23 = new CRelPane(frame, *group, 2);
    link12->SetSize(CRelPane::kWidth, 100);
    link23->SetSize(CRelPane::kWidth, 100);
    link12->SetSwitchOn(true);
    auto paint = [](CRelPane& pane) {
        const wxSize size(CRelPane::kWidth, 100);
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            pane.PaintPane(dc, size);
        }
        return bitmap.ConvertToImage();
    };
    const wxColour marker = Col(Colours().text3WaySplitter_);
    EXPECT_EQ(marker, Pixel(paint(*link12), CRelPane::kWidth / 2, 50));
    EXPECT_NE(marker, Pixel(paint(*link23), CRelPane::kWidth / 2, 50));
    EXPECT_NE(marker, Pixel(paint(*link12), 0, 50)); // inset by 2 pixels in 3-way

    Click(*link23, 5, 5);
    EXPECT_EQ(3, modes->m_nActivePane);
    EXPECT_EQ(2, modes->m_nActivePair);
    Click(*link12, 5, 5);
    EXPECT_EQ(1, modes->m_nActivePane);
    EXPECT_EQ(1, modes->m_nActivePair);
}

} // namespace

namespace {

TEST_F(TextPanesTest, TheHighlighterSaysWhetherItDrewAnything)
{
    Show("abc\n", "abd\n");
    wxBitmap bitmap(200, 20);
    wxMemoryDC dc(bitmap);
    dc.SetFont(PaneView(1).GetFont());
    CZDUniDraw painter(Colours(), nullptr);
    textview::RowContent row;
    row.line = textview::LayOutLine(L"abc", 4);
    row.highlighted = true;
    wxPoint at(0, 0);
    // Scrolled past the line's end: no run, nothing drawn.
    EXPECT_FALSE(painter.CharHighlighting(dc, at, row, *wxWHITE));
    row.runs = textview::LineRuns(row.line, {{2, 3}}, 0, -1);
    EXPECT_TRUE(painter.CharHighlighting(dc, at, row, *wxWHITE));
    EXPECT_GT(at.x, 0);
}

} // namespace
