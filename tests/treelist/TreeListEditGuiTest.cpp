// In-place editing as a person does it: a second click opens the editor after 250 ms
// unless a double click follows, Return and Escape end it, leaving it accepts, a
// handler may refuse the new text, and the editor sits over its cell and grows.
#include "TreeListWindowFixture.h"

#include "treelist/orvEditTextCtrl.h"

#include <wx/textctrl.h>

namespace {

// Follows an edit from the click or EditLabel call through the begin event, the open editor and
// the end event to the stored cell text. Tests find the live editor with Editor(), send it keys
// with Type, and read the recorded events through Of and Ends. Ending an edit works in two stages:
// the event, the text and the hiding happen at once, while the editor window itself goes on a
// later pass of the event loop. That is why the calls to Settle and Wait matter where they stand.
class TreeListEditTest : public TreeListWindowFixture
{
protected:
    void SetUp() override
    {
        TreeListWindowFixture::SetUp();
        // Column 1 is made editable and row "a" gets a known text there, so a test can tell kept
        // text from changed text.
        tree->SetColumnEditable(1);
        Fill("a b c");
        tree->SetItemText(Row("a"), 1, "old");
    }
    // The open editor, if any (a finished one is hidden).
    orvEditTextCtrl* Editor()
    {
        // A finished editor remains a child of the rows window for a while, so being a child is
        // not enough to count as open.
        for (wxWindow* child : RowsWindow().GetChildren())
            if (auto* editor = dynamic_cast<orvEditTextCtrl*>(child))
                if (editor->IsShown() && !editor->IsFinished())
                    return editor;
        return nullptr;
    }
    void Wait(int ms)
    {
        // Events must keep running while time passes, or the timer that opens the editor could not
        // fire; a plain sleep would block it. The tests wait 400 ms, well past the 250 ms delay.
        const wxLongLong end = wxGetLocalTimeMillis() + ms;
        while (wxGetLocalTimeMillis() < end) {
            wxYield();
            wxMilliSleep(10);
        }
        Settle();
    }
    void Type(orvEditTextCtrl& editor, int code)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.SetEventObject(&editor);
        // Handled before the call returns, so the end event can be checked straight after Type.
        editor.GetEventHandler()->ProcessEvent(event);
    }
    // At 130 pixels the point falls in column 1, the editable one; the tests use 20 for the main
    // column.
    wxPoint Cell(const std::string& name) { return RowPoint(name, 130); }
    std::vector<Event> Ends() const { return Of(wxEVT_TREE_END_LABEL_EDIT); }
};

TEST_F(TreeListEditTest, ASecondClickOnTheCurrentRowsEditableCellOpensTheEditorLater)
{
    // The first click makes the row current; the second one, on a row already current, asks for
    // the edit.
    Click(Cell("a"));
    Click(Cell("a"));
    EXPECT_EQ(Editor(), nullptr) << "not at once";
    Wait(400);
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Of(wxEVT_TREE_BEGIN_LABEL_EDIT).size(), 1u);
    EXPECT_EQ(Of(wxEVT_TREE_BEGIN_LABEL_EDIT)[0].integer, 1);
    EXPECT_EQ(Editor()->GetValue(), "old");
}

TEST_F(TreeListEditTest, ADoubleClickCancelsThePendingEdit)
{
    Click(Cell("a"));
    DoubleClick(Cell("a"));
    Wait(400);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(Of(wxEVT_TREE_BEGIN_LABEL_EDIT).empty());
    // The double click still does its own work: the row is activated once.
    EXPECT_EQ(Of(wxEVT_TREE_ITEM_ACTIVATED).size(), 1u);
}

TEST_F(TreeListEditTest, AClickInANonEditableColumnOpensNothing)
{
    Click(RowPoint("a", 20));
    Click(RowPoint("a", 20));
    Wait(400);
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(TreeListEditTest, EscapeAndAnUnchangedReturnEndCancelledAndChangeNothing)
{
    // Two ways to end cancelled: Escape although the text was changed, and Return with the text
    // untouched.
    for (int key : {WXK_ESCAPE, WXK_RETURN}) {
        events.clear();
        tree->EditLabel(Row("a"), 1);
        ASSERT_NE(Editor(), nullptr);
        // Kept in a pointer because Editor() no longer returns it once it is finished. It may be
        // used until Settle below, which lets the window go.
        orvEditTextCtrl* editor = Editor();
        if (key == WXK_ESCAPE)
            editor->SetValue("typed but escaped");
        Type(*editor, key);
        ASSERT_EQ(Ends().size(), 1u) << key;
        EXPECT_TRUE(Ends()[0].cancelled) << key;
        EXPECT_EQ(Ends()[0].label, "old") << key;
        EXPECT_EQ(tree->GetItemText(Row("a"), 1), "old") << key;
        EXPECT_FALSE(editor->IsShown()) << "hidden at once";
        Settle();
    }
}

TEST_F(TreeListEditTest, AChangedReturnAcceptsAndGivesTheFocusBack)
{
    tree->EditLabel(Row("a"), 1);
    ASSERT_NE(Editor(), nullptr);
    // The focus moves once events have run, so it cannot be checked directly after EditLabel.
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), Editor()) << "the editor takes the focus";
    Editor()->SetValue("new");
    Type(*Editor(), WXK_RETURN);
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_FALSE(Ends()[0].cancelled);
    EXPECT_EQ(Ends()[0].label, "new");
    EXPECT_EQ(tree->GetItemText(Row("a"), 1), "new");
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), &RowsWindow());
}

