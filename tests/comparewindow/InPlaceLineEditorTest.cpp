// The self-drawn line editor over a row of a file pane, used as a person uses it: a
// double click on the line in the active-line window opens it, keys arrive as the keyboard sends
// them (key-down, then the character when the key types), the mouse places the caret and selects,
// cut, copy and paste go through the system clipboard, Ctrl+Z undoes inside the editor, Enter
// writes the line and Escape writes nothing; the file saved afterwards holds exactly
// the edited line.
#include "CompareWindowFixture.h"
#include "textview/CActiveLinePane.h"
#include "textview/CInPlaceEdit.h"
#include "textview/model/LineEditMenu.h"
#include "textview/model/RowContent.h"
#include "textview/zdxLineEditorSession.h"

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>

namespace {

enum Modifiers
{
    kPlain = 0,
    kShift = 1,
    kCtrl = 2,
};

class InPlaceLineEditorTest : public CompareWindowFixture
{
protected:
    zdMDIChildFrame& Compared(const std::string& a, const std::string& b)
    {
        first = Write("a.txt", a);
        // The active-line window is off by default; a person turns it on to double-click it.
        settings.Settings().m_showActiveLineWindow = true;
        zdMDIChildFrame& w = Open(3, first, Write("b.txt", b));
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        return w;
    }
    static void Mouse(wxWindow& target, wxEventType type, int x, int y, int modifiers = kPlain)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetShiftDown(modifiers & kShift);
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
        event.SetEventObject(&target);
        target.GetEventHandler()->ProcessEvent(event);
    }
    // A click on row of pane, then a double click on its line in the active-line window,
    // as the mouse sends them.
    CInPlaceEdit* OpenEditor(int pane, int row)
    {
        CListCtrlText3Ex& view = *window->PaneView(pane);
        const int x = view.GetClientSize().x / 2;
        const int y = row * view.RowHeight() + view.RowHeight() / 2;
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
            Mouse(view, type, x, y);
        CActiveLinePane& line = *window->ActiveLinePane(pane != 2);
        EXPECT_TRUE(line.IsShownOnScreen());
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP})
            Mouse(line, type, x, 2);
        wxYield();
        return view.Editor();
    }
    // A key: its key-down, and its character when the key-down was not taken.
    static void Press(wxWindow& target, int code, wxChar unicode = 0, int modifiers = kPlain)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = code;
        down.m_uniChar = unicode;
        down.SetShiftDown(modifiers & kShift);
        down.SetControlDown(modifiers & kCtrl);
        down.SetEventObject(&target);
        if (target.GetEventHandler()->ProcessEvent(down))
            return;
        wxKeyEvent typed(down);
        typed.SetEventType(wxEVT_CHAR);
        target.GetEventHandler()->ProcessEvent(typed);
    }
    static void Type(wxWindow& target, const wxString& text)
    {
        for (const wxUniChar ch : text) {
            const wxChar c = ch.GetValue();
            Press(target, c < 128 ? static_cast<int>(wxToupper(c)) : int(WXK_NONE), c);
        }
    }
    static void Ctrl(wxWindow& target, char letter) { Press(target, letter, letter, kCtrl); }
    static wxString Clipboard()
    {
        wxTextDataObject data;
        if (wxTheClipboard->Open()) {
            wxTheClipboard->GetData(data);
            wxTheClipboard->Close();
        }
        return data.GetText();
    }
    static void PutOnClipboard(const wxString& text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    // The left edge of character index of the editor's text, from its start.
    static int Edge(CInPlaceEdit& editor, int index)
    {
        int x = 0;
        const wxString text = editor.GetValue();
        for (int i = 0; i < index; ++i)
            x += editor.GetTextExtent(wxString(text[i])).x;
        return x;
    }
    std::string Shown(int pane, int row)
    {
        const textview::RowContent content = textview::ReadFileRow(
            *window->TextController(), nullptr, pane, row, false, textview::RowOptions());
        return wxString(content.line.text).ToStdString(wxConvUTF8);
    }
    void SaveOverTheFirstFile()
    {
        stSaveFormat format;
        format.encoding = window->PaneSession(1).encoding;
        window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(first, format));
        window->TextController()->m_nActivePane = 1;
        window->OnFileSaveAs(1);
        EXPECT_TRUE(WaitForComparison());
    }
    static std::pair<int, int> Sel(CInPlaceEdit& editor)
    {
        return {editor.Selection().start, editor.Selection().end};
    }

    std::string first;
};

