// A folder picker: a tree of the file system, a Folder field that shows the item last
// picked in the tree, OK and Cancel. Modal, it returns the path in m_folderPath;
// modeless, it writes the chosen folder into its parent's folder field, re-enables
// the parent and destroys itself. Nothing in the program opens it yet.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;
class wxTreeCtrl;
class zdxBrowseFolderCtrl;

class BrowseFolder : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(BrowseFolder);
    wxDECLARE_EVENT_TABLE();

public:
    BrowseFolder() { Init(); }
    // parentFolderField is the parent's folder field for modeless use (may be null).
    BrowseFolder(wxWindow* parent, bool modeless, const wxString& startFolder,
                 wxTextCtrl* parentFolderField = nullptr, int id = wxID_ANY,
                 const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    int GetDlgResult() const { return m_result; }
    // What the folder control does when the user picks an item in its tree.
    void PickPath(const wxString& path);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxString m_folderPath;
    wxString m_startFolder;
    bool m_modeless = false;
    int m_result = wxID_CANCEL;
    wxTreeCtrl* m_placeholder;
    wxTextCtrl* m_folderField;
    zdxBrowseFolderCtrl* m_folderCtrl;

private:
    void Init();
    void EndModeless();
    void OnCloseWindow(wxCloseEvent& event);
    void OnResize(wxSizeEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);

    wxTextCtrl* m_parentFolderField = nullptr;
};
