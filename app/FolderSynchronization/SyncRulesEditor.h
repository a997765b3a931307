// The rules dialog without its window: a working copy of the caller's rule sets, what
// the controls show, and which set has edits pending. The caller's list changes only
// in Apply and Ok. The dialog mirrors Names(), NameText(), Description() and Action()
// into its controls and turns each control event into one call here. Questions and
// refusals go through the prompt service. User-interface thread.
#pragma once

#include "FolderSynchronization/CZD_RulesList.h"

#include <vector>

class SyncRulesEditor
{
public:
    // The states of the dialog's rows, top to bottom.
    static constexpr int kRows = 6;
    static const uint8_t kRowStates[kRows];

    SyncRulesEditor(RulesList* callerList, const wchar_t* currentName, bool askRestore);
    ~SyncRulesEditor();
    SyncRulesEditor(const SyncRulesEditor&) = delete;
    SyncRulesEditor& operator=(const SyncRulesEditor&) = delete;

    // The name box.
    const std::vector<wxString>& Names() const { return m_names; }
    int Selection() const { return m_nSelection; }
    const wxString& NameText() const { return m_nameText; }
    void TypeName(const wxString& text) { m_nameText = text; }
    void ChooseSet(int index);
    void PressEnterInName();
    void NewSet();
    void DeleteSet();

    const wxString& Description() const { return m_description; }
    void EditDescription(const wxString& text);
    // row 0-5, side 0 left, 1 right; the action code shown (1-4).
    uint8_t Action(int row, int side) const { return m_actions[row][side]; }
    void ChooseAction(int row, int side, uint8_t code);

    bool Modified() const { return m_bModified != 0; }
    // False (nothing applied) when an edit cannot be stored, e.g. an empty name.
    bool Apply();
    bool Ok() { return Apply(); }
    void Cancel();

    bool Applied() const { return m_bApplied != 0; }
    const wxString& RulesName() const { return m_strRulesName; }

private:
    stRules* SetAt(int index) const;
    void Load();
    void Show(stRules* rules);
    void MarkModified();
    bool StorePending();
    int IndexOf(const wxString& name) const;

    RulesList m_lstRules;
    RulesList* m_pRulesList;
    std::vector<wxString> m_names;
    std::vector<stRules*> m_sets;
    wxString m_nameText;
    wxString m_description;
    uint8_t m_actions[kRows][2] = {};
    int m_nEditIndex = -1;
    int m_bModified = 0;
    int m_bApplied = 0;
    wxString m_strRulesName;
    int m_nSelection = -1;
};
