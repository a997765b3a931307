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
// Calling order in the host: the manager with its start-up parameters, SetWindows,
// StartUp (loads the accounts from the parameters' store); remote operations such as
// OpenFile and SaveFile, or GetRegisteredThread (the worker id comes back), queue
// commands on the worker, UnregisterThread when done; at the end ShutDown, then poll
// IsShutdownComplete until every stopped worker has ended, then delete the manager.
// ShutDown saves changed accounts and destroys the dialogs first.
// Deleting it earlier is safe: it stops the workers and waits for them, and their
// later events are dropped.
//
// Threads: the event handlers run on the user-interface thread; the other operations
// may be called from any thread. Lock: m_mutex (recursive) guards the account list,
// the registry, the stopping workers, the subscriptions and the answerer. A prompt is
// answered without the lock, so other threads are not held up while the person types.
#pragma once

#include "Net/accounts/AccountList.h"
#include "Net/events/NetUserData.h"
#include "Net/forms/FileItem.h"
#include "Net/manager/NetManagerParams.h"
#include "Net/manager/NetSubscriptions.h"
#include "Net/manager/NetWindows.h"
#include "Net/workers/NetWorkerRegistry.h"
#include "common/orvCommandEvent.h"

#include <wx/event.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace orv {

class AccountEventData;
class NetEventData;
class NetEventRelay;
class NetPromptAnswerer;
class NetThread;
class NetThreadFileBased;

class NetManager : public wxEvtHandler
{
public:
    // Once per process, before any manager: fixes the temporary folder (the preferred
    // one when usable, else a new folder only this user may enter, else the system's).
    // The network library starts at its first use.
    static bool ClassInit(const wxString& preferredTempFolder);
    // At exit, after every manager is gone: removes the folder ClassInit made, never
    // one it was given. Always true.
    static bool ClassCleanup();
    // Empty before ClassInit. The separator is appended even after one.
    static wxString GetTempPath(bool withSeparator);

    using WorkerFactory =
        std::function<NetThread*(const AccountSettings&, std::shared_ptr<wxEvtHandler>)>;

    // The factory makes the workers: ThreadFactory in the program.
    explicit NetManager(WorkerFactory factory);
    // The host's manager: params.eventHandler is subscribed for params.eventIds, and
    // the accounts live in the store params.accountStoreDescriptor names.
    NetManager(const NET_MANAGER_PARAMS& params, WorkerFactory factory);
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;
    // Stops the workers still recorded and waits for every worker it made to end;
    // their later events are dropped.
    ~NetManager() override;

    void SetAccountList(const AccountList& accounts);
    AccountList GetAccountList() const;
    // False until an account list was loaded from a store or set.
    bool HasAccountList() const;

    // Loads the accounts once; false, and a later call tries again, when the store
    // cannot be built or read.
    bool StartUp();
    // A fresh list from the store; the list stays as it was when no store can be built.
    bool LoadAccounts();
    // Writes the list when accounts were changed or removed, which then counts as
    // saved; false when nothing was written.
    bool SaveAccounts();
    // Accounts were changed or removed since the list was loaded or last saved.
    bool HasUnsavedAccounts() const;

    // The descriptor of the store the accounts live in (AccountStoreLocation.h).
    wxString GetAccountStoreDescriptor() const;
    // Moves to the store of descriptor, the list's changes first saved where they were
    // made; when the current store holds accounts the user is asked whether they go
    // along (ConfirmAccountStoreMove). The windows and hosts then get the new store's
    // list. True when the manager moved; it stays, and says why, when the changes
    // cannot be saved, the accounts cannot be copied or the new store cannot be read.
    // User-interface thread.
    bool ChangeAccountStore(const wxString& descriptor);

    // The start-up parameters; the windows write their options back when they close.
    NET_MANAGER_PARAMS GetParams() const;
    void SetParams(const NET_MANAGER_PARAMS& params);
    // A recorded worker is running a command.
    bool IsBusy() const;

