// The manager's windows: each is made on first use through its own Create function
// and kept, so a later request shows the same window again. The accounts the account
// manager applies become the manager's and are saved at once.
#pragma once

#include "Net/accounts/AccountList.h"
#include "Net/manager/NetWindows.h"
#include "Net/wx/ControlsObjectFactory.h"

#include <wx/event.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

class NetAccountManager;
class NetBrowserDialog;

namespace orv {

class NetFileDialog;
class NetManager;
class NetRemoteQueueDialog;

class NetManagerWindows : public NetWindows
{
public:
    explicit NetManagerWindows(NetManager& manager);
    NetManagerWindows(const NetManagerWindows&) = delete;
    NetManagerWindows& operator=(const NetManagerWindows&) = delete;
    ~NetManagerWindows() override;

    bool ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal) override;
    bool ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params) override;
    wxString ModalOpenPick() const override { return m_resultUrl; }
    wxString ModalOpenPickAccount() const override { return m_resultAccountId; }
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
    void TransferProgress(int id, const NetEventData& progress, bool managerRequest,
                          bool showWindow) override;
    void DestroyDialogs() override;

    // The factory of the tree, the queue and its rows; the library's plain one until
    // the host gives its own.
    void SetControlsFactory(std::unique_ptr<ControlsObjectFactory> factory);
    // Told the accounts the account manager applied, once they are the manager's.
    void SetAppliedAccountsHandler(std::function<void(const AccountList&)> applied)
    {
        m_applied = std::move(applied);
    }

private:
    NetFileDialog& FileDialog(wxWindow* parent);
    void ForgetFileDialog();
    void DestroyBrowser();

    NetManager& m_manager;
    std::unique_ptr<ControlsObjectFactory> m_factory = std::make_unique<ControlsObjectFactory>();
    // The host windows own the tree and the queue; these forget them when they go.
    wxWeakRef<NetTreeControl> m_treeControl;
    wxWeakRef<NetQueueControl> m_queueControl;
    NetRemoteQueueDialog* m_queueDialog = nullptr;
    // Gone with its parent window, too.
    wxWeakRef<NetAccountManager> m_accountManager;
    wxWeakRef<NetBrowserDialog> m_browser; // made on first show
    wxWeakRef<NetFileDialog> m_fileDialog; // gone with its parent window, too
    // The account and URL a modal open picked last.
    wxString m_resultAccountId;
    wxString m_resultUrl;
    // What the user applied in the account manager becomes the manager's list.
    wxEvtHandler m_accountEvents;
    std::function<void(const AccountList&)> m_applied;
};

} // namespace orv
