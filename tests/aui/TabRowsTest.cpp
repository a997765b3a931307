// Tabs on several rows: how many rows, how wide each tab, where it goes; a
// notebook that shows them so, drawn and clicked as a person sees and uses it.
#include "GuiEvents.h"

#include "ORVThemes/ThemeTestSupport.h"
#include "ORVThemes/wx/orvTabArt.h"
#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiTabRowStrip.h"
#include "aui/zdAuiTabRows.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

namespace {

using namespace zdAui;

TEST(TabRows, TheWorkedExample)
{
    const std::vector<int> advances = {100, 120, 90, 60};
    EXPECT_EQ(2, CountTabRows(advances, 308, 4));
    const std::vector<int> widths = WidenTabRows(advances, 308, 4);
    EXPECT_EQ((std::vector<int>{140, 160, 90, 60}), widths);
    const std::vector<wxRect> placed = PlaceTabRows(widths, 308, 4, 22);
    const std::vector<wxRect> expected = {
        {4, 0, 140, 22}, {144, 0, 160, 22}, {4, 22, 90, 22}, {94, 22, 60, 22}};
    EXPECT_EQ(expected, placed);
}

TEST(TabRows, TheRemainderGoesToTheFirstTabsOfARow)
{
    EXPECT_EQ((std::vector<int>{140, 160, 90}), WidenTabRows({100, 121, 90}, 308, 4));
    EXPECT_EQ((std::vector<int>{101, 101, 100, 90}), WidenTabRows({100, 100, 100, 90}, 310, 4));
}

TEST(TabRows, RowCounts)
{
    const struct
    {
        std::vector<int> advances;
        int width;
        int rows;
    } cases[] = {
        {{}, 300, 1},
        {{100, 100}, 208, 1}, // exactly full still counts as one row
        {{100, 101}, 208, 2},
        {{400}, 308, 2}, // a first tab wider than the strip leaves row one empty
        {{50, 50, 50, 50, 50}, 108, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rows, CountTabRows(c.advances, c.width, 4)) << c.width;
}

TEST(TabRows, AFirstTabWiderThanTheStripIsDrawnOnTheSecondRow)
{
    const std::vector<int> widths = WidenTabRows({400, 50}, 308, 4);
    EXPECT_EQ((std::vector<int>{400, 50}), widths);
    const std::vector<wxRect> placed = PlaceTabRows(widths, 308, 4, 20);
    EXPECT_EQ(20, placed[0].y);
    EXPECT_EQ(40, placed[1].y);
}

TEST(TabRows, AStripIsAsHighAsItsRowsTimesItsTallestTab)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(0, 0), wxSize(300, 200));
    auto* book = new zdAuiNotebook(frame);
    frame->Show();
    book->AddPage(new wxPanel(book), "first");
    FlushEvents();
    wxAuiTabCtrl* strip = FirstStrip(book);
    ASSERT_NE(nullptr, strip);
    const int one = MultiLineTabCtrlHeight(*strip);
    EXPECT_GT(one, 10);
    for (int i = 0; i < 12; ++i)
        book->AddPage(new wxPanel(book), wxString::Format("a longer caption %d", i));
    FlushEvents();
    const int many = MultiLineTabCtrlHeight(*strip);
    EXPECT_GT(many, one);
    EXPECT_EQ(0, many % one);
    frame->Destroy();
    FlushEvents();
}

} // namespace

namespace {

// A notebook whose strip shows its tabs on rows, in a frame too narrow for one row.
struct RowsFrame
{
    explicit RowsFrame(bool themedArt, int pages = 8)
    {
        scope.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        frame = new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(0, 0), wxSize(320, 240));
        book = new zdAuiNotebook(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_NB_TOP | wxAUI_NB_CLOSE_ON_ALL_TABS | zdAUI_NB_MULTILINE);
        if (themedArt)
            book->SetArtProvider(new orvThemes::orvTabArt);
        frame->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSED, [this](wxAuiNotebookEvent& event) {
            ++closed;
            event.Skip();
        });
        for (int i = 0; i < pages; ++i)
            book->AddPage(new wxPanel(book), wxString::Format("caption %d", i));
        frame->Show();
        Settle();
    }
    ~RowsFrame()
    {
        frame->Destroy();
        FlushEvents();
    }
    // Paints until the strip's height fits its rows and every tab has its place.
    void Settle()
    {
        PaintUntil(Strip(), [this] {
            wxAuiTabCtrl* strip = Strip();
            for (size_t i = 0; i < strip->GetPageCount(); ++i)
                if (strip->GetPage(i).rect.IsEmpty())
                    return false;
            return MultiLineTabCtrlHeight(*strip) == strip->GetSize().y;
        });
    }
    wxAuiTabCtrl* Strip() const { return FirstStrip(book); }
    wxRect Tab(size_t i) const { return Strip()->GetPage(i).rect; }
    int RowHeight() const { return Tab(0).height; }
    // The first page whose tab stands on row (from 0), whatever the art's own margins.
    size_t FirstOnRow(int row) const
    {
        int seen = 0;
        for (size_t i = 1; i < Strip()->GetPageCount(); ++i)
            if (Tab(i).y > Tab(i - 1).y && ++seen == row)
                return i;
        return row == 0 ? 0 : Strip()->GetPageCount();
    }

    themeTest::LibraryScope scope;
    wxFrame* frame = nullptr;
    zdAuiNotebook* book = nullptr;
    int closed = 0;
};

