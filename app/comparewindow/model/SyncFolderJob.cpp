#include "comparewindow/model/SyncFolderJob.h"

SyncFolderJob::SyncFolderJob(std::unique_ptr<CDirMergeD3M> job, std::function<bool()> stop)
    : m_job(std::move(job)), m_stop(std::move(stop))
{
}

uint64_t SyncFolderJob::SyncBytes() const
{
    return m_job->m_nLeftToRightCopyBytes + m_job->m_nRightToLeftCopyBytes;
}

int SyncFolderJob::merge(uint64_t totalBytes, int& rowsUpdated, std::atomic<int>* stopped)
{
    if (m_beforeCopies) {
        wxString why;
        const bool go = m_beforeCopies(*m_job, why);
        if (!why.empty())
            m_beforeError = why.EndsWith("\n") ? why : why + "\n";
        if (!go) {
            Finished(false);
            return 0;
        }
    }
    m_stopped = stopped;
    int aborted = 0;
    const int acted = m_job->merge(*this, totalBytes, rowsUpdated, &aborted);
    if (aborted && stopped)
        stopped->store(1);
    m_stopped = nullptr;
    Finished(aborted != 0);
    return acted;
}

int SyncFolderJob::delete_files_or_folders(int& rowsUpdated, bool handOver, int& nestedRequested,
                                           std::atomic<int>* stopped)
{
    m_stopped = stopped;
    m_job->m_bHandOver = handOver ? 1 : 0;
    nestedRequested = 0;
    int halted = 0;
    const int acted = m_job->delete_files_or_folders(
        *this, rowsUpdated, m_job->GetSyncMode() == 0,
        m_job->m_nLeftDeleteBytes + m_job->m_nRightDeleteBytes, &halted);
    if (halted && stopped)
        stopped->store(1);
    m_stopped = nullptr;
    // The rows are not updated in place: what a delete job removed is seen once the
    // session compares again.
    if (m_job->GetSyncMode() == 0 && m_job->m_nFilesDeleted + m_job->m_nFoldersDeleted > 0)
        nestedRequested = 1;
    // A halted synchronisation copies nothing after its deletions.
    if (halted && m_job->GetSyncMode() != 0)
        Finished(true);
    return acted;
}

void SyncFolderJob::ReportProgress(uint64_t done, uint64_t total)
{
    if (m_progress)
        m_progress(done, total);
}

void SyncFolderJob::Finished(bool stopped)
{
    if (m_finished)
        m_finished(Counts(), stopped);
}

FolderJobCounts SyncFolderJob::Counts() const
{
    FolderJobCounts counts;
    counts.filesCopied = m_job->m_nFilesCopied;
    counts.filesDeleted = m_job->m_nFilesDeleted;
    counts.foldersCopied = m_job->m_nFoldersCopied;
    counts.foldersDeleted = m_job->m_nFoldersDeleted;
    counts.errors = m_beforeError + m_job->m_strErrors;
    counts.skipped = m_job->m_strSkipped;
    return counts;
}

bool SyncFolderJob::StopRequested()
{
    return (m_stopped && m_stopped->load() != 0) || (m_stop && m_stop());
}

int SyncFolderJob::AskToDelete(const wxString paths[3], const int present[3], int& choice,
                               bool allowSideChoice)
{
    // An item nobody confirmed stays.
    return m_deletePrompt ? m_deletePrompt(paths, present, choice, allowSideChoice) : 4;
}
