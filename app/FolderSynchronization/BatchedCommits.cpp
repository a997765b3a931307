/*
 * Passes copies through two queues: m_writes stages them on its threads, and Seal then moves them
 * in order to m_queue, which commits them. OpenFor comes before AddCopy, since the open batch
 * decides whether a copy is staged in the background or on the calling thread. Each entry goes
 * into m_writes and m_waiting in the same order, and Seal relies on this to pair them. A partly
 * filled batch stays waiting until the caller seals it.
 */
#include "FolderSynchronization/BatchedCommits.h"

#include <sys/stat.h>
#include <tuple>

namespace {

constexpr unsigned kWriters = 4;

} // namespace

BatchedCommits::BatchedCommits(SyncCommitQueue& queue, SyncCommitQueue::Finish finish, size_t files,
                               uint64_t bytes, bool flushVolumes)
    : m_queue(queue), m_finish(std::move(finish)), m_files(files), m_bytes(bytes),
      m_flushVolumes(flushVolumes), m_writes(kWriters)
{
}

void BatchedCommits::OpenFor(const zdPlatform::ConfinedFolder& folder, bool lasting)
{
    struct stat info;
    // A passing copy may ride with a batch that flushes; a lasting one may not go
    // without its flush.
    if (m_batch &&
        ((::fstat(folder.Descriptor(), &info) == 0 && info.st_dev != m_batch->Device()) ||
         (lasting && !m_batch->Flushes())))
        Seal();
    if (!m_batch && !lasting)
        m_batch = SyncCopyBatch::Passing(folder);
    else if (!m_batch && m_flushVolumes)
        m_batch = SyncCopyBatch::Open(folder);
}

void BatchedCommits::AddCopy(size_t entry, const SyncEntryOutcome& outcome, Stage stage,
                             uint64_t bytes, Check before)
{
    auto copy = std::make_shared<zdPlatform::StagedCopy>();
    if (!m_batch) {
        SyncEntryOutcome written = outcome;
        if (!stage(*copy, written.error))
            written.result = SyncEntryOutcome::Failed;
        // A failed copy waits with a null pointer, so Seal passes on its outcome and makes no
        // commit for it.
        m_waiting.push_back(Waiting{
            entry, written.result == SyncEntryOutcome::Done ? copy : nullptr, std::move(before)});
        m_writes.AddSettled(entry, written);
        Seal();
        return;
    }
    // Taken by value, so the writing thread does not have to read m_batch, which belongs to the
    // run's thread.
    const dev_t device = m_batch->Device();
    m_writes.AddWork(
        entry, outcome,
        [copy, stage = std::move(stage), device](zdPlatform::StepError& error) {
            // A copy for the volume's flush needs no open file; one elsewhere keeps it for
            // its own sync.
            return stage(*copy, error) && (copy->Device() != device || copy->CloseUnsynced(error));
        },
        false);
    m_waiting.push_back(Waiting{entry, copy, std::move(before)});
    // Only copies count towards m_files; settled entries between them do not fill the batch.
    ++m_count;
    m_batchBytes += bytes;
    SealWhenDue();
}

void BatchedCommits::AddSettled(size_t entry, const SyncEntryOutcome& outcome)
{
    m_writes.AddSettled(entry, outcome);
    m_waiting.push_back(Waiting{entry, nullptr, {}});
    SealWhenDue();
}

void BatchedCommits::SealWhenDue()
{
    // The limits are tested after the copy was added, so a batch may exceed m_bytes by part of its
    // last copy, and one copy larger than m_bytes seals the batch at once.
    if (!m_batch || m_count >= m_files || m_batchBytes >= m_bytes)
        Seal();
}

SyncCommitQueue::Work BatchedCommits::Commit(Waiting& waiting, SyncEntryOutcome& outcome)
{
    if (m_batch && waiting.copy->Device() == m_batch->Device()) {
        SyncCommitQueue::Work work;
        if (!m_batch->Join(std::move(*waiting.copy), std::move(waiting.before), work,
                           outcome.error))
            outcome.result = SyncEntryOutcome::Failed;
        return work;
    }
    // The work runs after Seal has cleared m_waiting, so it holds its own share of the copy. If
    // the check fails, the copy is not committed.
    return [copy = waiting.copy, before = waiting.before](zdPlatform::StepError& error) {
        return before(error) && copy->Commit(error);
    };
}

void BatchedCommits::Seal()
{
    if (m_waiting.empty())
        return;
    // The whole batch joins before the first of its commits may start.
    std::vector<std::tuple<size_t, SyncEntryOutcome, SyncCommitQueue::Work>> ready;
    size_t next = 0;
    m_writes.Hand(SyncCommitQueue::Until::All,
                  [this, &ready, &next](size_t entry, const SyncEntryOutcome& outcome) {
                      // Until::All hands over every entry in the order added, so the running index
                      // finds the matching record.
                      Waiting& waiting = m_waiting[next++];
                      SyncEntryOutcome ended = outcome;
                      SyncCommitQueue::Work work;
                      if (waiting.copy && ended.result == SyncEntryOutcome::Done)
                          work = Commit(waiting, ended);
                      ready.emplace_back(entry, ended, std::move(work));
                  });
    m_waiting.clear();
    bool works = false;
    for (auto& [entry, outcome, work] : ready) {
        if (work) {
            works = true;
            m_queue.AddWork(entry, outcome, std::move(work), false);
        } else {
            m_queue.AddSettled(entry, outcome);
        }
    }
    // A sealed batch flushes while the next one is written; a copy without a batch
    // keeps its file open until its sync, so fewer of those wait.
    const size_t window = m_batch ? 2 * m_files : 0;
    m_batch.reset();
    m_count = 0;
    m_batchBytes = 0;
    m_queue.Hand(works ? SyncCommitQueue::Until::Room : SyncCommitQueue::Until::Ready, m_finish,
                 window);
}
