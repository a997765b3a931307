// The compare window's job maker: Accept All's copy plans become folder
// synchronisation jobs between the pair's two folders. Server and archive sides are
// refused with the job's own reasons.
#pragma once

#include "comparewindow/model/FolderJob.h"

#include <functional>
#include <mutex>

class SyncFolderJobs : public FolderJobMaker
{
public:
    // treeLock: the result tree's lock, held while the job's lists are filled from the
    // plan's rows. stop: the session's stop or close, asked before each entry and by
    // the job's questions.
    SyncFolderJobs(std::function<std::recursive_mutex&()> treeLock, std::function<bool()> stop);

    std::unique_ptr<FolderJob> MakeCopyJob(const FolderCopyPlan& plan, wxString& why) override;

private:
    std::function<std::recursive_mutex&()> m_treeLock;
    std::function<bool()> m_stop;
};
