// The rules dialog driven through its controls' events: the companion boxes follow,
// names are checked on Enter, and the caller's list changes only at Apply and OK.
#include "dialogs/CZD_SyncRulesDlg.h"
#include "FolderSynchronization/SyncStates.h"
#include "ModalDriver.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace {

// Holds a list with the five default rule sets and clears it when the test ends, so no test sees
// another's changes. It must be declared before the dialog that is given its address, so that it
// is destroyed after it.
struct Rules
{
    RulesList list;
    Rules() { CZD_RulesList::ResetRulesToDefault(list, 0); }
    ~Rules() { CZD_RulesList::ClearRulesList(list, nullptr, 0, nullptr); }
    // Sets count from 0 in list order, and the walk does not check for the end, so set must be
    // below the list's count. A state without a rule in that set gives null.
    const stRule* Rule(int set, uint8_t state) const
    {
        __zdxNode node = list.HeadPosition();
        while (set-- > 0)
            node = list.NextPosition(node);
        for (const stRule* rule = list.ElementAt(node)->rules; rule; rule = rule->next)
            if (rule->state == state)
                return rule;
        return nullptr;
    }
};

// The ids run left, right, left, right down the rows: side is 0 or 1, so row 4 on the right is
// kFirstActionId + 9.
wxChoice& Box(CZD_SyncRulesDlg& dialog, int row, int side)
{
    return *dynamic_cast<wxChoice*>(
        dialog.FindWindow(CZD_SyncRulesDlg::kFirstActionId + 2 * row + side));
}

void Choose(CZD_SyncRulesDlg& dialog, int row, int side, const wxString& text)
{
    wxChoice& box = Box(dialog, row, side);
    // Selecting from code sends no event, so the choice event is built by hand and handled at
    // once; without it the dialog would not adjust the companion box.
    box.SetStringSelection(text);
    wxCommandEvent event(wxEVT_CHOICE, box.GetId());
    event.SetEventObject(&box);
    event.SetInt(box.GetSelection());
    box.GetEventHandler()->ProcessEvent(event);
}

void Press(CZD_SyncRulesDlg& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
}

TEST(CZD_SyncRulesDlg, ControlsShowTheCurrentSetAndTheirNames)
{
    Rules rules;
    CZD_SyncRulesDlg dialog(nullptr, &rules.list, L"Bidirectional update", 1);
    auto* name = dynamic_cast<wxComboBox*>(dialog.FindWindow(CZD_SyncRulesDlg::kNameId));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetName(), "IDC_RULE_NAME_CMBX");
    EXPECT_EQ(name->GetCount(), 5u);
    EXPECT_EQ(name->GetValue(), "Bidirectional update");
    EXPECT_EQ(Box(dialog, 0, 0).GetStringSelection(), "Copy-->");
    EXPECT_EQ(Box(dialog, 0, 1).GetStringSelection(), "Delete");
    // Row 5 offers just two actions.
    EXPECT_EQ(Box(dialog, 5, 0).GetCount(), 2u);
    // Some boxes keep the wxWidgets default name and others carry a name of their own, so both
    // kinds are checked.
    EXPECT_EQ(Box(dialog, 2, 1).GetName(), wxString(wxChoiceNameStr));
    EXPECT_EQ(Box(dialog, 4, 1).GetName(), "IDC_RIGHT_STCD");
}

TEST(CZD_SyncRulesDlg, ChoicesFollowCompanionsAndReachTheCallerOnlyAtApply)
{
    Rules rules;
    CZD_SyncRulesDlg dialog(nullptr, &rules.list, L"Newer Left To Right", 1);
    Choose(dialog, 4, 1, "<--Copy"); // STCD: the left box becomes Delete
    EXPECT_EQ(Box(dialog, 4, 0).GetStringSelection(), "Delete");
    Choose(dialog, 2, 1, "Delete"); // the right box of Orphan Left counts too
    // The choices were made in the dialog, but the caller's list must still hold the old action at
    // this point. Index 3 is the set named when the dialog was opened, and state 6 belongs to row
    // 4.
    EXPECT_EQ(rules.Rule(3, 6)->right_action, ZD_SYNC_NONE);
    EXPECT_TRUE(dialog.FindWindow(CZD_SyncRulesDlg::kApplyId)->IsEnabled());
    Press(dialog, CZD_SyncRulesDlg::kApplyId);
    EXPECT_EQ(rules.Rule(3, 6)->right_action, ZD_SYNC_COPY_LEFT);
    EXPECT_EQ(rules.Rule(3, 6)->left_action, ZD_SYNC_DELETE);
    EXPECT_EQ(rules.Rule(3, 4)->right_action, ZD_SYNC_DELETE);
    // Once the changes are written there is nothing left to apply, so the button goes off again.
    EXPECT_FALSE(dialog.FindWindow(CZD_SyncRulesDlg::kApplyId)->IsEnabled());
    EXPECT_TRUE(dialog.Applied());
}

TEST(CZD_SyncRulesDlg, EnterRefusesAnEmptyNameAndCancelDropsANewSet)
{
    Rules rules;
    ScriptedPrompts prompts;
    CZD_SyncRulesDlg dialog(nullptr, &rules.list, L"Update Left To Right", 1);
    auto* name = dynamic_cast<wxComboBox*>(dialog.FindWindow(CZD_SyncRulesDlg::kNameId));
    name->SetValue("");
    // Scripted before Enter is sent, because the refusal opens its message box inside the handler.
    prompts.AnswerBox(zdxANSWER_OK);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, CZD_SyncRulesDlg::kNameId);
    enter.SetEventObject(name);
    name->GetEventHandler()->ProcessEvent(enter);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // Puts a valid name back so that New starts from an accepted one.
    name->SetValue("Update Left To Right");
    Press(dialog, CZD_SyncRulesDlg::kNewId);
    EXPECT_EQ(name->GetValue(), "New Rule 0");
    const int answer = RunModal(dialog, [&] { Press(dialog, CZD_SyncRulesDlg::kCancelId); });
    EXPECT_EQ(answer, 0);
    // The new set existed only in the dialog: after Cancel the caller still has its five sets.
    EXPECT_EQ(rules.list.Count(), 5);
    EXPECT_FALSE(dialog.Applied());
}

} // namespace
