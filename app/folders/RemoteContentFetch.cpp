/*
 * Two threads share one array of planned entries whose length is fixed before the second one
 * starts. Run takes ranges of it, Fetch splits a range by account, and Ask sends the requests and
 * records each outcome under the lock. Take looks up an entry, releases the ones before it and
 * waits until its progress leaves Waiting. Releasing lowers the waiting counts, which lets Run go
 * on once it has got too far ahead.
 */
#include "folders/RemoteContentFetch.h"

#include "Config/NativePath.h"
#include "files/TempFiles.h"
#include "platform/TreeRemoval.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <wx/intl.h>

namespace {

// How often a wait looks at the run's stop request.
constexpr std::chrono::milliseconds kStopLook(50);

} // namespace

RemoteContentFetch::RemoteContentFetch(std::shared_ptr<orv::RemoteFiles> files,
                                       std::vector<PlannedFetch> plan, StopTest stop)
    : m_files(std::move(files)), m_stop(std::move(stop)), m_folder(CreateTempFolder())
{
    // The index stays empty then, so Take finds nothing and answers at once.
    if (m_folder.empty() || !m_files)
        return;
    m_entries.reserve(plan.size());
    for (PlannedFetch& fetch : plan) {
        // The key is built before the move below empties the fetch. emplace leaves an existing key
        // alone, so a file planned twice is found at its first position.
        m_index.emplace(Key(fetch.side, fetch.shownPath), m_entries.size());
        m_entries.emplace_back();
        m_entries.back().fetch = std::move(fetch);
    }
    // Started last, because the thread reads the entries' plan fields without the lock.
    m_thread = std::thread([this]() { Run(); });
}

RemoteContentFetch::~RemoteContentFetch()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // After the join nothing else writes the entries. Dropping the copies unlinks their files,
    // then the folder goes with whatever else is left in it.
    m_entries.clear();
    if (!m_folder.empty())
        zdPlatform::RemoveTree(Native(m_folder));
}

// The side in front keeps equal paths on two sides apart: side 1 and "a/b" give "1:a/b".
std::wstring RemoteContentFetch::Key(int side, const wxString& shownPath)
{
    return std::to_wstring(side) + L":" + shownPath.ToStdWstring();
}

// Locks m_lock itself, so a caller must not hold it. The stop test runs outside the lock, so it
// does not hold up the other thread.
bool RemoteContentFetch::Stopping()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_closing)
            return true;
    }
    return m_stop && m_stop();
}

// Called under the lock, before a batch is taken, so the batch may go past the limit: with 63 MiB
// waiting, another 32 MiB can still be asked for.
bool RemoteContentFetch::Ahead() const
{
    return m_waitingBytes >= kWaitingBytes || m_waitingFiles >= kWaitingFiles;
}

// The first file is taken whatever its size, so one above the byte limit makes a batch of its own
// and Run still moves on. Sizes of 20, 10 and 5 MiB give a batch of two, since 35 would pass the
// 32 MiB limit.
std::size_t RemoteContentFetch::BatchEnd(std::size_t from, std::size_t files) const
{
    std::size_t to = from;
    uint64_t bytes = 0;
    while (to < m_entries.size() && to - from < files &&
           (to == from || bytes + m_entries[to].fetch.size <= kMostBatchBytes)) {
        bytes += m_entries[to].fetch.size;
        ++to;
    }
    return to;
}

void RemoteContentFetch::Run()
{
    std::size_t files = kFirstBatchFiles;
    for (bool stopped = false; !stopped;) {
        std::size_t from = 0;
        std::size_t to = 0;
        {
            std::unique_lock<std::mutex> hold(m_lock);
            // A stop request does not signal m_changed, so the wait is cut into short turns, with
            // the stop test called while the lock is open.
            while (!m_closing && Ahead() && !stopped) {
                hold.unlock();
                stopped = m_stop && m_stop();
                hold.lock();
                if (!stopped)
                    m_changed.wait_for(hold, kStopLook);
            }
            // A file the judge passed by is not fetched any more.
            m_next = std::max(m_next, m_released);
            if (stopped || m_closing || m_next >= m_entries.size())
                break;
            from = m_next;
            to = BatchEnd(from, files);
            // Moved on before the fetch: entries below m_next are answered by Fetch, and the loop
            // at the end answers only those from m_next on. Entries skipped because they were
            // released stay Waiting, but Take turns them away before it looks at their progress.
            m_next = to;
        }
        Fetch(from, to);
        // The file limit doubles from batch to batch: 16, 32, 64 and so on up to 512.
        files = std::min(files * 2, kMostBatchFiles);
        stopped = m_stop && m_stop();
    }
    // What no batch took is answered stopped, so no judge waits for it.
    std::lock_guard<std::mutex> hold(m_lock);
    for (std::size_t at = m_next; at < m_entries.size(); ++at)
        m_entries[at].progress = Progress::Stopped;
    m_next = m_entries.size();
    m_changed.notify_all();
}

int RemoteContentFetch::ChecksumCommand(const wxString& account)
{
    const auto known = m_commands.find(account);
    if (known != m_commands.end())
        return known->second;
    wxString error;
    const int announced = m_files->Features(account, error, [this]() { return Stopping(); });
    int command = 0;
    for (const int strong :
         {orv::RemoteFeatureXSHA256, orv::RemoteFeatureXSHA1, orv::RemoteFeatureXMD5})
        if (!command && (announced & strong))
            command = strong;
    // Kept even when it is 0, so an account without a usable command is not asked again.
    m_commands[account] = command;
    return command;
}

