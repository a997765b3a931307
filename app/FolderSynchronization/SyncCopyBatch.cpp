#include "FolderSynchronization/SyncCopyBatch.h"

#include "platform/VolumeFlush.h"

SyncCopyBatch::SyncCopyBatch(dev_t device, Flush flush)
    : m_device(device), m_flush(std::move(flush))
{
}

std::shared_ptr<SyncCopyBatch> SyncCopyBatch::Open(const zdPlatform::ConfinedFolder& folder)
{
    auto volume = std::make_shared<zdPlatform::VolumeFlush>();
    if (!volume->Begin(folder.Descriptor()))
        return nullptr;
    const dev_t device = volume->Device();
    return std::make_shared<SyncCopyBatch>(
        device, [volume](std::string& reason) { return volume->Flush(reason); });
}

bool SyncCopyBatch::Join(zdPlatform::StagedCopy&& staged, uint64_t bytes,
                         std::function<bool(zdPlatform::StepError&)> before,
                         SyncCommitQueue::Work& work, zdPlatform::StepError& error)
{
    if (!staged.CloseUnsynced(error))
        return false;
    m_bytes += bytes;
    m_members.push_back(Member{std::move(staged), std::move(before)});
    work = [batch = shared_from_this(), member = m_members.size() - 1](
               zdPlatform::StepError& failed) { return batch->Commit(member, failed); };
    return true;
}

bool SyncCopyBatch::Commit(size_t member, zdPlatform::StepError& error)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_placed)
        PlaceAll();
    const Member& placed = m_members[member];
    if (!placed.placed)
        error = placed.error;
    return placed.placed;
}

void SyncCopyBatch::PlaceAll()
{
    m_placed = true;
    std::string reason;
    const bool flushed = m_flush(reason);
    for (Member& member : m_members) {
        if (!flushed) {
            member.error = zdPlatform::StepError{
                "write " + member.copy.Name() + " to the disk",
                reason.empty() ? std::string("the volume could not be flushed") : reason};
            // Dropped unplaced, the copy removes its temporary file.
            member.copy = zdPlatform::StagedCopy();
            continue;
        }
        member.placed = member.before(member.error) && member.copy.PutInPlace(member.error);
        member.copy = zdPlatform::StagedCopy();
    }
}
