#include "comparewindow/model/FolderRunBodies.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

wxString Counted(const wxString& text, int number)
{
    wxString line = text;
    line.Replace("%number%", wxString::Format("%d", number));
    return line;
}

int ErrorCount(const wxString& errors)
{
    return static_cast<int>(wxStringTokenize(errors, "\n", wxTOKEN_STRTOK).size());
}

// text, chosen for the number of lines of errors, with that number.
wxString ErrorsCounted(const wxString& text, const wxString& errors)
{
    return Counted(text, ErrorCount(errors));
}

// After a copy or delete that did something: the rows in place, or a refresh.
void AfterChanges(FolderJob& job, FolderRunHost& host, int rowsUpdated, bool sync)
{
    if (rowsUpdated == 1) {
        host.SendTreeUpdate();
        return;
    }
    if (!host.RefreshAfterMerge())
        return;
    if (job.HasArchive()) {
        host.SendRefresh(sync);
        return;
    }
    host.RememberFocus();
    host.SendRefresh(!sync);
}

bool Discarded(const std::unique_ptr<FolderJob>& job, FolderRunHost& host)
{
    return !job || host.IsClosing() || !host.HasFolderSession();
}

wxString FailuresText(const FolderJobCounts& counts)
{
    const wxString& errors = counts.errors;
    if (errors.empty())
        return wxString();
    return ErrorsCounted(wxPLURAL("Folder operation finished with %number% error.",
                                  "Folder operation finished with %number% errors.",
                                  ErrorCount(errors)),
                         errors) +
           "\n" + errors;
}

// A copy keeps a target another program changed since the comparison, or leaves out
// what it must not copy (a link); the user learns which, as of a failure.
wxString KeptText(const FolderJobCounts& counts)
{
    const wxString& kept = counts.skipped;
    if (kept.empty())
        return wxString();
    const int count = ErrorCount(kept);
    return wxString::Format(wxPLURAL("Folder operation left %d item as it was:",
                                     "Folder operation left %d items as they were:", count),
                            count) +
           "\n" + kept;
}

void SayFailures(const FolderJob& job, FolderRunHost& host)
{
    const wxString failures = FailuresText(job.Counts());
    if (!failures.empty())
        host.ReportFailures(failures);
}

void SayKept(const FolderJob& job, FolderRunHost& host)
{
    const wxString kept = KeptText(job.Counts());
    if (!kept.empty())
        host.ReportFailures(kept);
}

// A run with a server's side ends as a batch of the remote browser does: what it did
// not copy is said in a box too.
void SayNotCopied(const FolderJob& job, FolderRunHost& host)
{
    const FolderJobCounts counts = job.Counts();
    wxString text = FailuresText(counts);
    const wxString kept = KeptText(counts);
    if (!text.empty() && !kept.empty())
        text += "\n";
    text += kept;
    if (!text.empty() && host.AnyRemoteSide())
        host.SayNotEveryItemCopied(text.Strip(wxString::trailing));
}

void SayIncomplete(const FolderJob& job, FolderRunHost& host)
{
    const FolderJobCounts counts = job.Counts();
    if (!counts.errors.empty() || !counts.skipped.empty())
        host.EndedIncomplete();
}

// What a server said of the copies it took, with the run's other words.
void SayNotes(const FolderJob& job, FolderRunHost& host)
{
    const wxString notes = job.Counts().notes;
    if (!notes.empty())
        host.WriteOutput(notes);
}

} // namespace

wxString SyncLogStart()
{
    return _("\n==================================\nSynchronization started.\n");
}

wxString SyncLogEnd(const FolderJobCounts& counts, bool stopped)
{
    if (stopped)
        return _("Folder Synchronization was canceled.\n");
    wxString log = Counted(_("Files Copied: %number%\n"), counts.filesCopied) +
                   Counted(_("Files Deleted: %number%\n"), counts.filesDeleted) +
                   Counted(_("Folders Copied: %number%\n"), counts.foldersCopied) +
                   Counted(_("Folders Deleted: %number%\n"), counts.foldersDeleted) + counts.notes;
    if (counts.errors.empty())
        return log + _("Synchronization completed.\n==================================");
    // Every failed item was collected: the run must not read as a clean one.
    log += _("Errors:\n") + counts.errors;
    if (!log.EndsWith("\n"))
        log += "\n";
    return log +
           ErrorsCounted(wxPLURAL("Synchronization finished with %number% error.",
                                  "Synchronization finished with %number% errors.",
                                  ErrorCount(counts.errors)),
                         counts.errors) +
           "\n==================================";
}

void DirMerge(std::unique_ptr<FolderJob> job, FolderRunHost& host)
{
    if (Discarded(job, host))
        return;
    int rowsUpdated = 1;
    std::atomic<int> stopped{0};
    const int acted = job->merge(job->TotalBytes(), rowsUpdated, &stopped);
    // The changed archives are written, and what was unpacked only to be read goes,
    // before the sides are compared again.
    if (job->HasArchive())
        host.AddToArchive();
    if (acted != 0)
        AfterChanges(*job, host, rowsUpdated, false);
    SayFailures(*job, host);
    SayKept(*job, host);
    SayNotes(*job, host);
    // A stopped run says it was aborted; what it left is no failure of its own.
    if (stopped.load() == 0)
        SayIncomplete(*job, host);
    SayNotCopied(*job, host);
    host.ResetActiveLine();
}

void DeleteFolders(std::unique_ptr<FolderJob> job, FolderRunHost& host)
{
    if (Discarded(job, host))
        return;
    int rowsUpdated = 1;
    int nestedRequested = -1;
    std::atomic<int> stopped{0};
    const int acted = job->delete_files_or_folders(rowsUpdated, false, nestedRequested, &stopped);
    // Deletions in an archive are pending until it is written again; the rows then
    // follow the written archive.
    if (job->HasArchive()) {
        host.AddToArchive();
        rowsUpdated = 0;
    }
    // A comparison the job asked for runs once an archive's deletions are written.
    if (acted != 0 && nestedRequested == 1) {
        host.SendTreeUpdate();
    } else if (acted != 0 && rowsUpdated == 0 && host.RefreshAfterMerge()) {
        if (host.AnyArchiveSide()) {
            host.SendRefresh(false);
        } else {
            host.RememberFocus();
            host.SendRefresh(true);
        }
    }
    SayFailures(*job, host);
    if (stopped.load() == 0)
        SayIncomplete(*job, host);
    host.ResetActiveLine();
}

void SyncFolders(std::unique_ptr<FolderJob> job, FolderRunHost& host)
{
    if (Discarded(job, host))
        return;
    host.SetCompareRunning(true);
    const bool log = host.SyncShowLog();
    if (log)
        host.WriteOutput(SyncLogStart());
    job->ResetStatInfo();
    int rowsUpdated = 1;
    int nestedRequested = -1;
    std::atomic<int> stopped{0};
    const int deleted = job->delete_files_or_folders(rowsUpdated, false, nestedRequested, &stopped);
    if (stopped.load() == 0) {
        const int copied = job->merge(job->SyncBytes(), rowsUpdated, &stopped);
        if (deleted != 0 || copied != 0)
            AfterChanges(*job, host, rowsUpdated, true);
    }
    if (log)
        host.WriteOutput(SyncLogEnd(job->Counts(), stopped.load() != 0));
    SayIncomplete(*job, host);
    job.reset();
    host.ResetActiveLine();
    host.SetCompareRunning(false);
    host.AddToArchive();
    host.SendRefresh(true);
}
