// A copy run's copies on their way to its commit queue, gathered into batches that
// reach the disk with one flush of their volume (SyncCopyBatch). While a batch is
// open its copies are written side by side on a few threads, and they and the entries
// between them wait in the list's order; once the batch is sealed they go to the
// queue together, so outcomes still come back in order. With no batch open (a volume
// that does not flush as a whole) each copy is written here and goes at once, syncing
// itself. The run's thread only.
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
    // A batch is sealed at files copies or bytes bytes. Without flushVolumes no batch is
    // opened and each copy syncs itself.
    BatchedCommits(SyncCommitQueue& queue, SyncCommitQueue::Finish finish, size_t files,
                   uint64_t bytes, bool flushVolumes);

    // Writes a copy to a temporary item; false with the failed step.
    using Stage = std::function<bool(zdPlatform::StagedCopy& staged, zdPlatform::StepError& error)>;
    // The last look at the target before the copy takes its place.
    using Check = std::function<bool(zdPlatform::StepError& error)>;

    // Before a copy into folder: a batch open on another volume, or one that flushes
    // nothing when the copy is lasting, is sealed, and one is opened on folder's volume
    // when none is. A copy that need not outlast the run (lasting false) goes in the
    // open batch, or in a new one that flushes nothing.
    void OpenFor(const zdPlatform::ConfinedFolder& folder, bool lasting);
    void AddCopy(size_t entry, const SyncEntryOutcome& outcome, Stage stage, uint64_t bytes,
                 Check before);
    void AddSettled(size_t entry, const SyncEntryOutcome& outcome);
    // Waits for the batch's copies to be written and hands everything waiting to the
    // queue, then what has ended to finish.
    void Seal();

private:
    struct Waiting
    {
        size_t entry;
        std::shared_ptr<zdPlatform::StagedCopy> copy; // null for a settled entry
        Check before;
    };
    // The commit of a written copy: through the batch when on its volume; none, with
    // outcome failed, when it cannot join.
    SyncCommitQueue::Work Commit(Waiting& waiting, SyncEntryOutcome& outcome);
    // Seals once the batch is full, or at once without a batch.
    void SealWhenDue();

    SyncCommitQueue& m_queue;
    SyncCommitQueue::Finish m_finish;
    size_t m_files;
    uint64_t m_bytes;
    bool m_flushVolumes;
    SyncCommitQueue m_writes; // the batch's copies being written
    std::shared_ptr<SyncCopyBatch> m_batch;
    size_t m_count = 0;
    uint64_t m_batchBytes = 0;
    std::vector<Waiting> m_waiting;
};
