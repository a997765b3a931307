// What the compare window's folder runs need of a copy, delete or synchronisation job,
// and of whoever makes the jobs: the folder synchronisation's job (its copy and delete
// executors, through SyncFolderJob) implements FolderJob; FolderJobMaker hands the
// window its jobs.
// A job runs on one worker thread; its counters are read after the run returns.
#pragma once

#include "comparewindow/model/FolderAcceptAll.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <wx/string.h>

struct FolderJobCounts
{
    int filesCopied = 0;
    int filesDeleted = 0;
    int foldersCopied = 0;
    int foldersDeleted = 0;
    // One line per failed item, with its path and reason.
    wxString errors;
    // One line per item left as it was (changed since the comparison, not empty), with why.
    wxString skipped;
    // One line per thing a server said of the copies it took (they carry the time of the
    // upload), each once.
    wxString notes;
};

class FolderJob
{
public:
    virtual ~FolderJob() = default;
    virtual int GetSyncMode() const = 0;
    virtual bool HasArchive() const = 0;
    virtual uint64_t TotalBytes() const = 0;
    // Bytes of both copy directions of a synchronisation.
    virtual uint64_t SyncBytes() const = 0;
    virtual void ResetStatInfo() = 0;
    // Runs the copy list: nonzero when anything was done. rowsUpdated stays 1 when the
    // result rows were updated in place; stopped (may be null) turns nonzero on a stop.
    virtual int merge(uint64_t totalBytes, int& rowsUpdated, std::atomic<int>* stopped) = 0;
    // Runs the delete list; nestedRequested 1 when the rows are to be compared again
    // (the run body asks for it once the run is over).
    virtual int delete_files_or_folders(int& rowsUpdated, bool handOver, int& nestedRequested,
                                        std::atomic<int>* stopped) = 0;
    virtual FolderJobCounts Counts() const = 0;
};

class FolderJobMaker
{
public:
    virtual ~FolderJobMaker() = default;
    // A copy job of the plan; null with why set when none can be made.
    virtual std::unique_ptr<FolderJob> MakeCopyJob(const FolderCopyPlan& plan, wxString& why) = 0;
};
