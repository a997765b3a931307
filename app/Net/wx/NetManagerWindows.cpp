#include "Net/wx/NetManagerWindows.h"

#include "Net/AccountEventData.h"
#include "Net/NetEventData.h"
#include "Net/NetEventIds.h"
#include "Net/NetEvents.h"
#include "Net/NetManager.h"
#include "Net/wx/NetAccountManager.h"
#include "Net/wx/NetQueueControl.h"
#include "Net/wx/NetRemoteQueueDialog.h"
#include "Net/wx/NetTreeControl.h"
#include "common/CommonEvents.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace orv {

NetManagerWindows::NetManagerWindows(NetManager& manager) : m_manager(manager)
{
    m_accountEvents.Bind(orvEVT_NET_ACCOUNT_EVENT, [this](orvCommandEvent& event) {
        if (const auto applied = TakeClientObject<AccountEventData>(event))
            m_manager.SetAccountList(applied->GetAccountList());
    });
}

// The tree and the queue belong to host windows that may outlive the manager.
NetManagerWindows::~NetManagerWindows()
{
    if (m_treeControl)
        m_treeControl->ReleaseManager();
    if (m_queueControl)
        m_queueControl->ReleaseManager();
}

bool NetManagerWindows::ShowNetAccountManager(wxWindow* parent, const wxString& accountId,
                                              bool modal)
{
    if (!m_accountManager && !m_manager.HasAccountList())
        return false;
    const AccountList accounts = m_manager.GetAccountList();
    if (!m_accountManager)
        m_accountManager = new NetAccountManager(&m_accountEvents, accounts, parent);
    if (!accountId.empty())
        m_accountManager->SetSelectedAccount(accountId);
    m_accountManager->SetAccountList(accounts);
    if (modal) {
        m_accountManager->ShowModal();
        m_accountManager->Destroy();
        m_accountManager = nullptr;
        return true;
    }
    m_accountManager->Show();
    m_accountManager->Raise();
    return true;
}

bool NetManagerWindows::ShowNetOpenDialog(wxWindow*, const NET_SHOW_FILEDLG_PARAMS&)
{
    ErrorMsg(_("The remote file dialog is not available yet."));
    return true;
}

bool NetManagerWindows::ShowNetSaveAsDialog(wxWindow*, const wxString&, const wxString&,
                                            const wxString&, const wxString&,
                                            const NET_SHOW_FILEDLG_PARAMS&)
{
    ErrorMsg(_("The remote file dialog is not available yet."));
    return true;
}

bool NetManagerWindows::ShowNetBrowserDialog(wxWindow*, const wxString&, const wxString&, bool)
{
    ErrorMsg(_("The remote browser is not available yet."));
    return true;
}

bool NetManagerWindows::ShowNetRemoteQueueDialog(wxWindow* parent)
{
    if (!m_queueDialog)
        m_queueDialog = new NetRemoteQueueDialog(
            &m_manager, parent, NetRemoteQueueDialog::ID_NETREMOTEQUEUEDIALOG,
            _("Uploads/Downloads"), wxDefaultPosition, wxSize(500, 300),
            wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    m_queueDialog->Show();
    m_queueDialog->Raise();
    return true;
}

NetTreeControl* NetManagerWindows::GetNetTreeControl(wxWindow* parent, unsigned flags,
                                                     NetTreeMenuCallback callback, void* data)
{
    if (!m_treeControl) {
        m_treeControl = m_factory->CreateNetTreeControl(
            &m_manager, parent, NetTreeControl::kWindowId, wxDefaultPosition, wxDefaultSize,
            NetTreeControl::kStyle);
        m_manager.RegisterForEvents(m_treeControl->GetHandlerName(), m_treeControl.get(),
                                    {orvID_NET_ACCOUNTS_ALL, orvID_NET_PROTOCOL_ALL});
    }
    m_treeControl->SetMenuCallback(callback, data);
    m_treeControl->SetFlags(flags);
    return m_treeControl.get();
}

NetQueueControl* NetManagerWindows::GetNetQueueControl(wxWindow* parent)
{
    if (!m_queueControl) {
        m_queueControl = m_factory->CreateNetQueueControl(&m_manager, parent, wxID_ANY,
                                                          wxDefaultPosition, wxDefaultSize);
        m_manager.RegisterForEvents(m_queueControl->GetHandlerName(), m_queueControl.get(),
                                    {orvID_NET_PROTOCOL_PROGRESS, orvID_NET_PROTOCOL_PROGRESS_BEGIN,
                                     orvID_NET_PROTOCOL_PROGRESS_END});
    }
    return m_queueControl.get();
}

void NetManagerWindows::SetControlsFactory(std::unique_ptr<ControlsObjectFactory> factory)
{
    m_factory = std::move(factory);
}

void NetManagerWindows::FileDialogDestroyed() {}

void NetManagerWindows::CloseProgressDialog()
{
    if (m_queueDialog)
        m_queueDialog->Hide();
}

void NetManagerWindows::SetPathOpenContainingFolder(const wxString&, const wxString&) {}

void NetManagerWindows::TransferProgress(int id, const NetEventData& progress, bool managerRequest,
                                         bool showWindow)
{
    if (!managerRequest &&
        (!m_treeControl || progress.handlerName != m_treeControl->GetHandlerName()))
        return;
    if (showWindow)
        ShowNetRemoteQueueDialog(m_manager.GetParams().parentWindow);
    if (m_queueControl)
        QueueCommandEvent(m_queueControl.get(), orvEVT_NET_PROTOCOL_EVENT, id,
                          new NetEventData(progress));
}

void NetManagerWindows::DestroyDialogs()
{
    if (m_queueDialog)
        m_queueDialog->Destroy();
    m_queueDialog = nullptr;
}

} // namespace orv
