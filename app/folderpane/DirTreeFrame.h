// The pane of one folder side: it holds the side's folder view, keeps the side's folder
// path in step with the side's address bar, hands drops and closing to the bar, and
// before a comparison can list the folder plainly (sizes, dates, types) in the view.
// The folder session makes the view (it is remade when the mode changes between 2-way
// and 3-way); the pane lays it out and forgets it when it goes. User-interface thread.
#pragma once

#include "ORVThemes/wx/orvPanel.h"

class CZDTreeCtrlEx;
class zdxDirAddressBar;
class zdxFolderPaneHost;

class DirTreeFrame : public orvThemes::orvPanel
{
public:
    static constexpr int kId = 10004;

    // mode: the session's compare mode (2: 3-way), side 1-3.
    DirTreeFrame(zdxFolderPaneHost& host, int mode, zdxDirAddressBar* bar, wxWindow* parent,
                 int side);

    // Takes the side's view (made with this pane as its parent) into the pane.
    void AttachView(CZDTreeCtrlEx* view, int mode);
    CZDTreeCtrlEx* GetView() const { return m_view; }
    zdxDirAddressBar* GetAddressBar() const { return m_bar; }
    int GetSide() const { return m_side; }
    int ListedCount() const { return m_listed; }
    // The view shows the plain listing, not a comparison.
    bool ShowsListing() const;

    // A non-empty path is shown in the bar and becomes the pane's folder.
    void SetFolderName(const wxString& path, bool flag);
    wxString GetFolderName();
    wxString OpenFolderDialog(bool& cancelled, int side);
    void LoadDroppedFolder(const wxString& path);
    void CloseFolder(bool withBar);
    void ClearPane();
    void SetUpFolderOnClick();
    // Lists the pane's folder into the view, every row expanded.
    void LoadDirTree();

private:
    void OnSize(wxSizeEvent& event);

    zdxFolderPaneHost& m_host;
    CZDTreeCtrlEx* m_view = nullptr;
    int m_listed = 0;
    int m_side;
    zdxDirAddressBar* m_bar;
    int m_mode;
    wxString m_folder;
};
