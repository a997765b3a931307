#include "folders/JudgePool.h"

JudgePool::JudgePool(int helpers)
{
    for (int i = 0; i < helpers; ++i)
        m_threads.emplace_back([this]() { Work(); });
}

JudgePool::~JudgePool()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void JudgePool::Drain(const Task& task, size_t count, JudgeFolders& folders)
{
    for (size_t item = m_next.fetch_add(1); item < count; item = m_next.fetch_add(1))
        task(item, folders);
}

void JudgePool::Run(size_t count, const Task& task)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_task = &task;
        m_count = count;
        m_next.store(0);
        ++m_batch;
        m_busy = static_cast<int>(m_threads.size());
    }
    m_wake.notify_all();
    Drain(task, count, m_callerFolders);
    std::unique_lock<std::mutex> wait(m_lock);
    m_done.wait(wait, [this]() { return m_busy == 0; });
    m_task = nullptr;
}

void JudgePool::Work()
{
    JudgeFolders folders;
    uint64_t seen = 0;
    for (;;) {
        const Task* task = nullptr;
        size_t count = 0;
        {
            std::unique_lock<std::mutex> wait(m_lock);
            m_wake.wait(wait, [&]() { return m_stop || m_batch != seen; });
            if (m_stop)
                return;
            seen = m_batch;
            task = m_task;
            count = m_count;
        }
        Drain(*task, count, folders);
        // A folder stays open only while its batch runs.
        folders.Forget();
        {
            std::lock_guard<std::mutex> hold(m_lock);
            --m_busy;
        }
        m_done.notify_all();
    }
}
