// Editing the text panes as a person does: a click places the caret, keys type, split,
// join and delete, Ctrl+X and Ctrl+V move text through the clipboard, and Undo takes
// each action back; Save As then writes what the same edit gives on the file. Pasting
// into an empty pane makes a private snippet file that is compared.
#include "CompareWindowFixture.h"
#include "textview/CActiveLinePane.h"

#include "../textcompare/ClipboardFake.h"
#include "comparewindow/model/PaneEditing.h"
#include "services/zdxCompareOwnerFake.h"
#include "textview/CInPlaceEdit.h"
#include "textview/CTextPaneGroup.h"
#include "textview/model/RowContent.h"

#include <wx/caret.h>
#include <wx/clipbrd.h>

#include <sys/stat.h>

namespace {

class CompareWindowEditingTest : public CompareWindowFixture
{
protected:
    ClipboardFake* clipboard = nullptr;

    zdMDIChildFrame& Compared(const std::string& a, const std::string& b)
    {
        zdMDIChildFrame& w = Open(3, Write("a.txt", a), Write("b.txt", b));
        auto fake = std::make_unique<ClipboardFake>();
        clipboard = fake.get();
        w.SetClipboard(std::move(fake));
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        return w;
    }
    int TextLeft(int pane) { return window->PaneView(pane)->TextLeft(); }
    // A click on row at the boundary before character col (col < 0: far right).
    void ClickAt(int pane, int row, int col, bool shift = false)
    {
        Mouse(wxEVT_LEFT_DOWN, pane, row, col, shift);
        Mouse(wxEVT_LEFT_UP, pane, row, col, shift);
    }
    void Mouse(wxEventType type, int pane, int row, int col, bool shift = false)
    {
        CListCtrlText3Ex& view = *window->PaneView(pane);
        const int left = TextLeft(pane);
        wxMouseEvent event(type);
        event.SetPosition(
            wxPoint(col < 0 ? view.GetClientSize().x - 2 : left + col * view.CharWidth(),
                    row * view.RowHeight() + 1));
        event.SetShiftDown(shift);
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
        wxYield();
    }
    // Where the pane shows its caret.
    wxPoint CaretAt(int pane)
    {
        const wxCaret* caret = window->PaneView(pane)->GetCaret();
        return caret && caret->IsVisible() ? caret->GetPosition() : wxPoint(-1, -1);
    }
    void Key(int pane, int code, wxChar unicode = 0, bool control = false, bool alt = false)
    {
        CListCtrlText3Ex& view = *window->PaneView(pane);
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.m_uniChar = unicode ? unicode : static_cast<wxChar>(code);
        event.SetControlDown(control);
        event.SetAltDown(alt);
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
    }
    void Type(int pane, const std::string& text)
    {
        for (char c : text)
            Key(pane, c, static_cast<wxChar>(c));
    }
    // What row of pane shows, line end left out.
    std::string Shown(int pane, int row)
    {
        const textview::RowContent content = textview::ReadFileRow(
            *window->TextController(), nullptr, pane, row, false, textview::RowOptions());
        return wxString(content.line.text).ToStdString(wxConvUTF8);
    }
    std::string SavedAs(int pane)
    {
        const std::string path = dir.File("saved" + std::to_string(++saves) + ".txt");
        window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(path));
        window->TextController()->m_nActivePane = pane;
        window->OnFileSaveAs(pane);
        EXPECT_TRUE(WaitForComparison());
        const std::string bytes = TempDir::ReadFile(path);
        return bytes;
    }
    void Undo()
    {
        window->TextController()->EditMergeUndoRedo();
        WaitForComparison();
    }
    int saves = 0;
};

