// The notebook as a person uses it: pages added, selected, moved and removed; tab
// clicks reaching the parent; a vetoed close keeping its page.
#include "GuiEvents.h"

#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiNotebookEvents.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs a real notebook in a shown frame and checks pages, tab strips and the events its owner
// receives. NotebookFrame binds one recording handler on the frame for the notebook events of
// interest, adds three pages, waits until the tabs have been painted and then empties the record.
// Tests act on the strip with synthetic mouse or close events, or with the real pointer for
// dragging, and read the outcome from the notebook and the recorded entries. Tab positions exist
// only after painting, so tests that click on tabs rely on that wait.
struct Seen
{
    wxEventType type;
    int selection;
    int id;
};

struct NotebookFrame
{
    explicit NotebookFrame(int id = wxID_ANY, long style = wxAUI_NB_DEFAULT_STYLE)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "notebook", wxPoint(0, 0), wxSize(600, 400));
        book = new zdAuiNotebook(frame, id, wxDefaultPosition, wxDefaultSize, style);
        // The handler sits on the frame, the notebook's parent, so an entry in seen also proves
        // that the event travelled up from the notebook.
        for (wxEventType type : {wxEVT_AUINOTEBOOK_PAGE_CLOSE, wxEVT_AUINOTEBOOK_PAGE_CLOSED,
                                 wxEVT_AUINOTEBOOK_TAB_MIDDLE_DOWN, wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP,
                                 wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN, wxEVT_AUINOTEBOOK_TAB_RIGHT_UP,
                                 wxEVT_AUINOTEBOOK_BG_DCLICK, zdEVT_AUINOTEBOOK_TAB_DCLICK,
                                 wxEVT_AUINOTEBOOK_PAGE_CHANGED})
            frame->Bind(
                wxEventTypeTag<wxAuiNotebookEvent>(type), [this](wxAuiNotebookEvent& event) {
                    // Recorded before the veto, so a refused close still appears as a page-close
                    // event.
                    seen.push_back({event.GetEventType(), event.GetSelection(), event.GetId()});
                    if (event.GetEventType() == wxEVT_AUINOTEBOOK_PAGE_CLOSE && vetoClose)
                        event.Veto();
                    // Skipping marks the event as not taken, so the notebook goes on with its own
                    // action, such as closing on a middle click.
                    event.Skip();
                });
        for (const char* title : {"one", "two", "three"})
            book->AddPage(new wxPanel(book), title);
        frame->Show();
        WaitForTabs();
        // Adding pages sends events of its own, such as page changes; dropping them lets a test
        // count from zero.
        seen.clear();
    }

    // The last tab is placed after the others, so its rectangle being filled means all are. The
    // strip needs at least one page, as the index is the count less one. After three seconds the
    // wait gives up without failing, and a test may then meet empty rectangles.
    void WaitForTabs()
    {
        wxAuiTabCtrl* strip = Strip();
        PaintUntil(strip,
                   [strip] { return !strip->GetPage(strip->GetPageCount() - 1).rect.IsEmpty(); });
    }

    ~NotebookFrame()
    {
        frame->Destroy();
        FlushEvents();
    }

    // Picks the strips from the notebook's direct children; after a split there is more than one.
    std::vector<wxAuiTabCtrl*> Strips() const
    {
        std::vector<wxAuiTabCtrl*> strips;
        for (wxWindow* child : book->GetChildren())
            if (auto* strip = dynamic_cast<wxAuiTabCtrl*>(child))
                strips.push_back(strip);
        return strips;
    }
    // Throws if there is no strip at all, instead of handing on a bad pointer.
    wxAuiTabCtrl* Strip() const { return Strips().at(0); }

    wxPoint TabCentre(size_t position) const { return Centre(Strip()->GetPage(position).rect); }

    void Mouse(wxEventType type, wxPoint at)
    {
        wxMouseEvent event(type);
        event.m_x = at.x;
        event.m_y = at.y;
        // Motion counts as a drag with the left button held; middle and right clicks leave the
        // flag unset.
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
        event.SetEventObject(Strip());
        event.SetId(Strip()->GetId());
        Strip()->GetEventHandler()->ProcessEvent(event);
    }

    void CloseButton(int position) { PressCloseButton(Strip(), position); }

    std::vector<Seen> Of(wxEventType type) const
    {
        std::vector<Seen> of;
        for (const Seen& s : seen)
            if (s.type == type)
                of.push_back(s);
        return of;
    }

    wxFrame* frame = nullptr;
    zdAuiNotebook* book = nullptr;
    std::vector<Seen> seen;
    bool vetoClose = false;
};

