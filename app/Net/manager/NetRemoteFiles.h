// The program's remote files over its remote-files manager. Each request is one of
// the manager's own operations under an operation id of its own; the manager posts
// the answer to its host subscriptions, where this object's handler matches it to
// the waiting request by that id. Several requests may run at once, from any
// threads, and each gets its own answer; an answer that comes before its request
// waits is kept, and one whose request is gone is dropped.
//
// The account stays logged in between requests and a while after the last one.
// A recursive listing, an upload of several items and a download of several files use
// as many of the account's connections as its limit allows, each request on its own.
//
// Threads: answers are handled on the interface thread. A request made there goes
// on handling that thread's events while it waits (through the pump); any other
// thread waits on the condition. Make and Close on the interface thread.
// Lock: m_mutex guards m_manager, m_handler's registration, m_waiting, m_closed,
// m_chooser, m_notices and m_recent;
// m_answered is signalled whenever an answer is stored or the object closes.
#pragma once

#include "Net/events/NetEventData.h"
#include "Net/manager/RemoteFiles.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

class FTPAccountsList;
class wxEvtHandler;

namespace orv {

class AccountChooser;
class NetManager;
class WorkerHolds;

class NetRemoteFiles : public RemoteFiles
{
public:
    // Handles the interface thread's events while a request made there waits.
    using EventPump = std::function<void()>;

    // How long an account stays logged in after its last request.
    static constexpr std::chrono::seconds kLoginLinger{30};

    // The manager must live until Close. Without a pump the active event loop yields
    // for everything but user input, and the queued events are handled.
    explicit NetRemoteFiles(NetManager& manager, EventPump pump = EventPump(),
                            std::chrono::steady_clock::duration linger = kLoginLinger);
    ~NetRemoteFiles() override;
    NetRemoteFiles(const NetRemoteFiles&) = delete;
    NetRemoteFiles& operator=(const NetRemoteFiles&) = delete;

    // Aborts the waiting requests, which answer false, refuses new ones and lets go
    // of the manager.
    void Close();

    // Who chooses among several accounts for one server; without one the sides keep
    // the first account that serves them. Not owned; set null before it goes.
    void SetAccountChooser(AccountChooser* chooser);
    bool ChooseAccounts(const AccountSides& sides) override;
    // The addresses opened before with their accounts: an address recorded there goes
    // to its account, when that account still serves it, before the first of its
    // server or the chooser's question. Not owned; set null before it goes.
    void SetRecentAddresses(const FTPAccountsList* recent);

    bool Resolve(const wxString& url, RemoteAddress& address) override;
    wxString WrittenAddress(const wxString& address) override;
    bool Download(const RemoteAddress& file, const wxString& localPath, wxString& error,
                  const RemoteStop& stop) override;
    bool DownloadFiles(const wxString& accountId, std::vector<RemoteFileFetch>& files,
                       const RemoteStop& stop) override;
    bool Upload(const wxString& localPath, const RemoteAddress& file, wxString& error,
                const RemoteStop& stop) override;
    bool Stat(const RemoteAddress& entry, FileItem& item, wxString& error,
              const RemoteStop& stop) override;
    bool List(const RemoteAddress& folder, const RemoteListingRequest& request, FileItemList& items,
              wxString& error, const RemoteStop& stop) override;
    bool UploadItems(const wxString& localFolder, const RemoteAddress& folder,
                     const FileItemList& items, wxString& error, const RemoteStop& stop) override;
    bool DeleteItems(const RemoteAddress& folder, const FileItemList& items, wxString& error,
                     const RemoteStop& stop) override;
    bool Rename(const RemoteAddress& entry, const wxString& toPath, wxString& error,
                const RemoteStop& stop) override;
    int Features(const wxString& accountId, wxString& error, const RemoteStop& stop) override;
    std::vector<wxString> Notices(const wxString& accountId) override;

private:
    struct Waiting
    {
        bool answered = false;
        NetEventData answer;
    };
    enum class Outcome
    {
        Answered, // the answer is in; its success flag tells the rest
        NotStarted,
        Stopped,
        Closed
    };
    // Queues one operation under the given id; false when the manager refused it.
    using Start = std::function<bool(NetManager&, const wxString& operationId)>;

    // Starts the operation and waits for its answer, the stop or the close.
    Outcome Exchange(const wxString& accountId, const Start& start, const RemoteStop& stop,
                     NetEventData& answer);
    // Until the answer, the close, or after a stop the operation's end.
    Outcome Wait(const wxString& operationId, const std::shared_ptr<Waiting>& waiting,
                 const RemoteStop& stop);
    void Abort(const wxString& operationId);
    bool OperationRunning(const wxString& operationId);
    // The answer's success, error set from what failed otherwise.
    static bool Succeeded(Outcome outcome, const NetEventData& answer, wxString& error);
    // unreadLines, when given, gets the count of the folder's own listing's unread lines.
    bool FolderListing(const RemoteAddress& folder, const RemoteListingRequest& request,
                       FileItemList& items, wxString& error, const RemoteStop& stop,
                       std::size_t* unreadLines = nullptr);
    // One batch download of count files from files, each marked by its outcome.
    void DownloadBatch(const wxString& accountId, RemoteFileFetch* files, std::size_t count,
                       const RemoteStop& stop);
    bool UploadBatch(const wxString& localFolder, const RemoteAddress& folder,
                     const FileItemList& items, wxString& error, const RemoteStop& stop);
    // How many requests of the account may run at once: its connection limit.
    std::size_t Lanes(const wxString& accountId);
    void OnAnswer(NetEventData answer);

    std::mutex m_mutex;
    std::condition_variable m_answered;
    NetManager* m_manager;
    wxString m_managerHandlerName;
    std::unique_ptr<wxEvtHandler> m_handler;
    std::map<wxString, std::shared_ptr<Waiting>> m_waiting; // by operation id
    bool m_closed = false;
    AccountChooser* m_chooser = nullptr;
    std::map<wxString, std::set<wxString>> m_notices; // by account id
    const FTPAccountsList* m_recent = nullptr;
    const EventPump m_pump;
    // Made last and closed first: it lets go of the manager's workers.
    std::unique_ptr<WorkerHolds> m_holds;
};

} // namespace orv
