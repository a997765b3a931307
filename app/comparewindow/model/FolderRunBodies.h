// The bodies of the folder runs (copy, synchronisation, delete) on the job's worker
// thread, and the synchronisation log. A body owns its job and discards it without
// running when the window is closing or has no folder session; it reaches the
// window only through FolderRunHost, whose calls queue their work to the
// user-interface thread (WriteOutput waits for the output to be written, and stops
// waiting when the window closes).
#pragma once

#include "comparewindow/model/FolderJob.h"

#include <memory>
#include <wx/string.h>

class FolderRunHost
{
public:
    virtual ~FolderRunHost() = default;
    // Any thread.
    virtual bool IsClosing() = 0;
    virtual bool HasFolderSession() = 0;
    virtual bool SyncShowLog() = 0;
    virtual bool RefreshAfterMerge() = 0;
    virtual bool AnyArchiveSide() = 0;
    virtual void SetCompareRunning(bool running) = 0;
    virtual void WriteOutput(const wxString& text) = 0;
    virtual void SendTreeUpdate() = 0;
    // full: the window's full refresh (which also packs changed archives back);
    // otherwise the folder controller compares again.
    virtual void SendRefresh(bool full) = 0;
    virtual void RememberFocus() = 0;
    virtual void ResetActiveLine() = 0;
    virtual void AddToArchive() = 0;
    // Copy and delete runs, which write no log: their failures, said after the run.
    virtual void ReportFailures(const wxString& text) = 0;
    // The run failed or left out items: the comparison that follows it ends with the
    // run's "Incomplete" rather than its own word.
    virtual void EndedIncomplete() {}
    // A side is a server's folder: the run's copies went as batches to or from it.
    virtual bool AnyRemoteSide() { return false; }
    // What such a copy run did not copy, said in a box at its end as a batch of the
    // remote browser says it (a synchronisation ends with a box of its own).
    virtual void SayNotEveryItemCopied(const wxString&) {}
};

// The log's first line, and the rest after a run (translated, counts filled in).
wxString SyncLogStart();
wxString SyncLogEnd(const FolderJobCounts& counts, bool stopped);

void DirMerge(std::unique_ptr<FolderJob> job, FolderRunHost& host);
void SyncFolders(std::unique_ptr<FolderJob> job, FolderRunHost& host);
void DeleteFolders(std::unique_ptr<FolderJob> job, FolderRunHost& host);
