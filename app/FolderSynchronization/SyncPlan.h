// Turns the actions of a synchronisation result into a job's lists, counts what they
// will do for the one confirmation before anything changes, and checks that both
// sides can take it. User-interface thread, with the result tree's lock held.
#pragma once

#include "FolderSynchronization/CDirMergeD3M.h"
#include "FolderSynchronization/SyncActions.h"

#include <cstdint>
#include <wx/string.h>

struct directory_result_file_data;

// What a job's lists will do, per side (0 left, 1 right: the side changed).
struct SyncPlanCounts
{
    uint64_t filesCopied[2] = {0, 0};
    uint64_t foldersCopied[2] = {0, 0};
    uint64_t bytesCopied[2] = {0, 0};
    uint64_t filesReplaced[2] = {0, 0};
    uint64_t bytesReplaced[2] = {0, 0}; // the new files' bytes, apart from bytesCopied
    uint64_t filesDeleted[2] = {0, 0};
    uint64_t foldersDeleted[2] = {0, 0};
    uint64_t bytesDeleted[2] = {0, 0};
    bool Empty() const;
};

// False, naming the first folders that were not read, while a side's listing under
// top is not complete.
bool CheckListingsComplete(const directory_result_file_data* top, wxString& refusal);

// Fills job (roots set) from the actions of the shown rows below top: deletions (the
// contents of a folder before the folder), then copies (a folder before its contents).
void BuildSyncJob(directory_result_file_data* top, CDirMergeD3M& job,
                  const RowShown& shown = RowIsShown);

// The rows given, copied from one side (leftToRight) to the other: folders with their
// shown contents.
void BuildMergeJob(directory_result_file_data* const* rows, size_t count, bool leftToRight,
                   CDirMergeD3M& job, const RowShown& shown = RowIsShown);

// The rows given deleted on the sides the prompt chooses: folders with their shown
// contents, the folder itself only when nothing else is left in it.
void BuildDeleteJob(directory_result_file_data* const* rows, size_t count, CDirMergeD3M& job,
                    const RowShown& shown = RowIsShown);

SyncPlanCounts CountPlan(const CDirMergeD3M& job);
wxString ConfirmationText(const SyncPlanCounts& counts);

// The one question before a synchronisation changes anything (default No). False when
// there is nothing to do (the user is told so) or the answer is not Yes. leftOut: the
// lines of what the plan leaves out ("path: why"), said below the counts.
bool ConfirmSynchronization(const CDirMergeD3M& job, const wxString& leftOut = wxString());

// False with the reason when a side's free space cannot be read or is too small for
// what the plan copies and replaces there (less what it deletes there); the message
// names the volume.
bool CheckFreeSpace(const CDirMergeD3M& job, wxString& refusal);
