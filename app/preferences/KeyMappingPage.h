// The Key Mapping page of the preferences dialog: the key set and the shortcut
// keys of every command. The dialog loads it at each opening and, on OK and
// Apply, asks it to write what changed. Assign, Remove and Defaults tell the dialog
// of a change by a text event of the new-key field, as typing in it does.
#pragma once

#include "menus/KeyAssignments.h"
#include "menus/KeyMappingRows.h"

#include <wx/panel.h>

#include <vector>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxKeyEvent;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

class KeyMappingPage : public wxPanel
{
public:
    static constexpr int kPageId = 11136;
    static constexpr int kKeySetId = 11137;
    static constexpr int kCommandListId = 11138;
    static constexpr int kDescriptionId = 11140;
    static constexpr int kKeyListId = 11177;
    static constexpr int kNewKeyId = 11143;
    static constexpr int kCurrentAssignmentId = 11145;
    static constexpr int kDefaultsId = 11146;
    static constexpr int kRemoveId = 11147;
    static constexpr int kAssignId = 11148;
    static constexpr int kTabKeyId = 11149;

    explicit KeyMappingPage(wxWindow* parent);

    // Reads the key set and the key assignments; called at every opening.
    void LoadKeyMapping();
    // True after an Assign, a Remove or Defaults not yet written.
    bool KeysChanged() const { return m_keysChanged; }
    // Stores the key set and, when keys changed, the key assignments file.
    // False, with the reason told, when the file could not be written.
    bool WriteKeyMapping();
    // True once the key assignments file has been written by this page.
    bool KeysWritten() const { return m_keysWritten; }

private:
    void CreateControls();
    void FillCommandList();
    void SelectRow(long row);
    // Selects the row of the command with this id name, if the list has one.
    void SelectCommand(const wxString& name);
    // The id name of the selected command; empty when none is selected.
    wxString SelectedCommand() const;
    long SelectedRow() const;
    void ShowSelectedCommand();
    void SetRowLook(long row);
    void TellChanged();
    void ApplyTabKeyStyle();

    void OnKeySetSelected(wxCommandEvent& event);
    void OnCommandSelected(wxListEvent& event);
    void OnKeySelected(wxListEvent& event);
    void OnDefaults(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnAssign(wxCommandEvent& event);
    void OnTabKey(wxCommandEvent& event);
    void OnNewKeyCharHook(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    wxChoice* m_keySetChoice = nullptr;
    wxListCtrl* m_commandList = nullptr;
    wxTextCtrl* m_description = nullptr;
    wxListCtrl* m_keyList = nullptr;
    wxTextCtrl* m_newKey = nullptr;
    wxTextCtrl* m_currentAssignment = nullptr;
    wxButton* m_remove = nullptr;
    wxButton* m_assign = nullptr;
    wxCheckBox* m_tabKey = nullptr;

    zdxKeyAssignments m_assignments;
    std::vector<zdxKeyMappingRow> m_rows; // the command list's rows, by item data
    std::vector<wxString> m_listedKeys;   // the key list's rows
    int m_keySet = 4;
    wxString m_captured; // the stored form of the combination in the new-key field
    bool m_keysChanged = false;
    bool m_keysWritten = false;
};