TEST(Notebook, PagesAreAddedSelectedMovedAndRemoved)
{
    NotebookFrame f;
    ASSERT_EQ(3u, f.book->GetPageCount());
    EXPECT_EQ(0, f.book->GetSelection());
    f.book->SetSelection(2);
    EXPECT_EQ(2, f.book->GetSelection());
    // The record was emptied after set-up, so the first page change in it comes from the selection
    // above.
    EXPECT_EQ(2, f.Of(wxEVT_AUINOTEBOOK_PAGE_CHANGED).at(0).selection);

    wxWindow* three = f.book->GetPage(2);
    wxAuiTabCtrl* strip = f.Strip();
    // The move is made in the strip. The caption is then looked up through the page's window and
    // not a fixed position, so the check holds whatever order the notebook keeps.
    ASSERT_TRUE(strip->MovePage(three, 0));
    strip->Refresh();
    EXPECT_EQ(three, strip->GetWindowFromIdx(0));
    EXPECT_EQ("three", f.book->GetPageText(f.book->GetPageIndex(three)));

    wxWindow* one = f.book->GetPage(0);
    ASSERT_TRUE(f.book->RemovePage(0));
    EXPECT_EQ(2u, f.book->GetPageCount());
    EXPECT_EQ(wxNOT_FOUND, f.book->GetPageIndex(one));
    // RemovePage only detaches the page, which leaves the window to the caller. DeletePage below
    // destroys it as well.
    one->Destroy();
    ASSERT_TRUE(f.book->DeletePage(0));
    EXPECT_EQ(1u, f.book->GetPageCount());
}

TEST(Notebook, TabStripsTakeIdsFrom5380AndTheNotebookNone)
{
    for (const int asked : {int(wxID_ANY), 5380, 5400, 5880, 7000}) {
        NotebookFrame f(asked, wxAUI_NB_DEFAULT_STYLE);
        // Even when asked for an id that belongs to tab strips, such as 5380, the notebook has to
        // end up with another one. Otherwise its events could be mistaken for a strip's.
        EXPECT_FALSE(zdAui::IsTabControlId(f.book->GetId())) << asked;
        // An id outside the strips' range is kept as asked.
        if (asked == 7000) {
            EXPECT_EQ(7000, f.book->GetId());
        }
        EXPECT_EQ(5380, f.Strip()->GetId());
        // Splitting makes a second strip with the next id.
        f.book->Split(1, wxRIGHT);
        FlushEvents();
        std::vector<int> ids;
        for (wxAuiTabCtrl* strip : f.Strips())
            ids.push_back(strip->GetId());
        // Counted first, since the loop below would pass on an empty list.
        EXPECT_EQ(2u, ids.size()) << asked;
        for (int id : ids)
            EXPECT_TRUE(zdAui::IsTabControlId(id)) << id;
    }
}

TEST(Notebook, ClosingATabCanBeVetoed)
{
    NotebookFrame f(7000);
    f.vetoClose = true;
    f.CloseButton(1);
    EXPECT_EQ(3u, f.book->GetPageCount());
    ASSERT_EQ(1u, f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSE).size());
    EXPECT_EQ(1, f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSE)[0].selection);
    // The close button's event carried the strip's id; what the parent sees has the notebook's.
    EXPECT_EQ(7000, f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSE)[0].id);
    EXPECT_TRUE(f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSED).empty());

    f.vetoClose = false;
    // Kept for its address only: closing the tab destroys the page, so the pointer must not be
    // followed afterwards.
    wxWindow* two = f.book->GetPage(1);
    f.CloseButton(1);
    EXPECT_EQ(2u, f.book->GetPageCount());
    EXPECT_EQ(wxNOT_FOUND, f.book->GetPageIndex(two));
    ASSERT_EQ(1u, f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSED).size());
    // The closed event names the position the page had, although another page has that position by
    // now.
    EXPECT_EQ(1, f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSED)[0].selection);
}

