// The file system work of a run (committing staged copies, deleting items) runs on a
// few threads while the run prepares the next entries: the disk syncs of many small
// files overlap and the file system's journal takes them together, and unlinks wait
// on the disk side by side. Each entry's outcome still comes back in the order the
// entries were added, so the log, the counts and the rows are updated as if the
// entries had run one after the other.
//
// The run's thread calls Add* and Hand; the work threads only run work. m_lock
// guards m_slots' waiting and ended fields and outcomes once a slot is queued,
// m_work, m_unfinished, m_added, m_waiters and m_quit.
#pragma once

#include "FolderSynchronization/SyncJobEntries.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class SyncCommitQueue
{
public:
    explicit SyncCommitQueue(unsigned threads = 8, size_t window = 64);
    // Waits for the work under way; work not yet started is dropped (copies not yet
    // committed are removed).
    ~SyncCommitQueue();
    SyncCommitQueue(const SyncCommitQueue&) = delete;
    SyncCommitQueue& operator=(const SyncCommitQueue&) = delete;

    // One entry's change to the disk; false with the failed step.
    using Work = std::function<bool(zdPlatform::StepError& error)>;

    // An entry whose outcome is settled.
    void AddSettled(size_t entry, const SyncEntryOutcome& outcome);
    // An entry done once work succeeds; failed with its step when it fails. Work after
    // the earlier starts only once every entry added before it has ended.
    void AddWork(size_t entry, const SyncEntryOutcome& outcome, Work work, bool afterEarlier);
    // The same, the work starting once every entry added from the one numbered from on
    // has ended (a folder deleted after what was in it, while the entries before it
    // still run); entries are numbered from 0 in the order added.
    void AddWorkAfter(size_t entry, const SyncEntryOutcome& outcome, Work work, uint64_t from);
    // How many entries were added: the number the next one gets.
    uint64_t Added();

    enum class Until
    {
        Ready, // the entries at the front that are finished now
        Room,  // and waits until no more than the window are left
        All    // and waits for every entry
    };
    using Finish = std::function<void(size_t entry, const SyncEntryOutcome& outcome)>;
    // Hands finished entries to finish, in the order they were added; Room waits for
    // the window given, or for the queue's own (0).
    void Hand(Until until, const Finish& finish, size_t window = 0);

private:
    struct Slot
    {
        size_t entry = 0;
        SyncEntryOutcome outcome;
        Work work;
        uint64_t order = 0;
        uint64_t waitFrom = 0; // the work waits for the entries from here to order
        bool waiting = false;  // its work is queued
        bool ended = false;
    };
    void Start();
    void Run();
    // The first queued slot that may start now; null when none.
    Slot* NextStartable();

    unsigned m_threadCount;
    size_t m_window;
    std::vector<std::thread> m_threads;
    std::mutex m_lock;
    std::condition_variable m_wake;  // work or quit for the work threads
    std::condition_variable m_ended; // a slot's work ended, for Hand
    std::deque<Slot> m_slots;
    std::deque<Slot*> m_work;
    std::map<uint64_t, Slot*> m_unfinished; // queued slots whose work has not ended
    uint64_t m_added = 0;
    size_t m_waiters = 0; // queued slots whose work waits for others
    bool m_quit = false;
};
