// What the compare window hands its text panes from the session: the tab width the
// rows are laid out with, and the difference map the session chooses.
#include "CompareWindowFixture.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "textview/CMapStrip.h"
#include "textview/CScaleDiffMap.h"
#include "textview/ZDScrollBar.h"
#include "textview/model/RowContent.h"

#include <wx/caret.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace {

wxImage PaintedPane(CListCtrlText3Ex& view)
{
    wxBitmap bitmap(view.GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        view.PaintRows(dc, view.GetClientSize());
    }
    return bitmap.ConvertToImage();
}

// The leftmost x from x0 on of a row painted in colour; -1 when none is.
int FirstXOf(const wxImage& image, int top, int height, const wxColour& colour, int x0 = 0)
{
    for (int x = x0; x < image.GetWidth(); ++x)
        for (int y = top; y < top + height && y < image.GetHeight(); ++y)
            if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour)
                return x;
    return -1;
}

// The text of the row whose line number is painted as bookmarked; empty when none is.
std::wstring BookmarkedText(zdMDIChildFrame& w, int pane)
{
    CListCtrlText3Ex& view = *w.PaneView(pane);
    const wxImage image = PaintedPane(view);
    const int h = view.RowHeight();
    for (int row = 0; row < view.GetItemCount() && (row + 1) * h <= image.GetHeight(); ++row)
        if (FirstXOf(image.GetSubImage(wxRect(0, 0, view.TextLeft(), image.GetHeight())), row * h,
                     h, wxColour(255, 0, 0)) >= 0)
            return textview::ReadFileRow(*w.TextController(), nullptr, pane, row, false,
                                         textview::RowOptions())
                .line.text;
    return std::wstring();
}

class TextViewHostingTest : public CompareWindowFixture
{
protected:
    // A 2-way window over a and b, compared, with a bookmark on row of pane, whose
    // line reads "marked".
    zdMDIChildFrame& OpenMarked(const char* a, const char* b, int pane, int row)
    {
        zdMDIChildFrame& w = Open(3, Write("a.txt", a), Write("b.txt", b));
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        ClickRow(pane, row);
        w.PaneView(pane)->OnAddBookmark();
        EXPECT_EQ(L"marked", BookmarkedText(w, pane));
        return w;
    }
};

TEST_F(TextViewHostingTest, TabsAreExpandedToTheSessionsTabStop)
{
    const std::string a = Write("a.txt", "s\n\tX\n");
    const std::string b = Write("b.txt", "s\n\tY\n");
    const wxColour differing =
        orvThemes::wxCol(orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent())
                             ->textDifferencePair_.foreground);
    for (int tabStop : {0, 8}) {
        zdMDIChildFrame& w = Open(3, a, b);
        if (tabStop > 0) {
            w.Settings().tabStop = tabStop;
            w.ApplyRowMarks();
        }
        const int expected = tabStop > 0 ? tabStop : stSessionSettings().tabStop;
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
        CListCtrlText3Ex& view = *w.PaneView(1);
        const int h = view.RowHeight();
        // Inside the row: the selected current difference is framed.
        const int x = FirstXOf(PaintedPane(view), h + 1, h - 2, differing, view.TextLeft());
        const int left = view.TextLeft() + expected * view.CharWidth();
        EXPECT_GE(x, left) << expected;
        EXPECT_LT(x, left + view.CharWidth()) << expected;
        // The sideways range covers the expanded line.
        EXPECT_GE(w.PaneScrollBar(1)->GetRange(), expected + 1) << expected;
        frame->notebook->DeletePage(0);
    }
}

// The merge button of the window, clicked.
void ClickMergeButton(zdMDIChildFrame& w)
{
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(w.FindWindow(1149));
    w.FindWindow(1149)->GetEventHandler()->ProcessEvent(click);
}

TEST_F(TextViewHostingTest, ABookmarkBelowAMergedBlockStaysOnItsText)
{
    zdMDIChildFrame& w =
        OpenMarked("head\nold\ntail\nmarked\nend\nmore\nlast\n",
                   "head\nnew1\nnew2\nnew3\ntail\nmarked\nend\nmore\nlast\n", 2, 5);
    ClickRow(1, 1);
    ClickMergeButton(w);
    ASSERT_TRUE(WaitForComparison());
    ASSERT_EQ(L"old", textview::ReadFileRow(*w.TextController(), nullptr, 2, 1, false,
                                            textview::RowOptions())
                          .line.text)
        << "merged left to right";
    EXPECT_EQ(L"marked", BookmarkedText(w, 2));
    w.TextController()->EditMergeUndoRedo();
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(L"marked", BookmarkedText(w, 2)) << "after the undo";
}

