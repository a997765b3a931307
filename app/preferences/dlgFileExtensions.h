// The File Extensions dialog: the lists of patterns always compared as text and as
// binary data. Modeless and kept for the whole run; OK stores both lists and hides
// it, closing only hides it. Additions and edits go through dlgAddFileExtension.
#pragma once

#include "dialogs/zdDialog.h"
#include "files/FileExtensionTable.h"
#include "preferences/model/FileExtensionLists.h"

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;
class wxTextCtrl;

class dlgFileExtensions : public zdDialog
{
public:
    static constexpr int kTextListId = 10118;
    static constexpr int kBinaryListId = 10119;
    static constexpr int kPatternId = 10000;
    static constexpr int kListId = 12121;
    static constexpr int kAddId = 10117;
    static constexpr int kAddFromFrameId = 12122;
    static constexpr int kRemoveId = 10123;
    static constexpr int kEditId = 10124;

    dlgFileExtensions(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                      const wxSize& size, long style);

    // Shows and raises the dialog for the file in the active compare window's first
    // pane (empty: none), whose pattern "Add from Frame" offers.
    void ShowFor(const wxString& firstPanePath);
    // The text of a cell of the list view.
    wxString GetCellContentString(long row, int column) const;
    const FileExtensionLists& Lists() const { return m_lists; }

private:
    void CreateControls();
    void FillList();
    bool ShowsText() const;
    // The selected row's entry index, or -1.
    long SelectedEntry() const;
    void EnableRowButtons(bool enable);
    void RunAddDialog(const wxString& extension, bool fixedExtension);

    void OnCloseWindow(wxCloseEvent& event);
    void OnListSwitched(wxCommandEvent& event);
    void OnListCtrlItemSelected(wxListEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnAddFromFrameClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);

    FileExtensionTable m_table;
    FileExtensionLists m_lists;
    wxString m_framePattern;
    wxRadioButton* m_textList = nullptr;
    wxRadioButton* m_binaryList = nullptr;
    wxTextCtrl* m_pattern = nullptr;
    wxListCtrl* m_list = nullptr;
    wxButton* m_addFromFrame = nullptr;
    wxButton* m_remove = nullptr;
    wxButton* m_edit = nullptr;
};
