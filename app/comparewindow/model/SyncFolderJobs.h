// The compare window's job maker: Accept All's copy plans become folder
// synchronisation jobs between the pair's two folders. An archive side of the
// session takes part through its unpack folder: the entries copied out of it are
// unpacked there first, copies into it land there and mark it changed for the
// repack after the run. Server sides, archive sides the session does not know, and
// copies into archives that are never written (rar, tar.bz2) are refused with the
// job's own reasons.
#pragma once

#include "comparewindow/model/FolderJob.h"

#include <functional>
#include <mutex>

class FolderArchiveSides;

class SyncFolderJobs : public FolderJobMaker
{
public:
    // treeLock: the result tree's lock, held while the job's lists are filled from the
    // plan's rows. stop: the session's stop or close, asked before each entry and by
    // the job's questions. archives: the session's archive sides (not owned; may be null).
    SyncFolderJobs(std::function<std::recursive_mutex&()> treeLock, std::function<bool()> stop,
                   FolderArchiveSides* archives = nullptr);

    std::unique_ptr<FolderJob> MakeCopyJob(const FolderCopyPlan& plan, wxString& why) override;

private:
    std::function<std::recursive_mutex&()> m_treeLock;
    std::function<bool()> m_stop;
    FolderArchiveSides* m_archives;
};