// The same on files compared in memory and in large mode.
class CompareWindowEditingModes : public CompareWindowEditingTest,
                                  public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        CompareWindowEditingTest::SetUp();
        if (GetParam())
            largeMemory = std::make_unique<ScopedMemoryInfo>(1000, 8ull << 30);
    }
    void TearDown() override
    {
        CompareWindowEditingTest::TearDown();
        largeMemory.reset();
    }
    zdMDIChildFrame& Compared(const std::string& a, const std::string& b)
    {
        zdMDIChildFrame& w = CompareWindowEditingTest::Compared(a, b);
        EXPECT_EQ(w.Session().largeMode, GetParam());
        return w;
    }
    std::unique_ptr<ScopedMemoryInfo> largeMemory;
};

} // namespace

// Each case runs the same keys; saved at once, or after one undo per action.
TEST_P(CompareWindowEditingModes, KeysTypeSplitJoinAndDeleteAndUndoTakesEachBack)
{
    const std::string original = "alpha\nbeta\ngamma\n";
    for (const bool undoAll : {false, true}) {
        SCOPED_TRACE(undoAll ? "undone" : "saved");
        zdMDIChildFrame& w = Compared(original, "alpha\nBETA\ngamma\n");
        ClickAt(1, 1, 2); // be|ta
        const int h = w.PaneView(1)->RowHeight();
        const int cw = w.PaneView(1)->CharWidth();
        EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 2 * cw, h));
        Type(1, "XY");
        EXPECT_EQ(Shown(1, 1), "beXYta");
        EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 4 * cw, h));
        Key(1, WXK_RETURN);
        EXPECT_EQ(Shown(1, 1), "beXY");
        EXPECT_EQ(Shown(1, 2), "ta");
        EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1), 2 * h));
        Key(1, WXK_BACK); // joins the lines again
        EXPECT_EQ(Shown(1, 1), "beXYta");
        Key(1, WXK_DELETE); // the t after the caret
        EXPECT_EQ(Shown(1, 1), "beXYa");
        ClickAt(1, 0, -1);  // alpha|
        Key(1, WXK_DELETE); // the line end: alpha and the next line join
        EXPECT_EQ(Shown(1, 0), "alphabeXYa");
        EXPECT_GT(w.GetEditUndoCount(), 0);
        if (undoAll) {
            for (int i = 0; i < 6; ++i) // X, Y, Enter, Backspace, two Deletes
                Undo();
            EXPECT_EQ(w.GetEditUndoCount(), 0);
            EXPECT_EQ(Shown(1, 1), "beta");
        }
        EXPECT_EQ(SavedAs(1), undoAll ? original : "alphabeXYa\ngamma\n");
        EXPECT_TRUE(prompts.boxes.empty());
    }
}

// Typing brings the caret's row back into view, and the other pane comes along.
TEST_F(CompareWindowEditingTest, TypingAfterScrollingAwayBringsBothPanesBack)
{
    std::string a;
    std::string b;
    for (int i = 1; i <= 300; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += "line " + std::to_string(i) + (i % 50 == 0 ? " changed" : "") + "\n";
    }
    zdMDIChildFrame& w = Compared(a, b);
    const int row = w.PaneView(1)->GetTopRow() + 1;
    ClickAt(1, 1, 0);
    // The wheel scrolls the panes and leaves the caret where it is.
    for (int turn = 0; turn < 60; ++turn) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelDelta = 120;
        wheel.m_wheelRotation = -120;
        wheel.SetEventObject(w.PaneView(1));
        w.PaneView(1)->GetEventHandler()->ProcessEvent(wheel);
    }
    ASSERT_GT(w.PaneView(1)->GetTopRow(), row + 100);
    ASSERT_EQ(w.PaneView(2)->GetTopRow(), w.PaneView(1)->GetTopRow());
    Type(1, "X");
    EXPECT_EQ(Shown(1, row), "Xline " + std::to_string(row + 1));
    EXPECT_LE(w.PaneView(1)->GetTopRow(), row);
    EXPECT_EQ(w.PaneView(2)->GetTopRow(), w.PaneView(1)->GetTopRow());
}

