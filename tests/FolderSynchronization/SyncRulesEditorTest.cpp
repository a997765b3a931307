/*
 * Drives SyncRulesEditor by its methods against a list of rule sets that each test owns, and
 * compares what the editor shows with what that list holds. Edits gather in the editor; Apply and
 * Ok carry them to the caller's list, and Cancel leaves the list as it was. Where a box is
 * expected, ScriptedPrompts must exist and hold an answer before the call that raises it, and its
 * boxes then tell what was shown.
 */
#include "FolderSynchronization/SyncRulesEditor.h"
#include "FolderSynchronization/SyncStates.h"
#include "RulesTestSupport.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

struct Caller
{
    OwnedRules owned;
    Caller() { CZD_RulesList::ResetRulesToDefault(owned.list, 0); }
    // The name is compared exactly, case included. A missing name gives -1, so an expected index
    // proves both that the set is there and where it stands.
    int Find(const wchar_t* name) const
    {
        std::vector<std::wstring> names = owned.Names();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        return -1;
    }
};

TEST(SyncRulesEditor, OkRightAfterOpeningAppliesTheShownSet)
{
    Caller caller;
    // Taken before the editor opens, so the comparison after Ok shows that applying an unedited
    // list keeps the identity of the first set.
    const wxString guid = caller.owned.At(0)->guid;
    SyncRulesEditor editor(&caller.owned.list, L"Update Right To Left", true);
    EXPECT_EQ(editor.Selection(), 1);
    EXPECT_TRUE(editor.Ok());
    EXPECT_TRUE(editor.Applied());
    EXPECT_EQ(editor.RulesName(), "Update Right To Left");
    EXPECT_EQ(caller.owned.At(0)->guid, guid);
}

TEST(SyncRulesEditor, CompanionActionsOfTheBoxes)
{
    Caller caller;
    SyncRulesEditor editor(&caller.owned.list, L"Update Left To Right", true);
    // Each case picks one code in one box and states what both boxes of that row must then show.
    // Copying right an orphan on the left turns the right box to None, while copying left in row 4
    // turns the left box to Delete. The cases use different rows, so they can share one editor.
    const struct
    {
        int row, side;
        uint8_t code, left, right;
    } cases[] = {
        {2, 0, ZD_SYNC_COPY_RIGHT, ZD_SYNC_COPY_RIGHT, ZD_SYNC_NONE}, // Orphan Left
        {4, 1, ZD_SYNC_COPY_LEFT, ZD_SYNC_DELETE, ZD_SYNC_COPY_LEFT}, // STCD
        {0, 0, ZD_SYNC_NONE, ZD_SYNC_NONE, ZD_SYNC_DELETE},           // Newer: None alone
    };
    for (const auto& c : cases) {
        editor.ChooseAction(c.row, c.side, c.code);
        EXPECT_EQ(editor.Action(c.row, 0), c.left) << c.row;
        EXPECT_EQ(editor.Action(c.row, 1), c.right) << c.row;
    }
}

TEST(SyncRulesEditor, TheCallersListChangesOnlyAtApply)
{
    Caller caller;
    SyncRulesEditor editor(&caller.owned.list, L"Update Left To Right", true);
    // A change only in the right box of Orphan Left is kept.
    editor.ChooseAction(2, 1, ZD_SYNC_DELETE);
    // Row 2 of the editor is the fourth rule of the list, so a row number is no list position; the
    // state check guards the walk.
    const stRule* rule = caller.owned.At(0)->rules->next->next->next;
    ASSERT_EQ(rule->state, 4);
    EXPECT_EQ(rule->right_action, ZD_SYNC_NONE);
    ASSERT_TRUE(editor.Apply());
    // Walked to afresh, so that the check does not rest on a rule pointer taken before Apply.
    rule = caller.owned.At(0)->rules->next->next->next;
    EXPECT_EQ(rule->right_action, ZD_SYNC_DELETE);
}