    // The manager's own remote operations for the host. Each queues one command on the
    // account's worker and returns at once, false when nothing was queued; the answer
    // comes to the host's subscriptions under the caller's operation id: a download
    // as 13014, an upload as 13015, a checksum as 13026, the others under their own
    // ids. The caller data comes back unread.
    bool SaveFile(const wxString& localPath, const wxString& remotePath, const wxString& accountId,
                  const wxString& operationId, const NET_USER_DATA& userData);
    bool OpenFile(const wxString& localPath, const wxString& remotePath, const wxString& accountId,
                  const wxString& operationId, const NET_USER_DATA& userData);
    bool RemoteChecksum(const wxString& remotePath, const wxString& accountId,
                        const wxString& operationId, int mode, int algorithm);
    // The flag is not used: the given folder is listed.
    bool ListDirectory(const wxString& remoteFolder, const wxString& accountId, bool flag,
                       int checksumMode, int checksumType, const wxString& operationId,
                       const NET_USER_DATA& userData);
    // The flag is not used.
    bool UploadDirectoryItems(const wxString& localFolder, const wxString& remoteFolder,
                              const FileItemList& items, const wxString& accountId, bool flag,
                              const wxString& operationId, const NET_USER_DATA& userData);
    bool DownloadDirectoryItems(const wxString& localFolder, const wxString& remoteFolder,
                                const FileItemList& items, const wxString& accountId,
                                bool recursive, const wxString& operationId,
                                const NET_USER_DATA& userData);
    // Uploads the local folder itself into the remote folder.
    bool UploadDirectory(const wxString& localFolder, const wxString& remoteFolder,
                         const wxString& accountId, const wxString& operationId,
                         const NET_USER_DATA& userData);
    bool DeleteItems(const wxString& remoteFolder, const FileItemList& items,
                     const wxString& accountId, bool recursive, const wxString& operationId,
                     const NET_USER_DATA& userData);
    bool DeleteDirectory(const wxString& remotePath, const wxString& accountId, bool recursive,
                         const wxString& operationId, const NET_USER_DATA& userData);
    bool DownloadDirectory(const wxString& localFolder, const wxString& remotePath,
                           const wxString& accountId, bool recursive, const wxString& operationId,
                           const NET_USER_DATA& userData);
    bool DownloadFile(const wxString& localFolder, const wxString& remotePath,
                      const wxString& accountId, const wxString& operationId,
                      const NET_USER_DATA& userData);
    bool DeleteFile(const wxString& remotePath, const wxString& accountId,
                    const wxString& operationId, const NET_USER_DATA& userData);
    bool RenameFile(const wxString& oldPath, const wxString& newPath, const wxString& accountId,
                    const wxString& operationId, const NET_USER_DATA& userData);
    bool CheckFeatures(const wxString& accountId, const wxString& operationId);
    // Only the transfers of files, the folder downloads and uploads and the deletions
    // above can be aborted or asked about; an operation they do not know is left alone.
    void AbortOperation(const wxString& operationId);
    bool IsOperationRunning(const wxString& operationId) const;

    // With a worker id the key already uses, that worker (unless create is set and it
    // runs a long command); else, with create, a new, idle or first worker of the
    // account, whose id is written back and on which the key is recorded. Null when
    // the account is unknown or gets no worker. A new key is recorded as of that kind.
    NetThread* GetRegisteredThread(const wxString& accountId, const wxString& key,
                                   wxString& workerId, bool create,
                                   WorkerUserKind kind = WorkerUserKind::User);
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
    // After a modal open: the address picked; empty when nothing was picked.
    wxString ModalOpenPick();
    wxString ModalOpenPickAccount();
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

    // A remote tree menu event (orvEVT_NET_TREE_MENU_EVENT) of this id sent to the
    // manager shows the account manager, at the account the event's text names.
    static constexpr int kShowAccountManagerId = 10008;

    // The handler name of the manager's own requests.
    const wxString& GetHandlerName() const { return m_handlerName; }

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    void OnProtocolEvent(orvCommandEvent& event);
    // A new account list (11000) reaches the workers of its changed accounts; one
    // changed setting (11001) goes into the list. Both go on to the windows.
    void OnAccountEvent(orvCommandEvent& event);
    void ApplyAccountEvent(int id, const AccountEventData& change, bool toHosts);
    void OnLoggingEvent(orvCommandEvent& event);
    void OnThreadRegister(orvCommandEvent& event);
    void OnThreadExit(orvCommandEvent& event);
    void OnPasswordEvent(orvCommandEvent& event);
    void OnShowAccountManager(orvCommandEvent& event);

    NetThread* StartWorker(const wxString& accountId);
    struct OperationStatus
    {
        wxString workerId;
        wxString accountId;
        int command;
    };
    // The account's worker for the operation, its key recorded; null when there is none.
    NetThreadFileBased* OperationWorker(const wxString& accountId, const wxString& operationId,
                                        wxString& workerId);
    // The builder's result; a refused command releases the operation's key again.
    bool Queued(bool queued, const wxString& accountId, const wxString& operationId,
                const wxString& workerId);
    // A queued command's status kept until its answer, so that it can be aborted.
    bool Recorded(bool queued, const wxString& accountId, const wxString& operationId,
                  const wxString& workerId, int command);
    // The one item of a whole-folder or one-file request; false for an unknown account.
    bool SingleItem(const wxString& remotePath, const wxString& accountId, bool folder,
                    FileItem& item) const;
    // A one-item batch download whose status is recorded, so that it can be aborted.
    bool RecordedDownload(const wxString& localFolder, const FileItem& item, bool recursive,
                          const wxString& operationId, const NET_USER_DATA& userData);
    NetThreadFileBased* RecordedWorker(const wxString& operationId) const;
    void ForgetFinished(int id, const NetEventData& answer);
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
    NET_MANAGER_PARAMS m_params;
    bool m_hasAccountList = false;
    bool m_accountsLoaded = false;
    std::map<wxString, OperationStatus> m_operationStatus; // by operation id
    std::unique_ptr<NetWindows> m_windows;

    wxDECLARE_EVENT_TABLE();
};

} // namespace orv
