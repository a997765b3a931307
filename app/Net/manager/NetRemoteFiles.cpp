/*
 * Turns the manager's operations, which answer later by event, into calls that block until their
 * answer is there. A request hands Exchange a function that starts the operation; Exchange files a
 * record under a new operation id, Wait sleeps or pumps events until OnAnswer fills that record,
 * and Succeeded makes a bool and an error text of the outcome. Listings, batch downloads and batch
 * uploads are cut into parts that run side by side in lanes, each part an exchange of its own.
 * m_mutex guards the records, the manager pointer and the closed flag, and is let go while caller
 * code or the event pump runs. Close ends the waits that are still open.
 */
#include "Net/manager/NetRemoteFiles.h"

#include "Net/accounts/AccountPathForms.h"
#include "Net/events/BatchDownloadFlags.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/forms/UnreadLinesNotice.h"
#include "Net/manager/AccountLookup.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/RemoteAddressResolution.h"
#include "Net/manager/WorkerHolds.h"
#include "Net/workers/RequestLanes.h"
#include "common/UuidText.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/thread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <map>
#include <vector>

namespace orv {

namespace {

using Clock = std::chrono::steady_clock;

// How long a stopped request waits for its operation to end: the abort ends a
// transfer within moments; a request that ignores it is given up.
constexpr std::chrono::seconds kStopLimit(30);
// After the operation left its worker, the time for its answer still on the way.
constexpr std::chrono::seconds kLastAnswerLimit(2);
// However many connections an account allows, no more requests than this at once.
constexpr std::size_t kMostLanes = 8;

// Receives the manager's answers as events and hands on the data each one carries. An event from
// which no NetEventData can be taken is dropped.
class AnswerHandler : public wxEvtHandler
{
public:
    // The function is copied into the binding, because events come long after this argument is
    // gone.
    explicit AnswerHandler(std::function<void(NetEventData)> take)
    {
        Bind(orvEVT_NET_PROTOCOL_EVENT, [take](orvCommandEvent& event) {
            if (std::unique_ptr<NetEventData> answer = TakeClientObject<NetEventData>(event))
                take(std::move(*answer));
        });
    }
};

// Called by Wait on the interface thread in each turn of its loop. Without an active event loop
// the yield is left out, and the pending events are still processed.
void PumpInterfaceEvents()
{
    // The display's events but the person's input, so no command starts meanwhile.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT);
    // A yield for some kinds only leaves the queued events, and the answers are such.
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
}

// A listing is asked for as a folder download that transfers nothing, so the wishes of the request
// become transfer flags. With just an include mask set, the flags are noTransfer,
// recordSubfolders, includeMasksOn, masksOnFiles and masksOnFolders.
NET_USER_DATA ListingData(const RemoteListingRequest& request)
{
    NET_USER_DATA data;
    data.flags = noTransfer | recordSubfolders;
    if (request.checksums) {
        data.flags |= checksums;
        data.value = request.checksumKind;
    }
    if (!request.include.empty()) {
        data.flags |= includeMasksOn | masksOnFiles | masksOnFolders;
        data.includeFilters = request.include;
    }
    if (!request.exclude.empty()) {
        data.flags |= excludeMasksOn | masksOnFiles | masksOnFolders;
        data.excludeFilters = request.exclude;
    }
    return data;
}

// What the requests of a laned call answered: the first failure of its own, not a
// stop that failure caused in the other lanes.
wxString FirstFailure(const std::vector<wxString>& errors)
{
    // Must stay the same text that Succeeded gives for a stopped request, since the two are
    // compared as strings. Errors of "", "Stopped" and "Access denied" give "Access denied"; if
    // every one is empty or "Stopped", the result is "Stopped".
    const wxString stopped = _("Stopped");
    for (const wxString& error : errors)
        if (!error.empty() && error != stopped)
            return error;
    return stopped;
}

// The caller's stop, asked by one lane at a time as a single request would ask it.
bool OneAtATime(const RemoteStop& stop, std::mutex& lock)
{
    // The caller's function is run with this lock held, so it need not cope with calls from
    // several lanes at once. An empty function counts as no stop.
    std::lock_guard<std::mutex> hold(lock);
    return stop && stop();
}

// A file of a download batch as the batch takes it: its own folder and local path.
FileItem FetchItem(const AccountList& accounts, const wxString& accountId,
                   const RemoteFileFetch& file)
{
    FileItem item;
    // The path is the server's own: a "%" in a name is no escape.
    SplitFTPPath(accounts, accountId, EscapePercentSigns(file.remotePath), item.remoteFolder,
                 item.name);
    item.accountId = accountId;
    item.remotePath = file.remotePath;
    item.localPath = file.localPath;
    item.size = static_cast<wxLongLong_t>(file.size);
    item.type = FileItemTypeFile;
    return item;
}

// What a batch's message says of the file at path, else the whole message.
wxString ReasonFor(const wxString& message, const wxString& path)
{
    // For the message "/a/x: denied" followed by the line "/a/y: disk full", the path "/a/y" gives
    // "disk full". The '\0' passed to wxSplit turns its escape character off, so a backslash in a
    // name does not join two lines.
    const wxString lead = path + ": ";
    for (const wxString& line : wxSplit(message, '\n', '\0'))
        if (line.StartsWith(lead))
            return line.Mid(lead.length());
    return message;
}

// Searches each line for the command names, case-sensitively and anywhere in the line, so one line
// can set several bits. "XSHA256" does not set the XSHA1 bit, as the two names part after "XSHA".
int FeatureBits(const wxArrayString& lines)
{
    int bits = 0;
    for (const wxString& line : lines) {
        if (line.Contains("XCRC"))
            bits |= RemoteFeatureXCRC;
        if (line.Contains("XMD5"))
            bits |= RemoteFeatureXMD5;
        if (line.Contains("XSHA1"))
            bits |= RemoteFeatureXSHA1;
        if (line.Contains("XSHA256"))
            bits |= RemoteFeatureXSHA256;
    }
    return bits;
}

} // namespace

// The manager's handler name is stored here so that OnAnswer can compare it without the manager,
// whose pointer Close sets to null. An empty pump is replaced by PumpInterfaceEvents; a caller's
// own pump must likewise get the answer events handled, or a wait on the interface thread sees no
// answer.
NetRemoteFiles::NetRemoteFiles(NetManager& manager, EventPump pump,
                               std::chrono::steady_clock::duration linger)
    : m_manager(&manager), m_managerHandlerName(manager.GetHandlerName()),
      m_handler(std::make_unique<AnswerHandler>(
          [this](NetEventData answer) { OnAnswer(std::move(answer)); })),
      m_pump(pump ? std::move(pump) : EventPump(PumpInterfaceEvents)),
      m_holds(std::make_unique<WorkerHolds>(manager, linger))
{
    // The ids under which the manager answers its own operations.
    manager.RegisterForEvents(m_handler.get(),
                              {orvID_NET_PROTOCOL_FILE_OPEN, orvID_NET_PROTOCOL_FILE_SAVE,
                               orvID_NET_PROTOCOL_BATCH_DOWNLOAD, orvID_NET_PROTOCOL_BATCH_UPLOAD,
                               orvID_NET_PROTOCOL_BATCH_DELETE, orvID_NET_PROTOCOL_RENAME,
                               orvID_NET_PROTOCOL_CHECK_FEATURES});
}

// Close may have been called before; the repeated call then ends at the m_closed check.
NetRemoteFiles::~NetRemoteFiles()
{
    Close();
}

// Aborts what is under way, detaches from the manager and wakes the waiting threads. They do not
// wait for the aborted operations to answer: Wait sees m_closed and returns Closed, and each
// Exchange erases its own record.
void NetRemoteFiles::Close()
{
    m_holds->Close();
    // Declared outside the locked block so that the handler is destroyed at the end of the
    // function, after m_mutex is released and the waiters are notified.
    std::unique_ptr<wxEvtHandler> handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return;
        // Set under the same lock as the null pointer below, so code that finds m_closed false
        // while holding m_mutex may use m_manager.
        m_closed = true;
        for (const auto& waiting : m_waiting)
            m_manager->AbortOperation(waiting.first);
        m_manager->UnregisterForEvents(m_handler.get());
        m_manager = nullptr;
        handler = std::move(m_handler);
    }
    m_answered.notify_all();
}