// A press and release of the left button at character col of a pane's row.
void ClickAtCharacter(CListCtrlText3Ex& view, int row, int col, bool shift)
{
    const wxPoint at(view.TextLeft() + col * view.CharWidth(), row * view.RowHeight() + 2);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetShiftDown(shift);
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
    }
    wxYield();
}

// A key as the pane receives it.
void PressKey(CListCtrlText3Ex& view, int code, bool shift = false)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    event.SetShiftDown(shift);
    event.SetEventObject(&view);
    view.GetEventHandler()->ProcessEvent(event);
    wxYield();
}

TEST_F(TextViewHostingTest, BookmarksFollowTwoMergesAndTwoUndosInARow)
{
    zdMDIChildFrame& w = OpenMarked("head\nold\nmid\nold2\ntail\nmarked\nend\n",
                                    "head\nn1\nn2\nmid\nm1\nm2\nm3\ntail\nmarked\nend\n", 2, 8);
    // Both blocks of the left file merged into the right one, one after the other.
    for (int row : {1, 4}) {
        ClickRow(1, row);
        ClickMergeButton(w);
        ASSERT_TRUE(WaitForComparison());
        EXPECT_EQ(L"marked", BookmarkedText(w, 2)) << "after the merge at row " << row;
    }
    for (int undo = 1; undo <= 2; ++undo) {
        w.TextController()->EditMergeUndoRedo();
        ASSERT_TRUE(WaitForComparison());
        EXPECT_EQ(L"marked", BookmarkedText(w, 2)) << "after undo " << undo;
    }
}

TEST_F(TextViewHostingTest, BookmarksBelowAnEditMoveWithTheirTextAndUndosPutThemBack)
{
    zdMDIChildFrame& w =
        OpenMarked("one\ntwo\nthree\nmarked\nend\n", "one\nTWO\nthree\nmarked\nend\n", 1, 3);
    CListCtrlText3Ex& view = *w.PaneView(1);
    ClickAtCharacter(view, 0, 1, false);
    PressKey(view, WXK_RETURN); // "o" / "ne"
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(L"marked", BookmarkedText(w, 1)) << "a line added above";
    PressKey(view, WXK_RETURN); // "o" / "" / "ne"
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(L"marked", BookmarkedText(w, 1)) << "two lines added above";
    PressKey(view, WXK_BACK); // the empty line joined to the one before
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(L"marked", BookmarkedText(w, 1)) << "a line removed above";
    for (int undo = 1; undo <= 3; ++undo) {
        w.TextController()->EditMergeUndoRedo();
        ASSERT_TRUE(WaitForComparison());
        EXPECT_EQ(L"marked", BookmarkedText(w, 1)) << "after undo " << undo;
    }
    EXPECT_EQ(L"one", textview::ReadFileRow(*w.TextController(), nullptr, 1, 0, false,
                                            textview::RowOptions())
                          .line.text);
}

std::string Lines(int count, int changedEvery)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + (i % changedEvery == 0 ? " changed" : "") + "\n";
    return text;
}

