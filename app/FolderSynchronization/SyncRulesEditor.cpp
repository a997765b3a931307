/*
 * Edits a private copy of the caller's rule sets and writes it back only on Apply. m_names and
 * m_sets run in parallel, one place for each set shown, and the name, description and action
 * fields hold the values on screen. MarkModified ties those values to one set through
 * m_nEditIndex, and StorePending writes them into it. Since Show overwrites the fields, pending
 * values have to be stored or given up before another set is shown.
 */
#include "FolderSynchronization/SyncRulesEditor.h"

#include "FolderSynchronization/SyncStates.h"
#include "services/PromptService.h"

#include <wx/intl.h>

// Row r of m_actions belongs to the general rule with state kRowStates[r]; row 3, for instance,
// edits state 5. Show, StorePending and ChooseAction all depend on this order.
const uint8_t SyncRulesEditor::kRowStates[kRows] = {1, 2, 4, 5, 6, 7};

namespace {

void Tell(const char* text)
{
    ZDxMessageBox(wxGetTranslation(text).wc_str(), zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning);
}

stRule* GeneralRule(stRules* rules, uint8_t state)
{
    for (stRule* rule = rules ? rules->rules : nullptr; rule; rule = rule->next)
        if ((rule->flags & ZD_RULE_GENERAL) && rule->state == state)
            return rule;
    return nullptr;
}

} // namespace

SyncRulesEditor::SyncRulesEditor(RulesList* callerList, const wchar_t* currentName, bool askRestore)
    : m_pRulesList(callerList), m_strRulesName(currentName ? currentName : L"")
{
    if (!m_pRulesList)
        return;
    CZD_RulesList::CopyList(m_lstRules, *m_pRulesList);
    bool asked = false;
    __zdxNode node = nullptr;
    // The deleted set is looked up and the question asked before RemoveDeletedRules, so that a
    // restored set has lost its mark by then.
    stRules* current = CZD_RulesList::FindRulesByName(m_lstRules, m_strRulesName.wc_str(), node);
    if (askRestore && current && (current->flags & ZD_RULES_DELETED)) {
        asked = true;
        if (ZDxMessageBox(wxGetTranslation("Currently selected rules was deleted. Do you wish to "
                                           "restore it?")
                              .wc_str(),
                          zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion) == zdxANSWER_YES)
            current->flags &= ~ZD_RULES_DELETED;
    }
    CZD_RulesList::RemoveDeletedRules(m_lstRules);
    Load();
    // Load raises the flag by way of EditDescription, so it is set afterwards. It stays 1 after
    // the question whatever the answer was.
    m_bModified = asked ? 1 : 0;
}

SyncRulesEditor::~SyncRulesEditor()
{
    CZD_RulesList::ClearRulesList(m_lstRules, nullptr, 0, nullptr);
}

stRules* SyncRulesEditor::SetAt(int index) const
{
    // Gives null for -1 or an index past the end. StorePending relies on this when no set is being
    // edited.
    return index >= 0 && static_cast<size_t>(index) < m_sets.size() ? m_sets[index] : nullptr;
}

int SyncRulesEditor::IndexOf(const wxString& name) const
{
    // Letter case is ignored and the first match wins.
    for (size_t at = 0; at < m_names.size(); ++at)
        if (m_names[at].IsSameAs(name, false))
            return static_cast<int>(at);
    return -1;
}

void SyncRulesEditor::Load()
{
    m_names.clear();
    m_sets.clear();
    if (m_lstRules.Count() == 0)
        CZD_RulesList::ResetRulesToDefault(m_lstRules, 0);
    int shown = -1;
    for (__zdxNode node = m_lstRules.HeadPosition(); node; node = m_lstRules.NextPosition(node)) {
        stRules* rules = m_lstRules.ElementAt(node);
        // Sets without a name are passed over, so an index into m_names is not a position in the
        // list.
        if (rules->name.empty())
            continue;
        if (shown < 0 && rules->name == m_strRulesName)
            shown = static_cast<int>(m_names.size());
        m_names.push_back(rules->name);
        m_sets.push_back(rules);
    }
    // No set bears the wanted name, so the first one becomes current; with no names at all SetAt
    // gives null and Show makes a new set.
    if (shown < 0) {
        shown = 0;
        m_strRulesName = m_names.empty() ? wxString() : m_names[0];
        MarkModified();
    }
    m_nSelection = shown;
    Show(SetAt(shown));
}

void SyncRulesEditor::Show(stRules* rules)
{
    if (!rules) {
        wxString name;
        CZD_RulesList::GetNewRuleName(m_lstRules, name);
        rules = CZD_RulesList::CreateNewRule(name.wc_str());
        rules->flags = ZD_RULES_NEW;
        m_lstRules.AddTail(rules);
        m_names.push_back(rules->name);
        m_sets.push_back(rules);
        m_nSelection = static_cast<int>(m_names.size()) - 1;
    }
    // The selection has to be right before EditDescription below, because MarkModified takes
    // m_nSelection as the set being edited when m_nEditIndex is -1.
    const int at = IndexOf(rules->name);
    if (at >= 0)
        m_nSelection = at;
    m_nameText = rules->name;
    // Showing a set makes it the set being edited, as the description box's change does.
    EditDescription(rules->description);
    for (int row = 0; row < kRows; ++row)
        if (const stRule* rule = GeneralRule(rules, kRowStates[row])) {
            if (rule->left_action == ZD_SYNC_COPY_LEFT || rule->right_action == ZD_SYNC_COPY_RIGHT)
                continue;
            m_actions[row][0] = rule->left_action;
            m_actions[row][1] = rule->right_action;
        }
}