// Matches an answer to its request by operation id. Answers meant for another handler name are
// dropped, and so are those whose id is no longer filed, as after a request was given up. The
// first answer for an id counts; a second one is ignored.
void NetRemoteFiles::OnAnswer(NetEventData answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (answer.handlerName != m_managerHandlerName)
        return;
    const auto found = m_waiting.find(answer.operationId);
    if (found == m_waiting.end() || found->second->answered)
        return;
    found->second->answer = std::move(answer);
    found->second->answered = true;
    m_answered.notify_all();
}

// Runs one operation from start to outcome. The start function is called before this returns, so
// the callers' lambdas may capture their locals by reference. The answer is written for the
// outcome Answered alone; with any other outcome it stays as the caller passed it.
NetRemoteFiles::Outcome NetRemoteFiles::Exchange(const wxString& accountId, const Start& start,
                                                 const RemoteStop& stop, NetEventData& answer)
{
    // Covers the whole exchange. Being declared first it is destroyed last, so the hold is given
    // back after m_mutex has been released.
    const WorkerHolds::Use held = m_holds->Hold(accountId);
    const wxString operationId = GenerateUUID();
    // Shared by this thread and the map: OnAnswer finds it through the map while Wait reads it
    // directly.
    const auto waiting = std::make_shared<Waiting>();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return Outcome::Closed;
        // Known before the start, so an answer faster than this thread is kept.
        m_waiting[operationId] = waiting;
        // Runs with m_mutex held, which keeps Close from clearing the manager midway. The start
        // function must therefore call no method here that locks m_mutex, or the thread would
        // block on itself.
        if (!start(*m_manager, operationId)) {
            m_waiting.erase(operationId);
            return Outcome::NotStarted;
        }
    }
    const Outcome outcome = Wait(operationId, waiting, stop);
    std::lock_guard<std::mutex> lock(m_mutex);
    // From here on a late answer to a stopped request finds no record and is dropped by OnAnswer.
    m_waiting.erase(operationId);
    if (outcome == Outcome::Answered)
        answer = std::move(waiting->answer);
    return outcome;
}

