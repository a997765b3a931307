// A copy run's commits on their way to its queue, gathered into batches that reach
// the disk with one flush of their volume (SyncCopyBatch). While a batch fills, its
// copies and the entries between them wait here in the list's order and go to the
// queue together once it is sealed, so outcomes still come back in order; with no
// batch open (a volume that does not flush as a whole) each goes at once and its copy
// syncs itself. The run's thread only.
#pragma once

#include "FolderSynchronization/SyncCommitQueue.h"
#include "FolderSynchronization/SyncCopyBatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BatchedCommits
{
public:
    // A batch is sealed at files copies or bytes bytes.
    BatchedCommits(SyncCommitQueue& queue, SyncCommitQueue::Finish finish, size_t files,
                   uint64_t bytes);

    // Opens a batch on folder's volume when none is open, before a copy into folder is
    // written.
    void OpenFor(const zdPlatform::ConfinedFolder& folder);
    // staged's commit: before (the last look at the target), then the copy put in place
    // through the open batch when it is on its volume, else synced on its own.
    void AddCopy(size_t entry, const SyncEntryOutcome& outcome, zdPlatform::StagedCopy&& staged,
                 uint64_t bytes, std::function<bool(zdPlatform::StepError&)> before);
    void AddSettled(size_t entry, const SyncEntryOutcome& outcome);
    // Hands everything waiting to the queue, then what has ended to finish.
    void Seal();

private:
    struct Waiting
    {
        size_t entry;
        SyncEntryOutcome outcome;
        SyncCommitQueue::Work work; // empty for a settled entry
    };
    // Seals once the batch is full, or at once without a batch.
    void SealWhenDue();

    SyncCommitQueue& m_queue;
    SyncCommitQueue::Finish m_finish;
    size_t m_files;
    uint64_t m_bytes;
    std::shared_ptr<SyncCopyBatch> m_batch;
    std::vector<Waiting> m_waiting;
};