TEST_F(InPlaceLineEditorTest, TypedKeysAndEnterWriteTheLineAndTheSavedFileHoldsExactlyIt)
{
    Compared("alpha\nbeta\ngamma\n", "alpha\nBETA\ngamma\n");
    CInPlaceEdit* editor = OpenEditor(1, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetValue(), "beta");
    EXPECT_EQ(editor->Selection().caret, 4); // opened with the caret at the end

    Type(*editor, wxString::FromUTF8("-\xC3\xA9\xC2\xB7"));
    Press(*editor, WXK_HOME);
    Type(*editor, "> ");
    Press(*editor, WXK_END);
    Press(*editor, WXK_BACK); // the middle dot goes again
    Press(*editor, WXK_LEFT);
    Press(*editor, WXK_DELETE); // and the e acute
    Type(*editor, wxString::FromUTF8("\xC3\xA8"));
    // Keys that type nothing: Up, Down, F2, a Ctrl letter without a command.
    Press(*editor, WXK_UP);
    Press(*editor, WXK_F2);
    Ctrl(*editor, 'Q');
    EXPECT_EQ(editor->GetValue().utf8_string(), "> beta-\xC3\xA8");

    Press(*editor, WXK_RETURN);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_TRUE(editor->IsClosed());
    EXPECT_EQ(Shown(1, 1), "> beta-\xC3\xA8");
    SaveOverTheFirstFile();
    EXPECT_EQ(TempDir::ReadFile(first), "alpha\n> beta-\xC3\xA8\ngamma\n");
}

TEST_F(InPlaceLineEditorTest, ShiftArrowsSelectAndCutCopyPasteGoThroughTheSystemClipboard)
{
    Compared("abcdef\nx\n", "ABCDEF\nx\n");
    CInPlaceEdit* editor = OpenEditor(1, 0);
    ASSERT_NE(editor, nullptr);
    Press(*editor, WXK_LEFT, 0, kShift);
    Press(*editor, WXK_LEFT, 0, kShift);
    EXPECT_EQ(Sel(*editor), std::make_pair(4, 6));
    Ctrl(*editor, 'C');
    EXPECT_EQ(Clipboard(), "ef");
    EXPECT_EQ(editor->GetValue(), "abcdef");

    Press(*editor, WXK_HOME);
    Ctrl(*editor, 'V');
    EXPECT_EQ(editor->GetValue(), "efabcdef");
    Press(*editor, WXK_RIGHT, 0, kShift);
    Press(*editor, WXK_RIGHT, 0, kShift);
    Press(*editor, WXK_RIGHT, 0, kShift);
    Press(*editor, WXK_LEFT, 0, kShift); // back by one: "ab" stays selected
    Ctrl(*editor, 'X');
    EXPECT_EQ(editor->GetValue(), "efcdef");
    EXPECT_EQ(Clipboard(), "ab");

    // Text another program put on the clipboard pastes over the selection.
    PutOnClipboard(wxString::FromUTF8("\xE2\x82\xAC\xF0\x9F\x98\x80"));
    Press(*editor, WXK_END);
    Press(*editor, WXK_HOME, 0, kShift);
    Ctrl(*editor, 'V');
    EXPECT_EQ(editor->GetValue().utf8_string(), "\xE2\x82\xAC\xF0\x9F\x98\x80");

    // Ctrl+Z takes each step back inside the editor, the pane is not touched.
    Ctrl(*editor, 'Z');
    EXPECT_EQ(editor->GetValue(), "efcdef");
    EXPECT_EQ(Sel(*editor), std::make_pair(6, 6)); // the replaced selection's end
    Ctrl(*editor, 'Z');
    Ctrl(*editor, 'Z');
    EXPECT_EQ(editor->GetValue(), "abcdef");
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_EQ(Shown(1, 0), "abcdef");

    // Ctrl+A selects everything, typing replaces it; Ctrl+Right and Ctrl+Left go to
    // the ends.
    Ctrl(*editor, 'A');
    Type(*editor, "new");
    Press(*editor, WXK_RIGHT, 0, kCtrl | kShift);
    Press(*editor, WXK_LEFT, 0, kCtrl);
    EXPECT_EQ(editor->Selection().caret, 0);
    Press(*editor, WXK_RIGHT, 0, kCtrl | kShift);
    EXPECT_EQ(Sel(*editor), std::make_pair(0, 3));
    Press(*editor, WXK_RETURN);
    ASSERT_TRUE(WaitForComparison());
    EXPECT_EQ(Shown(1, 0), "new");
}

