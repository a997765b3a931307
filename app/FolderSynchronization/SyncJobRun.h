// The job's part of a synchronisation run body: deletions, then copies unless
// stopped; and the words that end its log and tell the user how it ended.
#pragma once

#include "FolderSynchronization/CDirMergeD3M.h"

#include <wx/string.h>

struct SyncRunResult
{
    bool stopped = false;
    int failed = 0;
    int rowsUpdated = 1;
};

SyncRunResult RunSyncJob(CDirMergeD3M& job, SyncRunHost& host);

// "Synchronization completed." only when nothing failed and the run was not stopped;
// else how many entries failed, or that it was stopped with what was done.
wxString SyncEndLine(const CDirMergeD3M& job, const SyncRunResult& result);
// The message for the user after failures or a stop, with the counts (empty otherwise).
wxString SyncEndMessage(const CDirMergeD3M& job, const SyncRunResult& result);

// At most shown lines of list (one item a line), then how many more there are; a line
// longer than width keeps its start and end. A box built from it fits on the screen
// however many items failed.
wxString CappedItemList(const wxString& list, size_t shown, size_t width);
