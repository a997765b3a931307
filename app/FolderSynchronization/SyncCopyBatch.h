// Staged copies of one volume that reach the disk together: one flush of the volume
// instead of a sync per file. Copies join while the batch is open; once it is sealed
// their commits run: the first of them flushes the volume for all, and each then puts
// its own copy in place. A copy takes its place only after a flush that succeeded:
// when the flush fails, every copy of the batch fails with its reason and leaves no
// file under its name.
//
// The run's thread joins (all before the first commit starts); the work threads
// commit, each touching only its own member. m_lock guards m_flushed, m_flushFailed
// and m_reason.
#pragma once

#include "FolderSynchronization/SyncCommitQueue.h"
#include "platform/ConfinedItems.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SyncCopyBatch : public std::enable_shared_from_this<SyncCopyBatch>
{
public:
    // The volume's flush; false with the system's reason.
    using Flush = std::function<bool(std::string& reason)>;
    SyncCopyBatch(dev_t device, Flush flush);

    // Made with make_shared: the commits keep their batch.
    // A batch on the volume of folder, begun before anything of it is written; null
    // where that volume does not flush as a whole (each copy then syncs itself).
    static std::shared_ptr<SyncCopyBatch> Open(const zdPlatform::ConfinedFolder& folder);
    // A batch on the volume of folder whose copies need not outlast the run: nothing is
    // flushed before they take their places.
    static std::shared_ptr<SyncCopyBatch> Passing(const zdPlatform::ConfinedFolder& folder);

    dev_t Device() const { return m_device; }
    bool Flushes() const { return m_flushes; }
    // The commit of staged (on this batch's volume) as work of the run's queue: the
    // volume flushed, then before (the last look at the target), then the copy put in
    // place. staged is closed here; false with the step when that fails.
    bool Join(zdPlatform::StagedCopy&& staged, std::function<bool(zdPlatform::StepError&)> before,
              SyncCommitQueue::Work& work, zdPlatform::StepError& error);

private:
    struct Member
    {
        zdPlatform::StagedCopy copy;
        std::function<bool(zdPlatform::StepError&)> before;
    };
    bool Commit(size_t member, zdPlatform::StepError& error);

    dev_t m_device;
    Flush m_flush;
    bool m_flushes;
    std::mutex m_lock;
    std::vector<Member> m_members;
    bool m_flushed = false;
    bool m_flushFailed = false;
    std::string m_reason;
};
