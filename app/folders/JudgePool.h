// Helper threads of one matching run that judge file rows not yet linked into the
// tree, each with its own open folders: contents read side by side on several cores
// where one thread would wait for each read in turn. The matching thread hands a
// batch and judges items of it too; Run returns when every item is judged. The pool's
// threads are owned and joined by it.
#pragma once

#include "folders/FilePairJudge.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class JudgePool
{
public:
    using Task = std::function<void(size_t item, JudgeFolders& folders)>;

    explicit JudgePool(int helpers);
    ~JudgePool();
    JudgePool(const JudgePool&) = delete;
    JudgePool& operator=(const JudgePool&) = delete;

    void Run(size_t count, const Task& task);

private:
    void Work();
    void Drain(const Task& task, size_t count, JudgeFolders& folders);

    // m_lock guards m_task, m_count, m_batch, m_busy and m_stop; m_next is taken
    // atomically by every thread of a batch.
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const Task* m_task = nullptr;
    size_t m_count = 0;
    std::atomic<size_t> m_next{0};
    uint64_t m_batch = 0;
    int m_busy = 0;
    bool m_stop = false;
    JudgeFolders m_callerFolders;
    std::vector<std::thread> m_threads;
};
