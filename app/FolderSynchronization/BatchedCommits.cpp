#include "FolderSynchronization/BatchedCommits.h"

BatchedCommits::BatchedCommits(SyncCommitQueue& queue, SyncCommitQueue::Finish finish, size_t files,
                               uint64_t bytes)
    : m_queue(queue), m_finish(std::move(finish)), m_files(files), m_bytes(bytes)
{
}

void BatchedCommits::OpenFor(const zdPlatform::ConfinedFolder& folder)
{
    if (!m_batch)
        m_batch = SyncCopyBatch::Open(folder);
}

void BatchedCommits::AddCopy(size_t entry, const SyncEntryOutcome& outcome,
                             zdPlatform::StagedCopy&& staged, uint64_t bytes,
                             std::function<bool(zdPlatform::StepError&)> before)
{
    Waiting waiting{entry, outcome, {}};
    if (m_batch && staged.Device() == m_batch->Device()) {
        if (!m_batch->Join(std::move(staged), bytes, std::move(before), waiting.work,
                           waiting.outcome.error))
            waiting.outcome.result = SyncEntryOutcome::Failed;
        m_waiting.push_back(std::move(waiting));
        SealWhenDue();
        return;
    }
    // Shared so the work can be copied; dropped uncommitted, the copy removes itself.
    auto copy = std::make_shared<zdPlatform::StagedCopy>(std::move(staged));
    waiting.work = [copy, before = std::move(before)](zdPlatform::StepError& error) {
        return before(error) && copy->Commit(error);
    };
    m_waiting.push_back(std::move(waiting));
    // A copy on another volume than the batch's ends it.
    Seal();
}

void BatchedCommits::AddSettled(size_t entry, const SyncEntryOutcome& outcome)
{
    m_waiting.push_back(Waiting{entry, outcome, {}});
    SealWhenDue();
}

void BatchedCommits::SealWhenDue()
{
    if (!m_batch || m_batch->Count() >= m_files || m_batch->Bytes() >= m_bytes)
        Seal();
}

void BatchedCommits::Seal()
{
    bool works = false;
    for (Waiting& waiting : m_waiting) {
        if (waiting.work) {
            works = true;
            m_queue.AddWork(waiting.entry, waiting.outcome, std::move(waiting.work), false);
        } else {
            m_queue.AddSettled(waiting.entry, waiting.outcome);
        }
    }
    m_waiting.clear();
    // A sealed batch flushes while the next one fills; each copy without a batch keeps
    // its file open until its sync, so fewer of those wait.
    const size_t window = m_batch ? 2 * m_files : 0;
    m_batch.reset();
    m_queue.Hand(works ? SyncCommitQueue::Until::Room : SyncCommitQueue::Until::Ready, m_finish,
                 window);
}