// Keys that move the row take the caret along, so typing goes to the row reached.
TEST_F(CompareWindowEditingTest, TypingAfterRowKeysGoesToTheRowTheyReached)
{
    std::string a;
    for (int i = 1; i <= 300; ++i)
        a += "line " + std::to_string(i) + "\n";
    zdMDIChildFrame& w = Compared(a, "line 1 changed\n" + a.substr(a.find('\n') + 1));
    ClickAt(1, 1, 2);
    const auto press = [&](int code, bool control) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetControlDown(control);
        key.SetEventObject(w.PaneView(1));
        w.PaneView(1)->GetEventHandler()->ProcessEvent(key);
    };
    press(WXK_END, true); // the last row, the last line, at its start
    press(WXK_UP, false);
    Type(1, "X");
    EXPECT_EQ(Shown(1, 298), "Xline 299");
    EXPECT_EQ(Shown(1, 1), "line 2");
    press(WXK_HOME, true); // the first row, the caret's column kept
    Type(1, "Y");
    EXPECT_EQ(Shown(1, 0), "lYine 1");
    press(WXK_PAGEDOWN, false);
    const int paged = w.PaneView(1)->GetVisibleRowCount();
    Type(1, "Z");
    EXPECT_EQ(Shown(1, paged), "liZne " + std::to_string(paged + 1));
    EXPECT_EQ(Shown(2, paged), "line " + std::to_string(paged + 1)) << "the other pane";
}

// A row without a line takes no caret and no typing; the next line takes the caret
// back at its column.
TEST_F(CompareWindowEditingTest, RowKeysPassARowWithoutALine)
{
    Compared("first line\nlast line\n", "first line\nadded\nlast line\n");
    ClickAt(1, 0, 7);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    down.SetEventObject(window->PaneView(1));
    window->PaneView(1)->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(CaretAt(1), wxPoint(-1, -1)) << "no caret on the padding row";
    Type(1, "X");
    EXPECT_EQ(Shown(1, 0), "first line");
    EXPECT_EQ(Shown(1, 2), "last line");
    window->PaneView(1)->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 7 * window->PaneView(1)->CharWidth(),
                                  2 * window->PaneView(1)->RowHeight()));
    Type(1, "X");
    EXPECT_EQ(Shown(1, 2), "last liXne");
}

