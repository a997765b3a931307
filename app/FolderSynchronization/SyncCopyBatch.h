// Staged copies of one volume that reach the disk together: one flush of the volume
// instead of a sync per file. Copies join while the batch is open; once it is sealed
// their commits run, and the first of them flushes the volume and puts every copy of
// the batch in place, one after the other (renames side by side in one folder only
// wait for each other). A copy takes its place only after a flush that succeeded:
// when the flush fails, every copy of the batch fails with its reason and leaves no
// file under its name.
//
// The run's thread joins; the work threads commit. m_lock guards m_members once the
// batch is sealed, and m_placed.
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

    dev_t Device() const { return m_device; }
    // Copies joined and their bytes, for when to seal.
    size_t Count() const { return m_members.size(); }
    uint64_t Bytes() const { return m_bytes; }

    // The commit of staged (on this batch's volume) as work of the run's queue: the
    // volume flushed, then before (the last look at the target), then the copy put in
    // place. staged is closed here; false with the step when that fails.
    bool Join(zdPlatform::StagedCopy&& staged, uint64_t bytes,
              std::function<bool(zdPlatform::StepError&)> before, SyncCommitQueue::Work& work,
              zdPlatform::StepError& error);

private:
    struct Member
    {
        zdPlatform::StagedCopy copy;
        std::function<bool(zdPlatform::StepError&)> before;
        bool placed = false;
        zdPlatform::StepError error;
    };
    bool Commit(size_t member, zdPlatform::StepError& error);
    // Flushes the volume, then puts each member in place.
    void PlaceAll();

    dev_t m_device;
    Flush m_flush;
    uint64_t m_bytes = 0;
    std::mutex m_lock;
    std::vector<Member> m_members;
    bool m_placed = false;
};