TEST_F(TextViewHostingTest, TheWindowShowsTheMapTheSettingsChoose)
{
    const std::string a = Write("a.txt", Lines(300, 1000));
    const std::string b = Write("b.txt", Lines(300, 40));
    const std::string c = Write("c.txt", Lines(300, 70));
    struct Case
    {
        bool scrollable;
        int mode;
    };
    for (const Case& k : {Case{true, 3}, Case{true, 4}, Case{false, 3}, Case{false, 4}}) {
        settings.Settings().m_scrollableMap = k.scrollable;
        zdMDIChildFrame& w = Open(k.mode, a, b, k.mode == 4 ? c : "");
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
        const std::string name =
            (k.scrollable ? "strips, mode " : "scaled, mode ") + std::to_string(k.mode);
        for (int pair = 1; pair <= 2; ++pair) {
            const bool shown = pair == 1 || k.mode == 4;
            wxWindow* strip = w.FindWindow(CMapStrip::kFirstId + pair - 1);
            wxWindow* scaled = w.FindWindow(CScaleDiffMap::kFirstMapId + pair - 1);
            ASSERT_NE(strip, nullptr) << name;
            ASSERT_NE(scaled, nullptr) << name;
            EXPECT_EQ(shown && k.scrollable, strip->IsShown()) << name << " pair " << pair;
            EXPECT_EQ(shown && !k.scrollable, scaled->IsShown()) << name << " pair " << pair;
            if (shown) {
                EXPECT_GT((k.scrollable ? strip : scaled)->GetSize().x, 0) << name;
            }
        }
        if (k.scrollable) {
            // A click low on the strip brings its row into the panes.
            auto* strip = static_cast<CMapStrip*>(w.FindWindow(CMapStrip::kFirstId));
            CListCtrlText3Ex& pane = *w.PaneView(1);
            ASSERT_LT(pane.GetVisibleRowCount(), 150) << "the rows must not all fit";
            const int before = pane.GetTopRow();
            Click(*strip, 2, strip->GetClientSize().y - 2);
            wxYield();
            EXPECT_GT(pane.GetTopRow(), before) << name;
            EXPECT_EQ(pane.GetTopRow(), w.PaneView(2)->GetTopRow()) << name;
        }
        frame->notebook->DeletePage(0);
    }
}

TEST_F(TextViewHostingTest, AChangedMapSettingSwitchesAnOpenWindowsMap)
{
    zdMDIChildFrame& w = Open(3, Write("a.txt", Lines(300, 1000)), Write("b.txt", Lines(300, 40)));
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    wxWindow* strip = w.FindWindow(CMapStrip::kFirstId);
    wxWindow* scaled = w.FindWindow(CScaleDiffMap::kFirstMapId);
    ASSERT_TRUE(strip && scaled);
    ASSERT_TRUE(strip->IsShown());
    for (bool scrollable : {false, true}) {
        settings.Settings().m_scrollableMap = scrollable;
        w.ApplyDisplayOptions(); // what a changed display setting calls
        wxYield();
        EXPECT_EQ(scrollable, strip->IsShown()) << scrollable;
        EXPECT_EQ(!scrollable, scaled->IsShown()) << scrollable;
        EXPECT_GT((scrollable ? strip : scaled)->GetSize().x, 0) << scrollable;
    }
    // The panes laid out again (a show mode, a recount) keep the map.
    w.TextController()->UpdateLinesBlock(0, 0, 0);
    EXPECT_TRUE(strip->IsShown()) << "after a new layout";
    // Without a change of the setting the session keeps its own choice.
    w.Session().scaledScroll = true;
    w.ApplyDisplayOptions();
    EXPECT_TRUE(w.Session().scaledScroll);
}

// Pixels of exactly colour in [x0, x1) of a row.
int CountOf(const wxImage& image, int x0, int x1, int top, int height, const wxColour& colour)
{
    int count = 0;
    for (int y = top; y < top + height && y < image.GetHeight(); ++y)
        for (int x = std::max(0, x0); x < x1 && x < image.GetWidth(); ++x)
            count +=
                wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour;
    return count;
}

// A 2-way window over two lines that differ in one character, and what its first
// pane paints on the system's selection colour.
class SelectionPaintTest : public TextViewHostingTest
{
protected:
    CListCtrlText3Ex& ShowPair(const std::string& a, const std::string& b)
    {
        zdMDIChildFrame& w = Open(3, Write("a.txt", a), Write("b.txt", b));
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        return *w.PaneView(1);
    }
    // Pixels of the selection colour between character columns from and to of a row.
    int SelectedPixels(CListCtrlText3Ex& view, int row, int from, int to)
    {
        const int h = view.RowHeight();
        const int left = view.TextLeft() + 1;
        return CountOf(PaintedPane(view), left + from * view.CharWidth(),
                       left + to * view.CharWidth() - 2, row * h, h,
                       wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    }
};

TEST_F(SelectionPaintTest, CharactersSelectedWithTheMouseArePaintedSelected)
{
    CListCtrlText3Ex& view =
        ShowPair("abcdefgh\nsecond line\nthird\n", "abcdXfgh\nsecond line\nthird\n");
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 8)) << "nothing selected yet";

    ClickAtCharacter(view, 0, 1, false);
    ClickAtCharacter(view, 0, 5, true);
    EXPECT_GT(SelectedPixels(view, 0, 1, 5), 0);
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 1));
    EXPECT_EQ(0, SelectedPixels(view, 0, 5, 8));
    EXPECT_EQ(0, SelectedPixels(*window->PaneView(2), 0, 0, 8)) << "the other pane";

    // Down to the next row: the first row from the anchor on, the next up to the caret.
    ClickAtCharacter(view, 1, 3, true);
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 1));
    EXPECT_GT(SelectedPixels(view, 0, 1, 8), 0);
    EXPECT_GT(SelectedPixels(view, 1, 0, 3), 0);
    EXPECT_EQ(0, SelectedPixels(view, 1, 3, 11));
    EXPECT_EQ(0, SelectedPixels(view, 2, 0, 5));

    ClickAtCharacter(view, 2, 1, false); // a plain click leaves only the caret
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 8));
}

