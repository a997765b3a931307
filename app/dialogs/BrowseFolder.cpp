/*
 * Lets the user pick a folder from a tree or type it, and hands the result back in one of two
 * ways. A pick in the tree reaches PickPath(), which copies it to the Folder field, and OK reads
 * that field again. In modal use the handlers end the loop and the caller reads m_folderPath; in
 * modeless use they write to the parent's field and finish through EndModeless(). The close box
 * takes the same path as Cancel.
 */
#include "dialogs/BrowseFolder.h"

#include "dialogs/DialogCreation.h"
#include "dialogs/zdxBrowseFolderCtrl.h"

#include "files/RemotePathForms.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(BrowseFolder, wxDialog);

wxBEGIN_EVENT_TABLE(BrowseFolder, wxDialog) EVT_CLOSE(BrowseFolder::OnCloseWindow)
    EVT_SIZE(BrowseFolder::OnResize) EVT_BUTTON(10051, BrowseFolder::OnCancelClick)
        EVT_BUTTON(10052, BrowseFolder::OnOkClick) wxEND_EVENT_TABLE()

            BrowseFolder::BrowseFolder(wxWindow* parent, bool modeless, const wxString& startFolder,
                                       wxTextCtrl* parentFolderField, int id,
                                       const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
    : m_parentFolderField(parentFolderField)
{
    // Init() comes first because it empties m_startFolder, and Create() last because
    // CreateControls() reads it.
    Init();
    m_modeless = modeless;
    // A remote path is dropped, since the tree shows the local file system; it then opens without
    // a start folder.
    m_startFolder = IsFTPFile(startFolder.wc_str()) ? wxString() : startFolder;
    Create(parent, id, caption, pos, size, style);
}

// Leaves m_modeless and m_parentFolderField alone; the second is already set by the constructor's
// initialiser when this runs.
void BrowseFolder::Init()
{
    m_folderPath = "/";
    m_startFolder.clear();
    m_result = wxID_CANCEL;
    m_placeholder = nullptr;
    m_folderField = nullptr;
    m_folderCtrl = nullptr;
}

bool BrowseFolder::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    return CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                    [this] { CreateControls(); });
}

void BrowseFolder::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Select first archive or folder"),
                              wxDefaultPosition, wxSize(300, -1)),
             0, wxALL, 5);
    // This tree stays empty and only reserves the space: the sizer places it, and the real folder
    // control lies inside it as its child.
    m_placeholder =
        new wxTreeCtrl(this, 10049, wxDefaultPosition, wxSize(300, 200), wxBORDER_SIMPLE);
    top->Add(m_placeholder, 1, wxGROW | wxALL, 5);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(folderRow, 0, wxGROW | wxALL, 5);
    folderRow->Add(new wxStaticText(this, wxID_STATIC, _("Folder")), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_folderField = new wxTextCtrl(this, 10050, wxEmptyString, wxDefaultPosition, wxSize(250, -1));
    folderRow->Add(m_folderField, 1, wxGROW | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    buttons->Add(new wxButton(this, 10051, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, 10052, _("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Not in any sizer, so OnResize() has to keep it as large as the placeholder.
    m_folderCtrl = new zdxBrowseFolderCtrl(m_placeholder, wxID_ANY, m_startFolder, wxEmptyString, 0,
                                           wxPoint(0, 0), wxSize(300, 200),
                                           wxBORDER_SUNKEN | wxDIRCTRL_EDIT_LABELS);
}

void BrowseFolder::PickPath(const wxString& path)
{
    m_folderPath = path;
    // ChangeValue() sends no text event, unlike SetValue().
    m_folderField->ChangeValue(path);
}

void BrowseFolder::OnResize(wxSizeEvent& event)
{
    // Size events can arrive while the dialog is still being built, when these pointers are null.
    if (m_placeholder && m_folderCtrl)
        m_folderCtrl->SetSize(m_placeholder->GetClientSize());
    // Skipped so that the default handling still lays out the sizer.
    event.Skip();
}

void BrowseFolder::EndModeless()
{
    if (GetParent())
        GetParent()->Enable();
    // Destroy() puts off the deletion until pending events are done, so the button handler that
    // called this can still return.
    Destroy();
}

void BrowseFolder::OnOkClick(wxCommandEvent&)
{
    m_result = wxID_OK;
    // The field counts and not the last pick, so a path typed by hand is accepted.
    m_folderPath = m_folderField->GetLineText(0);
    // Modal use returns the text as it stands, without the folder test below.
    if (!m_modeless) {
        EndModal(wxID_OK);
        return;
    }
    if (m_parentFolderField) {
        // The test fails for a missing path or an empty field as well as for a file. The parent's
        // field is then emptied, and the dialog closes in both cases.
        if (wxFileName::DirExists(m_folderPath)) {
            m_parentFolderField->SetValue(m_folderPath);
        } else {
            ZDxMessageBox(L"You are trying to load a file name. Please select a folder name.", wxOK,
                          _("Find Duplicates"));
            m_parentFolderField->SetValue(wxEmptyString);
        }
        m_parentFolderField->SetFocus();
    }
    EndModeless();
}

void BrowseFolder::OnCancelClick(wxCommandEvent&)
{
    m_result = wxID_CANCEL;
    // Emptied so that a caller reading only the path does not take a cancelled pick for a choice;
    // the parent's field keeps its text.
    m_folderPath.clear();
    if (m_modeless)
        EndModeless();
    else
        EndModal(wxID_CANCEL);
}

void BrowseFolder::OnCloseWindow(wxCloseEvent&)
{
    // The Cancel button's id is 10051 and not wxID_CANCEL, so the close box is led to its handler
    // here.
    wxCommandEvent cancel;
    OnCancelClick(cancel);
}
