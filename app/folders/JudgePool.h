// Helper threads of one matching run that judge file rows not yet linked into the
// tree, each with its own open folders: contents read side by side on several cores
// where one thread would wait for each read in turn. The matching thread hands a
// batch and judges items of it too; Run returns when every item is judged, without
// waiting for a helper that has not come to the batch yet (on a busy machine a
// helper may wake only after the caller has judged everything). Between batches a
// helper yields a while before it sleeps: the next folder's batch comes within
// microseconds, and waking a sleeping thread costs about as long as a batch. The
// pool's threads are owned and joined by it.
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
    // One Run's items. A helper that comes late holds it after Run has returned: by
    // then next is past count, so it never calls task again.
    struct Batch
    {
        const Task* task = nullptr;
        size_t count = 0;
        std::atomic<size_t> next{0};
        std::atomic<size_t> done{0};
    };

    bool Posted(uint64_t seen) const { return m_stop.load() || m_posted.load() != seen; }
    void Work();
    void Drain(Batch& batch, JudgeFolders& folders);

    // m_lock guards m_batch and every change of m_posted and m_stop (read without it
    // by a helper that waits for the next batch); a batch's counters are atomic.
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::shared_ptr<Batch> m_batch;
    std::atomic<uint64_t> m_posted{0};
    std::atomic<bool> m_stop{false};
    JudgeFolders m_callerFolders;
    std::vector<std::thread> m_threads;
};