// Shift with a click on a row without a line extends the selection to the nearest line
// boundary: the start of the line below it, or past every line the end of the last.
TEST_F(CompareWindowEditingTest, AShiftClickOnARowWithoutALineExtendsToTheNextLine)
{
    struct Case
    {
        const char* label;
        std::string first;
        std::string second;
        int paddingRow;
        std::string selected;
    } cases[] = {
        {"between lines", "one\ntwo\n", "one\nnew\ntwo\n", 1, "ne\n"},
        {"after the last line, ended", "one\ntwo\n", "one\ntwo\nnew\n", 2, "ne\ntwo"},
        {"after the last line", "one\ntwo", "one\ntwo\nnew", 2, "ne\ntwo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Compared(c.first, c.second);
        ASSERT_EQ(Shown(1, c.paddingRow), "");
        ClickAt(1, 0, 1); // o|ne
        ClickAt(1, c.paddingRow, 2, true);
        Key(1, 'C', 0, true);
        EXPECT_EQ(clipboard->text.ToStdString(wxConvUTF8), c.selected);
    }
}

// Keys with Alt held are the menus': nothing is typed or deleted.
TEST_F(CompareWindowEditingTest, KeysWithAltHeldLeaveTheTextAlone)
{
    Compared("alpha\nbeta\n", "alpha\nBETA\n");
    ClickAt(1, 1, 2);
    for (const int code : {int('f'), int(WXK_BACK), int(WXK_DELETE), int(WXK_RETURN)})
        Key(1, code, 0, false, true);
    EXPECT_EQ(Shown(1, 1), "beta");
    EXPECT_EQ(window->GetEditUndoCount(), 0);
    Key(1, 'f');
    EXPECT_EQ(Shown(1, 1), "befta") << "without Alt the key types";
}

// The middle file of a 3-way comparison is edited once for both of its pairs.
TEST_F(CompareWindowEditingTest, TheMiddlePaneOfThreeFilesTakesEdits)
{
    zdMDIChildFrame& w =
        Open(4, Write("a.txt", "top\nleft\nend\n"), Write("b.txt", "top\nmiddle\nend\n"),
             Write("c.txt", "top\nright\nend\n"));
    auto fake = std::make_unique<ClipboardFake>();
    clipboard = fake.get();
    w.SetClipboard(std::move(fake));
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ClickAt(2, 1, 0);
    Type(2, "the ");
    EXPECT_EQ(Shown(2, 1), "the middle");
    w.TextController()->m_nActivePair = 2; // pane 2 as the second pair shows it
    EXPECT_EQ(Shown(2, 1), "the middle");
    EXPECT_EQ(SavedAs(2), "top\nthe middle\nend\n");
}

// In each pane of three files a row key takes the caret to that pane's own line.
TEST_F(CompareWindowEditingTest, RowKeysMoveTheCaretInEachPaneOfThreeFiles)
{
    const struct
    {
        int pane;
        const char* shown;
    } cases[] = {{1, "leQft"}, {2, "miQddle"}, {3, "riQght"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane);
        Open(4, Write("a.txt", "top\nleft\nend\n"), Write("b.txt", "top\nmiddle\nend\n"),
             Write("c.txt", "top\nright\nend\n"));
        ClickGo();
        ASSERT_TRUE(WaitForComparison());
        ClickAt(c.pane, 0, 2);
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = WXK_DOWN;
        down.SetEventObject(window->PaneView(c.pane));
        window->PaneView(c.pane)->GetEventHandler()->ProcessEvent(down);
        Type(c.pane, "Q");
        EXPECT_EQ(Shown(c.pane, 1), c.shown);
        EXPECT_EQ(Shown(c.pane, 0), "top");
    }
}

TEST_P(CompareWindowEditingModes, CutAndPasteMoveASelectionThroughTheClipboard)
{
    for (const bool undoAll : {false, true}) {
        SCOPED_TRACE(undoAll ? "undone" : "saved");
        Compared("one\ntwo\nthree\n", "one\n2\nthree\n");
        ClickAt(1, 0, 1);       // o|ne
        ClickAt(1, 1, 2, true); // tw|o
        Key(1, 'X', 0, true);
        EXPECT_EQ(clipboard->text, "ne\ntw");
        EXPECT_EQ(Shown(1, 0), "oo");
        // In memory the rows keep their places until compared again; the large store
        // closes up the rows of the pane whose lines went.
        const int threeRow = GetParam() ? 1 : 2;
        EXPECT_EQ(Shown(1, 1), GetParam() ? "three" : "");
        ClickAt(1, threeRow, -1); // three|
        Key(1, 'V', 0, true);
        EXPECT_EQ(Shown(1, threeRow), "threene");
        if (undoAll) {
            Undo(); // the paste
            Undo(); // the cut
        }
        EXPECT_EQ(SavedAs(1), undoAll ? "one\ntwo\nthree\n" : "oo\nthreene\ntw\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CompareWindowEditingModes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Large" : "Memory"; });

// A file of LF lines with one CR LF line: what is copied or cut of that line is its
// own bytes, text pasted keeps its line ends, and Enter in that line splits it with
// its own line end.
TEST_F(CompareWindowEditingTest, ACrLfLineAmongLfLinesEditsAsItsOwnBytes)
{
    const std::string original = "alpha\nbeta\r\ngamma\n";
    const std::string other = "alpha\nBETA\r\ngamma\n";
    Compared(original, other);
    ClickAt(1, 1, 0);
    ClickAt(1, 2, 0, true); // beta and its line end
    Key(1, 'C', 0, true);
    EXPECT_EQ(clipboard->text.ToStdString(wxConvUTF8), "beta\r\n");
    ClickAt(1, 0, 0);
    Key(1, 'V', 0, true);
    EXPECT_EQ(Shown(1, 0), "beta");
    EXPECT_EQ(Shown(1, 1), "alpha");
    EXPECT_EQ(SavedAs(1), "beta\r\n" + original);

    Compared(original, other);
    ClickAt(1, 1, 2);
    ClickAt(1, 2, 1, true); // ta, the line end and g
    Key(1, 'X', 0, true);
    EXPECT_EQ(clipboard->text.ToStdString(wxConvUTF8), "ta\r\ng");
    Key(1, 'V', 0, true);
    EXPECT_EQ(SavedAs(1), original);

    Compared(original, other);
    clipboard->text = "one\r\ntwo\rthree\n";
    clipboard->hasText = true;
    ClickAt(1, 2, 0);
    Key(1, 'V', 0, true);
    EXPECT_EQ(Shown(1, 2), "one");
    // In a file of LF lines a lone CR is a character of its line; it takes no room.
    EXPECT_EQ(Shown(1, 3), "twothree");
    EXPECT_EQ(SavedAs(1), "alpha\nbeta\r\none\r\ntwo\rthree\ngamma\n");

    Compared(original, other);
    ClickAt(1, 1, 2); // be|ta
    Key(1, WXK_RETURN);
    EXPECT_EQ(Shown(1, 1), "be");
    EXPECT_EQ(Shown(1, 2), "ta");
    EXPECT_EQ(SavedAs(1), "alpha\nbe\r\nta\r\ngamma\n");
}

// A pasted CR ends a line only where the file's reader ends lines at a lone CR (files
// read in the Mac line-end family); in a CR LF file it stays inside its line. Either
// way the pane then shows and saves, plainly or with CR LF line ends, what the same
// file read afresh gives.
TEST_F(CompareWindowEditingTest, APastedLoneCrSplitsLinesAsTheFileReadsBack)
{
    // Saving reads the pane again: the rows are read before, a save is the last step.
    const auto rows = [this] {
        std::vector<std::string> shown;
        for (int row = 0; row < 4; ++row)
            shown.push_back(Shown(1, row));
        return shown;
    };
    const auto savedWithCrLf = [this](const std::string& label) {
        stSaveFormat crlf;
        crlf.lineEnd = LE_CRLF;
        const std::string path = dir.File(label + "-crlf.txt");
        window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(path, crlf));
        window->OnFileSaveAs(1);
        EXPECT_TRUE(WaitForComparison());
        return TempDir::ReadFile(path);
    };
    const auto pasteInto = [this](const std::string& file) {
        Compared(file, "other\n");
        clipboard->text = "x\ry";
        clipboard->hasText = true;
        ClickAt(1, 1, 1); // t|wo
        Key(1, 'V', 0, true);
    };
    for (const std::string file : {"one\ntwo\nend\n", "one\r\ntwo\r\nend\r\n", "one\rtwo\rend\r"}) {
        SCOPED_TRACE(testing::PrintToString(file));
        std::string pasted = file;
        pasted.insert(file.find("two") + 1, "x\ry");
        Compared(pasted, "other\n");
        const std::vector<std::string> readRows = rows();
        const std::string readCrLf = savedWithCrLf("read");

        pasteInto(file);
        EXPECT_EQ(rows(), readRows);
        EXPECT_EQ(savedWithCrLf("edited"), readCrLf);
        pasteInto(file);
        EXPECT_EQ(SavedAs(1), pasted);
    }
}

// Without a clipboard given, the panes use the desktop's own.
TEST_F(CompareWindowEditingTest, CopyAndPasteGoThroughTheSystemClipboard)
{
    zdMDIChildFrame& w = Open(3, Write("a.txt", "alpha\nbeta\n"), Write("b.txt", "alpha\n"));
    ClickGo();
    ASSERT_TRUE(WaitForComparison());
    ClickAt(1, 1, 0);
    ClickAt(1, 1, 4, true); // beta
    Key(1, 'C', 0, true);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetText(), "beta");
    ClickAt(1, 0, 0);
    Key(1, 'V', 0, true);
    EXPECT_EQ(Shown(1, 0), "betaalpha");
    EXPECT_EQ(w.GetEditUndoCount() > 0, true);
}

