#include "Net/manager/NetManager.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountStoreFactory.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/LoggingEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/manager/NetPromptAnswerer.h"
#include "Net/workers/NetEventRelay.h"
#include "Net/workers/NetPromptRequest.h"
#include "Net/workers/NetThread.h"
#include "common/CommonEvents.h"
#include "common/UuidText.h"
#include "common/orvRegisteredThread.h"

#include <chrono>
#include <thread>

namespace orv {

namespace {

bool IsProgress(int id)
{
    return id == orvID_NET_PROTOCOL_PROGRESS || id == orvID_NET_PROTOCOL_PROGRESS_BEGIN ||
           id == orvID_NET_PROTOCOL_PROGRESS_END;
}

// The id under which the host windows receive an answer to the manager's own request.
int OwnAnswerId(int id)
{
    switch (id) {
    case orvID_NET_PROTOCOL_FILE_DOWNLOAD:
        return orvID_NET_PROTOCOL_FILE_OPEN;
    case orvID_NET_PROTOCOL_FILE_UPLOAD:
        return orvID_NET_PROTOCOL_FILE_SAVE;
    case orvID_NET_PROTOCOL_REMOTE_CRC:
        return orvID_NET_PROTOCOL_REMOTE_CRC_OPEN;
    default:
        return id;
    }
}

void PostCopy(wxEvtHandler* handler, int id, const NetEventData& answer)
{
    QueueCommandEvent(handler, orvEVT_NET_PROTOCOL_EVENT, id, new NetEventData(answer));
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(NetManager, wxEvtHandler)
    EVT_ORV_COMMAND(wxID_ANY, orvEVT_NET_LOGGING_EVENT, NetManager::OnLoggingEvent)
    EVT_ORV_COMMAND(wxID_ANY, orvEVT_NET_PROTOCOL_EVENT, NetManager::OnProtocolEvent)
    EVT_ORV_COMMAND(wxID_ANY, orvEVT_NET_ACCOUNT_EVENT, NetManager::OnAccountEvent)
    EVT_ORV_COMMAND(ORV_THREAD_STARTED, orvEVT_THREAD_EVENT, NetManager::OnThreadRegister)
    EVT_ORV_COMMAND(ORV_THREAD_EXITED, orvEVT_THREAD_EVENT, NetManager::OnThreadExit)
    EVT_ORV_COMMAND(wxID_ANY, orvEVT_NET_PASSWORD_EVENT, NetManager::OnPasswordEvent)
    EVT_ORV_COMMAND(kShowAccountManagerId, orvEVT_NET_TREE_MENU_EVENT, NetManager::OnShowAccountManager)
wxEND_EVENT_TABLE()
    // clang-format on

    NetManager::NetManager(WorkerFactory factory)
    : NetManager(NET_MANAGER_PARAMS(), std::move(factory))
{
}

NetManager::NetManager(const NET_MANAGER_PARAMS& params, WorkerFactory factory)
    : m_factory(std::move(factory)), m_handlerName(GenerateUUID()),
      m_relay(std::make_shared<NetEventRelay>(this)), m_params(params)
{
    if (params.eventHandler)
        m_subscriptions.Register(params.eventHandler, params.eventIds);
}

NetManager::~NetManager()
{
    m_relay->Detach();
    {
        Lock lock(m_mutex);
        for (NetThread* worker : m_registry.TakeAll())
            worker->Stop();
    }
    WaitForWorkersToEnd();
}

void NetManager::WaitForWorkersToEnd() const
{
    // Each worker holds the relay until it is deleted. A stopped worker ends after its
    // running request, which the stop aborted; the limit only guards against a request
    // that ignores its abort. Waiting here lets the relay go on this thread, and no
    // worker of the manager outlives the program that deletes it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_relay.use_count() > 1 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void NetManager::SetAccountList(const AccountList& accounts)
{
    AccountEventData change;
    change.eventId = orvID_NET_ACCOUNTS_CHANGED;
    change.SetAccountList(accounts);
    // The host set it: only the library's windows hear of it.
    ApplyAccountEvent(orvID_NET_ACCOUNTS_CHANGED, change, false);
}

void NetManager::OnAccountEvent(orvCommandEvent& event)
{
    const std::unique_ptr<AccountEventData> change = TakeClientObject<AccountEventData>(event);
    if (change)
        ApplyAccountEvent(event.GetId(), *change, event.GetEventObject() != this);
}

void NetManager::ApplyAccountEvent(int id, const AccountEventData& change, bool toHosts)
{
    Lock lock(m_mutex);
    if (id == orvID_NET_ACCOUNTS_CHANGED) {
        m_accounts = change.GetAccountList();
        m_hasAccountList = true;
        for (const wxString& changed : m_accounts.ChangedIds()) {
            const AccountSettings settings = m_accounts.GetAccountData(changed);
            const auto accountId = settings.find(keyAccountId);
            if (accountId != settings.end())
                for (NetThread* worker : m_registry.Of(accountId->second))
                    worker->SetAccountData(settings);
        }
    } else if (id == orvID_NET_ACCOUNT_SETTING) {
        if (const std::unique_ptr<AccountFTP> account = m_accounts.GetAccount(change.accountId)) {
            account->SetConfigValue(change.key, change.value);
            m_accounts.Update(account.get());
        }
    }
    std::vector<wxEvtHandler*> receivers = m_subscriptions.EveryNamed(id, orvID_NET_ACCOUNTS_ALL);
    if (toHosts)
        for (wxEvtHandler* host : m_subscriptions.Anonymous(id, orvID_NET_ACCOUNTS_ALL))
            receivers.push_back(host);
    for (wxEvtHandler* receiver : receivers)
        QueueCommandEvent(receiver, orvEVT_NET_ACCOUNT_EVENT, id, new AccountEventData(change));
}

AccountList NetManager::GetAccountList() const
{
    Lock lock(m_mutex);
    return m_accounts;
}

bool NetManager::HasAccountList() const
{
    Lock lock(m_mutex);
    return m_hasAccountList;
}

bool NetManager::StartUp()
{
    Lock lock(m_mutex);
    if (!m_accountsLoaded)
        m_accountsLoaded = LoadAccounts();
    return m_accountsLoaded;
}

bool NetManager::LoadAccounts()
{
    Lock lock(m_mutex);
    const std::unique_ptr<AccountStoreConfig> store =
        AccountStoreFactory(m_params.accountStoreDescriptor);
    if (!store)
        return false;
    AccountList loaded;
    const bool read = store->Load(loaded);
    m_accounts.Swap(loaded);
    m_hasAccountList = true;
    return read;
}

bool NetManager::SaveAccounts()
{
    Lock lock(m_mutex);
    if (!HasUnsavedAccounts())
        return false;
    const std::unique_ptr<AccountStoreConfig> store =
        AccountStoreFactory(m_params.accountStoreDescriptor);
    if (!store || !store->Save(m_accounts))
        return false;
    m_accounts.MarkSaved();
    return true;
}

bool NetManager::HasUnsavedAccounts() const
{
    Lock lock(m_mutex);
    return m_hasAccountList &&
           (!m_accounts.ChangedIds().empty() || !m_accounts.RemovedIds().empty());
}

NET_MANAGER_PARAMS NetManager::GetParams() const
{
    Lock lock(m_mutex);
    return m_params;
}

void NetManager::SetParams(const NET_MANAGER_PARAMS& params)
{
    Lock lock(m_mutex);
    m_params = params;
}

bool NetManager::IsBusy() const
{
    Lock lock(m_mutex);
    for (const NetThread* worker : m_registry.All())
        if (worker->IsBusy())
            return true;
    return false;
}

NetThread* NetManager::GetRegisteredThread(const wxString& accountId, const wxString& key,
                                           wxString& workerId, bool create, WorkerUserKind kind)
{
    Lock lock(m_mutex);
    if (NetThread* held = m_registry.Find(accountId, key, workerId))
        if (!create || !held->IsExecutingLongCommand())
            return held;
    if (!create || !m_accounts.Find(accountId))
        return nullptr;
    const std::unique_ptr<AccountFTP> account = m_accounts.GetAccount(accountId);
    const int limit = account ? account->GetConnectionLimit() : 0;
    NetThread* worker = static_cast<int>(m_registry.Count(accountId)) < limit
                            ? StartWorker(accountId)
                            : m_registry.Choose(accountId);
    if (!worker)
        return nullptr;
    workerId = worker->GetUUID();
    m_registry.AddUser(workerId, key, kind);
    return worker;
}

NetThread* NetManager::StartWorker(const wxString& accountId)
{
    NetThread* worker = m_factory(m_accounts.GetAccountData(accountId), m_relay);
    if (!worker)
        return nullptr;
    if (worker->Run() != wxTHREAD_NO_ERROR) {
        delete worker;
        return nullptr;
    }
    m_registry.Add(accountId, worker);
    return worker;
}

void NetManager::UnregisterThread(const wxString& /*accountId*/, const wxString& key,
                                  const wxString& workerId)
{
    Lock lock(m_mutex);
    NetThread* worker = m_registry.RemoveUser(key, workerId);
    if (!worker)
        return;
    m_stopping.insert(workerId);
    worker->Stop();
}

int NetManager::GetActiveConnectionsForAccount(const wxString& accountId) const
{
    Lock lock(m_mutex);
    return static_cast<int>(m_registry.Count(accountId));
}

bool NetManager::ShutDown()
{
    Lock lock(m_mutex);
    if (m_shutDown)
        return true;
    SaveAccounts();
    if (m_windows)
        m_windows->DestroyDialogs();
    for (NetThread* worker : m_registry.TakeAll()) {
        m_stopping.insert(worker->GetUUID());
        worker->Stop();
    }
    m_shutDown = true;
    return true;
}

bool NetManager::IsShutdownComplete() const
{
    Lock lock(m_mutex);
    return m_registry.Empty() && m_stopping.empty();
}

void NetManager::RegisterForEvents(const wxString& handlerName, wxEvtHandler* handler,
                                   const std::set<int>& ids)
{
    Lock lock(m_mutex);
    m_subscriptions.Register(handlerName, handler, ids);
}

void NetManager::RegisterForEvents(wxEvtHandler* handler, const std::set<int>& ids)
{
    Lock lock(m_mutex);
    m_subscriptions.Register(handler, ids);
}

void NetManager::UnregisterForEvents(const wxString& handlerName)
{
    Lock lock(m_mutex);
    m_subscriptions.Unregister(handlerName);
}

void NetManager::UnregisterForEvents(wxEvtHandler* handler)
{
    Lock lock(m_mutex);
    m_subscriptions.Unregister(handler);
}

void NetManager::SetPromptAnswerer(NetPromptAnswerer* answerer)
{
    Lock lock(m_mutex);
    m_answerer = answerer;
}

void NetManager::OnProtocolEvent(orvCommandEvent& event)
{
    const std::unique_ptr<NetEventData> answer = TakeClientObject<NetEventData>(event);
    if (!answer)
        return;
    Lock lock(m_mutex);
    const bool own = !answer->handlerName.empty() && answer->handlerName == m_handlerName;
    if (m_windows && IsProgress(event.GetId()))
        m_windows->TransferProgress(event.GetId(), *answer, own,
                                    !(m_params.managerFlags & NET_MANAGER_OWN_TRANSFER_VIEW));
    ForgetFinished(event.GetId(), *answer);
    if (!answer->handlerName.empty() && answer->handlerName == m_handlerName)
        RouteOwnAnswer(event.GetId(), *answer);
    else
        RouteAnswer(event.GetId(), *answer);
}

void NetManager::RouteOwnAnswer(int id, const NetEventData& answer)
{
    const int hostId = OwnAnswerId(id);
    const std::vector<wxEvtHandler*> hosts =
        m_subscriptions.Anonymous(hostId, orvID_NET_PROTOCOL_ALL);
    for (wxEvtHandler* host : hosts)
        PostCopy(host, hostId, answer);
    // An answer nobody took keeps its worker, so the request can still be answered.
    if (!hosts.empty() && !IsProgress(id))
        UnregisterThread(answer.accountId, m_handlerName + answer.operationId, answer.workerId);
}

void NetManager::RouteAnswer(int id, const NetEventData& answer)
{
    for (wxEvtHandler* host : m_subscriptions.Anonymous(id, orvID_NET_PROTOCOL_ALL))
        PostCopy(host, id, answer);
    if (answer.handlerName.empty())
        return;
    if (wxEvtHandler* window =
            m_subscriptions.Named(answer.handlerName, id, orvID_NET_PROTOCOL_ALL))
        PostCopy(window, id, answer);
}

void NetManager::OnLoggingEvent(orvCommandEvent& event)
{
    const std::unique_ptr<LoggingEventData> line = TakeClientObject<LoggingEventData>(event);
    if (!line)
        return;
    Lock lock(m_mutex);
    const int id = event.GetId();
    std::vector<wxEvtHandler*> receivers = m_subscriptions.Anonymous(id, orvID_NET_LOGGING_ALL);
    if (!line->handlerName.empty())
        if (wxEvtHandler* window =
                m_subscriptions.Named(line->handlerName, id, orvID_NET_LOGGING_ALL))
            receivers.push_back(window);
    for (wxEvtHandler* receiver : receivers)
        QueueCommandEvent(receiver, orvEVT_NET_LOGGING_EVENT, id,
                          new LoggingEventData(line->text, line->kind, line->handlerName));
}

void NetManager::OnThreadRegister(orvCommandEvent& event)
{
    TakeClientObject<THREAD_EVENT>(event);
}

void NetManager::OnThreadExit(orvCommandEvent& event)
{
    const std::unique_ptr<THREAD_EVENT> exited = TakeClientObject<THREAD_EVENT>(event);
    if (!exited)
        return;
    Lock lock(m_mutex);
    m_registry.Remove(exited->m_sUUID);
    m_stopping.erase(exited->m_sUUID);
}

void NetManager::OnPasswordEvent(orvCommandEvent& event)
{
    const std::unique_ptr<NetPromptRequest> request = TakeClientObject<NetPromptRequest>(event);
    if (!request)
        return;
    NetPromptAnswerer* answerer = nullptr;
    {
        Lock lock(m_mutex);
        answerer = m_answerer;
    }
    if (event.GetId() == orvID_NET_HOST_KEY_REQUEST)
        request->accepted = answerer && answerer->ConfirmNewHostKey(*request);
    else
        request->answer = answerer ? answerer->AskSecret(*request) : wxString();
    request->Signal();
}

void NetManager::SetWindows(std::unique_ptr<NetWindows> windows)
{
    Lock lock(m_mutex);
    m_windows = std::move(windows);
}

bool NetManager::ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal)
{
    Lock lock(m_mutex);
    return m_windows && m_windows->ShowNetAccountManager(parent ? parent : m_params.parentWindow,
                                                         accountId, modal);
}

// The remote tree's "Account Manager" and "Modify Account": the event's text names the
// account to show, or none.
void NetManager::OnShowAccountManager(orvCommandEvent& event)
{
    ShowNetAccountManager(nullptr, event.GetString(), false);
}

bool NetManager::ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params)
{
    Lock lock(m_mutex);
    return m_windows && m_windows->ShowNetOpenDialog(parent, params);
}

wxString NetManager::ModalOpenPick()
{
    Lock lock(m_mutex);
    return m_windows ? m_windows->ModalOpenPick() : wxString();
}

wxString NetManager::ModalOpenPickAccount()
{
    Lock lock(m_mutex);
    return m_windows ? m_windows->ModalOpenPickAccount() : wxString();
}

bool NetManager::ShowNetSaveAsDialog(wxWindow* parent, const wxString& s1, const wxString& s2,
                                     const wxString& s3, const wxString& s4,
                                     const NET_SHOW_FILEDLG_PARAMS& params)
{
    Lock lock(m_mutex);
    return m_windows && m_windows->ShowNetSaveAsDialog(parent, s1, s2, s3, s4, params);
}

bool NetManager::ShowNetBrowserDialog(wxWindow* parent, const wxString& s1, const wxString& s2,
                                      bool flag)
{
    Lock lock(m_mutex);
    return m_windows && m_windows->ShowNetBrowserDialog(parent, s1, s2, flag);
}

bool NetManager::ShowNetRemoteQueueDialog(wxWindow* parent)
{
    Lock lock(m_mutex);
    return m_windows && m_windows->ShowNetRemoteQueueDialog(parent);
}

NetTreeControl* NetManager::GetNetTreeControl(wxWindow* parent, unsigned flags,
                                              NetTreeMenuCallback callback, void* data)
{
    Lock lock(m_mutex);
    return m_windows ? m_windows->GetNetTreeControl(parent, flags, callback, data) : nullptr;
}

NetQueueControl* NetManager::GetNetQueueControl(wxWindow* parent)
{
    Lock lock(m_mutex);
    return m_windows ? m_windows->GetNetQueueControl(parent) : nullptr;
}

void NetManager::FileDialogDestroyed()
{
    Lock lock(m_mutex);
    if (m_windows)
        m_windows->FileDialogDestroyed();
}

void NetManager::ZDx_CloseProgressDlg()
{
    Lock lock(m_mutex);
    if (m_windows)
        m_windows->CloseProgressDialog();
}

void NetManager::SetPathOpenContainingFolder(wxString accountId, wxString remoteFolder)
{
    Lock lock(m_mutex);
    if (m_windows)
        m_windows->SetPathOpenContainingFolder(accountId, remoteFolder);
}

} // namespace orv
