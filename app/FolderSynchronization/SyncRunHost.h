// What a running folder job needs of its session, implemented by the compare window
// (and by test fakes). Called on the job's worker thread.
#pragma once

#include <cstdint>
#include <wx/string.h>

class FolderRowUpdates;

class SyncRunHost
{
public:
    virtual ~SyncRunHost() = default;

    // The session's stop: asked before every entry.
    virtual bool StopRequested() = 0;
    // The same stop, asked between the blocks of a file's copy on the copy's own thread:
    // true ends the copy with nothing of it left and the run as stopped.
    virtual bool StopDuringCopy() { return false; }
    virtual void ReportProgress(uint64_t done, uint64_t total) = 0;
    // The folder controller's row updates; null when there is none.
    virtual FolderRowUpdates* Rows() = 0;
    // The delete prompt (the main window's request 60000), waiting for its answer:
    // 1 Yes, 2 Yes to All, 3 Abort, 4 Cancel; choice 0 first, 1 second, 3 all sides.
    virtual int AskToDelete(const wxString paths[3], const int present[3], int& choice,
                            bool allowSideChoice) = 0;
};