// A selection pressed and released elsewhere moves there; released inside it, the
// press was a click.
TEST_F(CompareWindowEditingTest, DraggingASelectionMovesItsTextAndOneUndoPutsItBack)
{
    zdMDIChildFrame& w = Compared("one two\nthree\n", "one\nthree\n");
    ClickAt(1, 0, 3);
    ClickAt(1, 0, 7, true); // " two"
    Mouse(wxEVT_LEFT_DOWN, 1, 0, 5);
    Mouse(wxEVT_LEFT_UP, 1, 1, 5); // three|
    EXPECT_EQ(Shown(1, 0), "one");
    EXPECT_EQ(Shown(1, 1), "three two");
    Undo();
    EXPECT_EQ(Shown(1, 0), "one two");
    EXPECT_EQ(Shown(1, 1), "three");

    ClickAt(1, 0, 3);
    ClickAt(1, 0, 4, true);
    Key(1, WXK_RETURN); // the selected blank becomes a line end, one action
    EXPECT_EQ(Shown(1, 0), "one");
    EXPECT_EQ(Shown(1, 1), "two");
    Undo();
    EXPECT_EQ(Shown(1, 0), "one two");

    ClickAt(1, 0, 3);
    ClickAt(1, 0, 7, true);
    ClickAt(1, 0, 5); // inside: the caret goes there, nothing moves
    Type(1, "_");
    EXPECT_EQ(Shown(1, 0), "one t_wo");
    EXPECT_EQ(w.GetEditUndoCount() > 0, true);
}

