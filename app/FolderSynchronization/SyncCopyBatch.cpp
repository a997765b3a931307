/*
 * Turns staged copies into queue work that shares one flush. Join closes a copy and stores it as a
 * Member, and the work it returns calls Commit with that member's index. Whichever commit comes
 * first settles the flush result for all the others.
 */
#include "FolderSynchronization/SyncCopyBatch.h"

#include "platform/VolumeFlush.h"

#include <sys/stat.h>

SyncCopyBatch::SyncCopyBatch(dev_t device, Flush flush)
    : m_device(device), m_flush(std::move(flush)), m_flushes(static_cast<bool>(m_flush))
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

std::shared_ptr<SyncCopyBatch> SyncCopyBatch::Passing(const zdPlatform::ConfinedFolder& folder)
{
    struct stat info;
    if (::fstat(folder.Descriptor(), &info) != 0)
        return nullptr;
    // The empty Flush makes m_flushes false, so Commit goes straight on to placing.
    return std::make_shared<SyncCopyBatch>(info.st_dev, Flush());
}

bool SyncCopyBatch::Join(zdPlatform::StagedCopy&& staged,
                         std::function<bool(zdPlatform::StepError&)> before,
                         SyncCommitQueue::Work& work, zdPlatform::StepError& error)
{
    if (!staged.CloseUnsynced(error))
        return false;
    m_members.push_back(Member{std::move(staged), std::move(before)});
    // An index is kept because m_members may move its elements as it grows; the shared pointer
    // keeps the batch alive until its last commit.
    work = [batch = shared_from_this(), member = m_members.size() - 1](
               zdPlatform::StepError& failed) { return batch->Commit(member, failed); };
    return true;
}

bool SyncCopyBatch::Commit(size_t member, zdPlatform::StepError& error)
{
    Member& placing = m_members[member];
    std::string reason;
    {
        // Held during the flush, so other commits wait here for its result.
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_flushed) {
            m_flushed = true;
            m_flushFailed = m_flushes && !m_flush(m_reason);
            // An empty reason would read as success below, so a failure is given a text.
            if (m_flushFailed && m_reason.empty())
                m_reason = "the volume could not be flushed";
        }
        if (m_flushFailed)
            reason = m_reason;
    }
    zdPlatform::StagedCopy copy = std::move(placing.copy);
    if (!reason.empty()) {
        // Dropped unplaced, the copy removes its temporary file.
        error = zdPlatform::StepError{"write " + copy.Name() + " to the disk", reason};
        return false;
    }
    return placing.before(error) && copy.PutInPlace(error);
}
