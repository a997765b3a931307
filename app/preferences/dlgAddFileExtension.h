// Adds an entry to the File Extensions lists, or edits one: the file type, the
// pattern and a description. OK hands them to the lists and shows why an entry was
// refused; it ends the dialog either way.
#pragma once

#include "dialogs/zdDialog.h"

class FileExtensionLists;
class wxRadioButton;
class wxTextCtrl;

class dlgAddFileExtension : public zdDialog
{
public:
    static constexpr int kTextId = 10126;
    static constexpr int kBinaryId = 10127;
    static constexpr int kExtensionId = 10128;
    static constexpr int kDescriptionId = 10129;

    dlgAddFileExtension(wxWindow* parent, FileExtensionLists& lists, int id,
                        const wxString& caption, const wxPoint& pos, const wxSize& size,
                        long style);

    void SetFileTypeExtension(bool text);
    void SetExtension(const wxString& extension);
    void SetDescription(const wxString& description);
    // Edits the entry at index of the list of the type set before.
    void SetEditMode(size_t index);
    wxTextCtrl* ExtensionField() const { return m_extension; }

private:
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);

    FileExtensionLists& m_lists;
    wxRadioButton* m_text = nullptr;
    wxRadioButton* m_binary = nullptr;
    wxTextCtrl* m_extension = nullptr;
    wxTextCtrl* m_description = nullptr;
    bool m_openedAsText = true;
    bool m_editMode = false;
    size_t m_editedIndex = 0;
};
