// The remote file dialog's account, its worker, connecting, aborting and closing.
#include "Net/wx/NetFileDialog.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/ValueTextForms.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/model/RemoteNamePattern.h"
#include "common/UuidText.h"
#include "services/PromptService.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <map>

namespace orv {

namespace {

// The account id an item of the account choice carries.
class AccountIdData : public wxClientData
{
public:
    explicit AccountIdData(const wxString& id) : id(id) {}
    const wxString id;
};

} // namespace

NetThreadFileBased* NetFileDialog::GetThread()
{
    if (m_accountId.empty() || m_threadId.empty() || !m_netManager)
        return nullptr;
    wxString threadId = m_threadId;
    NetThread* thread =
        m_netManager->GetRegisteredThread(m_accountId, m_handlerName, threadId, true);
    if (threadId != m_threadId) {
        m_netManager->UnregisterThread(m_accountId, m_handlerName, m_threadId);
        m_threadId = threadId;
    }
    return dynamic_cast<NetThreadFileBased*>(thread);
}

AccountFTP* NetFileDialog::GetAccount()
{
    if (m_accountId.empty())
        return m_account.get();
    if (m_account && m_account->GetAccountId() == m_accountId)
        return m_account.get();
    m_account = m_accountList.GetAccount(m_accountId);
    return m_account.get();
}

bool NetFileDialog::IsLocalFilter()
{
    const AccountFTP* account = GetAccount();
    return account && account->GetFilterType() == FilterTypeLocal;
}

wxString NetFileDialog::GetCurrentFilter()
{
    return IsLocalFilter() ? wxString() : m_comboFilter->GetValue();
}

int NetFileDialog::GetAccountIndexFromAccountId(const wxString& accountId) const
{
    for (unsigned i = 0; i < m_choiceAccounts->GetCount(); ++i)
        if (GetAccountIdFromAccountIndex(static_cast<int>(i)) == accountId)
            return static_cast<int>(i);
    return -1;
}

wxString NetFileDialog::GetAccountIdFromAccountIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_choiceAccounts->GetCount()))
        return wxString();
    const auto* data = dynamic_cast<AccountIdData*>(m_choiceAccounts->GetClientObject(index));
    return data ? data->id : wxString();
}

void NetFileDialog::LoadAccountsToComboBox()
{
    m_choiceAccounts->Clear();
    std::map<wxString, wxString> names;
    m_accountList.GetAccountNameMap(names);
    for (const auto& [id, name] : names) {
        if (name.empty())
            continue;
        const int index = m_choiceAccounts->Append(name);
        if (index >= 0)
            m_choiceAccounts->SetClientObject(index, new AccountIdData(id));
    }
}

void NetFileDialog::HandleAccountSelection(const wxString& accountId)
{
    if (accountId == m_accountId)
        return;
    if (!m_accountId.empty() && !m_threadId.empty()) {
        if (NetThreadFileBased* thread = GetThread()) {
            if (!AskAbort())
                return;
            AbortToClose();
            thread->AbortOf(m_handlerName);
            thread->CloseStart(m_handlerName, GenerateUUID());
            m_connected = false;
            EnableControls();
        }
    }
    if (!m_accountId.empty() && !m_threadId.empty() && m_netManager)
        m_netManager->UnregisterThread(m_accountId, m_handlerName, m_threadId);
    NetThread* thread =
        m_netManager ? m_netManager->GetRegisteredThread(accountId, m_handlerName, m_threadId, true)
                     : nullptr;
    if (!thread) {
        m_accountId.clear();
        m_threadId.clear();
        return;
    }
    m_listDirectory->DeleteAllItems();
    m_listing.clear();
    ShowStatus(wxString());
    m_accountId = accountId;
    if (const AccountFTP* account = GetAccount())
        FillHistories(*account);
}

void NetFileDialog::FillHistories(const AccountFTP& account)
{
    m_comboCurrentDirectory->Clear();
    m_comboCurrentDirectory->Append(account.GetRemotePathHistory());
    if (!account.GetInitialDirectory().empty())
        m_comboCurrentDirectory->SetValue(account.GetInitialDirectory());
    else if (!account.GetRemoteLastDirectory().empty())
        m_comboCurrentDirectory->SetValue(account.GetRemoteLastDirectory());
    m_comboFilter->Clear();
    m_comboFilter->Append(account.GetRemoteFilterHistory());
    const wxString lastFilter = account.GetRemoteLastFilter();
    if (lastFilter.empty())
        return;
    // A stored local pattern that does not compile is not restored.
    if (account.GetFilterType() != FilterTypeLocal || !RemoteNamePattern(lastFilter).IsInvalid())
        m_comboFilter->SetValue(lastFilter);
}

void NetFileDialog::SetCurrentAccountId(const wxString& accountId)
{
    if (m_choiceAccounts->GetCount() > 0) {
        const int index = GetAccountIndexFromAccountId(accountId);
        if (index >= 0) {
            m_choiceAccounts->SetSelection(index);
            const wxString id = accountId; // accountId may be m_accountId itself
            m_accountId.clear();
            HandleAccountSelection(id);
            return;
        }
    }
    m_accountId = accountId;
}

void NetFileDialog::EnableControls()
{
    const bool haveAccounts = m_choiceAccounts->GetCount() > 0;
    m_choiceAccounts->Enable(haveAccounts);
    m_buttonConnect->Enable(haveAccounts || m_connected);
    m_buttonConnect->SetLabel(m_connected ? _("Disconnect") : _("Connect"));
    m_body->Layout();
}