// Each turn first judges the state under the lock, then releases it to ask for a stop and pump
// events, then sleeps briefly. After a stop it waits on for the answer, within a limit. For
// example, with the stop at 0 s the limit is 30 s; if the operation is seen to have ended at 3 s
// the limit drops to 5 s, and if at 29 s it stays at 30 s.
NetRemoteFiles::Outcome NetRemoteFiles::Wait(const wxString& operationId,
                                             const std::shared_ptr<Waiting>& waiting,
                                             const RemoteStop& stop)
{
    // The answers are handled on the interface thread: waiting there must handle them.
    const bool interfaceThread = wxThread::IsMain();
    bool stopping = false;
    bool ended = false;
    Clock::time_point limit;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A stopped operation that still did all of its work is answered as it is.
        if (waiting->answered)
            return !stopping || waiting->answer.success ? Outcome::Answered : Outcome::Stopped;
        // Tested after the answer, so an answer that came in before the shutdown is still
        // returned.
        if (m_closed)
            return Outcome::Closed;
        if (stopping) {
            // Asked until the operation is first seen as ended; asking further would push the
            // shortened limit ahead with every turn. The manager pointer is valid here because
            // m_closed was just found false under this lock.
            if (!ended && !m_manager->IsOperationRunning(operationId)) {
                ended = true;
                limit = std::min(limit, Clock::now() + kLastAnswerLimit);
            }
            if (Clock::now() >= limit)
                return Outcome::Stopped;
        }
        // The pump can run OnAnswer on this very thread, and Abort locks m_mutex too, so holding
        // the lock past this point would deadlock.
        lock.unlock();
        // Once the caller has asked to stop, its function is not called again and the abort is
        // sent a single time.
        if (!stopping && stop && stop()) {
            stopping = true;
            limit = Clock::now() + kStopLimit;
            Abort(operationId);
        }
        if (interfaceThread)
            m_pump();
        lock.lock();
        // Looked at again because the answer or the shutdown may have come while the lock was off,
        // and its notification would then be past. The short sleep on the interface thread keeps
        // events flowing; the longer one on other threads bounds how late a stop is noticed.
        // Waking early does no harm, since the loop tests everything anew.
        if (!waiting->answered && !m_closed)
            m_answered.wait_for(lock, std::chrono::milliseconds(interfaceThread ? 5 : 50));
    }
}

