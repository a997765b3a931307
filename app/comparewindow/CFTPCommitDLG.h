// The upload dialog of a folder session with sides on a server: one check-box tree per
// server side lists its download folder with the items waiting to be uploaded ticked,
// and the side's Upload button sends the ticked ones. Modal; the uploads wait for the
// server while the dialog goes on handling events.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"
#include "dialogs/zdDialog.h"

#include <memory>
#include <wx/imaglist.h>

class CZDFTPTreeCtrlEx;
class wxButton;
class wxStaticText;

class CFTPCommitDLG : public zdDialog
{
public:
    // sides: the session's sides 1 to 3 on a server, null for the others.
    CFTPCommitDLG(wxWindow* parent, const std::shared_ptr<RemoteSyncSide> sides[3], bool threeWay);
    ~CFTPCommitDLG() override;

private:
    void CreateControls();
    void InitDlg();
    void Commit(int side);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void EnableUploads(bool enable);

    std::shared_ptr<RemoteSyncSide> m_sides[3];
    bool m_threeWay;
    bool m_busy = false;
    bool m_stop = false;
    wxImageList m_images{32, 16, true};
    CZDFTPTreeCtrlEx* m_trees[3] = {};
    wxButton* m_upload[3] = {};
    wxButton* m_cancel = nullptr;
    wxStaticText* m_status = nullptr;
};
