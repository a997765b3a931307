// The preferences pages as they are laid out on the real main window: each control in
// the group box its page gives it, the controls a page puts on one line side by side,
// and on every page and tab at the size the dialog opens with, nothing cut or covered.
#include "MainFrameFixture.h"

#include "preferences/Configuration.h"
#include "preferences/model/PreferenceRows.h"

#include <wx/bookctrl.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>

namespace {

class PreferencesLayout : public MainFrame
{
protected:
    Configuration& Open()
    {
        Command(5022);
        for (wxWindow* child : frame->GetChildren())
            if (auto* dialog = dynamic_cast<Configuration*>(child))
                m_dialog = dialog;
        EXPECT_NE(m_dialog, nullptr);
        Settle();
        return *m_dialog;
    }
    // The toolkit places a page's controls on its own clock, after the page is shown.
    void Settle()
    {
        for (int pass = 0; pass < 10; ++pass) {
            wxYield();
            wxTheApp->ProcessIdle();
            wxMilliSleep(10);
        }
    }
    wxWindow& Window(int id)
    {
        wxWindow* window = m_dialog->FindWindow(id);
        EXPECT_NE(window, nullptr) << id;
        return *window;
    }
    // Shows the page and the tabs holding a window, as clicks in the tree would.
    void ShowPageOf(wxWindow& window)
    {
        bool changed = false;
        for (wxWindow* w = &window; w && w != m_dialog; w = w->GetParent())
            if (auto* book = dynamic_cast<wxBookCtrlBase*>(w->GetParent());
                book && book->GetCurrentPage() != w) {
                book->ChangeSelection(size_t(book->FindPage(w)));
                changed = true;
            }
        if (changed)
            Settle();
    }
    wxRect ScreenRect(int id)
    {
        wxWindow& window = Window(id);
        ShowPageOf(window);
        return window.GetScreenRect();
    }
    // Every page and tab with no tabs of its own, each shown in turn.
    void EachPage(wxBookCtrlBase& book, const std::function<void(wxWindow&)>& visit)
    {
        for (size_t i = 0; i < book.GetPageCount(); ++i) {
            book.ChangeSelection(i);
            Settle();
            wxWindow& page = *book.GetPage(i);
            wxBookCtrlBase* inner = nullptr;
            for (wxWindow* child : page.GetChildren())
                if (!inner)
                    inner = dynamic_cast<wxBookCtrlBase*>(child);
            if (inner)
                EachPage(*inner, visit);
            else
                visit(page);
        }
    }

    Configuration* m_dialog = nullptr;
};

// The group box each control sits in; every other control of the table sits in none.
const std::map<int, const char*> kGroups = {
    {11019, "Compare method"},
    {11020, "Compare method"},
    {11021, "Compare method"},
    {11022, "Compare method"},
    {11167, "Compare options"},
    {11168, "Compare options"},
    {11169, "Compare options"},
    {11170, "Compare options"},
    {11171, "Compare options"},
    {11173, "Folder Sync"},
    {11032, "Folder Sync"},
    {11030, "Folder Sync"},
    {11031, "Folder Sync"},
    {11044, "Ignore lines which:"},
    {11045, "Ignore lines which:"},
    {11046, "Ignore lines which:"},
    {11047, "Ignore a defined number of lines:"},
    {11048, "Ignore a defined number of lines:"},
    {10009, "Ignore lines between:"},
    {10010, "Ignore lines between:"},
    {11115, "Alignment"},
    {11116, "Alignment"},
    {11117, "Alignment"},
    {11176, "Backup settings:"},
    {11130, "Backup settings:"},
    {10006, "Backup settings:"},
    {10007, "Backup settings:"},
};

wxString GroupOf(wxWindow& window)
{
    for (wxWindow* w = window.GetParent(); w && !w->IsTopLevel(); w = w->GetParent())
        if (auto* box = dynamic_cast<wxStaticBox*>(w))
            return box->GetLabel();
    return {};
}

// Where a window is drawn on the screen. The toolkit gives a group box's place below its
// label, where its contents start.
wxRect Drawn(wxWindow& window)
{
    if (!dynamic_cast<wxStaticBox*>(&window) || !window.GetParent())
        return window.GetScreenRect();
    return wxRect(window.GetParent()->ClientToScreen(window.GetPosition()), window.GetSize());
}

bool SameRow(const wxRect& a, const wxRect& b)
{
    return a.GetTop() <= b.GetBottom() && b.GetTop() <= a.GetBottom();
}

} // namespace

