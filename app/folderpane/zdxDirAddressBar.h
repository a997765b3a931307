// The address bar above a folder side: the side's path box with Parent directory,
// Open, Close and Open from FTP. It gathers the path (typed, chosen from the history,
// picked in the folder dialog, dropped, or the folder above) and has the folder
// session load or close the side; its Close tool follows whether the side holds a
// folder. User-interface thread.
#pragma once

#include <functional>
#include <wx/panel.h>

class zdxAuiToolBar;
class zdxFolderPaneHost;
namespace orvThemes {
class orvComboBox;
}

class zdxDirAddressBar : public wxPanel
{
public:
    enum
    {
        kComboId = 10000,
        kComboContainerId = 10001,
        kToolBarId = 10005,
        kParentId = 10007,
        kOpenId = 10008,
        kCloseId = 10009,
        kRemoteId = 10010
    };
    // The folder dialog: the folder it opens at; false when cancelled.
    using FolderChooser = std::function<bool(const wxString& start, wxString& chosen)>;

    zdxDirAddressBar(zdxFolderPaneHost& host, wxWindow* parent, int side);

    orvThemes::orvComboBox* GetComboBox() const { return m_combo; }
    zdxAuiToolBar* GetToolBar() const { return m_toolbar; }
    int GetSide() const { return m_side; }
    bool IsCloseEnabled() const { return m_closeEnabled; }
    // Where the folder dialog opened last.
    const wxString& DialogStartPath() const { return m_startPath; }
    void SetFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }

    void SetFolderName(const wxString& path, bool flag);
    wxString GetFolderName() const;
    wxString OpenFolderDialog(bool& cancelled, int side);
    void CloseFolder(bool flag);
    bool CloseFrame(int side);
    void SetUpFolderOnClick();
    void CheckLoadBeforeCompare();
    void LoadDroppedFolder(const wxString& path);
    void SetButtonsStatus(bool enabled);
    // What the tools do.
    void OnOpenFolderClicked();
    void OnFTPOpenClicked();

private:
    void CreateControls();
    void OnTool(wxCommandEvent& event);
    // A path chosen in the box's list.
    void OnComboPath(const wxString& path);
    // A path typed and entered.
    void OnComboEntered(const wxString& path);
    // Loads path into the side and keeps Close and the pane in step; true when loaded.
    bool LoadSide(const wxString& path);

    zdxFolderPaneHost& m_host;
    int m_side;
    wxString m_startPath;
    zdxAuiToolBar* m_toolbar = nullptr;
    orvThemes::orvComboBox* m_combo = nullptr;
    wxString m_folderName;
    bool m_closeEnabled = false;
    FolderChooser m_chooser;
};