// The Edit commands: paste at the caret or at the start of its line, delete and copy
// of the selection.
TEST_F(CompareWindowEditingTest, TheEditCommandsActAtTheCaret)
{
    zdMDIChildFrame& w = Compared("alpha\nbeta\n", "alpha\n");
    clipboard->text = "<>";
    clipboard->hasText = true;
    ClickAt(1, 1, 2);
    ASSERT_TRUE(w.PasteFromSelection(false));
    EXPECT_EQ(Shown(1, 1), "be<>ta");
    ASSERT_TRUE(w.PasteFromSelection(true));
    EXPECT_EQ(Shown(1, 1), "<>be<>ta");
    ClickAt(1, 1, 0);
    ClickAt(1, 1, 4, true);
    ASSERT_TRUE(w.CutDeleteCopyFromSelection(zdMDIChildFrame::kCopySelection));
    EXPECT_EQ(clipboard->text, "<>be");
    ASSERT_TRUE(w.CutDeleteCopyFromSelection(5));
    EXPECT_EQ(Shown(1, 1), "<>ta");
    ASSERT_TRUE(w.CutFromSelection() == false); // nothing selected any more
    EXPECT_EQ(SavedAs(1), "alpha\n<>ta\n");
}

// Text leaves the pane only once the clipboard holds it.
TEST_F(CompareWindowEditingTest, ACutTheClipboardRefusesKeepsTheText)
{
    zdMDIChildFrame& w = Compared("one\ntwo\n", "one\n2\n");
    ClickAt(1, 0, 0);
    ClickAt(1, 0, 3, true);
    clipboard->failingSets = 1;
    prompts.AnswerBox(zdxANSWER_OK); // what failed, then that nothing was set
    prompts.AnswerBox(zdxANSWER_OK);
    Key(1, 'X', 0, true);
    EXPECT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(Shown(1, 0), "one");
    EXPECT_EQ(w.GetEditUndoCount(), 0);
    EXPECT_EQ(SavedAs(1), "one\ntwo\n");
}