void NetFileDialog::CloseToAbort()
{
    m_buttonClose->SetLabel(_("Abort"));
}

void NetFileDialog::AbortToClose()
{
    m_buttonClose->SetLabel(_("Close"));
}

bool NetFileDialog::AskAbort()
{
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return false;
    if (!thread->IsBusyFor(m_handlerName))
        return true;
    return ZDxMessageBox(_("Do you wish to abort the current operation?").wc_str(),
                         zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion, wxString()) == wxYES;
}

void NetFileDialog::OnClose()
{
    if (NetThreadFileBased* thread = GetThread()) {
        thread->AbortOf(m_handlerName);
        AbortToClose();
        thread->CloseStart(m_handlerName, GenerateUUID());
    }
    if (IsModal())
        EndModal(0);
    else
        Hide();
}

void NetFileDialog::OnChoiceAccountsSelected(wxCommandEvent& event)
{
    const wxString id = GetAccountIdFromAccountIndex(m_choiceAccounts->GetSelection());
    if (!id.empty())
        HandleAccountSelection(id);
    event.Skip();
}

void NetFileDialog::OnButtonAccountsClick(wxCommandEvent& event)
{
    if (m_netManager)
        m_netManager->ShowNetAccountManager(nullptr, wxString(), IsModal());
    event.Skip();
}

void NetFileDialog::Connect()
{
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    const wxString folder = m_comboCurrentDirectory->GetValue();
    if (!folder.empty())
        thread->ListStart(folder, wxString(), GetCurrentFilter(), m_handlerName, GenerateUUID(),
                          false, 0, -1, NET_USER_DATA_DEFAULT);
    else
        thread->ConnectStart(GetCurrentFilter(), m_handlerName, GenerateUUID());
}

void NetFileDialog::OnButtonConnectClick(wxCommandEvent& event)
{
    NetThreadFileBased* thread = GetThread();
    if (thread && !m_connected) {
        Connect();
    } else if (thread && AskAbort()) {
        AbortToClose();
        thread->AbortOf(m_handlerName);
        thread->CloseStart(m_handlerName, GenerateUUID());
    }
    event.Skip();
}

void NetFileDialog::OnCloseClick(wxCommandEvent&)
{
    m_textFile->SetFocus();
    NetThreadFileBased* thread = GetThread();
    if (thread && thread->IsBusyFor(m_handlerName)) {
        if (AskAbort())
            thread->AbortOf(m_handlerName);
        return;
    }
    // Not passed on: the dialogs' own Close handler would close again through the close
    // box, and find the worker running the logout just queued.
    OnClose();
}

void NetFileDialog::OnCloseWindow(wxCloseEvent& event)
{
    // Without an account or a worker there is nothing to abort: the close box closes.
    NetThreadFileBased* thread = GetThread();
    if (!thread || AskAbort())
        OnClose();
    else if (event.CanVeto())
        event.Veto();
}

void NetFileDialog::QueueAccountSetting(const wxString& key, const wxString& value)
{
    if (!m_netManager)
        return;
    auto* data = new AccountEventData;
    data->eventId = orvID_NET_ACCOUNT_SETTING;
    data->accountId = m_accountId;
    data->key = key;
    data->value = value;
    data->origin = m_handlerName;
    auto* event = new orvCommandEvent(orvEVT_NET_ACCOUNT_EVENT, orvID_NET_ACCOUNT_SETTING);
    event->SetEventObject(this);
    event->SetClientObject(data);
    event->OwnClientObject();
    wxQueueEvent(m_netManager, event);
}

void NetFileDialog::OnAccountEvent(orvCommandEvent& event)
{
    const std::unique_ptr<AccountEventData> data = TakeClientObject<AccountEventData>(event);
    // Its own change, come back from the manager, is in place already.
    if (event.GetEventObject() == this || (data && data->origin == m_handlerName) || !m_netManager)
        return;
    const wxString remembered = m_accountId;
    if (event.GetId() == orvID_NET_ACCOUNT_SETTING && data && data->accountId == m_accountId) {
        wxArrayString values;
        FromString(values, data->value);
        AccountFTP* account = GetAccount();
        if (data->key == keyRemotePathHistory) {
            m_comboCurrentDirectory->Clear();
            m_comboCurrentDirectory->Append(values);
            if (account)
                account->SetRemotePathHistory(values);
        } else if (data->key == keyRemoteFilterHistory) {
            m_comboFilter->Clear();
            m_comboFilter->Append(values);
            if (account)
                account->SetRemoteFilterHistory(values);
        }
    } else if (event.GetId() == orvID_NET_ACCOUNTS_CHANGED) {
        AccountList accounts = m_netManager->GetAccountList();
        if (!accounts.Find(remembered))
            if (NetThreadFileBased* thread = GetThread())
                thread->AbortOf(m_handlerName);
        m_accountList = accounts;
        LoadAccountsToComboBox();
        const int index = GetAccountIndexFromAccountId(remembered);
        if (index >= 0) {
            m_choiceAccounts->SetSelection(index);
            HandleAccountSelection(remembered);
        } else if (m_choiceAccounts->GetCount() > 0) {
            m_choiceAccounts->SetSelection(0);
            HandleAccountSelection(GetAccountIdFromAccountIndex(0));
        } else {
            m_choiceAccounts->Clear();
        }
    }
    EnableControls();
}

} // namespace orv