TEST_F(TreeListEditTest, ClickingIntoAnotherWindowAccepts)
{
    auto* other = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(0, 300), wxSize(100, 30));
    tree->EditLabel(Row("b"), 1);
    ASSERT_NE(Editor(), nullptr);
    Editor()->SetValue("typed");
    // The editor must really hold the focus first; otherwise moving it to the other field would
    // not count as leaving the editor.
    Settle();
    other->SetFocus();
    Settle();
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_EQ(tree->GetItemText(Row("b"), 1), "typed");
    // The focus ends on the rows window, not on the field that was given it.
    EXPECT_EQ(wxWindow::FindFocus(), &RowsWindow());
}

TEST_F(TreeListEditTest, AVetoingHandlerKeepsTheOldText)
{
    treeHandler = [](wxTreeEvent& e) {
        if (e.GetEventType() == wxEVT_TREE_END_LABEL_EDIT)
            e.Veto();
        else
            e.Skip();
    };
    tree->EditLabel(Row("a"), 1);
    ASSERT_NE(Editor(), nullptr);
    Editor()->SetValue("refused");
    Type(*Editor(), WXK_RETURN);
    EXPECT_EQ(tree->GetItemText(Row("a"), 1), "old");
}

TEST_F(TreeListEditTest, AVetoedBeginOpensNoEditor)
{
    treeHandler = [](wxTreeEvent& e) {
        if (e.GetEventType() == wxEVT_TREE_BEGIN_LABEL_EDIT)
            e.Veto();
    };
    tree->EditLabel(Row("a"), 1);
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(TreeListEditTest, TheEditorSitsOverItsCellAndGrowsToTheRightEdgeOnly)
{
    tree->SetColumnEditable(2);
    tree->SetColumnAlignment(2, wxALIGN_RIGHT);
    tree->EditLabel(Row("b"), 2);
    orvEditTextCtrl* editor = Editor();
    ASSERT_NE(editor, nullptr);
    wxRect row;
    tree->GetBoundingRect(Row("b"), row);
    // The editor is a little larger than its cell. A cell from 240 to 360 gets an editor from 238
    // to 366, starting one pixel above the row and three pixels taller.
    EXPECT_EQ(editor->GetPosition(), wxPoint(240 - 2, row.y - 1));
    EXPECT_EQ(editor->GetSize(), wxSize(120 + 8, row.height + 3));
    EXPECT_TRUE(editor->HasFlag(wxTE_RIGHT));

    // SetValue plays the typing and the key-up event that follows gives the editor its chance to
    // grow; the result is the new width.
    const auto typeUp = [&](const wxString& value) {
        editor->SetValue(value);
        wxKeyEvent up(wxEVT_KEY_UP);
        up.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(up);
        return editor->GetSize().x;
    };
    // Measured once, since the left edge stays put and just the width grows.
    const int rightEdge = RowsWindow().GetSize().x - editor->GetPosition().x;
    EXPECT_EQ(typeUp(wxString('W', 200)), rightEdge) << "stops at the rows window's edge";
    EXPECT_EQ(typeUp("W"), rightEdge) << "never narrows";
}

TEST_F(TreeListEditTest, AFinishedEditorGoesOnALaterPass)
{
    tree->EditLabel(Row("a"), 1);
    orvEditTextCtrl* editor = Editor();
    ASSERT_NE(editor, nullptr);
    Type(*editor, WXK_ESCAPE);
    // Counted after Escape, when the hidden editor is still among the children; one pass later
    // there is exactly one child fewer.
    const size_t children = RowsWindow().GetChildren().size();
    Settle();
    EXPECT_EQ(RowsWindow().GetChildren().size(), children - 1);
}

// Set before the open editor ends, the new edit row would be named by the old
// editor's end event and cleared, and the new edit lost.
TEST_F(TreeListEditTest, ANewEditEndsTheOpenOneForItsOwnRow)
{
    tree->EditLabel(Row("a"), 1);
    ASSERT_NE(Editor(), nullptr);
    // No Settle in between: opening the second editor must itself end the first, and its end event
    // must still name "a".
    tree->EditLabel(Row("b"), 1);
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_EQ(Ends()[0].item, "a");
    // Both editor windows may exist here; Editor() passes over the finished one for "a".
    ASSERT_NE(Editor(), nullptr);
    Editor()->SetValue("second");
    Type(*Editor(), WXK_RETURN);
    ASSERT_EQ(Ends().size(), 2u);
    EXPECT_EQ(Ends()[1].item, "b");
    EXPECT_EQ(tree->GetItemText(Row("b"), 1), "second");
    EXPECT_EQ(tree->GetItemText(Row("a"), 1), "old");
}

TEST_F(TreeListEditTest, DeletingTheEditedRowEndsTheEditFirst)
{
    tree->EditLabel(Row("c"), 1);
    ASSERT_NE(Editor(), nullptr);
    // The end event has to be sent while the row still exists, since it carries the item and is
    // recorded under the name "c".
    tree->Delete(Row("c"));
    ASSERT_EQ(Ends().size(), 1u);
    EXPECT_TRUE(Ends()[0].cancelled);
    EXPECT_EQ(Ends()[0].item, "c");
    EXPECT_EQ(Editor(), nullptr);
}

} // namespace
