// The folder tree of the folder picker (BrowseFolder): every click or key release in
// the tree hands the path of the folder under the pointer, or of the selected folder,
// to the dialog's Folder field.
#pragma once

#include <wx/dirctrl.h>

class BrowseFolder;

class zdxBrowseFolderCtrl : public wxGenericDirCtrl
{
public:
    // owner: the window inside the dialog that holds the control; its parent is the
    // dialog.
    zdxBrowseFolderCtrl(wxWindow* owner, int id, const wxString& folder,
                        const wxString& filter = wxString(), int defaultFilter = 0,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDIRCTRL_DEFAULT_STYLE,
                        const wxString& name = wxTreeCtrlNameStr);
    ~zdxBrowseFolderCtrl() override;

    using wxGenericDirCtrl::GetPath;
    // The folder of the clicked item; empty when there is none.
    wxString GetPath() const override;
    void DoResize() override;

    void OnLMouseDown(wxMouseEvent& event);
    void OnRMouseDown(wxMouseEvent& event);
    void OnKeyUpTree(wxKeyEvent& event);
    void SelectFileFolder();

private:
    void TakeItemAt(const wxPoint& position);

    wxTreeCtrl* m_tree = nullptr;
    wxTreeItemId m_clicked;
    wxWindow* m_owner = nullptr;
};