void SyncRulesEditor::MarkModified()
{
    m_bModified = 1;
    // The first change fixes the set being edited; later changes keep it until StorePending or
    // DeleteSet puts the index back to -1.
    if (m_nEditIndex == -1)
        m_nEditIndex = m_nSelection;
}

bool SyncRulesEditor::StorePending()
{
    stRules* rules = SetAt(m_nEditIndex);
    if (rules) {
        // An empty name returns before anything is written and keeps m_nEditIndex, so the caller
        // stops and the pending values stay on screen.
        if (m_nameText.empty()) {
            Tell("A rule set needs a name.");
            return false;
        }
        rules->name = m_nameText;
        m_names[m_nEditIndex] = m_nameText;
        rules->description = m_description;
        for (int row = 0; row < kRows; ++row)
            if (stRule* rule = GeneralRule(rules, kRowStates[row])) {
                rule->left_action = m_actions[row][0];
                rule->right_action = m_actions[row][1];
            }
        m_bModified = 1;
    }
    m_nEditIndex = -1;
    return true;
}

void SyncRulesEditor::ChooseSet(int index)
{
    // The index is tested first, so a bad one stores nothing. Storing comes before the selection
    // moves, as Show replaces the values on screen.
    if (!SetAt(index) || !StorePending())
        return;
    m_nSelection = index;
    Show(SetAt(index));
}

void SyncRulesEditor::PressEnterInName()
{
    const wxString name = m_nameText;
    if (name.empty()) {
        Tell("A rule set needs a name.");
        return;
    }
    if (CZD_RulesList::TestRulesName(m_lstRules, name.wc_str())) {
        Tell("Rules name already exists. Please enter another name.");
        return;
    }
    if (stRules* rules = SetAt(m_nSelection)) {
        rules->name = name;
        m_names[m_nSelection] = name;
    }
    m_strRulesName = name;
    MarkModified();
}

void SyncRulesEditor::NewSet()
{
    if (!StorePending())
        return;
    Show(nullptr);
}

void SyncRulesEditor::DeleteSet()
{
    if (m_names.size() <= 1) {
        Tell("You cannot delete all rules. At least one rule should exist.");
        return;
    }
    stRules* rules = SetAt(m_nSelection);
    if (!rules)
        return;
    // Pending values of the deleted set are dropped here; otherwise StorePending would write them
    // into the set that moves into its index.
    if (m_nSelection == m_nEditIndex)
        m_nEditIndex = -1;
    const bool wasCurrent = rules->name == m_strRulesName;
    __zdxNode node = nullptr;
    // The list is searched by pointer because m_nSelection counts only the named sets.
    for (__zdxNode at = m_lstRules.HeadPosition(); at; at = m_lstRules.NextPosition(at))
        if (m_lstRules.ElementAt(at) == rules)
            node = at;
    m_names.erase(m_names.begin() + m_nSelection);
    m_sets.erase(m_sets.begin() + m_nSelection);
    m_lstRules.RemoveAt(node);
    CZD_RulesList::FreeRules(rules);
    // Deleting index 2 selects 1; deleting index 0 keeps 0, which is now the set that followed.
    // One set at least is left, thanks to the size test above.
    m_nSelection = m_nSelection > 0 ? m_nSelection - 1 : 0;
    if (wasCurrent)
        m_strRulesName = m_names[m_nSelection];
    Show(SetAt(m_nSelection));
    m_bModified = 1;
}

void SyncRulesEditor::EditDescription(const wxString& text)
{
    m_description = text;
    MarkModified();
}

void SyncRulesEditor::ChooseAction(int row, int side, uint8_t code)
{
    if (row < 0 || row >= kRows || side < 0 || side > 1)
        return;
    m_actions[row][side] = code;
    const uint8_t companion = CZD_RulesList::TestStateAndAction(kRowStates[row], code);
    if (companion) {
        // The companion goes to the other side: a code chosen for side 1 becomes right and its
        // companion left. If the pair would have left copy to the left or right copy to the right,
        // the companion is not taken and the other side keeps its action.
        const uint8_t left = side == 0 ? code : companion;
        const uint8_t right = side == 0 ? companion : code;
        if (left != ZD_SYNC_COPY_LEFT && right != ZD_SYNC_COPY_RIGHT) {
            m_actions[row][0] = left;
            m_actions[row][1] = right;
        }
    }
    MarkModified();
}

bool SyncRulesEditor::Apply()
{
    CZD_RulesList::UpdateNewRules(m_lstRules, 1);
    // A refused name ends Apply before the caller's list is touched, and m_bModified keeps its
    // value.
    if (!StorePending())
        return false;
    if (m_bModified && m_pRulesList) {
        if (m_nameText != m_strRulesName)
            m_strRulesName = m_nameText;
        m_bApplied = 1;
        CZD_RulesList::CopyList(*m_pRulesList, m_lstRules);
    }
    m_bModified = 0;
    return true;
}

void SyncRulesEditor::Cancel()
{
    CZD_RulesList::UpdateNewRules(m_lstRules, 0);
    // The sets dropped were among the names shown; the dialog closes now.
    m_names.clear();
    m_sets.clear();
    // With both indexes at -1, SetAt finds no set, so a later StorePending would write nothing.
    m_nSelection = m_nEditIndex = -1;
}