// A whole pane goes to the clipboard as the rows it shows: all of them, or only the
// differences; padding rows add nothing.
TEST_F(CompareWindowEditingTest, CopyingAPaneTakesTheLinesItShows)
{
    zdMDIChildFrame& w = Compared("same\nold\nsame 2\r\nlast", "same\nnew\nadded\nsame 2\r\nlast");
    const struct
    {
        int showMode;
        int pane;
        const char* copied;
    } cases[] = {
        {0, 1, "same\nold\nsame 2\r\nlast"},
        {0, 2, "same\nnew\nadded\nsame 2\r\nlast"},
        {1, 2, "new\nadded\n"},
        {1, 1, "old\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copied);
        if (c.showMode == 0)
            w.TextController()->OnShowAll();
        else
            w.TextController()->OnShowDiff();
        WaitForComparison();
        w.TextController()->m_nActivePane = c.pane;
        ASSERT_TRUE(w.Editing().CopyFrameToClipBoard());
        EXPECT_EQ(clipboard->text.ToStdString(wxConvUTF8), c.copied);
    }
}

TEST_F(CompareWindowEditingTest, ClosingWithAnEditAsksAndCancelKeepsIt)
{
    zdMDIChildFrame& w = Compared("one\ntwo\n", "one\n2\n");
    ClickAt(1, 0, -1);
    Type(1, "!");
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_FALSE(w.QueryClose());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(Shown(1, 0), "one!");
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_TRUE(w.QueryClose());
    EXPECT_EQ(TempDir::ReadFile(dir.File("a.txt")), "one\ntwo\n");
}

TEST_F(CompareWindowEditingTest, GoToLineAndColumnPutsTheCaretThere)
{
    zdMDIChildFrame& w = Compared("first\nsecond\nthird\n", "first\n2nd\nthird\n");
    w.TextController()->m_nActivePane = 1;
    EXPECT_EQ(w.TestDataForErrorsFromLineCol("no numbers"), 0);
    EXPECT_EQ(w.Editing().CaretPane(), 0);
    ASSERT_EQ(w.TestDataForErrorsFromLineCol("3 : 2"), 1);
    EXPECT_EQ(w.PaneView(1)->GetSelectedRows(), std::vector<int>{2});
    Type(1, "_");
    EXPECT_EQ(Shown(1, 2), "t_hird");
}

// With long lines wrapped a row shows a piece of its line: a click on a piece, a
// selection across pieces, a copy, typing, the caret's place and the one-line editor
// all work on the line's own characters.
TEST_F(CompareWindowEditingTest, OnWrappedRowsTheCaretAndSelectionNameTheLinesCharacters)
{
    std::string longLine;
    for (int i = 0; longLine.size() < 400; ++i)
        longLine += "word" + std::to_string(i) + " ";
    const std::string first = "top\n" + longLine + "\nend\n";
    zdMDIChildFrame& w = Compared(first, "top\nchanged\nend\n");
    w.ToggleWordWrap();
    ASSERT_TRUE(w.Session().wrapLongLines);
    const int width = w.GetLayoutView()->GetWrapWidth(1);
    ASSERT_GT(width, 10);
    ASSERT_LT(3 * width, static_cast<int>(longLine.size()));
    const int h = w.PaneView(1)->RowHeight();
    const int cw = w.PaneView(1)->CharWidth();
    PaneEditing& editing = w.Editing();

    // Rows 1, 2, 3 show the long line's first three pieces, each width characters.
    ClickAt(1, 2, 3);
    EXPECT_EQ(editing.CaretLine(), 2);
    EXPECT_EQ(editing.CaretColumn(), width + 3);
    EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 3 * cw, 2 * h));
    ClickAt(1, 3, 2, true);
    Key(1, 'C', 0, true);
    EXPECT_EQ(clipboard->text.utf8_string(), longLine.substr(width + 3, width - 1));

    ClickAt(1, 3, 5);
    Type(1, "X");
    EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 6 * cw, 3 * h));
    const std::string typed =
        longLine.substr(0, 2 * width + 5) + "X" + longLine.substr(2 * width + 5);
    EXPECT_EQ(SavedAs(1), "top\n" + typed + "\nend\n");

    // Going to a line and column selects the piece that holds the column.
    w.TextController()->m_nActivePane = 1;
    ASSERT_EQ(w.TestDataForErrorsFromLineCol("2 " + std::to_string(width + 5)), 1);
    EXPECT_EQ(w.PaneView(1)->GetSelectedRows(), std::vector<int>{2});
    EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 4 * cw, 2 * h));

    // Up and Down keep the caret's place in its row from piece to piece.
    const auto press = [&](int code) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetEventObject(w.PaneView(1));
        w.PaneView(1)->GetEventHandler()->ProcessEvent(key);
    };
    ClickAt(1, 1, 3);
    press(WXK_DOWN);
    EXPECT_EQ(editing.CaretColumn(), width + 3);
    EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 3 * cw, 2 * h));
    press(WXK_UP);
    press(WXK_UP); // onto "top", no longer than the column
    EXPECT_EQ(editing.CaretLine(), 1);
    EXPECT_EQ(CaretAt(1), wxPoint(TextLeft(1) + 3 * cw, 0));
    ClickAt(1, 1, -1); // the first piece's last character
    const int pieceEnd = editing.CaretColumn();
    press(WXK_DOWN);
    press(WXK_UP);
    EXPECT_EQ(editing.CaretColumn(), pieceEnd) << "back at the first piece's end";

    // The one-line editor opened on a piece edits its whole line.
    CListCtrlText3Ex& view = *w.PaneView(1);
    ClickAt(1, 2, 1);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(40, 2));
        w.ActiveLinePane(true)->GetEventHandler()->ProcessEvent(event);
    }
    ASSERT_NE(view.Editor(), nullptr);
    EXPECT_EQ(view.Editor()->GetValue().utf8_string(), typed);
}

