// The upload dialog of a folder session with sides on a server: one check-box tree per
// server side lists its download folder with the items waiting to be uploaded ticked,
// and the side's Upload button sends the ticked ones. Modal; an upload runs on a worker
// thread of its own while the dialog goes on, which cannot close before it ended.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"
#include "dialogs/zdDialog.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>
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
    // User-interface thread, once the upload of side ended.
    void Committed(int side, bool all, const std::vector<RemoteItemResult>& results,
                   const wxString& why);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void EnableUploads(bool enable);

    std::shared_ptr<RemoteSyncSide> m_sides[3];
    bool m_threeWay;
    bool m_busy = false;
    std::atomic<bool> m_stop{false};
    std::thread m_uploadThread; // while m_busy
    wxImageList m_images;
    CZDFTPTreeCtrlEx* m_trees[3] = {};
    wxButton* m_upload[3] = {};
    wxButton* m_cancel = nullptr;
    wxStaticText* m_status = nullptr;
};
