// Where a folder delete job's items go on the session's folders: to the desktop trash,
// each item whole (a folder with everything in it, a link as the link, never what it
// points to), reached below its side's root without following a link and only while
// it is still what the comparison saw. Where no trash takes an item it goes for good,
// and only once its own question said so: a Yes to All does not stand for an item
// that no question named as going for good. Archive sides keep their own removal.
// The job's questions and removals run on its worker thread, one at a time.
#pragma once

#include "FolderSynchronization/CDirMergeD3M.h"
#include "FolderSynchronization/OpenFolders.h"
#include "comparewindow/model/SyncFolderJob.h"

#include <memory>
#include <set>
#include <string>

class DeleteJobTrash : public std::enable_shared_from_this<DeleteJobTrash>
{
public:
    // The job's roots; trashSide[s]: the job's side s is a folder of the session.
    DeleteJobTrash(const CDirMergeD3M& job, const bool trashSide[3]);

    // Sends the deletions of the trash sides of job here; job must be the one given.
    void TakeRemovals(CDirMergeD3M& job);
    // The question as the user is to see it: an item that would go for good on a
    // trash side is marked SyncFolderJob::kOnSideForGood (a Yes lets it go so), one
    // that the trash takes SyncFolderJob::kOnSideToTrash.
    SyncFolderJob::DeletePrompt Asking(SyncFolderJob::DeletePrompt prompt);
    bool Remove(const DeleteData& entry, int side, zdPlatform::StepError& error);

    // Whether the entry at path (native bytes) would go for good: it exists, its
    // folder lets it be removed, and no trash takes it.
    static bool GoesForGood(const std::string& path);

private:
    bool m_trashSide[3];
    std::string m_roots[3];
    std::unique_ptr<OpenFolders> m_folders[3];
    std::set<std::string> m_toldForGood; // paths whose question said they go for good
};
