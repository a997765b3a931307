/*
 * Takes one search through two stages: the walk fills a list of files, then the grouping works
 * through it and hands each group to a callback that batches them for the listener. Both stages
 * and the remote copies watch the same control object. A stopped search still sets the finished
 * flag but sends no summary.
 */
#include "duplicates/zdxFDScanThread.h"

#include <chrono>

// The step is at least 1, so it can be used as a divisor. 95 files give step 9 and range 12; no
// files give step 1 and range 2.
int ProgressRange(unsigned total, unsigned& step)
{
    step = total > 10 ? total / 10 : 1;
    return static_cast<int>(total / step + 2);
}

zdxFDScanThread::zdxFDScanThread(zdxDuplicateCriteria criteria, DuplicateScanListener& listener,
                                 DuplicateGrouping::DateText dateText, DuplicateRemoteSide remote)
    : m_criteria(std::move(criteria)), m_listener(listener), m_dateText(std::move(dateText)),
      m_remote(std::move(remote))
{
}

zdxFDScanThread::~zdxFDScanThread()
{
    Stop();
}

void zdxFDScanThread::RunIt()
{
    // One search per object: a new search is a new object, made once this one ended.
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this] { ScanFolders(); });
}

void zdxFDScanThread::Stop()
{
    // The request comes before the join, which would otherwise wait for the whole search. A
    // listener must not call this from the scan thread, because a thread cannot join itself.
    m_control.Stop();
    if (m_thread.joinable())
        m_thread.join();
}

void zdxFDScanThread::ScanFolders()
{
    WalkResult walk;
    DuplicateWalk walker(m_criteria, m_control, m_remote.files.get());
    if (!walker.Run(walk)) {
        m_finished = true;
        return;
    }
    unsigned step = 1;
    const unsigned total = static_cast<unsigned>(walk.files.size());
    m_listener.OnSetRange(ProgressRange(total, step));

    using Clock = std::chrono::steady_clock;
    std::vector<DuplicateGroup> batch;
    Clock::time_point lastSent = Clock::now();
    unsigned processed = 0;
    unsigned groups = 0;
    RemoteContentCopies copies(m_remote.files.get(), m_remote.privateFolder,
                               [this] { return m_control.Stopped(); });
    DuplicateGrouping grouping(m_criteria, m_control, m_dateText, &copies);
    const bool complete = grouping.Run(
        walk.files, walk.unreadable,
        [&](DuplicateGroup&& group) {
            ++groups;
            batch.push_back(std::move(group));
            // The time is checked only when a group arrives, so the last groups may still be
            // waiting when the grouping ends; they are sent after it.
            if (Clock::now() - lastSent >= std::chrono::milliseconds(100)) {
                m_listener.OnGroupsFound(std::move(batch));
                batch.clear();
                lastSent = Clock::now();
            }
        },
        [&] {
            if (++processed % step == 0)
                m_listener.OnIncreaseProgress();
        });
    if (!complete) {
        m_finished = true;
        return;
    }
    if (!batch.empty())
        m_listener.OnGroupsFound(std::move(batch));
    DuplicateScanSummary summary;
    summary.files = total;
    summary.groups = groups;
    summary.unreadable = std::move(walk.unreadable);
    summary.refusedFolders = std::move(walk.refusedFolders);
    // Set before the last call, so a listener that asks Finished() there gets true while the
    // thread is still running.
    m_finished = true;
    m_listener.OnSearchFinished(std::move(summary));
}