TEST(Notebook, ClicksOnTabsReachTheParent)
{
    // With the middle-click style left on, the middle release would close the second tab and the
    // later cases would click on a changed strip.
    NotebookFrame f(7000, wxAUI_NB_DEFAULT_STYLE & ~wxAUI_NB_MIDDLE_CLICK_CLOSE);
    const wxPoint second = f.TabCentre(1);
    // Zero would mean the tabs were not painted in time and the clicks would miss.
    ASSERT_GT(second.x, 0);
    const struct
    {
        wxEventType mouse;
        wxEventType expected;
        int selection;
    } cases[] = {
        {wxEVT_MIDDLE_DOWN, wxEVT_AUINOTEBOOK_TAB_MIDDLE_DOWN, 1},
        {wxEVT_MIDDLE_UP, wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, 1},
        {wxEVT_RIGHT_DOWN, wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN, 1},
        {wxEVT_RIGHT_UP, wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, 1},
        {wxEVT_LEFT_DCLICK, zdEVT_AUINOTEBOOK_TAB_DCLICK, 1},
    };
    for (const auto& c : cases) {
        f.seen.clear();
        f.Mouse(c.mouse, second);
        const std::vector<Seen> got = f.Of(c.expected);
        // Exactly one event for each click; a repeated one would run the owner's action twice.
        ASSERT_EQ(1u, got.size()) << c.expected;
        EXPECT_EQ(c.selection, got[0].selection) << c.expected;
        EXPECT_EQ(7000, got[0].id) << c.expected;
    }
    // A double click on the strip's empty part is the background's.
    f.seen.clear();
    // Sixty pixels in from the right edge lies beyond the three short tabs in a frame 600 pixels
    // wide.
    const wxRect strip = f.Strip()->GetClientRect();
    f.Mouse(wxEVT_LEFT_DCLICK, wxPoint(strip.GetRight() - 60, strip.height / 2));
    EXPECT_EQ(1u, f.Of(wxEVT_AUINOTEBOOK_BG_DCLICK).size());
    EXPECT_TRUE(f.Of(zdEVT_AUINOTEBOOK_TAB_DCLICK).empty());
    EXPECT_EQ(3u, f.book->GetPageCount());
}

TEST(Notebook, AMiddleClickClosesTheTabUnlessTheOwnerTakesIt)
{
    NotebookFrame f(7000);
    f.Mouse(wxEVT_MIDDLE_UP, f.TabCentre(2));
    EXPECT_EQ(2u, f.book->GetPageCount());
    EXPECT_EQ(1u, f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSED).size());

    f.seen.clear();
    // Handlers bound later run first. This one does not skip, so the event counts as taken: the
    // notebook must not close the tab, and the recorder is not reached. The check below therefore
    // looks for the absence of a page-close event.
    f.frame->Bind(wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, [](wxAuiNotebookEvent&) {});
    f.Mouse(wxEVT_MIDDLE_UP, f.TabCentre(1));
    EXPECT_EQ(2u, f.book->GetPageCount());
    EXPECT_TRUE(f.Of(wxEVT_AUINOTEBOOK_PAGE_CLOSE).empty());
}

} // namespace

namespace {

TEST(Notebook, WithoutTopOrBottomThereIsNoTabStripAndPagesFillIt)
{
    // The style names neither top nor bottom, which is what turns the strip off.
    NotebookFrame f(wxID_ANY, wxAUI_NB_RIGHT | wxAUI_NB_TAB_MOVE);
    // Forces a layout, so that the sizes below do not depend on when the frame was last sized.
    f.frame->SendSizeEvent();
    FlushEvents();
    EXPECT_FALSE(f.book->HasTabStrip());
    // The strip control still exists, as Strip would throw otherwise, but it has no height.
    EXPECT_EQ(0, f.Strip()->GetSize().y);
    const wxSize client = f.book->GetClientSize();
    ASSERT_GT(client.y, 100);
    // Only the tab frame's one-pixel border is left round the page.
    wxWindow* page = f.book->GetPage(f.book->GetSelection());
    // One pixel above and one below: in a client area 350 high the page gets at least 348.
    EXPECT_GE(page->GetSize().y, client.y - 2);
    f.book->SetSelection(2);
    EXPECT_EQ(2, f.book->GetSelection());
    // Checked again for a page that was hidden until now and gets its size on being selected.
    EXPECT_GE(f.book->GetPage(2)->GetSize().y, client.y - 2);
}

TEST(Notebook, TopOrBottomKeepsTheStrip)
{
    for (const long side : {long(wxAUI_NB_TOP), long(wxAUI_NB_BOTTOM)}) {
        NotebookFrame f(wxID_ANY, side | wxAUI_NB_TAB_MOVE);
        EXPECT_TRUE(f.book->HasTabStrip());
        // A loose lower bound, as the real height depends on the font.
        EXPECT_GT(f.Strip()->GetSize().y, 10) << side;
    }
}

} // namespace

