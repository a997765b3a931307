#include "comparewindow/model/SyncFolderJobs.h"

#include "Config/NativePath.h"
#include "FolderSynchronization/SyncPlan.h"
#include "comparewindow/model/FolderArchiveSides.h"
#include "comparewindow/model/SyncFolderJob.h"

#include <sys/stat.h>
#include <vector>
#include <wx/intl.h>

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

// The unpack folders of the pair's archive sides (sides: the session's side numbers,
// 0 for a plain one) become the job's roots.
bool MapArchiveRoots(FolderArchiveSides& archives, bool leftToRight, const int sides[2],
                     wxString roots[2], CDirMergeD3M& job, wxString& why)
{
    const int target = leftToRight ? 1 : 0;
    for (int s = 0; s < 2; ++s) {
        if (!sides[s])
            continue;
        const wxString archive = archives.ArchivePath(sides[s]);
        if (archives.Family(sides[s]) == ArchiveFamily::Rar) {
            why = _("Unpacking rar archives is not available yet.");
            return false;
        }
        if (s == target && !archives.IsWritable(sides[s])) {
            why = wxString::Format(_("Nothing can be copied into %s: archives of this kind are "
                                     "not written."),
                                   archive);
            return false;
        }
        roots[s] = archives.UnpackFolder(sides[s]);
        if (roots[s].empty()) {
            why = wxString::Format(_("No folder to unpack %s into."), archive);
            return false;
        }
        (s == 0 ? job.m_strLeftTmpFolder : job.m_strRightTmpFolder) = roots[s];
    }
    return true;
}

// Worker thread, before the copies: what is copied out of an archive is unpacked
// into its unpack folder, and the folders that copies into an archive land in exist
// in that one's.
bool PrepareArchiveEntries(FolderArchiveSides& archives, const int sides[2],
                           const CDirMergeD3M& job, wxString& why)
{
    for (const MergeData& entry : job.MergeList()) {
        const wxString rel = FromNativeBytes(entry.rel_folder);
        const wxString name = FromNativeBytes(entry.item);
        const int from = sides[entry.source];
        const int to = sides[1 - entry.source];
        wxString path;
        if (from) {
            // A folder is unpacked with all below it.
            const bool folder = entry.facts.kind == zdPlatform::EntryKind::Folder;
            const wxString parent =
                archives.ArchivePath(from) + "/" + rel + (folder ? "/" + name : wxString());
            if (!archives.PrepareForChangingArchive(from, folder ? wxString() : name, path, parent,
                                                    0, nullptr, &why))
                return false;
        }
        if (to) {
            archives.MarkChanged(to);
            if (!archives.PrepareForChangingArchive(
                    to, name, path, archives.ArchivePath(to) + "/" + rel, 1, nullptr, &why))
                return false;
        }
    }
    return true;
}

// The archive writers store regular files and folders only: links stay out of a
// copy into an archive, each said as a failed item.
wxString LeaveOutLinks(CDirMergeD3M& job)
{
    std::vector<MergeData> kept;
    wxString said;
    for (const MergeData& entry : job.MergeList()) {
        if (entry.facts.kind != zdPlatform::EntryKind::Link) {
            kept.push_back(entry);
            continue;
        }
        const std::string path =
            entry.rel_folder.empty() ? entry.item : entry.rel_folder + "/" + entry.item;
        said += FromNativeBytes(path) + ": " + _("links are not stored in archives") + "\n";
    }
    job.ResetMergeData();
    for (const MergeData& entry : kept)
        job.AddDataToMergeList(entry);
    return said;
}

} // namespace

SyncFolderJobs::SyncFolderJobs(std::function<std::recursive_mutex&()> treeLock,
                               std::function<bool()> stop, FolderArchiveSides* archives)
    : m_treeLock(std::move(treeLock)), m_stop(std::move(stop)), m_archives(archives)
{
}

std::unique_ptr<FolderJob> SyncFolderJobs::MakeCopyJob(const FolderCopyPlan& plan, wxString& why)
{
    if (plan.items.empty())
        return nullptr;
    const FolderCopyDirection& d = plan.direction;
    auto job = std::make_unique<CDirMergeD3M>(d.pairType, 0);
    wxString roots[2] = {plan.pairRoots[0], plan.pairRoots[1]};
    job->m_nLeftRemoteSide = OnServer(roots[0]) ? d.firstSide : -1;
    job->m_nRightRemoteSide = OnServer(roots[1]) ? d.secondSide : -1;
    const int sides[2] = {m_archives ? m_archives->SideOfArchive(roots[0]) : 0,
                          m_archives ? m_archives->SideOfArchive(roots[1]) : 0};
    const bool mapped = sides[0] || sides[1];
    job->m_bHasArchive = mapped || IsArchiveSide(roots[0]) || IsArchiveSide(roots[1]);
    if (mapped && !MapArchiveRoots(*m_archives, d.leftToRight, sides, roots, *job, why))
        return nullptr;
    const bool foreign = job->m_nLeftRemoteSide > 0 || job->m_nRightRemoteSide > 0 ||
                         (job->m_bHasArchive && !mapped);
    if (!(foreign || job->SetRoots(roots[0], roots[1], why)) || !job->CheckRunnable(why))
        return nullptr;
    std::vector<directory_result_file_data*> rows;
    for (const FolderCopyItem& item : plan.items)
        rows.push_back(item.row);
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock());
        BuildMergeJob(rows.data(), rows.size(), d.leftToRight, *job);
    }
    const wxString leftOut = sides[d.leftToRight ? 1 : 0] ? LeaveOutLinks(*job) : wxString();
    job->m_nTotalBytes = plan.bytes;
    job->m_bPromptReplaceNewer = plan.promptReplaceNewer ? 1 : 0;
    auto run = std::make_unique<SyncFolderJob>(std::move(job), m_stop);
    if (mapped)
        run->SetBeforeCopies([archives = m_archives, a = sides[0], b = sides[1],
                              leftOut](const CDirMergeD3M& job, wxString& why) {
            const int pair[2] = {a, b};
            const bool prepared = PrepareArchiveEntries(*archives, pair, job, why);
            why = leftOut + why;
            return prepared;
        });
    return run;
}
