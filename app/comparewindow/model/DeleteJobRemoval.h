// How a folder delete job's items leave the session's folders: each is removed from
// the disk whole (a folder with everything in it, a link as the link, never what it
// points to), reached below its side's root without following a link and only while
// it is still what the comparison saw. Archive and server sides keep their own removal.
// The job's removals run on its worker thread, one at a time.
#pragma once

#include "FolderSynchronization/CDirMergeD3M.h"
#include "FolderSynchronization/OpenFolders.h"

#include <memory>
#include <string>

class DeleteJobRemoval : public std::enable_shared_from_this<DeleteJobRemoval>
{
public:
    // The job's roots; folderSide[s]: the job's side s is a folder of the session.
    DeleteJobRemoval(const CDirMergeD3M& job, const bool folderSide[3]);

    // Sends the deletions of the folder sides of job here; job must be the one given.
    void TakeRemovals(CDirMergeD3M& job);
    bool Remove(const DeleteData& entry, int side, zdPlatform::StepError& error);

private:
    bool m_folderSide[3];
    std::string m_roots[3];
    std::unique_ptr<OpenFolders> m_folders[3];
};