// To be called without m_mutex. The pointer is tested because Close may have run since Wait let go
// of the lock.
void NetRemoteFiles::Abort(const wxString& operationId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_manager)
        m_manager->AbortOperation(operationId);
}

// Gives true just for an answer that reports success, and then leaves the error text untouched. In
// the other cases the error is filled, with a general sentence when the answer brought no message.
bool NetRemoteFiles::Succeeded(Outcome outcome, const NetEventData& answer, wxString& error)
{
    switch (outcome) {
    case Outcome::Answered:
        if (answer.success)
            return true;
        error =
            answer.message.empty() ? wxString(_("The remote operation failed.")) : answer.message;
        return false;
    case Outcome::NotStarted:
        error = _("The remote request could not be started: its account is unknown or has "
                  "no connection.");
        return false;
    case Outcome::Stopped:
        error = _("Stopped");
        return false;
    case Outcome::Closed:
        error = _("Remote files cannot be reached: the remote-files manager has shut down.");
        return false;
    }
    return false;
}

// The pointer alone is kept, and ChooseAccounts uses it after releasing the lock, so the chooser
// must outlive the calls that may use it. With null, ChooseAccounts asks nothing and returns true.
void NetRemoteFiles::SetAccountChooser(AccountChooser* chooser)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_chooser = chooser;
}

// Also kept as a bare pointer and read outside the lock by ChooseAccounts, so the list must stay
// alive while requests run. Null means that no recorded account is preferred.
void NetRemoteFiles::SetRecentAddresses(const FTPAccountsList* recent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recent = recent;
}

// Fills in the account slot of each address, asking the user through the chooser where needed.
// False means that the user cancelled; slots filled before that keep their values. An address for
// which no account was found without a cancel does not end the loop.
bool NetRemoteFiles::ChooseAccounts(const AccountSides& sides)
{
    AccountList accounts;
    AccountChooser* chooser = nullptr;
    const FTPAccountsList* recent = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed || !m_chooser)
            return true;
        accounts = m_manager->GetAccountList();
        chooser = m_chooser;
        recent = m_recent;
    }
    // Unlocked while the user chooses, so that other requests go on meanwhile.
    AccountLookup lookup(accounts, *chooser);
    for (const auto& [url, slot] : sides) {
        if (!slot || url.empty())
            continue;
        // A recorded account is proposed only for an empty slot, so an account that the caller has
        // already set is not replaced here.
        if (slot->empty() && recent)
            *slot = RecordedAccountServing(accounts, *recent, url);
        if (!lookup.Find(url, slot) && lookup.Cancelled())
            return false;
    }
    return true;
}

// Asks nobody, unlike ChooseAccounts: a recorded account that serves the address is passed on as
// the preferred one. After Close it returns false and leaves the address as it was.
bool NetRemoteFiles::Resolve(const wxString& url, RemoteAddress& address)
{
    AccountList accounts;
    wxString preferred;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return false;
        accounts = m_manager->GetAccountList();
        if (m_recent)
            preferred = RecordedAccountServing(accounts, *m_recent, url);
    }
    return ResolveRemoteAddress(accounts, url, address, preferred);
}

// After Close there is no account list to consult, so the base class's form is given.
wxString NetRemoteFiles::WrittenAddress(const wxString& address)
{
    AccountList accounts;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed)
            return RemoteFiles::WrittenAddress(address);
        accounts = m_manager->GetAccountList();
    }
    return WrittenRemoteAddress(accounts, address);
}

