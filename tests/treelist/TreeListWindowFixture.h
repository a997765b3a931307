// A real tree-list control in a frame on the (virtual) display, themed "Midnight",
// with four 120-pixel columns: rows filled from an outline, mouse and key events
// given to the rows window as the toolkit would, the control's tree and list events
// recorded, and the rows window's and the header's own paint drawn into bitmaps.
#pragma once

#include "treelist/orvTreeListCtrl.h"
#include "treelist/orvTreeListHeaderWindow.h"
#include "treelist/orvTreeListMainWindow.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "OutlineRows.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Makes GoogleTest print a colour as #RRGGBB. It stands in the global namespace, where
// argument-dependent lookup for wxColour finds it.
inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}

// The control with its two windows and saved positions in reach.
class TestTreeList : public orvTreeListCtrl
{
public:
    using orvTreeListCtrl::orvTreeListCtrl;
    orvTreeListMainWindow& RowsWindow() const { return *m_mainWin; }
    orvTreeListHeaderWindow& Header() const { return *m_headerWin; }
    // The position the control remembers, which can differ from where the rows window stands: a
    // horizontal position of -5 is remembered as -5 while the window stays at 0.
    int SavedV() const { return m_savedVScrollPos; }
    int SavedH() const { return m_savedHScrollPos; }
    wxSize BestSize() const { return DoGetBestSize(); }
};

// What the rows or the header painted.
struct Painted
{
    wxImage image;
    // Does no bounds check, so x and y must lie inside the image. Count clips its rectangle
    // itself.
    wxColour At(int x, int y) const
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Pixels of exactly colour in [x0, x1) x [y0, y1).
    int Count(int x0, int y0, int x1, int y1, const wxColour& colour) const
    {
        int count = 0;
        // Clips the rectangle to the image, so a caller may pass bounds that reach past its edges;
        // an empty or reversed range counts 0.
        for (int y = std::max(0, y0); y < y1 && y < image.GetHeight(); ++y)
            for (int x = std::max(0, x0); x < x1 && x < image.GetWidth(); ++x)
                count += At(x, y) == colour;
        return count;
    }
};