TEST_F(InPlaceLineEditorTest, EscapeAndAnUnchangedLineWriteNothing)
{
    Compared("alpha\nbeta\n", "alpha\nBETA\n");
    CInPlaceEdit* editor = OpenEditor(1, 1);
    ASSERT_NE(editor, nullptr);
    Type(*editor, "zz");
    Press(*editor, WXK_ESCAPE);
    EXPECT_TRUE(editor->IsClosed());
    EXPECT_EQ(Shown(1, 1), "beta");

    editor = OpenEditor(1, 1);
    ASSERT_NE(editor, nullptr);
    Type(*editor, "zz");
    Press(*editor, WXK_BACK);
    Press(*editor, WXK_BACK);
    Press(*editor, WXK_RETURN);
    EXPECT_TRUE(editor->IsClosed());
    wxYield();
    EXPECT_FALSE(window->IsCompareRunning()); // nothing written, nothing compared again
    EXPECT_EQ(Shown(1, 1), "beta");
    EXPECT_EQ(TempDir::ReadFile(first), "alpha\nbeta\n");
}

TEST_F(InPlaceLineEditorTest, TheMousePlacesTheCaretSelectsAndThePaintingShowsTheSelection)
{
    Compared("abcdef\nx\n", "ABCDEF\nx\n");
    CInPlaceEdit* editor = OpenEditor(1, 0);
    ASSERT_NE(editor, nullptr);
    const int y = 3;
    // A click on the right half of "c" puts the caret before it.
    Mouse(*editor, wxEVT_LEFT_DOWN, Edge(*editor, 3) - 1, y);
    Mouse(*editor, wxEVT_LEFT_UP, Edge(*editor, 3) - 1, y);
    EXPECT_EQ(editor->Selection().caret, 2);
    EXPECT_EQ(Sel(*editor), std::make_pair(2, 2));
    // Shift+click extends to before "f".
    Mouse(*editor, wxEVT_LEFT_DOWN, Edge(*editor, 5) + 1, y, kShift);
    Mouse(*editor, wxEVT_LEFT_UP, Edge(*editor, 5) + 1, y, kShift);
    EXPECT_EQ(Sel(*editor), std::make_pair(2, 5));

    wxBitmap bitmap(editor->GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        editor->PaintTo(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const auto highlighted = [&](int x) {
        const wxColour at(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        return at == highlight;
    };
    EXPECT_FALSE(highlighted(Edge(*editor, 1)));
    EXPECT_TRUE(highlighted(Edge(*editor, 2) + 2) || highlighted(Edge(*editor, 2) + 3));
    EXPECT_FALSE(highlighted(Edge(*editor, 6) + 4));

    // Dragging with the button held selects from the press to the mouse.
    Mouse(*editor, wxEVT_LEFT_DOWN, Edge(*editor, 0) + 1, y);
    Mouse(*editor, wxEVT_LEFT_UP, Edge(*editor, 0) + 1, y);
    Mouse(*editor, wxEVT_LEFT_DOWN, Edge(*editor, 1) + 1, y);
    Mouse(*editor, wxEVT_MOTION, Edge(*editor, 4) + 1, y);
    Mouse(*editor, wxEVT_LEFT_UP, Edge(*editor, 4) + 1, y);
    EXPECT_EQ(Sel(*editor), std::make_pair(1, 4));
    // A press inside the selection drags it; letting go moves no text.
    Mouse(*editor, wxEVT_LEFT_DOWN, Edge(*editor, 2) + 1, y);
    EXPECT_TRUE(editor->IsDraggingSelection());
    Mouse(*editor, wxEVT_MOTION, Edge(*editor, 6) + 4, y);
    Mouse(*editor, wxEVT_LEFT_UP, Edge(*editor, 6) + 4, y);
    EXPECT_FALSE(editor->IsDraggingSelection());
    EXPECT_EQ(editor->GetValue(), "abcdef");
    EXPECT_EQ(editor->Selection().caret, 6);
}

TEST_F(InPlaceLineEditorTest, ContextMenuCommandsActOnTheSelection)
{
    Compared("abcdef\nx\n", "ABCDEF\nx\n");
    CInPlaceEdit* editor = OpenEditor(1, 0);
    ASSERT_NE(editor, nullptr);
    const auto command = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(event);
    };
    command(textview::kLineEditSelectAll);
    EXPECT_EQ(Sel(*editor), std::make_pair(0, 6));
    editor->SetSel(1, 3);
    command(textview::kLineEditCopy);
    EXPECT_EQ(Clipboard(), "bc");
    command(textview::kLineEditDelete);
    EXPECT_EQ(editor->GetValue(), "adef");
    command(textview::kLineEditPaste);
    EXPECT_EQ(editor->GetValue(), "abcdef");
    editor->SetSel(4, -1);
    command(textview::kLineEditCut);
    EXPECT_EQ(editor->GetValue(), "abcd");
    EXPECT_EQ(Clipboard(), "ef");
    command(textview::kLineEditUndo);
    EXPECT_EQ(editor->GetValue(), "abcdef");
}

TEST_F(InPlaceLineEditorTest, ALongLineScrollsToKeepTheCaretInView)
{
    const std::string longLine(400, 'w');
    Compared(longLine + "\n", "x\n");
    CInPlaceEdit* editor = OpenEditor(1, 0);
    ASSERT_NE(editor, nullptr);
    EXPECT_GT(editor->FirstVisibleChar(), 0); // the caret opens at the far end
    Press(*editor, WXK_HOME);
    EXPECT_EQ(editor->FirstVisibleChar(), 0);
    Press(*editor, WXK_END);
    EXPECT_GT(editor->FirstVisibleChar(), 0);
    EXPECT_EQ(editor->Selection().caret, 400);
    // Left across the left edge scrolls back a character at a time.
    const int shown = editor->FirstVisibleChar();
    for (int i = 400; i > shown; --i)
        Press(*editor, WXK_LEFT);
    EXPECT_LT(editor->FirstVisibleChar(), shown);
    EXPECT_EQ(editor->GetValue().utf8_string(), longLine);

    // With the button held past the left edge, each mouse move scrolls further back
    // and the selection follows; a resting mouse scrolls nothing.
    Press(*editor, WXK_END);
    const int end = editor->FirstVisibleChar();
    Mouse(*editor, wxEVT_LEFT_DOWN, 20, 3);
    int before = editor->FirstVisibleChar();
    for (int move = 0; move < 3; ++move) {
        Mouse(*editor, wxEVT_MOTION, -5, 3);
        EXPECT_LT(editor->FirstVisibleChar(), before);
        before = editor->FirstVisibleChar();
    }
    Mouse(*editor, wxEVT_LEFT_UP, -5, 3);
    EXPECT_LT(editor->FirstVisibleChar(), end);
    EXPECT_EQ(editor->Selection().start, editor->FirstVisibleChar());
    EXPECT_GT(editor->Selection().end, editor->Selection().start);
}

// Without a session the editor draws nothing and passes its events on.
TEST(LineEditorWithoutSession, PaintsNothingAndPassesEventsOn)
{
    wxFrame frame(nullptr, wxID_ANY, "editor");
    auto* editor = new CZDXEditCtrlEx;
    ASSERT_TRUE(editor->CreateEdit(wxBORDER_NONE, wxRect(0, 0, 200, 20), &frame, wxID_ANY, 1, 0));
    editor->SetWindowText("text");
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_BACK;
    EXPECT_FALSE(editor->GetEventHandler()->ProcessEvent(key));
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    EXPECT_FALSE(editor->GetEventHandler()->ProcessEvent(press));
    wxString text;
    editor->GetWindowText(text);
    EXPECT_EQ(text, "text");

    wxBitmap bitmap(editor->GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        editor->PaintTo(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetRed(5, 5), 255);
    EXPECT_EQ(image.GetGreen(5, 5), 0);
}

} // namespace
