#include "comparewindow/model/SyncFolderJobs.h"

#include "FolderSynchronization/SyncPlan.h"
#include "comparewindow/model/SyncFolderJob.h"

#include <sys/stat.h>
#include <vector>

namespace {

bool OnServer(const wxString& root)
{
    return root.Find("://") != wxNOT_FOUND;
}

// An archive opened as a side: a file where the pair's folder is.
bool IsArchiveSide(const wxString& root)
{
    struct stat info;
    return ::stat(root.utf8_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

} // namespace

SyncFolderJobs::SyncFolderJobs(std::function<std::recursive_mutex&()> treeLock,
                               std::function<bool()> stop)
    : m_treeLock(std::move(treeLock)), m_stop(std::move(stop))
{
}

std::unique_ptr<FolderJob> SyncFolderJobs::MakeCopyJob(const FolderCopyPlan& plan, wxString& why)
{
    if (plan.items.empty())
        return nullptr;
    const FolderCopyDirection& d = plan.direction;
    auto job = std::make_unique<CDirMergeD3M>(d.pairType, 0);
    // Accept All copies top-level items: their folders are the pair's roots.
    const wxString left = plan.items.front().left;
    const wxString right = plan.items.front().right;
    job->m_nLeftRemoteSide = OnServer(left) ? d.firstSide : -1;
    job->m_nRightRemoteSide = OnServer(right) ? d.secondSide : -1;
    job->m_bHasArchive = IsArchiveSide(left) || IsArchiveSide(right);
    const bool foreign =
        job->m_nLeftRemoteSide > 0 || job->m_nRightRemoteSide > 0 || job->m_bHasArchive;
    if (!(foreign || job->SetRoots(left, right, why)) || !job->CheckRunnable(why))
        return nullptr;
    std::vector<directory_result_file_data*> rows;
    for (const FolderCopyItem& item : plan.items)
        rows.push_back(item.row);
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock());
        BuildMergeJob(rows.data(), rows.size(), d.leftToRight, *job);
    }
    job->m_nTotalBytes = plan.bytes;
    return std::make_unique<SyncFolderJob>(std::move(job), m_stop);
}