bool NetRemoteFiles::Download(const RemoteAddress& file, const wxString& localPath, wxString& error,
                              const RemoteStop& stop)
{
    if (localPath.empty()) {
        error = _("No local file was named for the download.");
        return false;
    }
    NetEventData answer;
    const Outcome outcome = Exchange(
        file.accountId,
        [&](NetManager& manager, const wxString& operationId) {
            return manager.OpenFile(localPath, file.path, file.accountId, operationId,
                                    NET_USER_DATA_DEFAULT);
        },
        stop, answer);
    return Succeeded(outcome, answer, error);
}

// The result of each file is left in its done, checksum and error fields; the return value is true
// when every file is done, and so for an empty list.
bool NetRemoteFiles::DownloadFiles(const wxString& accountId, std::vector<RemoteFileFetch>& files,
                                   const RemoteStop& stop)
{
    if (files.empty())
        return true;
    // Slices side by side over the account's connections, each one batch; each slice
    // holds neighbours, so the files come in about the order they were asked in.
    const std::size_t lanes = std::min(files.size(), Lanes(accountId));
    // Rounded up, so that the slices cover all the files. Ten files over four lanes give slices of
    // 3, 3, 3 and 1; five files over four lanes give a size of 2 and so three slices, fewer than
    // the lanes. Neither divisor can be zero, as there is at least one file and Lanes gives at
    // least 1.
    const std::size_t size = (files.size() + lanes - 1) / lanes;
    std::mutex stopLock;
    const RemoteStop laneStop = [&]() { return OneAtATime(stop, stopLock); };
    RunInLanes((files.size() + size - 1) / size, lanes,
               [&](std::size_t at) {
                   const std::size_t from = at * size;
                   DownloadBatch(accountId, files.data() + from,
                                 std::min(size, files.size() - from), laneStop);
                   // True even after a failed batch: the failure is already noted in its files,
                   // and the other slices are to go on.
                   return true;
               },
               m_pump);
    return std::all_of(files.begin(), files.end(),
                       [](const RemoteFileFetch& file) { return file.done; });
}

// Needs at least one file, and files that all want the same checksumKind, since the first one
// decides for the batch. With a kind set, the batch transfers nothing and brings back checksums
// instead.
void NetRemoteFiles::DownloadBatch(const wxString& accountId, RemoteFileFetch* files,
                                   std::size_t count, const RemoteStop& stop)
{
    NET_USER_DATA data;
    const int checksumKind = files[0].checksumKind;
    data.flags = checksumKind ? itemPlaces | noTransfer | checksums : itemPlaces;
    data.value = checksumKind;
    NetEventData answer;
    const Outcome outcome = Exchange(
        accountId,
        [&](NetManager& manager, const wxString& operationId) {
            const AccountList accounts = manager.GetAccountList();
            FileItemList items;
            for (std::size_t i = 0; i < count; ++i)
                items.push_back(FetchItem(accounts, accountId, files[i]));
            return manager.DownloadDirectoryItems(wxFileName(files[0].localPath).GetPath(),
                                                  items.front().remoteFolder, items, accountId,
                                                  false, operationId, data);
        },
        stop, answer);
    wxString error;
    // A batch reported as successful may still not list some file as processed, and Succeeded
    // leaves the error empty then. The text set here is what such a file reports.
    if (Succeeded(outcome, answer, error) || error.empty())
        error = checksumKind ? _("The server gave no checksum of the file.")
                             : _("The file was not downloaded.");
    // By the local paths asked for: unique, and kept by every file's answer.
    std::map<wxString, wxString> done;
    // The answer is read even when the batch failed, so files finished before the failure count as
    // done. Where checksums were asked for, a file without one does not count.
    if (outcome == Outcome::Answered)
        for (const FileItem& item : answer.items)
            if (item.processed && item.type == FileItemTypeFile &&
                (!checksumKind || !item.checksum.empty()))
                done[item.localPath] = item.checksum;
    for (std::size_t i = 0; i < count; ++i) {
        RemoteFileFetch& file = files[i];
        const auto found = done.find(file.localPath);
        file.done = found != done.end();
        file.checksum = file.done && checksumKind ? found->second : wxString();
        file.error = file.done ? wxString() : ReasonFor(error, file.remotePath);
    }
}

