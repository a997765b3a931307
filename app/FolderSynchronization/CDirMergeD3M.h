// One folder job: a merge of chosen rows from one side to the other, a
// synchronisation, or a deletion. A builder fills it on the user-interface thread;
// from then on one worker runs it (delete_files_or_folders, then merge) and nothing
// else touches it. The lists are the plan: a confirmation counts them and the run
// carries out exactly them, each entry ending done, skipped or failed in Outcomes().
//
// Calling sequence: CDirMergeD3M job(pair, syncMode); job.SetRoots(left, right, why);
// a builder (BuildSyncJob, BuildMergeJob, BuildDeleteJob) fills the lists;
// job.CheckRunnable(why); on the worker: ResetStatInfo(), delete_files_or_folders(host,
// ...), merge(host, ...); then Outcomes(), m_strErrors and the counters.
//
// The compare window owns the job; the run reaches it only through SyncRunHost.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"
#include "FolderSynchronization/SyncJobEntries.h"
#include "FolderSynchronization/SyncRunHost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>
#include <wx/string.h>

class CDirMergeD3M
{
public:
    CDirMergeD3M(int pairType, int syncMode, int finderMode = -1, int secureDeleteMode = -1);
    virtual ~CDirMergeD3M() = default;
    CDirMergeD3M(const CDirMergeD3M&) = delete;
    CDirMergeD3M& operator=(const CDirMergeD3M&) = delete;

    void SetLeftRight(int pairType);
    // The two roots, normalised ("X/.", "X//", "Y/../X" are "X"); false with the reason
    // when one is not an absolute folder path, or they are the same folder or lie one
    // inside the other.
    bool SetRoots(const wxString& left, const wxString& right, wxString& refusal);
    // A delete job of a comparison of three folders: its sides 0, 1, 2 are the session's,
    // checked as SetRoots checks two.
    bool SetThreeRoots(const wxString roots[3], wxString& refusal);
    int SideCount() const { return m_nSideCount; }
    const std::string& Root(int side) const { return m_roots[side]; }
    // The path the user knows for a side (an archive file whose unpack folder is
    // the root), said in questions and errors; empty for the root itself.
    void SetShownRoot(int side, const std::string& path) { m_shownRoots[side] = path; }
    const std::string& ShownRoot(int side) const { return m_shownRoots[side]; }
    // Deletions on a side go to removal instead of the folder (an archive side
    // records them for its repack); removal says why it did not remove the entry.
    using Removal =
        std::function<bool(const DeleteData& entry, int side, zdPlatform::StepError& error)>;
    void SetRemoval(int side, Removal removal) { m_removals[side] = std::move(removal); }
    // A side on a server: the job works in its download folder, given as the side's
    // root. A remote source is fetched there before its copy; the copies landing there
    // count as done only once the server took them; deletions go to the server.
    void SetRemoteSide(int side, std::shared_ptr<RemoteSyncSide> remote);
    const std::shared_ptr<RemoteSyncSide>& RemoteSide(int side) const { return m_remote[side]; }
    // Remote sides without their server, and hand-overs to tools not installed, are
    // refused here, before anything changes. An archive side takes part through the unpack folder
    // standing for it as its root (m_strLeftTmpFolder, m_strRightTmpFolder, m_strThirdTmpFolder);
    // an archive without one is a file where a folder should be.
    bool CheckRunnable(wxString& refusal) const;

    void AddDataToMergeList(const MergeData& entry) { m_merge.push_back(entry); }
    void AddDataToDeleteList(const DeleteData& entry) { m_delete.push_back(entry); }
    void ResetMergeData() { m_merge.clear(); }
    void ResetDeleteData() { m_delete.clear(); }
    const std::vector<MergeData>& MergeList() const { return m_merge; }
    // The session's side (1-3) whose folder tree was clicked last: an item on several
    // sides is proposed for deletion there until a question is answered.
    void SetActiveSide(int side) { m_nActiveSide = side; }
    const std::vector<DeleteData>& DeleteList() const { return m_delete; }
    int GetSyncMode() const { return m_nSyncMode; }
    void ResetStatInfo();

    // Runs the copy list; 1 when an entry was copied; 0 and *aborted 1 after a stop.
    int merge(SyncRunHost& host, unsigned long long totalBytes, int& rowsUpdated, int* aborted);
    // Runs the delete list; the acted flag; 0 and *stopped 1 after a stop.
    int delete_files_or_folders(SyncRunHost& host, int& rowsUpdated, int allowSideChoice,
                                unsigned long long total, int* stopped);

    const std::vector<SyncEntryOutcome>& Outcomes() const { return m_outcomes; }
    int FailedCount() const;