TEST_F(SelectionPaintTest, DraggingTheMouseSelectsTheCharactersItPasses)
{
    CListCtrlText3Ex& view = ShowPair("abcdefgh\nsame\n", "abcdXfgh\nsame\n");
    auto at = [&](int col) { return wxPoint(view.TextLeft() + col * view.CharWidth(), 2); };
    auto send = [&](wxEventType type, int col, bool down) {
        wxMouseEvent event(type);
        event.SetPosition(at(col));
        event.SetLeftDown(down);
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
        wxYield();
    };
    send(wxEVT_LEFT_DOWN, 2, true);
    send(wxEVT_MOTION, 4, true);
    send(wxEVT_MOTION, 6, true);
    send(wxEVT_LEFT_UP, 6, false);
    send(wxEVT_MOTION, 8, false); // the button is up: nothing more is selected
    EXPECT_GT(SelectedPixels(view, 0, 2, 6), 0);
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 2));
    EXPECT_EQ(0, SelectedPixels(view, 0, 6, 8));

    // A press on the selection drags it: the caret marks the drop place, the selection stays.
    send(wxEVT_LEFT_DOWN, 3, true);
    send(wxEVT_MOTION, 8, true);
    ASSERT_NE(view.GetCaret(), nullptr);
    EXPECT_EQ(at(8).x, view.GetCaret()->GetPosition().x);
    EXPECT_GT(SelectedPixels(view, 0, 2, 6), 0);
    send(wxEVT_LEFT_UP, 8, false);
    EXPECT_EQ(L"abghcdef", textview::ReadFileRow(*window->TextController(), nullptr, 1, 0, false,
                                                 textview::RowOptions())
                               .line.text)
        << "the text moved where it was dropped";
}

TEST_F(SelectionPaintTest, ShiftAndTheArrowKeysSelectCharactersFromTheCaret)
{
    CListCtrlText3Ex& view = ShowPair("abcdefgh\nxy\n", "abcdXfgh\nxy\n");
    auto key = [&](int code, bool shift) { PressKey(view, code, shift); };
    ClickAtCharacter(view, 0, 2, false);
    for (int i = 0; i < 3; ++i)
        key(WXK_RIGHT, true);
    key(WXK_LEFT, true);
    EXPECT_GT(SelectedPixels(view, 0, 2, 4), 0);
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 2));
    EXPECT_EQ(0, SelectedPixels(view, 0, 4, 8));
    // Past the line's end the selection runs on into the next line.
    for (int i = 0; i < 6; ++i)
        key(WXK_RIGHT, true);
    EXPECT_GT(SelectedPixels(view, 0, 2, 8), 0);
    EXPECT_GT(SelectedPixels(view, 1, 0, 1), 0);
    EXPECT_EQ(0, SelectedPixels(view, 1, 1, 2));
    key(WXK_RIGHT, false); // without Shift the caret moves and nothing stays selected
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 8));
    EXPECT_EQ(0, SelectedPixels(view, 1, 0, 2));
}

// A key as the toolkit delivers it: the key press, and its character when the press
// was not taken.
void PressAsTyped(CListCtrlText3Ex& view, int code, bool shift, bool control = false,
                  bool alt = false)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code;
    down.SetShiftDown(shift);
    down.SetControlDown(control);
    down.SetAltDown(alt);
    down.SetEventObject(&view);
    if (!view.GetEventHandler()->ProcessEvent(down)) {
        wxKeyEvent typed(down);
        typed.SetEventType(wxEVT_CHAR);
        view.GetEventHandler()->ProcessEvent(typed);
    }
    wxYield();
}