// Compares each channel by itself, limit included: with the default, 100 matches 112 but not 113,
// and one channel out of range is enough to fail.
inline bool Near(const wxColour& a, const wxColour& b, int tolerance = 12)
{
    return std::abs(a.Red() - b.Red()) <= tolerance &&
           std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

class TreeListWindowFixture : public ::testing::Test
{
protected:
    // The theme library is shared by all tests of a suite and has to be initialised before the
    // first Make applies themes. A test that switches the theme changes it for the whole suite
    // until TearDown puts Midnight back.
    static void SetUpTestSuite()
    {
        orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_COMPARE);
        orvThemes::ThemeLibrary::Get().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    }
    static void TearDownTestSuite() { orvThemes::ThemeLibrary::Done(); }

    void SetUp() override { Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT); }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        // Destroying a top-level wxWidgets window is put off until idle time, so the idle passes
        // here let the frame go before the next test makes its own.
        Settle();
        orvThemes::ThemeLibrary::Get().SetCurrent(orvThemes::ThemeLibrary::MIDNIGHT);
    }

    // A fresh control of the style in a fresh frame, themed as a folder view.
    void Make(long style, int width = 600, int height = 400)
    {
        // SetUp has already made a control, so a test that wants another style or size calls Make
        // again and the earlier frame goes, taking its tree with it. Pointers or item ids kept
        // from before are then invalid.
        if (frame)
            frame->Destroy();
        frame = new wxFrame(nullptr, wxID_ANY, "tree list", wxPoint(0, 0), wxSize(width, height));
        tree = new TestTreeList(4, frame, wxID_ANY, wxPoint(0, 0), frame->GetClientSize(), style);
        for (int i = 0; i < 4; ++i)
            tree->AddColumn(wxString::Format("Column %d", i), 120);
        // Binds once for each new control. A second call on the same control would record each
        // skipped event twice.
        Record();
        frame->Show();
        orvThemes::ThemableControl::ApplyThemes();
        // The ids belong to the control just replaced. The recorded events are not cleared here
        // but in Fill.
        rows.clear();
        Settle();
    }

    // Lets the display and the idle pass catch up.
    static void Settle()
    {
        // Handling an event or an idle pass can queue more work, hence several rounds. The pauses
        // add up to at least 30 ms for the display server to answer.
        for (int i = 0; i < 6; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
            wxYield();
            wxMilliSleep(5);
        }
    }

    // Rows from an outline under a new root, every branch expanded.
    void Fill(const std::string& outline, bool expand = true)
    {
        // Rows are found again by name, so names within an outline must differ: a repeated name
        // would take over the entry of the earlier row. A parent has to be listed before its
        // children, as its id is looked up when they are appended.
        rows["root"] = tree->AddRoot("root");
        ForEachOutlineRow(outline, [&](const std::string& parent, const std::string& name) {
            rows[name] = tree->AppendItem(rows[parent], wxString::FromUTF8(name), -1);
        });
        if (expand)
            for (auto& [name, id] : rows)
                if (tree->HasChildren(id))
                    tree->Expand(id);
        // Drops the events of the expansions above, so a test starts with only what its own
        // actions cause.
        events.clear();
        Settle();
    }
    // An unknown name gives an id that is not IsOk, and leaves an entry for it in the map.
    wxTreeItemId Row(const std::string& name) { return rows[name]; }
    // Gives "-" for an invalid id and "?" for an item missing from rows, such as one a test
    // appended without entering it there.
    std::string Name(const wxTreeItemId& id) const
    {
        if (!id.IsOk())
            return "-";
        for (const auto& [name, row] : rows)
            if (row == id)
                return name;
        return "?";
    }
    std::string Selected() const
    {
        wxArrayTreeItemIds ids;
        tree->GetSelections(ids);
        std::string names;
        for (const wxTreeItemId id : ids)
            names += (names.empty() ? "" : " ") + Name(id);
        return names;
    }

    orvTreeListMainWindow& RowsWindow() const { return tree->RowsWindow(); }
    int LineHeight() const { return tree->ZDx_GetTreeLineHeight(); }
    // The middle of a row's band in the rows window.
    wxPoint RowPoint(const std::string& name, int x)
    {
        wxRect rect;
        tree->GetBoundingRect(Row(name), rect);
        return wxPoint(x, rect.y + rect.height / 2);
    }

    // --- what the control reports ---
    struct Event
    {
        // A copy of what a test may ask about, since the wxWidgets event is gone once its handlers
        // return. The integer is the event's int for tree events and the column for list events.
        wxEventType type;
        std::string item;
        int integer;
        wxPoint point;
        bool cancelled;
        wxString label;
    };
    void Record()
    {
        for (const wxEventTypeTag<wxTreeEvent>& type :
             {wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED, wxEVT_TREE_ITEM_EXPANDING,
              wxEVT_TREE_ITEM_EXPANDED, wxEVT_TREE_ITEM_COLLAPSING, wxEVT_TREE_ITEM_COLLAPSED,
              wxEVT_TREE_ITEM_ACTIVATED, wxEVT_TREE_ITEM_RIGHT_CLICK, wxEVT_TREE_ITEM_MENU,
              wxEVT_TREE_BEGIN_DRAG, wxEVT_TREE_END_DRAG, wxEVT_TREE_BEGIN_LABEL_EDIT,
              wxEVT_TREE_END_LABEL_EDIT})
            tree->Bind(type, [this](wxTreeEvent& e) {
                // Recorded before treeHandler runs, so the entry shows what the control sent and
                // not what the handler changes or vetoes.
                events.push_back({e.GetEventType(), Name(e.GetItem()), e.GetInt(), e.GetPoint(),
                                  e.IsEditCancelled(), e.GetLabel()});
                // A set handler decides alone whether to veto or skip; without one the event is
                // skipped, so processing goes on.
                if (treeHandler)
                    treeHandler(e);
                else
                    e.Skip();
            });
        for (const wxEventTypeTag<wxListEvent>& type :
             {wxEVT_LIST_COL_CLICK, wxEVT_LIST_COL_RIGHT_CLICK, wxEVT_LIST_COL_BEGIN_DRAG,
              wxEVT_LIST_COL_DRAGGING, wxEVT_LIST_COL_END_DRAG})
            tree->Bind(type, [this](wxListEvent& e) {
                // Column events carry no item, hence the empty name. They are not skipped, so
                // processing ends here.
                events.push_back({e.GetEventType(), "", e.GetColumn(), e.GetPoint(), false, ""});
            });
    }
    std::vector<wxEventType> Types() const
    {
        std::vector<wxEventType> types;
        for (const Event& e : events)
            types.push_back(e.type);
        return types;
    }
    // Returns copies, which stay valid when a test clears events.
    std::vector<Event> Of(wxEventType type) const
    {
        std::vector<Event> found;
        for (const Event& e : events)
            if (e.type == type)
                found.push_back(e);
        return found;
    }

    // --- input as the toolkit gives it to the rows window ---
    void Mouse(wxEventType type, const wxPoint& at, bool shift = false, bool control = false,
               wxWindow* window = nullptr)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetShiftDown(shift);
        event.SetControlDown(control);
        // A motion event counts as a drag only with the button down, and its type does not tell,
        // so a test sets leftHeld for the moves between press and release.
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK || leftHeld;
        event.m_rightDown = type == wxEVT_RIGHT_DOWN;
        wxWindow& target = window ? *window : static_cast<wxWindow&>(RowsWindow());
        event.SetEventObject(&target);
        // Handled at once and not queued, so the effects are there when the call returns, except
        // work the control leaves to idle time, which needs Settle.
        target.GetEventHandler()->ProcessEvent(event);
    }
    // A press and a release at one point.
    void Click(const wxPoint& at, bool shift = false, bool control = false)
    {
        Mouse(wxEVT_LEFT_DOWN, at, shift, control);
        Mouse(wxEVT_LEFT_UP, at, shift, control);
    }
    // The toolkit's double click: press, release, double click, release.
    void DoubleClick(const wxPoint& at)
    {
        Click(at);
        Mouse(wxEVT_LEFT_DCLICK, at);
        Mouse(wxEVT_LEFT_UP, at);
    }
    void Key(int code, int character = 0, bool shift = false, bool control = false)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = code;
        down.m_uniChar = character;
        down.SetShiftDown(shift);
        down.SetControlDown(control);
        down.SetEventObject(&RowsWindow());
        // As with real keys, the character event follows only if the key-down event was left
        // unhandled or skipped. It is made as a copy, so it carries the same key code, character
        // and modifiers.
        const bool handled =
            RowsWindow().GetEventHandler()->ProcessEvent(down) && !down.GetSkipped();
        if (handled)
            return;
        wxKeyEvent ch(down);
        ch.SetEventType(wxEVT_CHAR);
        RowsWindow().GetEventHandler()->ProcessEvent(ch);
    }
    // Only delivers the event; the real keyboard focus does not move.
    void Focus(bool focused)
    {
        wxFocusEvent event(focused ? wxEVT_SET_FOCUS : wxEVT_KILL_FOCUS);
        event.SetEventObject(&RowsWindow());
        RowsWindow().GetEventHandler()->ProcessEvent(event);
    }

    // --- what it paints ---
    Painted PaintRows()
    {
        const wxSize size = RowsWindow().GetClientSize();
        wxBitmap bitmap(size);
        {
            // The inner scope ends the memory DC first, because a bitmap should no longer be
            // selected into a DC when it is converted. The image has the client area's size, so a
            // y from RowPoint can be used directly in Painted::At.
            wxMemoryDC dc(bitmap);
            RowsWindow().DrawVisibleRows(dc);
        }
        return {bitmap.ConvertToImage()};
    }
    Painted PaintHeader()
    {
        const wxSize size = tree->Header().GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            tree->Header().PaintHeader(dc, size);
        }
        return {bitmap.ConvertToImage()};
    }

    // --- theme colours ---
    static const orvThemes::Theme& Current()
    {
        return *orvThemes::ThemeLibrary::Get().GetCurrent();
    }
    // Looks up the current theme at each call, so the reference describes the theme of that
    // moment; take a wxColour copy to compare across a switch.
    static const orvThemes::Compare& Colours() { return *orvThemes::GetCompare(&Current()); }
    static wxColour Col(const orvThemes::Color& colour) { return orvThemes::wxCol(colour); }
    static wxColour ColourAt(size_t index) { return Col(Colours().GetColorFromDataIndex(index)); }

    // Plain pointers, since wxWidgets windows are deleted through Destroy, and the frame destroys
    // the tree as its child.
    wxFrame* frame = nullptr;
    TestTreeList* tree = nullptr;
    std::map<std::string, wxTreeItemId> rows;
    std::vector<Event> events;
    // Answers the tree events when set (else they are skipped).
    std::function<void(wxTreeEvent&)> treeHandler;
    // Stays set until the test resets it.
    bool leftHeld = false;
};
