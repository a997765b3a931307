// The front end of the remote files. It hands out the worker threads of each account
// (a new one while the account has fewer than its "Connection Limit", else an idle
// one, else its first) and routes every event the workers post to the windows that
// subscribed for it: an answer goes to the named subscription of the handler name its
// request carried, and to the anonymous subscriptions (the host windows) of its id.
// Answers to the manager's own requests (its handler name) reach the host windows
// only, a finished download as a file-open event (13014), an upload as 13015, a remote
// checksum as 13026, and release their worker. A worker's question for a password or
// a host key is always answered, by the prompt answerer or, without one, with no.
//
// Calling order: SetAccountList; GetRegisteredThread (the worker id comes back), queue
// commands on the worker, UnregisterThread when done; at the end ShutDown, then poll
// IsShutdownComplete until every stopped worker has ended, then delete the manager.
// Deleting it earlier is safe: it stops the workers and waits for them, and their
// later events are dropped.
//
// Threads: the event handlers run on the user-interface thread; the other operations
// may be called from any thread. Lock: m_mutex (recursive) guards the account list,
// the registry, the stopping workers, the subscriptions and the answerer. A prompt is
// answered without the lock, so other threads are not held up while the person types.
#pragma once

#include "Net/NetSubscriptions.h"
#include "Net/NetWindows.h"
#include "Net/NetWorkerRegistry.h"
#include "Net/accounts/AccountList.h"
#include "common/orvCommandEvent.h"

#include <wx/event.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace orv {

class NetEventData;
class NetEventRelay;
class NetPromptAnswerer;
class NetThread;

class NetManager : public wxEvtHandler
{
public:
    using WorkerFactory =
        std::function<NetThread*(const AccountSettings&, std::shared_ptr<wxEvtHandler>)>;

    // The factory makes the workers: ThreadFactory in the program.
    explicit NetManager(WorkerFactory factory);
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;
    // Stops the workers still recorded and waits for every worker it made to end;
    // their later events are dropped.
    ~NetManager() override;

    void SetAccountList(const AccountList& accounts);
    AccountList GetAccountList() const;

    // With a worker id the key already uses, that worker (unless create is set and it
    // runs a long command); else, with create, a new, idle or first worker of the
    // account, whose id is written back and on which the key is recorded. Null when
    // the account is unknown or gets no worker.
    NetThread* GetRegisteredThread(const wxString& accountId, const wxString& key,
                                   wxString& workerId, bool create);
    // Removes the key from the worker's users; the last one gone stops the worker.
    void UnregisterThread(const wxString& accountId, const wxString& key, const wxString& workerId);
    int GetActiveConnectionsForAccount(const wxString& accountId) const;

    // Asks every worker to stop; once only.
    bool ShutDown();
    // No worker recorded and every stopped one ended.
    bool IsShutdownComplete() const;

    void RegisterForEvents(const wxString& handlerName, wxEvtHandler* handler,
                           const std::set<int>& ids);
    void RegisterForEvents(wxEvtHandler* handler, const std::set<int>& ids);
    void UnregisterForEvents(const wxString& handlerName);
    void UnregisterForEvents(wxEvtHandler* handler);

    // Not owned; null answers every question with no.
    void SetPromptAnswerer(NetPromptAnswerer* answerer);

    // The windows of the remote files; without them every window request shows nothing.
    void SetWindows(std::unique_ptr<NetWindows> windows);
    bool ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal);
    bool ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params);
    bool ShowNetSaveAsDialog(wxWindow* parent, const wxString& s1, const wxString& s2,
                             const wxString& s3, const wxString& s4,
                             const NET_SHOW_FILEDLG_PARAMS& params);
    bool ShowNetBrowserDialog(wxWindow* parent, const wxString& s1, const wxString& s2, bool flag);
    bool ShowNetRemoteQueueDialog(wxWindow* parent);
    NetTreeControl* GetNetTreeControl(wxWindow* parent, unsigned flags,
                                      NetTreeMenuCallback callback, void* data);
    NetQueueControl* GetNetQueueControl(wxWindow* parent);
    void FileDialogDestroyed();
    void ZDx_CloseProgressDlg();
    void SetPathOpenContainingFolder(wxString accountId, wxString remoteFolder);

    // The handler name of the manager's own requests.
    const wxString& GetHandlerName() const { return m_handlerName; }

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    void OnProtocolEvent(orvCommandEvent& event);
    void OnLoggingEvent(orvCommandEvent& event);
    void OnThreadRegister(orvCommandEvent& event);
    void OnThreadExit(orvCommandEvent& event);
    void OnPasswordEvent(orvCommandEvent& event);

    NetThread* StartWorker(const wxString& accountId);
    void WaitForWorkersToEnd() const;
    void RouteOwnAnswer(int id, const NetEventData& answer);
    void RouteAnswer(int id, const NetEventData& answer);

    const WorkerFactory m_factory;
    const wxString m_handlerName;
    const std::shared_ptr<NetEventRelay> m_relay;
    mutable std::recursive_mutex m_mutex;
    AccountList m_accounts;
    NetWorkerRegistry m_registry;
    std::set<wxString> m_stopping; // ids of workers asked to stop that have not ended
    NetSubscriptions m_subscriptions;
    NetPromptAnswerer* m_answerer = nullptr;
    bool m_shutDown = false;
    std::unique_ptr<NetWindows> m_windows;

    wxDECLARE_EVENT_TABLE();
};

} // namespace orv