TEST_F(SelectionPaintTest, HomeEndAndShiftWithUpOrDownMoveTheCaret)
{
    CListCtrlText3Ex& view = ShowPair("abcdefgh\nxyz\nthird\n", "abcdXfgh\nxyz\nthird\n");
    auto caretX = [&] { return view.GetCaret()->GetPosition().x; };
    ClickAtCharacter(view, 0, 3, false);
    ASSERT_NE(view.GetCaret(), nullptr);
    PressAsTyped(view, WXK_END, true);
    EXPECT_GT(SelectedPixels(view, 0, 3, 8), 0) << "Shift+End";
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 3)) << "Shift+End";
    PressAsTyped(view, WXK_HOME, true);
    EXPECT_GT(SelectedPixels(view, 0, 0, 3), 0) << "Shift+Home";
    EXPECT_EQ(0, SelectedPixels(view, 0, 3, 8)) << "Shift+Home";
    PressAsTyped(view, WXK_END, false);
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 8)) << "End";
    EXPECT_EQ(view.TextLeft() + 8 * view.CharWidth(), caretX()) << "End";
    PressAsTyped(view, WXK_HOME, false);
    EXPECT_EQ(view.TextLeft(), caretX()) << "Home";

    // Shift+Down selects on to the caret's column on the next line; the row stays.
    ClickAtCharacter(view, 0, 2, false);
    PressAsTyped(view, WXK_DOWN, true);
    EXPECT_GT(SelectedPixels(view, 0, 2, 8), 0) << "Shift+Down";
    EXPECT_GT(SelectedPixels(view, 1, 0, 2), 0) << "Shift+Down";
    EXPECT_EQ(0, SelectedPixels(view, 1, 2, 3)) << "Shift+Down";
    EXPECT_EQ(std::vector<int>{0}, view.GetSelectedRows()) << "Shift+Down";
    PressAsTyped(view, WXK_UP, true);
    EXPECT_EQ(0, SelectedPixels(view, 0, 0, 8)) << "Shift+Up back to the anchor";
    EXPECT_EQ(0, SelectedPixels(view, 1, 0, 3)) << "Shift+Up back to the anchor";

    // With Ctrl, End goes to the last row; Down alone moves the row.
    PressAsTyped(view, WXK_END, false, true);
    EXPECT_EQ(std::vector<int>{view.GetItemCount() - 1}, view.GetSelectedRows()) << "Ctrl+End";
    PressAsTyped(view, WXK_HOME, false, true);
    PressAsTyped(view, WXK_DOWN, false);
    EXPECT_EQ(std::vector<int>{1}, view.GetSelectedRows()) << "Down";
}

// Where a pane shows its caret, as a row and a character column (-1, -1: none shown).
std::pair<int, int> ShownCaret(CListCtrlText3Ex& view)
{
    const wxCaret* caret = view.GetCaret();
    if (!caret || !caret->IsVisible())
        return {-1, -1};
    const wxPoint at = caret->GetPosition();
    return {view.GetTopRow() + at.y / view.RowHeight(),
            (at.x - view.TextLeft()) / view.CharWidth()};
}

