// The manager's windows: each is made on first use through its own Create function
// and kept, so a later request shows the same window again.
#pragma once

#include "Net/NetWindows.h"
#include "Net/wx/ControlsObjectFactory.h"
#include "Net/wx/NetQueueControl.h"
#include "Net/wx/NetTreeControl.h"

#include <wx/weakref.h>

#include <memory>

namespace orv {

class NetManager;

class NetManagerWindows : public NetWindows
{
public:
    // The factory makes the tree, the queue and their widgets; null: the plain one.
    explicit NetManagerWindows(NetManager& manager,
                               std::unique_ptr<ControlsObjectFactory> factory = nullptr);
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
    void TransferProgress(int id, const NetEventData& progress, bool managerRequest,
                          bool showWindow) override;
    void DestroyDialogs() override;

private:
    NetManager& m_manager;
    const std::unique_ptr<ControlsObjectFactory> m_factory;
    // Children of host windows, destroyed with them.
    wxWeakRef<NetTreeControl> m_tree;
    wxWeakRef<NetQueueControl> m_queue;
};

} // namespace orv
