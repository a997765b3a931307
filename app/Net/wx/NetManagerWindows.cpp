#include "Net/wx/NetManagerWindows.h"

#include "Net/AccountEventData.h"
#include "Net/NetEvents.h"
#include "Net/NetManager.h"
#include "Net/wx/NetAccountManager.h"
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

NetManagerWindows::~NetManagerWindows() = default;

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

bool NetManagerWindows::ShowNetRemoteQueueDialog(wxWindow*)
{
    ErrorMsg(_("The transfer window is not available yet."));
    return true;
}

NetTreeControl* NetManagerWindows::GetNetTreeControl(wxWindow*, unsigned, NetTreeMenuCallback,
                                                     void*)
{
    return nullptr;
}

NetQueueControl* NetManagerWindows::GetNetQueueControl(wxWindow*)
{
    return nullptr;
}

void NetManagerWindows::FileDialogDestroyed() {}

void NetManagerWindows::CloseProgressDialog() {}

void NetManagerWindows::SetPathOpenContainingFolder(const wxString&, const wxString&) {}

void NetManagerWindows::DestroyDialogs() {}

} // namespace orv
