// The manager's windows: each is made on first use through its own Create function
// and kept, so a later request shows the same window again.
#pragma once

#include "Net/NetWindows.h"

#include <wx/event.h>
#include <wx/weakref.h>

class NetAccountManager;

namespace orv {

class NetManager;

class NetManagerWindows : public NetWindows
{
public:
    explicit NetManagerWindows(NetManager& manager);
    NetManagerWindows(const NetManagerWindows&) = delete;
    NetManagerWindows& operator=(const NetManagerWindows&) = delete;
    ~NetManagerWindows() override;

    bool ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal) override;
    bool ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params) override;
    bool ShowNetSaveAsDialog(wxWindow* parent, const wxString& s1, const wxString& s2,
                             const wxString& s3, const wxString& s4,
                             const NET_SHOW_FILEDLG_PARAMS& params) override;
    bool ShowNetBrowserDialog(wxWindow* parent, const wxString& s1, const wxString& s2,
                              bool flag) override;
    bool ShowNetRemoteQueueDialog(wxWindow* parent) override;
    NetTreeControl* GetNetTreeControl(wxWindow* parent, unsigned flags,
                                      NetTreeMenuCallback callback, void* data) override;
    NetQueueControl* GetNetQueueControl(wxWindow* parent) override;

    void FileDialogDestroyed() override;
    void CloseProgressDialog() override;
    void SetPathOpenContainingFolder(const wxString& accountId,
                                     const wxString& remoteFolder) override;
    void DestroyDialogs() override;

private:
    NetManager& m_manager;
    // Gone with its parent window, too.
    wxWeakRef<NetAccountManager> m_accountManager;
    // What the user applied in the account manager becomes the manager's list.
    wxEvtHandler m_accountEvents;
};

} // namespace orv
