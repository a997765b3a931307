// The synchronisation rules dialog: picks, renames, creates and deletes rule sets and
// chooses each state's two actions. The window only mirrors SyncRulesEditor, which
// keeps the working copy; the caller's list changes at Apply and OK only.
#pragma once

#include "FolderSynchronization/SyncRulesEditor.h"
#include "dialogs/zdDialog.h"

#include <memory>
#include <vector>

class wxButton;
class wxChoice;
class wxComboBox;
class wxTextCtrl;

class CZD_SyncRulesDlg : public zdDialog
{
    wxDECLARE_DYNAMIC_CLASS(CZD_SyncRulesDlg);

public:
    enum
    {
        kDialogId = 10186,
        kNameId = 10187,
        kNewId,
        kDeleteId,
        kDescriptionId,
        kApplyId,
        kOkId,
        kCancelId,
        kFirstActionId = 10200 // row r, side s: kFirstActionId + 2 * r + s
    };

    CZD_SyncRulesDlg() = default;
    CZD_SyncRulesDlg(wxWindow* parent, RulesList* rules, const wchar_t* currentName, int askRestore,
                     int id = kDialogId, const wxString& caption = _("Rule Customization"),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CZD_SyncRulesDlg() override;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    static bool ShowToolTips() { return true; }

    SyncRulesEditor& Editor() { return *m_editor; }
    // After the modal run: whether the caller's list was replaced, and the set to use.
    bool Applied() const { return m_editor && m_editor->Applied(); }
    wxString RulesName() const { return m_editor ? m_editor->RulesName() : wxString(); }

private:
    void Mirror();
    void OnNameSelect(wxCommandEvent& event);
    void OnNameText(wxCommandEvent& event);
    void OnNameEnter(wxCommandEvent& event);
    void OnDescription(wxCommandEvent& event);
    void OnAction(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    std::unique_ptr<SyncRulesEditor> m_editor;
    wxComboBox* m_name = nullptr;
    wxTextCtrl* m_description = nullptr;
    wxButton* m_apply = nullptr;
    wxChoice* m_actions[SyncRulesEditor::kRows][2] = {};
    std::vector<uint8_t> m_codes[SyncRulesEditor::kRows][2];
    bool m_mirroring = false;
};