TEST(SyncRulesEditor, RenamesRefuseTakenAndEmptyNames)
{
    Caller caller;
    ScriptedPrompts prompts;
    SyncRulesEditor editor(&caller.owned.list, L"Newer Left To Right", true);
    prompts.AnswerBox(zdxANSWER_OK);
    // Differs from the existing set's name in case alone, so the check for taken names ignores
    // case.
    editor.TypeName("update left to right");
    editor.PressEnterInName();
    prompts.AnswerBox(zdxANSWER_OK);
    editor.TypeName("");
    editor.PressEnterInName();
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[0].text, "Rules name already exists. Please enter another name.");
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(editor.Apply()); // the empty name is never stored
    EXPECT_EQ(caller.Find(L"Newer Left To Right"), 3);
    editor.TypeName("Mine");
    editor.PressEnterInName();
    EXPECT_TRUE(editor.Apply());
    // Still index 3: a rename changes the set in place and does not move it.
    EXPECT_EQ(caller.Find(L"Mine"), 3);
    EXPECT_EQ(editor.RulesName(), "Mine");
}

TEST(SyncRulesEditor, NewSetKeepsPendingEditsAndCancelDropsIt)
{
    Caller caller;
    SyncRulesEditor editor(&caller.owned.list, L"Update Left To Right", true);
    editor.ChooseAction(0, 0, ZD_SYNC_NONE);
    editor.NewSet();
    EXPECT_EQ(editor.NameText(), "New Rule 0");
    for (int row = 0; row < SyncRulesEditor::kRows; ++row)
        EXPECT_EQ(editor.Action(row, 0), ZD_SYNC_NONE);
    editor.Cancel();
    // Five sets and the old first action: neither the new set nor the edit made before it reached
    // the caller.
    EXPECT_EQ(caller.owned.list.Count(), 5);
    EXPECT_EQ(caller.owned.At(0)->rules->left_action, ZD_SYNC_COPY_RIGHT);
}

TEST(SyncRulesEditor, DeletingSelectsTheEntryBeforeAndTheLastSetStays)
{
    OwnedRules owned;
    owned.list.AddTail(CZD_RulesList::CreateNewRule(L"A"));
    owned.list.AddTail(CZD_RulesList::CreateNewRule(L"B"));
    ScriptedPrompts prompts;
    SyncRulesEditor editor(&owned.list, L"A", true);
    // A is first and has no entry before it, so the selection falls to B, the one set left.
    editor.DeleteSet();
    EXPECT_EQ(editor.Names(), (std::vector<wxString>{"B"}));
    EXPECT_EQ(editor.RulesName(), "B");
    EXPECT_TRUE(editor.Modified());
    prompts.AnswerBox(zdxANSWER_OK);
    editor.DeleteSet();
    EXPECT_EQ(editor.Names().size(), 1u);
    // One box for two deletions: the first asked nothing, and the refusal to delete the last set
    // raised the box.
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

TEST(SyncRulesEditor, ACurrentSetFlaggedDeletedIsRestoredOnYes)
{
    for (const int answer : {zdxANSWER_YES, zdxANSWER_NO}) {
        Caller caller;
        // The flag and the answer must both be in place before the editor is built, because its
        // constructor asks the question.
        caller.owned.At(2)->flags = ZD_RULES_DELETED;
        ScriptedPrompts prompts;
        prompts.AnswerBox(answer);
        SyncRulesEditor editor(&caller.owned.list, L"Bidirectional update", true);
        EXPECT_TRUE(editor.Modified());
        // Yes keeps all five names and the current set. No leaves four and moves the selection to
        // the first set. Both answers count as a modification.
        EXPECT_EQ(editor.Names().size(), answer == zdxANSWER_YES ? 5u : 4u);
        EXPECT_EQ(editor.RulesName(),
                  answer == zdxANSWER_YES ? "Bidirectional update" : "Update Left To Right");
    }
}

} // namespace