TEST_F(PreferencesLayout, EveryControlSitsInTheGroupBoxOfItsPage)
{
    Open();
    std::vector<int> ids = {10007};
    for (const PreferenceRow& row : PreferenceRows()) {
        const int items =
            row.kind == PreferenceKind::kRadioButtons ? int(PreferenceItems(row).size()) : 1;
        for (int i = 0; i < items; ++i)
            ids.push_back(row.id + i);
    }
    for (int id : ids) {
        const auto expected = kGroups.find(id);
        EXPECT_EQ(GroupOf(Window(id)), expected == kGroups.end() ? "" : expected->second) << id;
    }
}

TEST_F(PreferencesLayout, ControlsOfOneLineShareARowAndTheRestFollowInOrder)
{
    Open();
    struct Line
    {
        std::vector<int> ids; // left to right
    };
    const Line lines[] = {
        {{11008, 11009}},                          // "Show tabs/spaces", then the tab stop
        {{11040, 11041}},                          // the ignore options' grid, row by row
        {{11042, 11043}},        {{11019, 11167}}, // "Compare method" beside "Compare options"
        {{11115, 11116, 11117}},                   // the alignments
        {{10006, 10007}},                          // the backup folder and its "&Browse"
        {{11118, 11119}},
    };
    for (const Line& line : lines)
        for (size_t i = 1; i < line.ids.size(); ++i) {
            SCOPED_TRACE(line.ids[i]);
            const wxRect left = ScreenRect(line.ids[i - 1]);
            const wxRect right = ScreenRect(line.ids[i]);
            EXPECT_TRUE(SameRow(left, right)) << left.y << " and " << right.y;
            EXPECT_GT(right.x, left.GetRight());
        }
    // Above and below, on a line of their own.
    const std::pair<int, int> stacked[] = {
        {11040, 11042}, {11042, 11044}, {11046, 11047}, {11048, 10009}, {11021, 11022},
        {11170, 11171}, {11022, 11173}, {11171, 11173}, {11114, 11115}, {11115, 11118},
        {11008, 11091}, {11130, 10006}, {10006, 11132}, {11129, 11176},
    };
    for (const auto& [upper, lower] : stacked) {
        SCOPED_TRACE(lower);
        EXPECT_GT(ScreenRect(lower).GetTop(), ScreenRect(upper).GetBottom());
    }
    // The two checks in the second column line up, as do the labelled fields' fields;
    // the option under a choice is set in from it.
    EXPECT_EQ(ScreenRect(11041).x, ScreenRect(11043).x);
    EXPECT_EQ(ScreenRect(10009).x, ScreenRect(10010).x);
    EXPECT_GT(ScreenRect(11022).x, ScreenRect(11021).x);
    EXPECT_GT(ScreenRect(11171).x, ScreenRect(11170).x);
}

// On every page and tab each control shows whole, inside its panel or group box, and
// covers none of its neighbours.
TEST_F(PreferencesLayout, NothingIsCutOrCoveredOnAnyPage)
{
    Configuration& dialog = Open();
    int pages = 0;
    EachPage(*dialog.Book(), [&](wxWindow& page) {
        ++pages;
        std::function<void(wxWindow&)> check = [&](wxWindow& parent) {
            std::vector<wxWindow*> shown;
            for (wxWindow* child : parent.GetChildren())
                if (child->IsShown())
                    shown.push_back(child);
            const wxRect inside = Drawn(parent);
            for (size_t i = 0; i < shown.size(); ++i) {
                wxWindow& w = *shown[i];
                SCOPED_TRACE(w.GetLabel().ToStdString() + " " + std::to_string(w.GetId()));
                const wxRect rect = Drawn(w);
                EXPECT_TRUE(inside.Contains(rect))
                    << rect.GetRight() << "," << rect.GetBottom() << " past " << inside.GetRight()
                    << "," << inside.GetBottom();
                // Lists and fields scroll what they hold; empty labels are gaps.
                const wxSize best = w.GetBestSize();
                if (!dynamic_cast<wxTextCtrl*>(&w) && !dynamic_cast<wxListCtrl*>(&w) &&
                    !(dynamic_cast<wxStaticText*>(&w) && w.GetLabel().empty())) {
                    EXPECT_GE(rect.width, best.x);
                    EXPECT_GE(rect.height, best.y);
                }
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(rect.Intersects(Drawn(*shown[j]))) << shown[j]->GetLabel();
                if (dynamic_cast<wxStaticBox*>(&w) || dynamic_cast<wxPanel*>(&w))
                    check(w);
            }
        };
        SCOPED_TRACE(page.GetId());
        check(page);
    });
    EXPECT_EQ(pages, 18);
}