// Every key of the pane's table from a caret placed by a click: the row the pane then
// lists, and where it shows the caret.
TEST_F(SelectionPaintTest, EachKeyMovesTheRowAndTheCaretAsItsTableSays)
{
    std::string a = "0123456789\nabc\nabcdefghijklmnop\n";
    for (int i = 3; i < 120; ++i)
        a += "row " + std::to_string(i) + "\n";
    std::string b = a;
    b.replace(0, 1, "X"); // one difference, so the comparison shows every line
    CListCtrlText3Ex& view = ShowPair(a, b);
    const int last = view.GetItemCount() - 1;
    const int page = view.GetVisibleRowCount();
    ASSERT_GT(page, 3);
    ASSERT_GT(last, 2 * page);

    struct Key
    {
        int code;
        bool shift;
        bool control;
        bool alt = false;
    };
    const struct
    {
        const char* name;
        int row; // the click: row and column
        int col;
        std::vector<Key> keys;
        int listed; // the row the pane lists after the keys
        std::pair<int, int> caret;
        bool selects; // characters stay selected
    } cases[] = {
        {"Down onto a shorter line takes its end",
         0,
         8,
         {{WXK_DOWN, false, false}},
         1,
         {1, 3},
         false},
        {"a second Down takes the column back",
         0,
         8,
         {{WXK_DOWN, false, false}, {WXK_DOWN, false, false}},
         2,
         {2, 8},
         false},
        {"Up", 2, 5, {{WXK_UP, false, false}}, 1, {1, 3}, false},
        {"Up on the first row stays", 0, 4, {{WXK_UP, false, false}}, 0, {0, 4}, false},
        {"Page Down by a page, keeping the column",
         0,
         2,
         {{WXK_PAGEDOWN, false, false}},
         page,
         {page, 2},
         false},
        {"Page Up by a page",
         0,
         2,
         {{WXK_PAGEDOWN, false, false}, {WXK_PAGEDOWN, false, false}, {WXK_PAGEUP, false, false}},
         page,
         {page, 2},
         false},
        {"Page Up on the first page to the first row",
         1,
         1,
         {{WXK_PAGEUP, false, false}},
         0,
         {0, 1},
         false},
        {"Ctrl+End to the last row's start",
         0,
         5,
         {{WXK_END, false, true}},
         last,
         {last, 0},
         false},
        {"Page Down on the last page to the last row",
         0,
         5,
         {{WXK_END, false, true}, {WXK_UP, false, false}, {WXK_PAGEDOWN, false, false}},
         last,
         {last, 0},
         false},
        {"Down on the last row stays",
         0,
         5,
         {{WXK_END, false, true}, {WXK_DOWN, false, false}},
         last,
         {last, 0},
         false},
        {"Ctrl+Home to the first row, keeping the column",
         2,
         6,
         {{WXK_DOWN, false, false}, {WXK_HOME, false, true}},
         0,
         {0, 6},
         false},
        {"Shift+Page Down does nothing", 0, 2, {{WXK_PAGEDOWN, true, false}}, 0, {0, 2}, false},
        {"Shift+Page Up does nothing", 2, 3, {{WXK_PAGEUP, true, false}}, 2, {2, 3}, false},
        {"Home", 0, 5, {{WXK_HOME, false, false}}, 0, {0, 0}, false},
        {"End", 0, 5, {{WXK_END, false, false}}, 0, {0, 10}, false},
        {"Shift+End selects, the row stays", 0, 5, {{WXK_END, true, false}}, 0, {0, 10}, true},
        {"Shift+Down selects on, the row stays", 0, 8, {{WXK_DOWN, true, false}}, 0, {1, 3}, true},
        {"Shift+Up selects back", 2, 2, {{WXK_UP, true, false}}, 2, {1, 2}, true},
        {"Right past a line's end", 1, 3, {{WXK_RIGHT, false, false}}, 1, {2, 0}, false},
        {"Left before a line's start", 2, 0, {{WXK_LEFT, false, false}}, 2, {1, 3}, false},
        {"Ctrl+Shift+End goes as Ctrl+End", 0, 5, {{WXK_END, true, true}}, last, {last, 0}, false},
        {"Alt+Down does nothing", 0, 4, {{WXK_DOWN, false, false, true}}, 0, {0, 4}, false},
        {"Alt+Page Down does nothing",
         0,
         4,
         {{WXK_PAGEDOWN, false, false, true}},
         0,
         {0, 4},
         false},
        {"Alt+Left does nothing", 0, 4, {{WXK_LEFT, false, false, true}}, 0, {0, 4}, false},
        {"Ctrl+Shift+Home goes as Ctrl+Home", 2, 4, {{WXK_HOME, true, true}}, 0, {0, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressAsTyped(view, WXK_HOME, false, true); // back to the top
        ClickAtCharacter(view, c.row, c.col, false);
        for (const Key& key : c.keys)
            PressAsTyped(view, key.code, key.shift, key.control, key.alt);
        EXPECT_EQ(std::vector<int>{c.listed}, view.GetSelectedRows());
        EXPECT_EQ(c.caret, ShownCaret(view));
        const int caretRow = c.caret.first - view.GetTopRow();
        const int selected = SelectedPixels(view, caretRow, 0, 16) +
                             (caretRow > 0 ? SelectedPixels(view, caretRow - 1, 0, 16) : 0) +
                             SelectedPixels(view, caretRow + 1, 0, 16);
        EXPECT_EQ(c.selects, selected > 0);
    }
}

} // namespace
