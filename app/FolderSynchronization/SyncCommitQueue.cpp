#include "FolderSynchronization/SyncCommitQueue.h"

#include <system_error>

SyncCommitQueue::SyncCommitQueue(unsigned threads, size_t window)
    : m_threadCount(threads), m_window(window)
{
}

SyncCommitQueue::~SyncCommitQueue()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void SyncCommitQueue::AddSettled(size_t entry, const SyncEntryOutcome& outcome)
{
    Slot slot;
    slot.entry = entry;
    slot.outcome = outcome;
    std::lock_guard<std::mutex> guard(m_lock);
    m_slots.push_back(std::move(slot));
}

void SyncCommitQueue::AddStaged(size_t entry, const SyncEntryOutcome& outcome,
                                zdPlatform::StagedCopy staged)
{
    if (m_threads.empty())
        Start();
    Slot slot;
    slot.entry = entry;
    slot.outcome = outcome;
    slot.staged = std::move(staged);
    if (m_threads.empty()) {
        // No thread could be started: commit here.
        if (!slot.staged.Commit(slot.outcome.error))
            slot.outcome.result = SyncEntryOutcome::Failed;
        std::lock_guard<std::mutex> guard(m_lock);
        m_slots.push_back(std::move(slot));
        return;
    }
    slot.waiting = true;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_slots.push_back(std::move(slot));
        m_work.push_back(&m_slots.back());
    }
    m_wake.notify_one();
}

void SyncCommitQueue::Hand(Until until, const Finish& finish)
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_slots.empty()) {
        Slot& front = m_slots.front();
        if (front.waiting && !front.committed) {
            const bool wait =
                until == Until::All || (until == Until::Room && m_slots.size() > m_window);
            if (!wait)
                return;
            m_committed.wait(lock, [&front] { return front.committed; });
        }
        const Slot slot = std::move(front);
        m_slots.pop_front();
        lock.unlock();
        finish(slot.entry, slot.outcome);
        lock.lock();
    }
}

void SyncCommitQueue::Start()
{
    for (unsigned i = 0; i < m_threadCount; ++i) {
        try {
            m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

void SyncCommitQueue::Work()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || !m_work.empty(); });
        if (m_quit)
            return;
        Slot* slot = m_work.front();
        m_work.pop_front();
        lock.unlock();
        zdPlatform::StepError error;
        const bool ok = slot->staged.Commit(error);
        lock.lock();
        if (!ok) {
            slot->outcome.result = SyncEntryOutcome::Failed;
            slot->outcome.error = error;
        }
        slot->committed = true;
        m_committed.notify_all();
    }
}