    uint8_t m_bHasArchive = 0;
    wxString m_strLeftTmpFolder;
    wxString m_strRightTmpFolder;
    wxString m_strThirdTmpFolder; // a delete job's side 2 of three
    wxString m_strLeftAccount;
    wxString m_strRightAccount;
    int m_nLeftSideNo = 1;
    int m_nRightSideNo = 2;
    int m_nLeftRemoteSide = -1;
    int m_nRightRemoteSide = -1;
    int m_bLeftToRight = 1;
    int m_nPairType;
    int m_bPromptOnMerge = 1;
    int m_bPromptReplaceNewer = 1;
    unsigned long long m_nTotalBytes = 0;
    unsigned long long m_nLeftDeleteBytes = 0;
    unsigned long long m_nRightDeleteBytes = 0;
    unsigned long long m_nLeftToRightCopyBytes = 0;
    unsigned long long m_nRightToLeftCopyBytes = 0;
    int m_nFilesCopied = 0;
    int m_nFoldersCopied = 0;
    int m_nFilesDeleted = 0;
    int m_nFoldersDeleted = 0;
    wxString m_strErrors;
    wxString m_strSkipped; // one line per entry left as it was, with why
    wxString m_strNotes;   // one line per thing a server side said of the copies it took
    int m_bHandOver = 0;
    int m_nRightSide = 1;
    int m_nLeftSide = 0;
    int m_nSyncMode;
    int m_nFinderMode;
    int m_nSecureDeleteMode;

private:
    struct Sides;
    struct CopyRun;
    // The source and target folders of a copy entry; false with the step.
    bool CopyFolders(Sides& sides, const MergeData& entry,
                     std::shared_ptr<const zdPlatform::ConfinedFolder>& source,
                     std::shared_ptr<const zdPlatform::ConfinedFolder>& to,
                     zdPlatform::StepError& error);
    // Each target folder a copy made or wrote into takes its source folder's time, once
    // nothing more is written there.
    void KeepFolderTimes(Sides& sides, const std::set<std::pair<int, std::string>>& filled);
    // The target folder of the copy of entry, and the folder it is when it is one, are
    // filled on the target side.
    void NoteFilled(int target, const MergeData& entry, CopyRun& run) const;
    // A folder of a server side, from its folder's listing; false when it is the side's
    // own folder or could not be listed.
    bool ServerFolderOf(int side, const std::string& folder, ServerFolder& server) const;
    // A folder entry, made at once, writable by its owner; mode: its source's; made: the
    // folder was not there before.
    bool CopyFolder(Sides& sides, const MergeData& entry, mode_t& mode, bool& made,
                    zdPlatform::StepError& error);
    // The side is an archive's unpack folder, which the archive is packed from again.
    bool IsUnpackFolder(int side) const;
    // Each folder of folders (CopyRun::lateModes) takes its source's mode, once filled.
    void KeepCopiedFolderModes(
        Sides& sides, const std::vector<std::pair<std::pair<int, std::string>, mode_t>>& folders);
    // A remote source fetched, or a remote target's folder made in its download folder.
    bool PrepareRemote(const MergeData& entry, SyncRunHost& host, zdPlatform::StepError& error);
    // Sends the copies held for remote targets, then finishes each as the server answered.
    void SendCopies(std::vector<std::pair<size_t, SyncEntryOutcome>>& held, CopyRun& run);
    // Marks the held copies to the server side whose target is no longer as compared.
    void KeepChangedOnServer(int side, std::vector<std::pair<size_t, SyncEntryOutcome>>& held);
    // Once some of its uploads were done, what the server side said of them joins the
    // run's notes, each line once.
    void NoteFromServer(int side, const std::vector<RemoteItemResult>& results);
    bool DeleteOnServer(const DeleteData& entry, int side, zdPlatform::StepError& error);
    // Counts, records and shows one copy entry once it has ended (uploaded: its copy
    // reached a server's download folder and the upload that followed has ended).
    void FinishCopy(const MergeData& entry, SyncEntryOutcome outcome, CopyRun& run,
                    bool uploaded = false);
    struct DeleteRun;
    bool DeleteEntry(Sides& sides, const DeleteData& entry, int side, SyncEntryOutcome& outcome);
    // Deletes entry at on side, on the run's threads when overlap allows, else here.
    void StartDeletion(size_t at, int side, bool overlap, DeleteRun& run);
    // The queue's first number of the entries inside the folder entry at.
    uint64_t FirstNumberInside(size_t at, const DeleteRun& run) const;
    // Tries again when asked, counts, records and shows one deletion once it has ended.
    void FinishDeletion(const DeleteData& entry, SyncEntryOutcome outcome, DeleteRun& run);
    // Whether the copy of entry asks the user first.
    bool Asks(const MergeData& entry) const;
    bool AskBeforeCopy(SyncRunHost& host, const MergeData& entry, unsigned& promptState,
                       bool& endRun);
    int AskToDelete(SyncRunHost& host, const DeleteData& entry, int& choice, int& answer,
                    int allowSideChoice);
    void Record(const SyncEntryOutcome& outcome);
    // False for a side whose targets are not checked against the comparison again.
    bool WatchesTarget(int side) const;

    const std::string& SaidRoot(int side) const
    {
        return m_shownRoots[side].empty() ? m_roots[side] : m_shownRoots[side];
    }

    bool SetRootList(const wxString* given, int count, wxString& refusal);

    int m_nSideCount = 2;
    int m_nActiveSide = 0;
    std::string m_roots[3];
    std::string m_shownRoots[3];
    Removal m_removals[3];
    std::shared_ptr<RemoteSyncSide> m_remote[3];
    RemoteSyncSide::Stop m_remoteStop; // the running list's stop
    std::vector<MergeData> m_merge;
    std::vector<DeleteData> m_delete;
    std::vector<SyncEntryOutcome> m_outcomes;
};
