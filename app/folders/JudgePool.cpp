/*
 * Shares out a batch's items through one atomic counter. Run posts the batch under the lock, then
 * the caller and the helpers draw indexes in Drain until the count is used up. Whoever finishes
 * the last item wakes the caller.
 */
#include "folders/JudgePool.h"

namespace {

// About a few milliseconds of yielding before a helper sleeps.
constexpr int kYields = 2000;

} // namespace

JudgePool::JudgePool(int helpers)
{
    for (int i = 0; i < helpers; ++i)
        m_threads.emplace_back([this]() { Work(); });
}

JudgePool::~JudgePool()
{
    {
        // Without the lock, the change and its notify could fall between a helper's test and its
        // sleep, and the join would wait forever.
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop.store(true);
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void JudgePool::Drain(Batch& batch, JudgeFolders& folders)
{
    // Each draw is unique: with 3 items and two threads, 0, 1 and 2 go out once, and the draws 3
    // and 4 end both loops.
    for (size_t item = batch.next.fetch_add(1); item < batch.count;
         item = batch.next.fetch_add(1)) {
        (*batch.task)(item, folders);
        if (batch.done.fetch_add(1) + 1 == batch.count) {
            // Taken so the caller is either before its check or already waiting.
            std::lock_guard<std::mutex> hold(m_lock);
            m_done.notify_all();
        }
    }
}

void JudgePool::Run(size_t count, const Task& task)
{
    if (count == 0)
        return;
    auto batch = std::make_shared<Batch>();
    // Points at the caller's object, which outlives each call because Run waits until done reaches
    // count.
    batch->task = &task;
    batch->count = count;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_batch = batch;
        m_posted.fetch_add(1);
    }
    m_wake.notify_all();
    Drain(*batch, m_callerFolders);
    std::unique_lock<std::mutex> wait(m_lock);
    m_done.wait(wait, [&]() { return batch->done.load() == count; });
    m_batch.reset();
}

void JudgePool::Work()
{
    JudgeFolders folders;
    uint64_t seen = 0;
    for (;;) {
        std::shared_ptr<Batch> batch;
        for (int spin = 0; spin < kYields && !Posted(seen); ++spin)
            std::this_thread::yield();
        {
            std::unique_lock<std::mutex> wait(m_lock);
            m_wake.wait(wait, [&]() { return Posted(seen); });
            if (m_stop.load())
                return;
            seen = m_posted.load();
            batch = m_batch;
        }
        // Run may have cleared m_batch before this helper got the lock; seen is already updated,
        // so it waits for the next batch.
        if (!batch)
            continue;
        Drain(*batch, folders);
        // A folder stays open only while its batch runs.
        folders.Forget();
    }
}