bool NetRemoteFiles::Upload(const wxString& localPath, const RemoteAddress& file, wxString& error,
                            const RemoteStop& stop)
{
    NetEventData answer;
    const Outcome outcome = Exchange(
        file.accountId,
        [&](NetManager& manager, const wxString& operationId) {
            return manager.SaveFile(localPath, file.path, file.accountId, operationId,
                                    NET_USER_DATA_DEFAULT);
        },
        stop, answer);
    return Succeeded(outcome, answer, error);
}

// Fetches one folder's entries in a single exchange, with the levels below if the request is
// recursive. The items are replaced on success and untouched on failure. The count of unread lines
// is written when the answer includes the folder's own entry, so the caller should set it
// beforehand.
bool NetRemoteFiles::FolderListing(const RemoteAddress& folder, const RemoteListingRequest& request,
                                   FileItemList& items, wxString& error, const RemoteStop& stop,
                                   std::size_t* unreadLines)
{
    const wxString path = WithoutTrailingSlash(folder.path.empty() ? wxString("/") : folder.path);
    const NET_USER_DATA data = ListingData(request);
    NetEventData answer;
    const Outcome outcome = Exchange(
        folder.accountId,
        [&](NetManager& manager, const wxString& operationId) {
            return manager.DownloadDirectory(wxString(), path, folder.accountId, request.recursive,
                                             operationId, data);
        },
        stop, answer);
    if (!Succeeded(outcome, answer, error))
        return false;
    items.clear();
    for (FileItem& item : answer.items) {
        // A folder's path as a file's, without the "/" the engine ends it with.
        item.remotePath = WithoutTrailingSlash(item.remotePath);
        // The answer opens with the folder itself.
        if (item.remotePath != path)
            items.push_back(std::move(item));
        else if (unreadLines)
            *unreadLines = item.unreadLines;
    }
    return true;
}

// Gives from 1 to kMostLanes: with no held worker 1, with three 3, with twelve 8. After Close it
// gives 1, and the request made with it then ends as Closed.
std::size_t NetRemoteFiles::Lanes(const wxString& accountId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
        return 1;
    // As many as are held, since only held workers keep their logins.
    return std::min(kMostLanes, std::max<std::size_t>(HeldWorkers(*m_manager, accountId), 1));
}

// With a single lane this is one plain listing. Otherwise the first level is listed, its folders
// are walked in parallel, and the parts are joined: for a first level of a, f.txt and b, with x in
// a and y in b, the result is a, x, f.txt, b, y. The items change only if every part succeeded.
bool NetRemoteFiles::List(const RemoteAddress& folder, const RemoteListingRequest& request,
                          FileItemList& items, wxString& error, const RemoteStop& stop)
{
    const std::size_t lanes = request.recursive ? Lanes(folder.accountId) : 1;
    if (lanes < 2)
        return FolderListing(folder, request, items, error, stop, request.unreadLines);
    // Each round trip waits for the server: with the account's connections the first
    // level's folders are walked side by side, their entries kept in the order one walk
    // gives. The first level alone comes first, so a new login's questions are asked once.
    RemoteListingRequest level = request;
    level.recursive = false;
    FileItemList first;
    if (!FolderListing(folder, level, first, error, stop, request.unreadLines))
        return false;
    // These point at the entries in the first list, so nothing may be removed from it before the
    // parts are joined.
    std::vector<FileItem*> folders;
    for (FileItem& item : first)
        if (IsTypeDir(item.type))
            folders.push_back(&item);
    // Given their full size before the lanes start, so each lane writes to its own place and needs
    // no lock.
    std::vector<FileItemList> below(folders.size());
    std::vector<wxString> errors(folders.size());
    std::atomic<bool> failed{false};
    std::mutex stopLock;
    // One folder that fails makes the whole listing fail, so the flag stops the other lanes too.
    // Their "Stopped" errors are passed over by FirstFailure, which looks for the real cause.
    const RemoteStop stopOrFailed = [&]() { return failed.load() || OneAtATime(stop, stopLock); };
    RunInLanes(
        folders.size(), lanes,
        [&](std::size_t at) {
            const bool listed =
                FolderListing({folder.accountId, folders[at]->remotePath}, request, below[at],
                              errors[at], stopOrFailed, &folders[at]->unreadLines);
            if (!listed)
                failed.store(true);
            return listed;
        },
        m_pump);
    // The caller's stop is asked once more, as it may have come without any folder reporting a
    // failure. All the errors are empty then, and FirstFailure gives "Stopped".
    if (failed.load() || (stop && stop())) {
        error = FirstFailure(errors);
        return false;
    }
    items.clear();
    std::size_t next = 0;
    for (FileItem& item : first) {
        // Worked out before the entry is moved. The folders were gathered in the order of this
        // list, so one running index is enough to pair each folder with its part.
        const bool isFolder = next < folders.size() && folders[next] == &item;
        items.push_back(std::move(item));
        if (isFolder)
            items.splice(items.end(), below[next++]);
    }
    return true;
}

