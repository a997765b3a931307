/*
 * Runs queued work on threads but reports outcomes strictly in the order of adding. Each entry
 * becomes a Slot in m_slots; those with work are also listed in m_work until a thread takes them
 * and in m_unfinished until they end. Run picks slots through NextStartable, and Hand removes them
 * from the front once they have ended.
 */
#include "FolderSynchronization/SyncCommitQueue.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

SyncCommitQueue::SyncCommitQueue(unsigned threads, size_t window)
    : m_threadCount(threads), m_window(window)
{
}

SyncCommitQueue::~SyncCommitQueue()
{
    {
        // Set under the lock, so a thread between testing m_quit and going to sleep cannot miss
        // the wake-up.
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
    slot.order = m_added++;
    m_slots.push_back(std::move(slot));
}

void SyncCommitQueue::AddWork(size_t entry, const SyncEntryOutcome& outcome, Work work,
                              bool afterEarlier)
{
    // AddWorkAfter cuts the start down to the entry's own number, so UINT64_MAX leaves nothing to
    // wait for.
    AddWorkAfter(entry, outcome, std::move(work), afterEarlier ? 0 : UINT64_MAX);
}

uint64_t SyncCommitQueue::Added()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_added;
}

void SyncCommitQueue::AddWorkAfter(size_t entry, const SyncEntryOutcome& outcome, Work work,
                                   uint64_t from)
{
    if (m_threads.empty())
        Start();
    Slot slot;
    slot.entry = entry;
    slot.outcome = outcome;
    if (m_threads.empty()) {
        // No thread could be started: everything earlier has run here, so this may too.
        if (!work(slot.outcome.error))
            slot.outcome.result = SyncEntryOutcome::Failed;
        AddSettled(entry, slot.outcome);
        return;
    }
    slot.work = std::move(work);
    slot.waiting = true;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        slot.order = m_added++;
        slot.waitFrom = std::min(from, slot.order);
        m_waiters += slot.waitFrom < slot.order ? 1 : 0;
        m_slots.push_back(std::move(slot));
        // A deque keeps its elements in place when others are added or removed at its ends, so
        // this pointer holds until Hand pops the slot. That happens only after the work ended and
        // both other lists dropped it.
        Slot* added = &m_slots.back();
        m_work.push_back(added);
        m_unfinished.emplace(added->order, added);
    }
    m_wake.notify_one();
}

void SyncCommitQueue::Hand(Until until, const Finish& finish, size_t window)
{
    if (window == 0)
        window = m_window;
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_slots.empty()) {
        Slot& front = m_slots.front();
        if (front.waiting && !front.ended) {
            const bool wait =
                until == Until::All || (until == Until::Room && m_slots.size() > window);
            if (!wait)
                return;
            m_ended.wait(lock, [&front] { return front.ended; });
        }
        const Slot slot = std::move(front);
        m_slots.pop_front();
        // finish runs without the lock, so the threads go on working and it may call back into the
        // queue.
        lock.unlock();
        finish(slot.entry, slot.outcome);
        lock.lock();
    }
}

void SyncCommitQueue::Start()
{
    for (unsigned i = 0; i < m_threadCount; ++i) {
        try {
            m_threads.emplace_back([this] { Run(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

SyncCommitQueue::Slot* SyncCommitQueue::NextStartable()
{
    for (auto at = m_work.begin(); at != m_work.end(); ++at) {
        Slot* slot = *at;
        const bool waits = slot->waitFrom < slot->order;
        // The slot itself is in m_unfinished, so lower_bound finds an entry. With waitFrom 2,
        // order 5 and 1, 3 and 5 unfinished it finds 3, and the slot waits; once 3 ends it finds
        // 5, and the slot starts although 1 still runs.
        if (waits && m_unfinished.lower_bound(slot->waitFrom)->first != slot->order)
            continue;
        m_waiters -= waits ? 1 : 0;
        m_work.erase(at);
        return slot;
    }
    return nullptr;
}

void SyncCommitQueue::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        Slot* slot = nullptr;
        // The test also takes the slot out of m_work, under the lock, so no two threads get the
        // same one.
        m_wake.wait(lock, [this, &slot] { return m_quit || (slot = NextStartable()) != nullptr; });
        if (m_quit)
            return;
        const Work work = std::move(slot->work);
        lock.unlock();
        zdPlatform::StepError error;
        const bool ok = work(error);
        lock.lock();
        if (!ok) {
            slot->outcome.result = SyncEntryOutcome::Failed;
            slot->outcome.error = error;
        }
        slot->ended = true;
        m_unfinished.erase(slot->order);
        // A slot that waited for this one may start now.
        if (m_waiters > 0)
            m_wake.notify_all();
        m_ended.notify_all();
    }
}