// Every tab is drawn, row after row down the strip, each full row reaching from one
// edge of the strip to the other; the strip is as high as its rows.
TEST(TabRows, EveryTabIsDrawnOnTheRowsAndFullRowsFillTheStrip)
{
    RowsFrame rows(true);
    wxAuiTabCtrl* strip = rows.Strip();
    const int width = strip->GetClientSize().x;
    const int height = rows.RowHeight();
    ASSERT_GT(height, 10);
    int lastRow = 0;
    std::vector<int> rowRight(10, -1);
    for (size_t i = 0; i < strip->GetPageCount(); ++i) {
        const wxRect tab = rows.Tab(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(tab.y % height, 0);
        const int row = tab.y / height;
        EXPECT_GE(row, lastRow);
        EXPECT_LE(tab.GetRight(), width - 1);
        if (row == lastRow && i > 0 && rows.Tab(i - 1).y == tab.y) {
            EXPECT_EQ(tab.x, rows.Tab(i - 1).GetRight() + 1) << "tabs of a row touch";
        }
        lastRow = row;
        rowRight[static_cast<size_t>(row)] = tab.GetRight();
    }
    ASSERT_GE(lastRow, 2);
    for (int row = 0; row < lastRow; ++row)
        EXPECT_EQ(rowRight[static_cast<size_t>(row)], width - 1) << "row " << row;
    EXPECT_EQ(strip->GetSize().y, (lastRow + 1) * height);
    // No scroll arrow takes a click.
    wxAuiTabContainerButton* button = nullptr;
    EXPECT_FALSE(strip->ButtonHitTest(width - 3, 3, &button) &&
                 (button->id == wxAUI_BUTTON_LEFT || button->id == wxAUI_BUTTON_RIGHT));
}

// A click on a tab of a lower row selects its page; its close button, hovered and
// pressed where it is drawn, closes it. Either art.
TEST(TabRows, ClicksHitTheTabsWhereTheyAreDrawn)
{
    for (const bool themed : {true, false}) {
        SCOPED_TRACE(themed ? "themed art" : "toolkit's art");
        RowsFrame rows(themed);
        const size_t lower = rows.FirstOnRow(1);
        ASSERT_LT(lower, rows.Strip()->GetPageCount());
        SendMouse(rows.Strip(), wxEVT_LEFT_DOWN, Centre(rows.Tab(lower)));
        SendMouse(rows.Strip(), wxEVT_LEFT_UP, Centre(rows.Tab(lower)));
        FlushEvents();
        EXPECT_EQ(rows.book->GetSelection(), static_cast<int>(lower));

        rows.Settle();
        const size_t count = rows.Strip()->GetPageCount();
        wxAuiTabContainerButton* close = nullptr;
        const wxRect tab = rows.Tab(lower);
        wxPoint at;
        for (at = tab.GetPosition(); at.x < tab.GetRight(); ++at.x) {
            at.y = tab.y + tab.height / 2;
            if (rows.Strip()->ButtonHitTest(at.x, at.y, &close) && close->id == wxAUI_BUTTON_CLOSE)
                break;
        }
        ASSERT_NE(close, nullptr) << "the close button is where the tab is drawn";
        at = Centre(close->rect);
        wxMouseEvent hover(wxEVT_MOTION);
        hover.m_x = at.x;
        hover.m_y = at.y;
        hover.SetEventObject(rows.Strip());
        rows.Strip()->GetEventHandler()->ProcessEvent(hover);
        SendMouse(rows.Strip(), wxEVT_LEFT_DOWN, at);
        SendMouse(rows.Strip(), wxEVT_LEFT_UP, at);
        FlushEvents();
        EXPECT_EQ(rows.closed, 1);
        EXPECT_EQ(rows.book->GetPageCount(), count - 1);
    }
}

// The strip paints the tabs of its lower rows: the active tab's face where it stands.
TEST(TabRows, TheLowerRowsArePainted)
{
    RowsFrame rows(true);
    const size_t lower = rows.FirstOnRow(2);
    ASSERT_LT(lower, rows.Strip()->GetPageCount());
    rows.book->SetSelection(lower);
    rows.Settle();
    const wxSize size = rows.Strip()->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetFont(rows.Strip()->GetFont());
        RenderTabRows(dc, *rows.Strip());
    }
    const wxImage image = bitmap.ConvertToImage();
    const auto at = [&](const wxPoint& p) {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    };
    const wxRect active = rows.Tab(lower);
    const wxRect other = rows.Tab(0);
    // The same point of the active tab and of an inactive one differ in colour, and the
    // strip's background below the last row is neither.
    const wxPoint inActive(active.x + 3, active.y + 3);
    const wxPoint inOther(other.x + 3, other.y + 3);
    EXPECT_NE(at(inActive), at(inOther));
    EXPECT_NE(at(inActive), at(wxPoint(size.x - 2, size.y - 1)));
}

} // namespace
