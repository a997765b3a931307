// The compare window's job maker: Accept All's copy plans, delete jobs of chosen
// rows, and the confirmed synchronisation become folder synchronisation jobs between
// the pair's two folders. An archive side of the session takes part through its
// unpack folder: the entries copied out of it are unpacked there first, copies into
// it land there, deletions in it are recorded for the repack after the run. A side on
// a server takes part through the remote side the window's maker gives for its
// address. Archive sides the session does not know are refused; copies and deletions
// into archives that are never written (rar, tar.bz2) are refused naming the kind, and
// a synchronisation leaves them out and says so.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"
#include "FolderSynchronization/SyncJobSides.h"
#include "comparewindow/model/FolderJob.h"
#include "comparewindow/model/SyncFolderJob.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

class FolderArchiveSides;
struct directory_result_file_data;

class SyncFolderJobs : public FolderJobMaker, public SyncJobSides
{
public:
    // treeLock: the result tree's lock, held while the job's lists are filled from the
    // plan's rows. stop: the session's stop or close, asked before each entry and by
    // the job's questions. archives: the session's archive sides (not owned; may be null).
    SyncFolderJobs(std::function<std::recursive_mutex&()> treeLock, std::function<bool()> stop,
                   FolderArchiveSides* archives = nullptr);

    // The session's progress that copy jobs show (SyncFolderJob::SetReporter).
    void SetProgress(SyncFolderJob::ProgressMaker make) { m_makeProgress = std::move(make); }
    // The side of a job on the server address root; null with why when it cannot be
    // reached. Without a maker a server side is refused. A side made is kept for the
    // session, so its download folder holds what the session's jobs placed there.
    using RemoteSideMaker =
        std::function<std::shared_ptr<RemoteSyncSide>(const wxString& root, wxString& why)>;
    void SetRemoteSides(RemoteSideMaker make) { m_makeRemote = std::move(make); }
    // The session's side on root a job made; null when none did.
    std::shared_ptr<RemoteSyncSide> RemoteSide(const wxString& root) const;
    // The session's side on root, made and kept when none was; null with why when it
    // cannot be reached. User-interface thread.
    std::shared_ptr<RemoteSyncSide> KeptRemoteSide(const wxString& root, wxString& why);

    std::unique_ptr<FolderJob> MakeCopyJob(const FolderCopyPlan& plan, wxString& why) override;
    // The rows deleted between the session's sides of pairType, whose paths are roots;
    // prompt asks for each item. On a folder side an item goes from the disk, a folder
    // whole (DeleteJobRemoval); on an archive side a folder goes after its shown
    // contents. Null with why set when none can be made. activeSide: the session's side
    // (1-3) clicked last, proposed for an item on several sides (0: none).
    std::unique_ptr<FolderJob> MakeDeleteJob(directory_result_file_data* const* rows, size_t count,
                                             int pairType, const wxString roots[2],
                                             SyncFolderJob::DeletePrompt prompt, wxString& why,
                                             int activeSide = 0);
    // The rows deleted on the three folders of a comparison of three (roots, sides 1-3),
    // any of them an archive or server side as in MakeDeleteJob.
    std::unique_ptr<FolderJob> MakeThreeWayDeleteJob(directory_result_file_data* const* rows,
                                                     size_t count, const wxString roots[3],
                                                     SyncFolderJob::DeletePrompt prompt,
                                                     wxString& why, int activeSide = 0);
    // A filled job (a confirmed synchronisation) as the window runs it.
    std::unique_ptr<SyncFolderJob> MakeRun(std::unique_ptr<CDirMergeD3M> job);

    // SyncJobSides.
    bool MapRoots(CDirMergeD3M& job, wxString roots[2], wxString& why) override;
    wxString LeaveOutUnwritten(CDirMergeD3M& job) override;

private:
    // False with why when the lists change a side that is not written.
    bool CheckLists(const CDirMergeD3M& job, wxString& why);
    // Why the job's side (0-2) is not written, naming its kind; empty when it is a
    // folder or an archive that is written.
    wxString UnwrittenReason(const CDirMergeD3M& job, int side) const;
    // Why the copy (or, without one, a deletion) is not written into side, a single
    // compressed file; empty when it is.
    wxString SingleFileReason(const CDirMergeD3M& job, int side, const MergeData* copy) const;
    // The job's roots from the session's paths (count: 2 or 3); false with the job's
    // refusal.
    bool SetRoots(CDirMergeD3M& job, const wxString* roots, int count, wxString& why);
    // Each of the count roots that is an archive side becomes its unpack folder.
    bool MapArchiveRoots(CDirMergeD3M& job, wxString* roots, int count, wxString& why);
    // Each of the count roots on a server becomes its remote side's download folder.
    bool MapRemoteRoots(CDirMergeD3M& job, wxString* roots, int count, wxString& why);
    // The delete job of the rows on the job's roots, as it runs; null with why.
    std::unique_ptr<FolderJob> DeleteRun(std::unique_ptr<CDirMergeD3M> job,
                                         directory_result_file_data* const* rows, size_t count,
                                         SyncFolderJob::DeletePrompt prompt, wxString& why);
    // The session's side that the job's side (0-2) is an archive of; 0 for a folder.
    int ArchiveSide(const CDirMergeD3M& job, int side) const;

    std::function<std::recursive_mutex&()> m_treeLock;
    std::function<bool()> m_stop;
    FolderArchiveSides* m_archives;
    SyncFolderJob::ProgressMaker m_makeProgress;
    RemoteSideMaker m_makeRemote;
    // User-interface thread; a job holds its sides while it runs.
    std::map<wxString, std::shared_ptr<RemoteSyncSide>> m_remoteSides;
};
