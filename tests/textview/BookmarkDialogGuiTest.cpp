// The bookmark dialog over a real comparison: what it lists, Go To, renaming, deleting
// one of two bookmarks of the same title, and Delete All with its question.
#include "TextViewFixture.h"

#include "support/ScriptedPrompts.h"
#include "textcompare/CTextModesLayoutViewFake.h"
#include "textview/CBookmarkDialog.h"

#include <wx/button.h>
#include <wx/listctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Shared steps for the dialog tests. A test first calls Show to fill the panes, then adds its
// bookmarks and then calls Open, so the list is filled from bookmarks that already exist. The
// dialog is created on the heap and each test ends with Destroy.
class BookmarkDialogTest : public TextViewFixture
{
protected:
    std::string Lines(int count)
    {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += "line " + std::to_string(i) + "\n";
        return text;
    }
    // Opens the dialog (not modally) on the panes' files.
    CBookmarkDialog* Open()
    {
        // Two files are compared, so the third path stays empty.
        const wxString paths[3] = {modes->GetPanePath(1), modes->GetPanePath(2), wxString()};
        auto* dialog = new CBookmarkDialog(frame, *group, paths);
        dialog->Show();
        wxYield();
        return dialog;
    }
    static void Select(CBookmarkDialog& dialog, long row)
    {
        // The state is set as a click would leave it, and the yield lets pending events run before
        // the caller looks at the buttons.
        dialog.List()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxYield();
    }
    std::int64_t Add(const char* title, int pane, std::int64_t line)
    {
        // The returned id is what tells two bookmarks of one title apart later on.
        return group->Bookmarks().add(title, modes->GetPanePath(pane), line, "text", pane, pane, 1);
    }
    // Stands in for the user at message boxes: an answer is queued before the call that asks, and
    // each box shown is kept in boxes.
    ScriptedPrompts prompts;
};

TEST_F(BookmarkDialogTest, ListsTheShownFilesBookmarksNewestFirstAndGoesToOne)
{
    Show(Lines(300).c_str(), Lines(300).c_str());
    Add("early", 1, 5);
    // This path is in neither pane, so the bookmark must be left out and the list has two rows,
    // not three.
    group->Bookmarks().add("elsewhere", "/not/shown", 7, "x", 1, 1, 1);
    Add("late", 2, 250);
    CBookmarkDialog* dialog = Open();
    wxListCtrl& list = *dialog->List();
    ASSERT_EQ(2, list.GetItemCount());
    EXPECT_EQ("late", list.GetItemText(0, 0));
    EXPECT_EQ("250", list.GetItemText(0, 2));
    EXPECT_EQ("early", list.GetItemText(1, 0));
    // Without a chosen row there is nowhere to go, while Delete All only needs the list to have
    // rows.
    EXPECT_FALSE(dialog->GoToButton()->IsEnabled());
    EXPECT_TRUE(dialog->DeleteAllButton()->IsEnabled());

    Select(*dialog, 0);
    EXPECT_TRUE(dialog->GoToButton()->IsEnabled());
    dialog->GoToSelected();
    // Pane 2's line 250 is its row 249, now selected and in view in both panes.
    EXPECT_EQ(std::vector<int>{249}, PaneView(2).GetSelectedRows());
    // Row 249 is in view when top <= 249 < top + visible rows. Both panes are checked although the
    // bookmark belongs to pane 2, as they scroll together.
    for (int pane : {1, 2}) {
        const int top = PaneView(pane).GetTopRow();
        EXPECT_LE(top, 249) << pane;
        EXPECT_GT(top + PaneView(pane).GetVisibleRowCount(), 249) << pane;
    }
    // Going to a line hides the dialog but does not destroy it, so the test still has to.
    EXPECT_FALSE(dialog->IsShown());
    dialog->Destroy();
}

// What is typed next goes to the bookmarked line: the caret moves there, the word
// selection starts over, and the row is the active line of its pair, chosen.
TEST_F(BookmarkDialogTest, GoToPutsTheCaretOnTheBookmarkedRowAndMakesItTheActiveLine)
{
    Show(Lines(300).c_str(), Lines(300).c_str());
    LayoutViewFake layout;
    host->layoutView = &layout;
    // The selection start and the active line begin at values other than the expected ones, so the
    // checks below fail if Go To leaves them alone.
    host->selectionStart = 3;
    modes->SetActiveLine(10, 1, 1);
    Add("far", 1, 200);
    CBookmarkDialog* dialog = Open();
    Select(*dialog, 0);
    dialog->GoToSelected();
    EXPECT_EQ(1, modes->m_nActivePane);
    EXPECT_EQ(199, modes->m_nActiveLine12);
    EXPECT_EQ(1, modes->m_bLineChosen12);
    ASSERT_FALSE(layout.carets.empty());
    EXPECT_EQ(std::make_pair(199, 0), layout.carets.back());
    EXPECT_EQ(-1, host->selectionStart);
    dialog->Destroy();
    // The fake lives on this test's stack, so the host must drop its pointer before the test
    // returns.
    host->layoutView = nullptr;
}

