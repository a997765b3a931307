#include "Net/wx/NetManagerWindows.h"

#include "Net/NetEventIds.h"
#include "Net/NetManager.h"
#include "Net/wx/NetAccountManager.h"
#include "Net/wx/NetBrowserDialog.h"
#include "Net/wx/NetBrowserStart.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace orv {

NetManagerWindows::NetManagerWindows(NetManager& manager) : m_manager(manager) {}

// A browser still shown when the manager goes leaves with it.
NetManagerWindows::~NetManagerWindows()
{
    DestroyDialogs();
}

bool NetManagerWindows::ShowNetAccountManager(wxWindow* parent, const wxString& accountId,
                                              bool modal)
{
    const AccountList accounts = m_manager.GetAccountList();
    if (!m_accountManager)
        m_accountManager = new NetAccountManager(&m_manager, accounts, parent);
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

bool NetManagerWindows::ShowNetBrowserDialog(wxWindow* parent, const wxString&, const wxString&,
                                             bool)
{
    if (!m_browser) {
        m_browser = new NetBrowserDialog(
            &m_manager, parent, 10000, _("Browser"), wxDefaultPosition, wxSize(600, 300),
            wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        StartNetBrowser(*m_browser, m_browserOptions);
        m_manager.RegisterForEvents(m_browser->GetHandlerName(), m_browser,
                                    {orvID_NET_ACCOUNTS_ALL, orvID_NET_PROTOCOL_ALL});
    }
    m_browser->Show();
    m_browser->Raise();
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

void NetManagerWindows::DestroyDialogs()
{
    DestroyBrowser();
}

// Its options are kept for the next browser.
void NetManagerWindows::DestroyBrowser()
{
    if (!m_browser)
        return;
    m_browserOptions.browserCollapseTree = !m_browser->IsLocalTreeShown();
    m_browserOptions.browserHideRemoteDirectories = m_browser->GetHideRemoteDirectories();
    m_browserOptions.browserSortRemoteListing = m_browser->GetSortRemoteListing();
    m_browserOptions.browserLastAccount = m_browser->GetCurrentAccountId();
    m_browserOptions.browserRemoteSortType = m_browser->GetRemoteSortType();
    m_manager.UnregisterForEvents(m_browser->GetHandlerName());
    m_browser->DetachFromManager();
    m_browser->Destroy();
    m_browser = nullptr;
}

} // namespace orv
