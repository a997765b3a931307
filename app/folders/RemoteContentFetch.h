// The remote files of a run by content, fetched ahead of its judge: a thread of its own
// takes the planned files in order, a batch at a time through the remote files (many
// files a request, the account's connections side by side), into a private folder of
// the run's temporary folder, while the judge compares those that came. A round trip
// per file to the remote-files manager and the server costs more than the bytes of a
// small file; a batch pays it once. Where the account's server announces a checksum
// command of a digest (SHA-256, SHA-1 or MD5, the strongest; never CRC-32, which files
// of other bytes share too often to stand for a byte comparison), a file whose pair is
// a local one compared byte by byte is not transferred: its checksum is asked instead,
// and the file is downloaded when the server gives none.
//
// The judge takes the files in the plan's order: taking one lets go of every file
// planned before it, so what the judge passed by is removed, and no more than a few
// batches wait on disk unjudged. A file asked for out of that order, or never planned,
// is answered Unplanned: the judge downloads it alone. Each copy is removed when its
// last holder lets it go; the folder goes with this object.
//
// Threads: Take on the judging thread (one at a time); the fetch thread is owned and
// joined here. Lock: m_lock guards the entries' outcomes, m_released, m_next, the
// waiting counts and m_closing; m_changed is signalled whenever one of them changes.
#pragma once

#include "folders/RemoteContentPlan.h"
#include "folders/RemoteFileCopy.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class RemoteContentFetch
{
public:
    using StopTest = std::function<bool()>;

    enum class State
    {
        Unplanned, // not fetched ahead: the judge downloads it alone
        Landed,
        Checksummed, // the server's checksum of the file came instead
        Failed,      // error says why
        Stopped
    };
    struct Answer
    {
        State state = State::Unplanned;
        std::shared_ptr<const RemoteFileCopy> copy; // when landed
        wxString checksum;                          // when checksummed
        int checksumKind = 0;                       // its FileDigest kind
        wxString error;
    };

    // Starts fetching at once. Without a folder for the copies nothing is fetched and
    // every file is answered Unplanned.
    RemoteContentFetch(std::shared_ptr<orv::RemoteFiles> files, std::vector<PlannedFetch> plan,
                       StopTest stop);
    // Stops the fetching, waits for the thread and removes what it fetched.
    ~RemoteContentFetch();
    RemoteContentFetch(const RemoteContentFetch&) = delete;
    RemoteContentFetch& operator=(const RemoteContentFetch&) = delete;

    // The file of side (0-2) at the row's path, waited for until it came, failed or the
    // run stopped.
    Answer Take(int side, const wxString& shownPath);

    // Unjudged copies kept on disk at most, before the next batch is asked for.
    static constexpr uint64_t kWaitingBytes = 64ull << 20;
    static constexpr std::size_t kWaitingFiles = 4096;
    // A batch's size: it grows from the first, so the judge starts early, to the most.
    static constexpr std::size_t kFirstBatchFiles = 16;
    static constexpr std::size_t kMostBatchFiles = 512;
    static constexpr uint64_t kMostBatchBytes = 32ull << 20;

private:
    enum class Progress
    {
        Waiting,
        Landed,
        Checksummed,
        Failed,
        Stopped
    };
    struct Entry
    {
        PlannedFetch fetch;
        Progress progress = Progress::Waiting;
        std::shared_ptr<const RemoteFileCopy> copy;
        wxString checksum;
        int checksumKind = 0;
        wxString error;
    };

    void Run();
    bool Stopping();
    // The end of the batch that starts at from.
    std::size_t BatchEnd(std::size_t from, std::size_t files) const;
    // Fetches entries [from, to), account by account, and records their outcomes.
    void Fetch(std::size_t from, std::size_t to);
    // The account's entries: their checksums where the server has a command, else (and
    // where it gave none) the files.
    void FetchOfAccount(const wxString& account, const std::vector<std::size_t>& entries);
    // Asks for the entries with the checksum kind (0: the files) and records what came;
    // the entries whose checksums did not come.
    std::vector<std::size_t> Ask(const wxString& account, const std::vector<std::size_t>& entries,
                                 int checksumKind);
    void Record(std::size_t at, const orv::RemoteFileFetch& fetched, bool stopped);
    // The strongest digest command the account's server announces; asked once.
    int ChecksumCommand(const wxString& account);
    // Lets go of the copies of the entries before upTo.
    void Release(std::size_t upTo);
    bool Ahead() const;
    static std::wstring Key(int side, const wxString& shownPath);

    std::shared_ptr<orv::RemoteFiles> m_files;
    StopTest m_stop;
    wxString m_folder;
    std::vector<Entry> m_entries;
    std::unordered_map<std::wstring, std::size_t> m_index; // made before the thread starts
    std::map<wxString, int> m_commands;                    // the fetch thread's

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::size_t m_released = 0; // entries before it are let go
    std::size_t m_next = 0;     // the first entry no batch has taken
    uint64_t m_waitingBytes = 0;
    std::size_t m_waitingFiles = 0;
    bool m_closing = false;
    std::thread m_thread;
};