// Finds an entry by listing its parent folder and comparing names exactly, so upper and lower case
// differ. The item is written only when the entry was found.
bool NetRemoteFiles::Stat(const RemoteAddress& entry, FileItem& item, wxString& error,
                          const RemoteStop& stop)
{
    const wxString path = WithoutTrailingSlash(entry.path.empty() ? wxString("/") : entry.path);
    const size_t slash = path.rfind('/');
    const wxString name = slash == wxString::npos ? path : path.Mid(slash + 1);
    // "/a/b" gives the parent "/a" and the name "b"; "/b" and a bare "b" both give the parent "/".
    // For the root the name comes out empty, which the branch below handles.
    RemoteAddress parent{entry.accountId,
                         slash == wxString::npos || slash == 0 ? wxString("/") : path.Left(slash)};
    RemoteListingRequest request;
    request.recursive = false;
    FileItemList listed;
    if (name.empty()) {
        // The server's root has no parent to list; it is there when it lists.
        if (!FolderListing(parent, request, listed, error, stop))
            return false;
        item = FileItem();
        item.name = "/";
        item.accountId = entry.accountId;
        item.remotePath = "/";
        item.type = FileItemTypeDirectory;
        return true;
    }
    std::size_t unread = 0;
    if (!FolderListing(parent, request, listed, error, stop, &unread))
        return false;
    for (FileItem& found : listed) {
        if (found.name == name) {
            item = std::move(found);
            return true;
        }
    }
    // A line the listing could not read may be the entry: it is not known to be absent.
    error = unread ? wxString::Format(_("Whether %s is on the server is not known: %s"), path,
                                      UnreadLinesNotice(unread))
                   : wxString::Format(_("%s is not on the server."), path);
    return false;
}

// Gives true only if every batch succeeded. On failure some items may already be on the server,
// since the other slices are not held back.
bool NetRemoteFiles::UploadItems(const wxString& localFolder, const RemoteAddress& folder,
                                 const FileItemList& items, wxString& error, const RemoteStop& stop)
{
    const std::size_t lanes = items.size() > 1 ? Lanes(folder.accountId) : 1;
    if (lanes < 2)
        return UploadBatch(localFolder, folder, items, error, stop);
    // The first item alone first, so that a new login's questions are asked once; the
    // rest in slices side by side over the account's connections, a few per lane so
    // that one large item holds up only its own slice. As in one batch, an item that
    // fails leaves the others to go on.
    FileItemList rest = items;
    FileItemList head;
    head.splice(head.end(), rest, rest.begin());
    std::vector<FileItemList> slices;
    // Aims at two slices per lane, rounded up. Twenty items over four lanes leave 19 after the
    // first, so the size is 26 / 8 = 3 and there are seven slices, the last with one item. As at
    // least one item is left here, the size is never zero and the loop below ends.
    const std::size_t size = (rest.size() + 2 * lanes - 1) / (2 * lanes);
    while (!rest.empty()) {
        slices.emplace_back();
        auto end = rest.begin();
        std::advance(end, std::min(size, rest.size()));
        slices.back().splice(slices.back().end(), rest, rest.begin(), end);
    }
    wxString headError;
    if (!UploadBatch(localFolder, folder, head, headError, stop)) {
        // Perhaps the login itself: the rest goes over this one connection.
        FileItemList others;
        for (FileItemList& slice : slices)
            others.splice(others.end(), slice);
        wxString othersError;
        // The result is false even if the others all went up, because the first item did not. Both
        // texts are kept when both batches failed.
        error = UploadBatch(localFolder, folder, others, othersError, stop)
                    ? headError
                    : headError + "\n" + othersError;
        return false;
    }
    std::vector<wxString> errors(slices.size());
    std::atomic<bool> failed{false};
    std::mutex stopLock;
    const RemoteStop laneStop = [&]() { return OneAtATime(stop, stopLock); };
    RunInLanes(
        slices.size(), lanes,
        [&](std::size_t at) {
            if (!UploadBatch(localFolder, folder, slices[at], errors[at], laneStop))
                failed.store(true);
            return true;
        },
        m_pump);
    if (!failed.load())
        return true;
    // The failures are joined in the order of the slices, one after another on new lines,
    // whichever lane ended first.
    error.clear();
    for (const wxString& failure : errors)
        if (!failure.empty())
            error += (error.empty() ? "" : "\n") + failure;
    return false;
}

