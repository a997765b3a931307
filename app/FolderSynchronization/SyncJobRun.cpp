/*
 * Runs a filled job in two passes and words its ending. RunSyncJob hands the same host and stop
 * flag to the deletions and then to the copies, and gathers the outcome in a SyncRunResult.
 * SyncEndLine and SyncEndMessage read only that result and the job's counters, so they belong
 * after the run.
 */
#include "FolderSynchronization/SyncJobRun.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

SyncRunResult RunSyncJob(CDirMergeD3M& job, SyncRunHost& host)
{
    SyncRunResult result;
    int stopped = 0;
    job.ResetStatInfo();
    job.delete_files_or_folders(host, result.rowsUpdated, 0, 0, &stopped);
    if (!stopped) {
        int rows = 1;
        job.merge(host, job.m_nLeftToRightCopyBytes + job.m_nRightToLeftCopyBytes, rows, &stopped);
        // The value stays 1 only when both passes leave theirs at 1; after a stop in the deletions
        // it is the deletions' value alone.
        result.rowsUpdated &= rows;
    }
    result.stopped = stopped != 0;
    result.failed = job.FailedCount();
    return result;
}

wxString SyncEndLine(const CDirMergeD3M& /*job*/, const SyncRunResult& result)
{
    if (result.stopped)
        return wxGetTranslation("Synchronization stopped.");
    if (result.failed)
        return wxString::Format(wxGetTranslation("Synchronization finished with %d error.",
                                                 "Synchronization finished with %d errors.",
                                                 result.failed),
                                result.failed);
    return wxGetTranslation("Synchronization completed.");
}

wxString SyncEndMessage(const CDirMergeD3M& job, const SyncRunResult& result)
{
    if (!result.stopped && !result.failed)
        return wxString();
    return SyncEndLine(job, result) + "\n" +
           wxString::Format(wxGetTranslation("Files copied: %d, folders copied: %d, files "
                                             "deleted: %d, folders deleted: %d, failed: %d."),
                            job.m_nFilesCopied, job.m_nFoldersCopied, job.m_nFilesDeleted,
                            job.m_nFoldersDeleted, result.failed);
}

wxString CappedItemList(const wxString& list, size_t shown, size_t width)
{
    // wxTOKEN_STRTOK drops empty lines, so they use up none of the places in shown and are not in
    // the remainder.
    const wxArrayString lines = wxStringTokenize(list, "\n", wxTOKEN_STRTOK);
    wxString capped;
    for (size_t at = 0; at < lines.size() && at < shown; ++at) {
        const wxString& line = lines[at];
        // The three dots take part of the width: for width 11 keep is 4, giving 4 + 3 + 4 = 11
        // characters. The test on width keeps the unsigned subtraction from wrapping.
        const size_t keep = width > 3 ? (width - 3) / 2 : 0;
        capped += line.length() <= width ? line : line.Left(keep) + "..." + line.Right(keep);
        capped += "\n";
    }
    if (lines.size() > shown)
        capped += wxString::Format(wxGetTranslation("... and %lu more.\n"),
                                   static_cast<unsigned long>(lines.size() - shown));
    return capped;
}
