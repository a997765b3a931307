/*
 * Runs one CDirMergeD3M and passes itself as the host of its callbacks, so progress, stop requests
 * and delete questions come back here while the job works. merge and delete_files_or_folders lend
 * the reporter and the caller's stop flag to the members for the length of the run and clear them
 * afterwards, because both pointers are borrowed. Stops from the reporter, the caller's flag and
 * the session meet in StopRequested. In a synchronisation the deletions go before the copies, so
 * the copies report the end, and the deletions do so only when they were halted.
 */
#include "comparewindow/model/SyncFolderJob.h"

#include "folders/directory_result_file_data.h"

#include <wx/intl.h>

namespace {

// 0: judged by no run.
void ForgetVerdicts(directory_result_file_data* row)
{
    // Clears the row, its files and, by recursion, its subfolders, so that after a folder was
    // copied everything below it is judged again as well.
    row->judged_with = 0;
    for (directory_result_file_data* file = row->files; file; file = file->next)
        file->judged_with = 0;
    for (directory_result_file_data* sub = row->folders; sub; sub = sub->next)
        ForgetVerdicts(sub);
}

} // namespace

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
    // The local pointer owns the reporter and m_reporter only borrows it, which is why m_reporter
    // is cleared before this scope ends. An empty copy list gets no reporter.
    const std::unique_ptr<zdxProgressReporter> reporter =
        m_makeReporter && !m_job->MergeList().empty() ? m_makeReporter() : nullptr;
    m_reporter = reporter.get();
    if (m_reporter)
        m_reporter->SetInitData(totalBytes,
                                m_job->GetSyncMode() ? _("Folder Synchronization merging files ")
                                                     : _("Folder Mode - merging files _("),
                                1, false);
    const int acted = CopyAll(totalBytes, rowsUpdated, stopped);
    m_reporter = nullptr;
    return acted;
}

int SyncFolderJob::CopyAll(uint64_t totalBytes, int& rowsUpdated, std::atomic<int>* stopped)
{
    if (m_beforeCopies) {
        wxString why;
        const bool go = m_beforeCopies(*m_job, why);
        // The closing newline lets Counts put the job's own errors straight behind this text
        // without running two messages together.
        if (!why.empty())
            m_beforeError = why.EndsWith("\n") ? why : why + "\n";
        if (!go) {
            if (StopRequested() && stopped)
                stopped->store(1);
            // Ends with 5 when a stop was the cause and 3 when the preparation failed by itself;
            // nothing has been copied in either case.
            End(StopRequested() ? 5 : 3);
            Finished(false);
            return 0;
        }
        // An unpack showed its own end: the run's progress again.
        Tell(0);
    }
    m_stopped = stopped;
    int aborted = 0;
    const int acted = m_job->merge(*this, totalBytes, rowsUpdated, &aborted);
    if (aborted && stopped)
        stopped->store(1);
    m_stopped = nullptr;
    // A run that failed or kept something back does not end as complete.
    const bool whole =
        m_beforeError.empty() && m_job->m_strErrors.empty() && m_job->m_strSkipped.empty();
    // One skipped item is enough to end with 4 instead of 2, even when there are no errors; a halt
    // goes before both and ends with 5.
    End(aborted ? 5 : whole ? 2 : 4);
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
    const uint64_t total = m_job->m_nLeftDeleteBytes + m_job->m_nRightDeleteBytes;
    // A synchronisation's deletions show their own progress; a delete job's do not.
    const bool sync = m_job->GetSyncMode() != 0;
    const std::unique_ptr<zdxProgressReporter> reporter =
        sync && m_makeReporter && !m_job->DeleteList().empty() ? m_makeReporter() : nullptr;
    m_reporter = reporter.get();
    if (m_reporter)
        m_reporter->SetInitData(total, _("Folder synchronization deleting files "), 1, false);
    const int acted = m_job->delete_files_or_folders(*this, rowsUpdated, !sync, total, &halted);
    if (m_reporter)
        End(halted ? 5 : m_job->m_strErrors.empty() && m_job->m_strSkipped.empty() ? 2 : 4);
    m_reporter = nullptr;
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
    Tell(done);
}

void SyncFolderJob::Tell(uint64_t done)
{
    // A false answer is kept in a flag that no later step clears, so a stop given during the
    // deletions still holds for copies run afterwards.
    if (m_reporter && !m_reporter->setIncrement(done))
        m_reporterStopped.store(true);
}

void SyncFolderJob::End(unsigned code)
{
    if (m_reporter)
        m_reporter->SetComplete(code);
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
    counts.notes = m_job->m_strNotes;
    return counts;
}

bool SyncFolderJob::StopRequested()
{
    // The cheap flags are read first, and the session's function is called only when neither is
    // set.
    return (m_stopped && m_stopped->load() != 0) || m_reporterStopped.load() ||
           (m_stop && m_stop());
}

int SyncFolderJob::AskToDelete(const wxString paths[3], const int present[3], int& choice,
                               bool allowSideChoice)
{
    // An item nobody confirmed stays.
    return m_deletePrompt ? m_deletePrompt(paths, present, choice, allowSideChoice) : 4;
}

int SyncFolderJob::UpdateResult(int afterDelete, directory_result_file_data* row, unsigned char,
                                unsigned char, wxString&, wxString&, wxString&,
                                directory_result_file_data*&, int, int, wxString*)
{
    // m_treeLock can be called unchecked, since Rows hands out this object only when a lock is
    // set. A call after a deletion changes no row.
    if (!afterDelete && row) {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock());
        ForgetVerdicts(row);
    }
    return 1;
}
