// The manager's windows: each is made on first use through its own Create function
// and kept, so a later request shows the same window again.
#pragma once

#include "Net/NetManagerParams.h"
#include "Net/NetWindows.h"

#include <wx/weakref.h>

class NetAccountManager;
class NetBrowserDialog;

namespace orv {

class NetFileDialog;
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
    NetFileDialog& FileDialog(wxWindow* parent);
    void ForgetFileDialog();
    void DestroyBrowser();

    NetManager& m_manager;
    // Gone with its parent window, too.
    wxWeakRef<NetAccountManager> m_accountManager;
    wxWeakRef<NetBrowserDialog> m_browser;  // made on first show
    NET_MANAGER_PARAMS m_browserOptions;    // what the browser starts with and leaves
    wxWeakRef<NetFileDialog> m_fileDialog;  // gone with its parent window, too
    NET_MANAGER_PARAMS m_fileDialogOptions; // what the file dialog starts with and leaves
    // The account and URL a modal open picked last.
    wxString m_resultAccountId;
    wxString m_resultUrl;
};

} // namespace orv