void RemoteContentFetch::Fetch(std::size_t from, std::size_t to)
{
    // The batch's entries by account: one request each.
    std::map<wxString, std::vector<std::size_t>> accounts;
    for (std::size_t at = from; at < to; ++at)
        accounts[m_entries[at].fetch.address.accountId].push_back(at);
    for (const auto& [account, entries] : accounts)
        FetchOfAccount(account, entries);
}

void RemoteContentFetch::FetchOfAccount(const wxString& account,
                                        const std::vector<std::size_t>& entries)
{
    std::vector<std::size_t> files;
    std::vector<std::size_t> checked;
    const bool anyByChecksum = std::any_of(entries.begin(), entries.end(), [this](std::size_t at) {
        return m_entries[at].fetch.byChecksum;
    });
    // The server's features are asked for only if some entry could be judged by a checksum.
    const int command = anyByChecksum ? ChecksumCommand(account) : 0;
    for (const std::size_t at : entries)
        (command && m_entries[at].fetch.byChecksum ? checked : files).push_back(at);
    if (!checked.empty()) {
        // Entries whose checksum did not come join the plain downloads, and sorting the positions
        // brings back the plan's order.
        const std::vector<std::size_t> without = Ask(account, checked, command);
        files.insert(files.end(), without.begin(), without.end());
        std::sort(files.begin(), files.end());
    }
    if (!files.empty())
        Ask(account, files, 0);
}

std::vector<std::size_t> RemoteContentFetch::Ask(const wxString& account,
                                                 const std::vector<std::size_t>& entries,
                                                 int checksumKind)
{
    std::vector<orv::RemoteFileFetch> fetches;
    for (const std::size_t at : entries) {
        orv::RemoteFileFetch fetch;
        fetch.remotePath = m_entries[at].fetch.address.path;
        // The position in the plan is the file's name, so no two downloads share one: entry 7 goes
        // to "7" in the folder.
        fetch.localPath = m_folder + "/" + std::to_string(at);
        fetch.size = m_entries[at].fetch.size;
        fetch.checksumKind = checksumKind;
        fetches.push_back(std::move(fetch));
    }
    if (Stopping()) {
        for (orv::RemoteFileFetch& fetch : fetches)
            fetch.error = _("Stopped");
    } else {
        m_files->DownloadFiles(account, fetches, [this]() { return Stopping(); });
    }
    // Read before the lock is taken, since Stopping takes the same lock.
    const bool stopped = Stopping();
    std::vector<std::size_t> without;
    std::lock_guard<std::mutex> hold(m_lock);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry handed back stays Waiting, so Take goes on waiting for its download. After a
        // stop it is recorded instead, which ends that wait.
        if (checksumKind && !fetches[i].done && !stopped)
            without.push_back(entries[i]);
        else
            Record(entries[i], fetches[i], stopped);
    }
    m_changed.notify_all();
    return without;
}

// Under the lock.
void RemoteContentFetch::Record(std::size_t at, const orv::RemoteFileFetch& fetched, bool stopped)
{
    Entry& entry = m_entries[at];
    if (!fetched.done) {
        entry.progress = stopped ? Progress::Stopped : Progress::Failed;
        entry.error = fetched.error;
        return;
    }
    if (fetched.checksumKind) {
        entry.progress = Progress::Checksummed;
        entry.checksum = fetched.checksum;
        entry.checksumKind = fetched.checksumKind;
        return;
    }
    // The copy owns the downloaded file, so leaving without storing it unlinks the file.
    auto copy = std::make_shared<const RemoteFileCopy>(fetched.localPath);
    entry.progress = Progress::Landed;
    if (at < m_released)
        return; // passed by while it came: the copy goes now
    entry.copy = std::move(copy);
    // Counted only when a copy is stored, just as Release subtracts only where it finds one;
    // otherwise the counts would drift and Ahead would misjudge.
    m_waitingBytes += entry.fetch.size;
    ++m_waitingFiles;
}

// Under the lock.
void RemoteContentFetch::Release(std::size_t upTo)
{
    for (; m_released < upTo; ++m_released) {
        Entry& entry = m_entries[m_released];
        if (!entry.copy)
            continue;
        // If the judge still holds the copy, the file stays on disk but no longer counts as
        // waiting.
        entry.copy.reset();
        m_waitingBytes -= entry.fetch.size;
        --m_waitingFiles;
    }
    m_changed.notify_all();
}

RemoteContentFetch::Answer RemoteContentFetch::Take(int side, const wxString& shownPath)
{
    Answer answer;
    const auto found = m_index.find(Key(side, shownPath));
    if (found == m_index.end())
        return answer;
    const std::size_t at = found->second;
    std::unique_lock<std::mutex> hold(m_lock);
    if (at < m_released)
        return answer;
    // This entry itself is not released, so the same file can be taken again until a later one is
    // asked for.
    Release(at);
    Entry& entry = m_entries[at];
    while (entry.progress == Progress::Waiting) {
        hold.unlock();
        const bool stopped = m_stop && m_stop();
        hold.lock();
        if (stopped || m_closing) {
            answer.state = State::Stopped;
            return answer;
        }
        // The outcome may be recorded while the lock is open for the stop test, and its signal is
        // then missed; the time limit makes the loop look again.
        m_changed.wait_for(hold, kStopLook);
    }
    switch (entry.progress) {
    case Progress::Landed:
        answer.state = State::Landed;
        answer.copy = entry.copy;
        break;
    case Progress::Checksummed:
        answer.state = State::Checksummed;
        answer.checksum = entry.checksum;
        answer.checksumKind = entry.checksumKind;
        break;
    case Progress::Failed:
        answer.state = State::Failed;
        answer.error = entry.error;
        break;
    default:
        answer.state = State::Stopped;
        break;
    }
    return answer;
}