namespace {

TEST(Notebook, TheDefaultTabArtSizesTabsByCaptionAndCloseButton)
{
    NotebookFrame f;
    // The art provider is used directly, apart from the notebook. Its sizes are compared with each
    // other and not with fixed numbers, so the test holds for any font.
    wxAuiGenericTabArt art;
    wxClientDC dc(f.Strip());
    int extent = 0;
    const wxSize shortTab = art.GetTabSize(dc, f.Strip(), "ab", wxBitmapBundle(), false,
                                           wxAUI_BUTTON_STATE_HIDDEN, &extent);
    const wxSize longTab = art.GetTabSize(dc, f.Strip(), "a much longer caption", wxBitmapBundle(),
                                          false, wxAUI_BUTTON_STATE_HIDDEN, &extent);
    const wxSize withClose = art.GetTabSize(dc, f.Strip(), "ab", wxBitmapBundle(), false,
                                            wxAUI_BUTTON_STATE_NORMAL, &extent);
    EXPECT_GT(longTab.x, shortTab.x);
    // Same caption, so the extra width can only come from the close button, which takes no room
    // while hidden.
    EXPECT_GT(withClose.x, shortTab.x);
    // The height must not depend on the caption, or tabs in one strip would be uneven.
    EXPECT_EQ(shortTab.y, longTab.y);
}

TEST(Notebook, TabsAreHitWhereTheyAreDrawn)
{
    NotebookFrame f;
    for (size_t i = 0; i < 3; ++i) {
        wxWindow* hit = nullptr;
        const wxPoint centre = f.TabCentre(i);
        // Asks at the middle of each painted rectangle, so drawing and hit testing have to agree
        // on the places.
        ASSERT_TRUE(f.Strip()->TabHitTest(centre.x, centre.y, &hit)) << i;
        EXPECT_EQ(f.book->GetPage(i), hit);
    }
    wxWindow* hit = nullptr;
    const wxRect strip = f.Strip()->GetClientRect();
    EXPECT_FALSE(f.Strip()->TabHitTest(strip.GetRight() - 60, strip.height / 2, &hit));
}

TEST(Notebook, DraggingATabMovesIt)
{
    NotebookFrame f;
    wxWindow* first = f.book->GetPage(0);
    // The notebook follows the real pointer while a tab is dragged.
    const wxPoint from = f.Strip()->ClientToScreen(f.TabCentre(0));
    const wxPoint to = f.Strip()->ClientToScreen(f.TabCentre(2));
    wxUIActionSimulator pointer;
    pointer.MouseMove(from);
    FlushEvents();
    pointer.MouseDown();
    FlushEvents();
    for (int step = 1; step <= 10; ++step) {
        // Multiplying before dividing keeps the integer steps even and makes step 10 land exactly
        // on the target: a distance of 205 gives 2050 / 10 = 205. The flush after each step lets
        // the notebook see a series of moves and not one jump.
        pointer.MouseMove(from + (to - from) * step / 10);
        FlushEvents();
    }
    pointer.MouseUp();
    FlushEvents();
    EXPECT_NE(first, f.Strip()->GetWindowFromIdx(0));
    // Dropped on the third tab, the first page ends at index 2.
    EXPECT_EQ(first, f.Strip()->GetWindowFromIdx(2));
    EXPECT_FALSE(f.Strip()->HasCapture());
}

} // namespace