bool NetRemoteFiles::UploadBatch(const wxString& localFolder, const RemoteAddress& folder,
                                 const FileItemList& items, wxString& error, const RemoteStop& stop)
{
    NetEventData answer;
    const Outcome outcome = Exchange(
        folder.accountId,
        [&](NetManager& manager, const wxString& operationId) {
            return manager.UploadDirectoryItems(localFolder, WithoutTrailingSlash(folder.path),
                                                items, folder.accountId, true, operationId,
                                                NET_USER_DATA_DEFAULT);
        },
        stop, answer);
    // A notice is kept whether or not the upload succeeded. Several lanes can get here at once,
    // hence the lock, which Exchange has released by now.
    if (outcome == Outcome::Answered && !answer.notice.empty()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices[folder.accountId].insert(answer.notice);
    }
    return Succeeded(outcome, answer, error);
}

// Hands out a copy and leaves the notices stored, so a second call gives them again. An account
// without notices gives an empty list and gets no entry in the map.
std::vector<wxString> NetRemoteFiles::Notices(const wxString& accountId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_notices.find(accountId);
    return found == m_notices.end()
               ? std::vector<wxString>()
               : std::vector<wxString>(found->second.begin(), found->second.end());
}

bool NetRemoteFiles::DeleteItems(const RemoteAddress& folder, const FileItemList& items,
                                 wxString& error, const RemoteStop& stop)
{
    NetEventData answer;
    const Outcome outcome = Exchange(
        folder.accountId,
        [&](NetManager& manager, const wxString& operationId) {
            return manager.DeleteItems(WithoutTrailingSlash(folder.path), items, folder.accountId,
                                       true, operationId, NET_USER_DATA_DEFAULT);
        },
        stop, answer);
    return Succeeded(outcome, answer, error);
}

// Both paths belong to the entry's account, the only one passed on, so this cannot move an entry
// to another account.
bool NetRemoteFiles::Rename(const RemoteAddress& entry, const wxString& toPath, wxString& error,
                            const RemoteStop& stop)
{
    NetEventData answer;
    const Outcome outcome = Exchange(
        entry.accountId,
        [&](NetManager& manager, const wxString& operationId) {
            return manager.RenameFile(entry.path, toPath, entry.accountId, operationId,
                                      NET_USER_DATA_DEFAULT);
        },
        stop, answer);
    return Succeeded(outcome, answer, error);
}

// Zero can mean a failed request or a server that names none of the known commands. The error is
// written only in the first case, so a caller who must tell them apart should pass it in empty.
int NetRemoteFiles::Features(const wxString& accountId, wxString& error, const RemoteStop& stop)
{
    NetEventData answer;
    const Outcome outcome = Exchange(
        accountId,
        [&](NetManager& manager, const wxString& operationId) {
            return manager.CheckFeatures(accountId, operationId);
        },
        stop, answer);
    if (!Succeeded(outcome, answer, error))
        return 0;
    return FeatureBits(answer.texts);
}

} // namespace orv