// Editing is refused where it cannot be right: rows of only the differences.
TEST_F(CompareWindowEditingTest, EditsOnlyWithAllLinesShown)
{
    zdMDIChildFrame& w = Compared("a\nb\n", "a\nc\n");
    ClickAt(1, 1, 0);
    w.SetShowMode(1);
    Type(1, "z");
    w.SetShowMode(0);
    EXPECT_EQ(Shown(1, 1), "b");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(CompareWindowEditingTest, PastingIntoAnEmptyPaneComparesAPrivateSnippet)
{
    zdMDIChildFrame& w = Open(3, Write("a.txt", "same\nleft\n"));
    auto fake = std::make_unique<ClipboardFake>();
    fake->text = "same\npasted\n";
    fake->hasText = true;
    w.SetClipboard(std::move(fake));
    w.TextController()->m_nActivePane = 2;
    ASSERT_TRUE(w.PasteIntoFile());
    ASSERT_TRUE(WaitForComparison());
    const wxString path = w.PaneSession(2).path;
    EXPECT_TRUE(path.StartsWith(w.GetWorkFolder() + "/")) << path;
    EXPECT_TRUE(path.EndsWith("Edit.txt")) << path;
    struct stat status;
    ASSERT_EQ(::stat(path.fn_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(TempDir::ReadFile(path.ToStdString()), "same\npasted\n");
    EXPECT_FALSE(w.DifferenceSummary().empty());
    EXPECT_FALSE(w.PasteIntoFile()); // the pane holds a file now
}
