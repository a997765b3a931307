// The copies of a run are synced and put in place on a few threads while the run
// stages the next entries: the disk syncs of many small files overlap, and the file
// system's journal takes them together. Each entry's outcome still comes back in the
// order the entries were added, so the log, the counts and the rows are updated as
// if the entries had run one after the other.
//
// The run's thread calls Add* and Hand; the commit threads only commit. m_lock
// guards m_slots' waiting and committed fields and outcomes once a slot is queued,
// m_work and m_quit.
#pragma once

#include "FolderSynchronization/SyncJobEntries.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class SyncCommitQueue
{
public:
    explicit SyncCommitQueue(unsigned threads = 8, size_t window = 64);
    // Waits for the commits under way; copies not yet committed are removed.
    ~SyncCommitQueue();
    SyncCommitQueue(const SyncCommitQueue&) = delete;
    SyncCommitQueue& operator=(const SyncCommitQueue&) = delete;

    // An entry whose outcome is settled.
    void AddSettled(size_t entry, const SyncEntryOutcome& outcome);
    // An entry done once its staged copy is committed; failed with the commit's step
    // when that fails.
    void AddStaged(size_t entry, const SyncEntryOutcome& outcome, zdPlatform::StagedCopy staged);

    enum class Until
    {
        Ready, // the entries at the front that are finished now
        Room,  // and waits until no more than the window are left
        All    // and waits for every entry
    };
    using Finish = std::function<void(size_t entry, const SyncEntryOutcome& outcome)>;
    // Hands finished entries to finish, in the order they were added.
    void Hand(Until until, const Finish& finish);

private:
    struct Slot
    {
        size_t entry = 0;
        SyncEntryOutcome outcome;
        zdPlatform::StagedCopy staged;
        bool waiting = false; // its copy is queued for a commit
        bool committed = false;
    };
    void Start();
    void Work();

    unsigned m_threadCount;
    size_t m_window;
    std::vector<std::thread> m_threads;
    std::mutex m_lock;
    std::condition_variable m_wake;      // work or quit for the commit threads
    std::condition_variable m_committed; // a commit ended, for Hand
    std::deque<Slot> m_slots;
    std::deque<Slot*> m_work;
    bool m_quit = false;
};