TEST_F(BookmarkDialogTest, ALineTheShowModeHidesIsNotGoneTo)
{
    Show("a\nb\nc\n", "a\nB\nc\n");
    Add("match", 1, 3);
    CBookmarkDialog* dialog = Open();
    host->showMode = 1; // differences only
    prompts.AnswerBox(zdxANSWER_OK);
    Select(*dialog, 0);
    dialog->GoToSelected();
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ("Cannot show this line in this mode", prompts.boxes[0].text);
    EXPECT_TRUE(dialog->IsShown());
    dialog->Destroy();
}

TEST_F(BookmarkDialogTest, DeletingOneOfTwoBookmarksOfATitleDeletesTheOneChosen)
{
    Show("a\nb\nc\n", "a\nB\nc\n");
    const std::int64_t older = Add("same", 1, 1);
    const std::int64_t newer = Add("same", 1, 3);
    CBookmarkDialog* dialog = Open();
    ASSERT_EQ(2, dialog->List()->GetItemCount());
    Select(*dialog, 0); // the newer, listed first
    dialog->DeleteSelected();
    EXPECT_EQ(1, dialog->List()->GetItemCount());
    // Looking up by id is needed here, as a lookup of the title could not show which of the two
    // was deleted.
    EXPECT_EQ(nullptr, group->Bookmarks().getById(newer));
    ASSERT_NE(nullptr, group->Bookmarks().getById(older));
    EXPECT_EQ(1, group->Bookmarks().getById(older)->line);
    dialog->Destroy();
}

// The list's end of a label edit on row, as wxWidgets sends it.
bool EndLabelEdit(CBookmarkDialog& dialog, long row, const wxString& label)
{
    wxListEvent event(wxEVT_LIST_END_LABEL_EDIT, CBookmarkDialog::ID_BOOKMARK_LIST);
    event.SetEventObject(dialog.List());
    wxListItem item;
    item.SetId(row);
    item.SetText(label);
    // The row's item data goes along, so a handler can find the bookmark by it and not by its
    // title, which may occur twice.
    item.SetData(dialog.List()->GetItemData(row));
    event.SetItem(item);
    // ProcessEvent runs the handlers before it returns, so the event already carries their
    // verdict. A new event is allowed, and stays so unless a handler vetoes it.
    dialog.List()->GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
}

TEST_F(BookmarkDialogTest, RenamingRenamesTheRowsBookmarkAndAnEmptyNameIsRefused)
{
    Show("a\nb\nc\n", "a\nB\nc\n");
    const std::int64_t older = Add("same", 1, 1);
    const std::int64_t newer = Add("same", 1, 3);
    CBookmarkDialog* dialog = Open();
    // The refused edit comes first, so the title is still the old one when the accepted edit
    // follows on the same row.
    EXPECT_FALSE(EndLabelEdit(*dialog, 0, ""));
    EXPECT_EQ("same", group->Bookmarks().getById(newer)->title);
    EXPECT_TRUE(EndLabelEdit(*dialog, 0, "renamed"));
    EXPECT_EQ("renamed", group->Bookmarks().getById(newer)->title);
    EXPECT_EQ("same", group->Bookmarks().getById(older)->title);
    dialog->Destroy();
}

TEST_F(BookmarkDialogTest, DeleteAllAsksFirst)
{
    Show("a\nb\nc\n", "a\nB\nc\n");
    Add("one", 1, 1);
    Add("two", 2, 2);
    CBookmarkDialog* dialog = Open();
    // Two ways of declining are tried, an explicit No and a bare Enter, and both must leave the
    // list and the stored bookmarks whole.
    prompts.AnswerBox(zdxANSWER_NO);
    dialog->DeleteAll();
    prompts.PressEnter(); // No is the default answer
    dialog->DeleteAll();
    EXPECT_EQ(2, dialog->List()->GetItemCount());
    EXPECT_EQ(2, group->Bookmarks().count());
    ASSERT_EQ(2u, prompts.boxes.size());
    EXPECT_EQ("All records will be deleted.\nDo you wish to continue?", prompts.boxes[0].text);
    EXPECT_EQ(zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion | zdxBoxStyle::kNoDefault,
              prompts.boxes[0].style);
    prompts.AnswerBox(zdxANSWER_YES);
    dialog->DeleteAll();
    EXPECT_EQ(0, dialog->List()->GetItemCount());
    EXPECT_EQ(0, group->Bookmarks().count());
    // With its last row gone the list has nothing to delete, so the button goes grey again.
    EXPECT_FALSE(dialog->DeleteAllButton()->IsEnabled());
    dialog->Destroy();
}

} // namespace
