#include "FolderSynchronization/CDirMergeD3M.h"

#include "Config/NativePath.h"
#include "FolderSynchronization/BatchedCommits.h"
#include "FolderSynchronization/OpenFolders.h"
#include "FolderSynchronization/RemoteTargetCheck.h"
#include "FolderSynchronization/ServerFolderLooks.h"
#include "FolderSynchronization/SyncCommitQueue.h"
#include "files/FolderCreation.h"
#include "folders/FolderRowUpdates.h"
#include "folders/directory_result_file_data.h"
#include "platform/TreeRemoval.h"
#include "services/PromptService.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <utility>
#include <wx/intl.h>

using zdPlatform::ConfinedFolder;
using zdPlatform::EntryKind;
using zdPlatform::StepError;

namespace {

std::string JoinedMergePath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool IsSameOrInside(const std::string& inner, const std::string& outer)
{
    return inner == outer || outer == "/" ||
           (inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == '/');
}

// The one side holding the entry's item; -1 when several do.
int OnlySide(const DeleteData& entry, int sideCount)
{
    int only = -1;
    for (int side = 0; side < sideCount; ++side)
        if (entry.present[side]) {
            if (only >= 0)
                return -1;
            only = side;
        }
    return only;
}

// An unlink of a file with data can wait on the disk for its blocks' discard; many
// deletions in flight overlap those waits; 20,000 deletions of small files
// gained little beyond this on an SSD mounted with discard.
constexpr unsigned kDeleteThreads = 32;
constexpr size_t kDeleteWindow = 256;

// Copies reach the disk a batch at a time: one flush of the volume per thousand small
// files, and no more than a few hundred megabytes waiting for one.
constexpr size_t kBatchFiles = 1000;
constexpr uint64_t kBatchBytes = uint64_t{256} << 20;
// A flush of a whole volume also waits for everything else written to it, which on a
// busy disk takes longer than a few copies syncing their own files.
constexpr size_t kFlushVolumesFrom = 64;

// The run's stop for the remote calls, while the run lasts.
struct RemoteStopDuring
{
    RemoteSyncSide::Stop& stop;
    RemoteStopDuring(RemoteSyncSide::Stop& stop, SyncRunHost& host) : stop(stop)
    {
        stop = [&host] { return host.StopRequested(); };
    }
    ~RemoteStopDuring() { stop = nullptr; }
};

const char* const kRemoteLink = "a link on the server; not copied";
// An upload would send what the link points to, which may be outside the tree.
const char* const kLinkToServer = "a link; not copied to the server";

// The worker's warnings about a copy or a deletion it cannot make.
wxString WarningCaption()
{
    return wxGetTranslation("ZandolinX Warning");
}

std::string TextBytes(const wxString& text)
{
    return NativeBytes(text.ToStdWstring());
}

bool TargetAsCompared(const ConfinedFolder& target, const MergeData& entry, StepError& error)
{
    zdPlatform::FolderEntry found;
    const bool exists = zdPlatform::ExamineItem(target, entry.item, found);
    if (!exists && found.error != ENOENT) {
        error = StepError{"examine " + entry.item, std::strerror(found.error)};
        return false;
    }
    const zdPlatform::ItemFacts& seen = entry.target_facts;
    // The comparison keeps whole seconds.
    const int64_t seconds =
        seen.mtimeMs >= 0 ? seen.mtimeMs / 1000 : -((-seen.mtimeMs + 999) / 1000);
    const bool same = !entry.replaces
                          ? !exists
                          : exists && found.kind == seen.kind &&
                                (seen.kind == EntryKind::Folder ||
                                 (found.size == seen.size && found.mtimeSeconds == seconds));
    if (!same)
        error = StepError{"replace " + entry.item, kTargetChanged};
    return same;
}

} // namespace

// The folders a run works in on each side (the third only in a run of three).
struct CDirMergeD3M::Sides
{
    OpenFolders folders[3];

    Sides(const std::string (&paths)[3], int count)
        : folders{OpenFolders(paths[0]), OpenFolders(paths[1]),
                  OpenFolders(count > 2 ? paths[2] : std::string())}
    {
    }

    std::shared_ptr<const ConfinedFolder> Folder(int side, const std::string& relative,
                                                 StepError& error)
    {
        return folders[side].Folder(relative, error);
    }
};

// What a copy run has done so far, for its counts, rows and progress.
struct CDirMergeD3M::CopyRun
{
    SyncRunHost& host;
    unsigned long long totalBytes;
    int& rowsUpdated;
    FolderRowUpdates* rows;
    unsigned long long done = 0;
    int result = 0;
    bool stopped = false; // a copy ended by the stop
    directory_result_file_data* previousParent = nullptr;
    // The target side and folder of each copy made into a folder the run watches, into
    // an archive's unpack folder, or into the download folder of a server side.
    std::set<std::pair<int, std::string>> filled;
    // The folders whose sources' modes they take once filled, in the order they were
    // copied: those copied into an archive's unpack folder (the folders leading to the
    // copies were made there before the run), and those the run made that their owner
    // may not write.
    std::vector<std::pair<std::pair<int, std::string>, mode_t>> lateModes;
};

// A delete run's queue and what it has done so far, for its counts, rows and progress.
struct CDirMergeD3M::DeleteRun
{
    SyncRunHost& host;
    Sides& sides;
    SyncCommitQueue& queue;
    SyncCommitQueue::Finish finish;
    int& rowsUpdated;
    FolderRowUpdates* rows;
    unsigned long long total;
    unsigned long long position = 0;
    // The queue's number of each entry's first deletion; none for one not started.
    std::vector<uint64_t> numbers;
};

CDirMergeD3M::CDirMergeD3M(int pairType, int syncMode, int finderMode, int secureDeleteMode)
    : m_nPairType(pairType), m_nSyncMode(syncMode), m_nFinderMode(finderMode),
      m_nSecureDeleteMode(secureDeleteMode)
{
    SetLeftRight(pairType);
}

void CDirMergeD3M::SetLeftRight(int pairType)
{
    switch (pairType) {
    case 1:
        m_nLeftSide = 0, m_nRightSide = 1;
        break;
    case 3:
        m_nLeftSide = 0, m_nRightSide = 2;
        break;
    default:
        m_nLeftSide = 1, m_nRightSide = 2;
    }
}

bool CDirMergeD3M::SetRoots(const wxString& left, const wxString& right, wxString& refusal)
{
    const wxString given[2] = {left, right};
    return SetRootList(given, 2, refusal);
}

bool CDirMergeD3M::SetThreeRoots(const wxString roots[3], wxString& refusal)
{
    return SetRootList(roots, 3, refusal);
}

bool CDirMergeD3M::SetRootList(const wxString* given, int count, wxString& refusal)
{
    m_nSideCount = count;
    std::string real[3];
    for (int side = 0; side < count; ++side) {
        m_roots[side] = zdPlatform::LexicallyNormalPath(NativeBytes(given[side].ToStdWstring()));
        struct stat info;
        if (m_roots[side].empty() || ::stat(m_roots[side].c_str(), &info) != 0 ||
            !S_ISDIR(info.st_mode)) {
            refusal = wxString::Format(wxGetTranslation("%s is not a folder."), given[side]);
            return false;
        }
        char* resolved = ::realpath(m_roots[side].c_str(), nullptr);
        real[side] = resolved ? resolved : m_roots[side];
        std::free(resolved);
    }
    for (int one = 0; one < count; ++one)
        for (int other = one + 1; other < count; ++other)
            if (IsSameOrInside(real[one], real[other]) || IsSameOrInside(real[other], real[one])) {
                refusal = wxString::Format(
                    wxGetTranslation("%s and %s are the same folder or lie one inside the other."),
                    given[one], given[other]);
                return false;
            }
    return true;
}

void CDirMergeD3M::SetRemoteSide(int side, std::shared_ptr<RemoteSyncSide> remote)
{
    m_remote[side] = std::move(remote);
    m_removals[side] = [this](const DeleteData& entry, int side, StepError& error) {
        return DeleteOnServer(entry, side, error);
    };
}

bool CDirMergeD3M::CheckRunnable(wxString& refusal) const
{
    if ((m_nLeftRemoteSide > 0 && !m_remote[0]) || (m_nRightRemoteSide > 0 && !m_remote[1])) {
        refusal = wxGetTranslation("The server side of the job cannot be reached.");
        return false;
    }
    // The file finder and the secure-delete tool are not installed here: nothing is
    // handed over, and nothing is deleted in their place.
    if (m_nFinderMode >= 0 || m_nSecureDeleteMode >= 0) {
        refusal = wxGetTranslation("The application to hand these items to is not installed.");
        return false;
    }
    if (m_roots[0].empty() || m_roots[1].empty() || (m_nSideCount == 3 && m_roots[2].empty())) {
        refusal = wxGetTranslation("The folders of the job are not set.");
        return false;
    }
    return true;
}

void CDirMergeD3M::ResetStatInfo()
{
    m_nFilesCopied = m_nFoldersCopied = m_nFilesDeleted = m_nFoldersDeleted = 0;
    m_strErrors.clear();
    m_strSkipped.clear();
    m_strNotes.clear();
    m_outcomes.clear();
}

bool CDirMergeD3M::WatchesTarget(int side) const
{
    // An archive's unpack folder and a server side's download folder are this
    // program's own, filled just before the copies.
    return !m_remote[side] && (side == 0 ? m_strLeftTmpFolder : m_strRightTmpFolder).empty();
}

int CDirMergeD3M::FailedCount() const
{
    int failed = 0;
    for (const SyncEntryOutcome& outcome : m_outcomes)
        failed += outcome.result == SyncEntryOutcome::Failed;
    return failed;
}

void CDirMergeD3M::Record(const SyncEntryOutcome& outcome)
{
    m_outcomes.push_back(outcome);
    if (outcome.result == SyncEntryOutcome::Done)
        return;
    const std::string& root = SaidRoot(outcome.side);
    // One line an item: the lists are counted and shown by their lines. The step names the
    // item in its own bytes, which need not be UTF-8.
    wxString reason = FromNativeBytes(outcome.error.Text());
    reason.Replace("\n", "; ");
    (outcome.result == SyncEntryOutcome::Failed ? m_strErrors : m_strSkipped) +=
        FromNativeBytes(JoinedMergePath(root, outcome.path)) + ": " + reason + "\n";
}

bool CDirMergeD3M::CopyFolders(Sides& sides, const MergeData& entry,
                               std::shared_ptr<const ConfinedFolder>& source,
                               std::shared_ptr<const ConfinedFolder>& to, StepError& error)
{
    source = sides.Folder(entry.source, entry.rel_folder, error);
    if (!source)
        return false;
    const int target = 1 - entry.source;
    to = sides.Folder(target, entry.rel_folder, error);
    if (to || entry.rel_folder.empty() || m_remote[target])
        return to != nullptr;
    // A copy lands in its folder: the folders leading to it are made first, in a folder
    // of the user's below the side's root without going through a link.
    const wxString root = FromNativeBytes(m_roots[target]) + "/";
    if (IsUnpackFolder(target))
        AddIntermediateFoldersNew(root + FromNativeBytes(entry.rel_folder) + "/");
    else
        AddIntermediateFolders(root, FromNativeBytes(entry.rel_folder));
    to = sides.Folder(target, entry.rel_folder, error);
    return to != nullptr;
}

bool CDirMergeD3M::CopyFolder(Sides& sides, const MergeData& entry, mode_t& mode, bool& made,
                              StepError& error)
{
    std::shared_ptr<const ConfinedFolder> source, to;
    if (!CopyFolders(sides, entry, source, to, error) ||
        (WatchesTarget(1 - entry.source) && !TargetAsCompared(*to, entry, error)))
        return false;
    zdPlatform::FolderEntry examined;
    mode = 0;
    if (!zdPlatform::ExamineItem(*source, entry.item, examined, &mode) ||
        examined.kind != EntryKind::Folder) {
        error = StepError{"examine the folder " + entry.item,
                          examined.error == ENOENT ? zdPlatform::kVanished : zdPlatform::kChanged};
        return false;
    }
    // A server's folder fetched is a private folder here: it takes the server's bits.
    ServerFolder server;
    if (m_remote[entry.source] &&
        ServerFolderOf(entry.source, JoinedMergePath(entry.rel_folder, entry.item), server) &&
        server.mode != 0)
        mode = static_cast<mode_t>(server.mode & 0777);
    struct stat there;
    made = ::fstatat(to->Descriptor(), entry.item.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0;
    // Its owner fills it first, whatever the source keeps from being written.
    return zdPlatform::MakeFolder(*to, entry.item,
                                  m_remote[1 - entry.source] ? mode : mode | S_IRWXU, error);
}

bool CDirMergeD3M::Asks(const MergeData& entry) const
{
    if (entry.status == 3 || entry.status == 4)
        return true;
    const int targetSide = entry.source == 0 ? m_nRightSide : m_nLeftSide;
    return m_bPromptReplaceNewer && (entry.status & ZdSideBit(ZD_ST_PRESENT, targetSide)) &&
           (entry.status & ZdSideBit(ZD_ST_NEWER, targetSide));
}

bool CDirMergeD3M::AskBeforeCopy(SyncRunHost& host, const MergeData& entry, unsigned& promptState,
                                 bool& endRun)
{
    endRun = false;
    const std::function<bool()> stop = [&host] { return host.StopRequested(); };
    if (entry.status == 3 || entry.status == 4) {
        const wxString text = wxGetTranslation("Cannot copy") + wxGetTranslation("Second Only") +
                              wxGetTranslation(entry.status == 4 ? "folder" : "file") +
                              FromNativeBytes(entry.rel_folder + "/" + entry.item) +
                              wxGetTranslation("to") + wxGetTranslation("Destination") +
                              wxGetTranslation("\nPress OK to ignore, or press Cancel to abort");
        const unsigned answer =
            ZDxMessageBoxExThread(text.wc_str(), 0, nullptr, wxOK | wxCANCEL, wxICON_WARNING,
                                  nullptr, nullptr, 0, stop, WarningCaption());
        endRun = answer != zdxANSWER_OK;
        return false;
    }
    if (!Asks(entry))
        return true;
    const wxString text = wxGetTranslation("Merge older file/folder over newer one?");
    const unsigned answer = ZDxMessageBoxExThread(text.wc_str(), 0, &promptState, wxYES_NO,
                                                  wxICON_QUESTION, nullptr, nullptr, 1, stop);
    endRun = answer != zdxANSWER_YES;
    return !endRun;
}

void CDirMergeD3M::FinishCopy(const MergeData& entry, SyncEntryOutcome outcome, CopyRun& run,
                              bool uploaded)
{
    if (outcome.result == SyncEntryOutcome::Failed && outcome.error.reason == kTargetChanged)
        outcome.result = SyncEntryOutcome::Skipped;
    // A stopped copy left the target as it was: no failure, and the run is stopped.
    if (outcome.result == SyncEntryOutcome::Failed &&
        outcome.error.reason == zdPlatform::kStopped) {
        outcome.result = SyncEntryOutcome::Skipped;
        run.stopped = true;
    }
    const int targetNo = (entry.source == 0 ? m_nRightSide : m_nLeftSide) + 1;
    if (outcome.result == SyncEntryOutcome::Done) {
        if (entry.facts.kind == EntryKind::Folder)
            ++m_nFoldersCopied;
        else
            ++m_nFilesCopied;
        run.done += entry.facts.size;
        run.result = 1;
        const int target = 1 - entry.source;
        if (!m_remote[target])
            NoteFilled(target, entry, run);
        if (run.rows && entry.row) {
            wxString paths[3];
            directory_result_file_data* common = nullptr;
            const int sourceNo = (entry.source == 0 ? m_nLeftSide : m_nRightSide) + 1;
            run.rowsUpdated &=
                run.rows->UpdateResult(0, entry.row, static_cast<unsigned char>(m_nPairType),
                                       static_cast<unsigned char>(sourceNo), paths[0], paths[1],
                                       paths[2], common, sourceNo, targetNo, nullptr) != 0;
            if (run.previousParent && run.previousParent != entry.row->parent)
                run.rows->UpdateParentalResult(run.previousParent);
            run.previousParent = entry.row->parent;
        }
    } else if (outcome.result == SyncEntryOutcome::Failed) {
        if (run.rows && entry.row)
            run.rows->UpdateFailedCopy(entry.row, targetNo, EIO);
        // A person who runs a merge is told at once of a copy that failed; the run's end
        // names every failure (and an upload refused is said as the remote browser says it).
        if (!m_nSyncMode && !uploaded && entry.facts.kind != EntryKind::Folder)
            ZDxMessageBoxExThread(
                wxGetTranslation("Unable to copy file; this file may already exist").wc_str(), 0,
                nullptr, wxOK, 0, nullptr, nullptr, 0, [&run] { return run.host.StopRequested(); },
                wxGetTranslation("Message"));
    }
    Record(outcome);
    run.host.ReportProgress(run.done, run.totalBytes);
}

int CDirMergeD3M::merge(SyncRunHost& host, unsigned long long totalBytes, int& rowsUpdated,
                        int* aborted)
{
    rowsUpdated = 1;
    if (m_merge.empty())
        return 0;
    Sides sides(m_roots, m_nSideCount);
    CopyRun run{host, totalBytes, rowsUpdated, host.Rows()};
    SyncCommitQueue commits;
    std::vector<std::pair<size_t, SyncEntryOutcome>> held; // copies waiting for their server
    const SyncCommitQueue::Finish finish = [this, &run, &held](size_t at,
                                                               const SyncEntryOutcome& outcome) {
        const MergeData& entry = m_merge[at];
        if (outcome.result == SyncEntryOutcome::Done && m_remote[1 - entry.source]) {
            // Its copy in the download folder is in place: that folder stands for the
            // server's, and its time goes up with it.
            NoteFilled(1 - entry.source, entry, run);
            held.emplace_back(at, outcome);
        } else {
            FinishCopy(entry, outcome, run);
        }
    };
    const RemoteStopDuring during(m_remoteStop, host);
    BatchedCommits batches(commits, finish, kBatchFiles, kBatchBytes,
                           m_merge.size() >= kFlushVolumesFrom);
    unsigned promptState = 1;
    bool stopped = false;
    for (size_t at = 0; at < m_merge.size(); ++at) {
        const MergeData& entry = m_merge[at];
        if (run.stopped || host.StopRequested()) {
            stopped = true;
            break;
        }
        SyncEntryOutcome outcome;
        outcome.side = 1 - entry.source;
        outcome.path = JoinedMergePath(entry.rel_folder, entry.item);
        bool endRun = false;
        // What was copied before a question is in place while it is asked.
        if (Asks(entry))
            batches.Seal();
        if (!AskBeforeCopy(host, entry, promptState, endRun)) {
            if (endRun)
                break;
            outcome.result = SyncEntryOutcome::Skipped;
            outcome.error = StepError{"copy " + entry.item, "not confirmed"};
            batches.AddSettled(at, outcome);
            continue;
        }
        const bool other = entry.facts.kind != EntryKind::File &&
                           entry.facts.kind != EntryKind::Link &&
                           entry.facts.kind != EntryKind::Folder;
        const bool link = entry.facts.kind == EntryKind::Link;
        const bool remoteLink = link && m_remote[entry.source];
        const bool linkToServer = link && m_remote[1 - entry.source];
        std::shared_ptr<const ConfinedFolder> source, to;
        if (other || remoteLink || linkToServer) {
            outcome.result = SyncEntryOutcome::Skipped;
            outcome.error = StepError{"copy " + entry.item, other        ? zdPlatform::kOtherKind
                                                            : remoteLink ? kRemoteLink
                                                                         : kLinkToServer};
        } else if (!PrepareRemote(entry, host, outcome.error)) {
            outcome.result = SyncEntryOutcome::Failed;
        } else if (entry.facts.kind == EntryKind::Folder) {
            mode_t mode = 0;
            bool made = false;
            const int target = 1 - entry.source;
            if (!CopyFolder(sides, entry, mode, made, outcome.error))
                outcome.result = SyncEntryOutcome::Failed;
            else if (IsUnpackFolder(target) ||
                     (made && !m_remote[target] && (mode & S_IRWXU) != S_IRWXU))
                run.lateModes.push_back({{target, outcome.path}, mode});
        } else if (!CopyFolders(sides, entry, source, to, outcome.error)) {
            outcome.result = SyncEntryOutcome::Failed;
        } else {
            // A copy into a server side's download folder is uploaded next: the server
            // keeps the lasting copy.
            if (entry.facts.kind == EntryKind::File)
                batches.OpenFor(*to, !m_remote[1 - entry.source]);
            // The target is looked at before the copy is written and again just before
            // it takes its place.
            const bool watch = WatchesTarget(1 - entry.source);
            const auto asCompared = [to, watch, &entry](StepError& error) {
                return !watch || TargetAsCompared(*to, entry, error);
            };
            batches.AddCopy(
                at, outcome,
                [source, to, asCompared, &entry, &host](zdPlatform::StagedCopy& staged,
                                                        StepError& error) {
                    return asCompared(error) &&
                           zdPlatform::StageCopy(*source, entry.item, entry.facts, to, staged,
                                                 error, [&host] { return host.StopDuringCopy(); });
                },
                entry.facts.size, asCompared);
            continue;
        }
        batches.AddSettled(at, outcome);
    }
    batches.Seal();
    commits.Hand(SyncCommitQueue::Until::All, finish);
    // Before the uploads, which take the times of the download folder's copies.
    KeepCopiedFolderModes(sides, run.lateModes);
    KeepFolderTimes(sides, run.filled);
    SendCopies(held, run);
    if (run.rows && run.previousParent)
        run.rows->UpdateParentalResult(run.previousParent);
    if (stopped || run.stopped) {
        if (aborted)
            *aborted = 1;
        return 0;
    }
    return run.result;
}

void CDirMergeD3M::NoteFilled(int target, const MergeData& entry, CopyRun& run) const
{
    run.filled.emplace(target, entry.rel_folder);
    if (entry.facts.kind == EntryKind::Folder)
        run.filled.emplace(target, JoinedMergePath(entry.rel_folder, entry.item));
}

bool CDirMergeD3M::IsUnpackFolder(int side) const
{
    return !m_remote[side] && !WatchesTarget(side);
}

void CDirMergeD3M::KeepCopiedFolderModes(
    Sides& sides, const std::vector<std::pair<std::pair<int, std::string>, mode_t>>& folders)
{
    // The deepest first: a folder that may not be written is so only once it is filled.
    for (auto made = folders.rbegin(); made != folders.rend(); ++made) {
        StepError error;
        if (const auto folder = sides.Folder(made->first.first, made->first.second, error))
            ::fchmod(folder->Descriptor(), made->second & 07777);
    }
}

void CDirMergeD3M::KeepFolderTimes(Sides& sides,
                                   const std::set<std::pair<int, std::string>>& filled)
{
    for (const auto& [side, folder] : filled) {
        // Filled from both sides, neither folder's time stands for what it holds.
        if (filled.count({1 - side, folder}))
            continue;
        StepError error;
        const auto source = sides.Folder(1 - side, folder, error);
        const auto target = source ? sides.Folder(side, folder, error) : nullptr;
        if (!target)
            continue;
        // A server's download copy has the time it was made: the server's own is asked.
        if (!m_remote[1 - side]) {
            zdPlatform::CopyFolderTime(*source, *target, error);
            continue;
        }
        ServerFolder server;
        if (ServerFolderOf(1 - side, folder, server) && server.mtimeMs > 0) {
            const int64_t ms = server.mtimeMs;
            const timespec times[2] = {{0, UTIME_OMIT},
                                       {ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000), 0}};
            ::futimens(target->Descriptor(), times);
        }
    }
}

bool CDirMergeD3M::ServerFolderOf(int side, const std::string& folder, ServerFolder& server) const
{
    wxString why;
    return !folder.empty() &&
           m_remote[side]->Folder(FromNativeBytes(folder), server, why, m_remoteStop);
}

bool CDirMergeD3M::PrepareRemote(const MergeData& entry, SyncRunHost& host, StepError& error)
{
    const std::string path = JoinedMergePath(entry.rel_folder, entry.item);
    const std::shared_ptr<RemoteSyncSide>& from = m_remote[entry.source];
    wxString why;
    if (from &&
        !from->Fetch({wxString(), FromNativeBytes(path), entry.facts.kind == EntryKind::Folder},
                     why, [&host] { return host.StopRequested(); })) {
        error = StepError{"download " + path, TextBytes(why)};
        return false;
    }
    // The fetched copy carries the time the comparison saw, so the copy out of it is
    // checked against what was compared, and the target gets the server's time.
    if (from && entry.facts.kind == EntryKind::File) {
        const int64_t ms = entry.facts.mtimeMs;
        struct timespec times[2] = {{0, UTIME_OMIT},
                                    {ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000), 0}};
        const std::string copy = TextBytes(from->DownloadFolder()) + "/" + path;
        ::utimensat(AT_FDCWD, copy.c_str(), times, AT_SYMLINK_NOFOLLOW);
        // The fetched copy is private; the copy out of it takes the server file's bits.
        ServerFolder server;
        if (from->File(FromNativeBytes(path), server, why, m_remoteStop) && server.mode != 0)
            ::chmod(copy.c_str(), static_cast<mode_t>(server.mode & 0777));
    }
    const std::shared_ptr<RemoteSyncSide>& to = m_remote[1 - entry.source];
    wxString made;
    // The download folder is the program's own: what it holds stays private.
    if (to && !entry.rel_folder.empty() &&
        make_redir((to->DownloadFolder() + "/" + FromNativeBytes(entry.rel_folder) + "/").wc_str(),
                   0700, &made) != 0) {
        error = StepError{"make " + entry.rel_folder, TextBytes(made)};
        return false;
    }
    return true;
}

void CDirMergeD3M::SendCopies(std::vector<std::pair<size_t, SyncEntryOutcome>>& held, CopyRun& run)
{
    const bool stopped = run.stopped || run.host.StopRequested();
    for (int side = 0; side < 2; ++side) {
        if (!m_remote[side])
            continue;
        if (!stopped)
            KeepChangedOnServer(side, held);
        std::list<RemoteItem> items;
        RemoteItemKeys keys;
        for (const auto& copy : held) {
            const MergeData& entry = m_merge[copy.first];
            if (1 - entry.source == side && copy.second.result == SyncEntryOutcome::Done)
                AddFTPItemWithFolders(
                    items, wxString(),
                    FromNativeBytes(JoinedMergePath(entry.rel_folder, entry.item)),
                    entry.facts.kind == EntryKind::Folder, &keys);
        }
        for (RemoteItem& item : items)
            item.keepTime = item.folder && run.filled.count({side, TextBytes(item.path)});
        std::vector<RemoteItemResult> results;
        wxString why;
        if (!stopped && !items.empty())
            m_remote[side]->Apply(items, true, results, why, m_remoteStop);
        // Sent or not, each copy stands in the merged-files list, which the upload dialog
        // offers ticked.
        m_remote[side]->Hold(items);
        NoteFromServer(side, results);
        std::map<std::string, const RemoteItemResult*> answers;
        for (const RemoteItemResult& result : results)
            answers[TextBytes(result.path)] = &result;
        for (auto& copy : held) {
            const MergeData& entry = m_merge[copy.first];
            if (1 - entry.source != side)
                continue;
            const std::string path = JoinedMergePath(entry.rel_folder, entry.item);
            const auto answer = answers.find(path);
            if (copy.second.result != SyncEntryOutcome::Done) {
                // Kept back before the upload.
            } else if (stopped || answer == answers.end() || !answer->second->done) {
                copy.second.result = SyncEntryOutcome::Failed;
                copy.second.error =
                    StepError{"upload " + path, stopped || answer == answers.end()
                                                    ? std::string(zdPlatform::kStopped)
                                                    : TextBytes(answer->second->error)};
            }
            FinishCopy(entry, copy.second, run, true);
        }
    }
    held.clear();
}

void CDirMergeD3M::NoteFromServer(int side, const std::vector<RemoteItemResult>& results)
{
    if (std::none_of(results.begin(), results.end(),
                     [](const RemoteItemResult& result) { return result.done; }))
        return;
    for (const wxString& notice : m_remote[side]->Notices())
        if (!m_strNotes.Contains(notice))
            m_strNotes += notice + "\n";
}

void CDirMergeD3M::KeepChangedOnServer(int side,
                                       std::vector<std::pair<size_t, SyncEntryOutcome>>& held)
{
    std::map<std::string, std::vector<std::pair<size_t, SyncEntryOutcome>*>> byFolder;
    for (auto& copy : held) {
        const MergeData& entry = m_merge[copy.first];
        if (1 - entry.source == side && entry.facts.kind != EntryKind::Folder)
            byFolder[entry.rel_folder].push_back(&copy);
    }
    ServerFolderLooks looks(*m_remote[side], m_remoteStop);
    for (auto& [folder, copies] : byFolder) {
        wxString why;
        const ServerFolderLooks::Entries* now = looks.Look(FromNativeBytes(folder), why);
        const bool listed = now != nullptr;
        for (auto* copy : copies) {
            const MergeData& entry = m_merge[copy->first];
            const bool asCompared = listed && ListedAsCompared(entry.replaces, entry.target_facts,
                                                               *now, FromNativeBytes(entry.item));
            // A folder not listed may not be there yet; what it holds was not either.
            const bool kept = listed ? !asCompared : entry.replaces;
            // A copy kept stays in the download folder: an upload of it later checks again.
            const wxString path = FromNativeBytes(JoinedMergePath(folder, entry.item));
            if (!kept) {
                m_remote[side]->Release(path);
                continue;
            }
            m_remote[side]->KeepBack(path, ComparedTarget{entry.replaces, entry.target_facts});
            copy->second.result = SyncEntryOutcome::Failed;
            copy->second.error =
                listed
                    ? StepError{"replace " + entry.item, kTargetChanged}
                    : StepError{"examine " + JoinedMergePath(folder, entry.item), TextBytes(why)};
        }
    }
}

bool CDirMergeD3M::DeleteOnServer(const DeleteData& entry, int side, StepError& error)
{
    const std::string path = JoinedMergePath(entry.rel_folder, entry.item);
    std::vector<RemoteItemResult> results;
    wxString why;
    if (m_remote[side]->Apply(
            {{wxString(), FromNativeBytes(path), entry.facts[side].kind == EntryKind::Folder}},
            false, results, why, m_remoteStop))
        return true;
    error = StepError{"delete " + path, TextBytes(results.empty() ? why : results[0].error)};
    return false;
}

bool CDirMergeD3M::DeleteEntry(Sides& sides, const DeleteData& entry, int side,
                               SyncEntryOutcome& outcome)
{
    if (m_removals[side])
        return m_removals[side](entry, side, outcome.error);
    const auto folder = sides.Folder(side, entry.rel_folder, outcome.error);
    if (!folder)
        return false;
    const bool deleted =
        zdPlatform::DeleteItem(*folder, entry.item, entry.facts[side], outcome.error);
    return deleted;
}

uint64_t CDirMergeD3M::FirstNumberInside(size_t at, const DeleteRun& run) const
{
    // What was in a folder comes just before it in the list.
    const std::string folder = JoinedMergePath(m_delete[at].rel_folder, m_delete[at].item);
    uint64_t first = UINT64_MAX;
    for (size_t k = at; k-- > 0;) {
        if (!IsSameOrInside(m_delete[k].rel_folder, folder))
            break;
        first = std::min(first, run.numbers[k]);
    }
    return first;
}

void CDirMergeD3M::StartDeletion(size_t at, int side, bool overlap, DeleteRun& run)
{
    const DeleteData& entry = m_delete[at];
    if (run.numbers[at] == UINT64_MAX)
        run.numbers[at] = run.queue.Added();
    SyncEntryOutcome outcome;
    outcome.deletion = true;
    outcome.side = side;
    outcome.path = JoinedMergePath(entry.rel_folder, entry.item);
    const bool folder = entry.facts[side].kind == EntryKind::Folder;
    // A folder goes after what was in it; where a failed deletion may still be tried
    // again, only once that has been asked.
    if (overlap && !m_removals[side] && (!folder || m_nSyncMode)) {
        const auto parent = run.sides.Folder(side, entry.rel_folder, outcome.error);
        if (parent) {
            // A folder waits for what was in it only; the folders before it go on.
            run.queue.AddWorkAfter(
                at, outcome,
                [parent, &entry, side](StepError& error) {
                    return zdPlatform::DeleteItem(*parent, entry.item, entry.facts[side], error);
                },
                folder ? FirstNumberInside(at, run) : UINT64_MAX);
            run.queue.Hand(SyncCommitQueue::Until::Room, run.finish);
            return;
        }
        outcome.result = SyncEntryOutcome::Failed;
    } else {
        if (folder)
            run.queue.Hand(SyncCommitQueue::Until::All, run.finish);
        if (!DeleteEntry(run.sides, entry, side, outcome))
            outcome.result = SyncEntryOutcome::Failed;
    }
    run.queue.AddSettled(at, outcome);
    run.queue.Hand(SyncCommitQueue::Until::Ready, run.finish);
}

void CDirMergeD3M::FinishDeletion(const DeleteData& entry, SyncEntryOutcome outcome, DeleteRun& run)
{
    const int side = outcome.side;
    bool deleted = outcome.result == SyncEntryOutcome::Done;
    while (!deleted && !m_nSyncMode && outcome.error.reason != zdPlatform::kChanged &&
           outcome.error.reason != zdPlatform::kNotEmpty) {
        const bool folder = entry.facts[side].kind == EntryKind::Folder;
        const wxString text =
            wxGetTranslation(folder ? "Cannot delete folder. Try again ?" : "Cannot delete file");
        if (ZDxMessageBoxExThread(
                text.wc_str(), 0, nullptr, wxYES_NO, wxICON_WARNING, nullptr, nullptr, 0,
                [&run] { return run.host.StopRequested(); }, WarningCaption()) != zdxANSWER_YES)
            break;
        deleted = DeleteEntry(run.sides, entry, side, outcome);
    }
    if (deleted) {
        outcome.result = SyncEntryOutcome::Done;
        if (entry.facts[side].kind == EntryKind::Folder)
            ++m_nFoldersDeleted;
        else
            ++m_nFilesDeleted;
        run.position += entry.facts[side].size;
        if (run.rows && entry.parent_row) {
            wxString paths[3];
            directory_result_file_data* common = nullptr;
            run.rowsUpdated &= run.rows->UpdateResult(
                                   1, entry.parent_row, static_cast<unsigned char>(1 << side), 0,
                                   paths[0], paths[1], paths[2], common, -1, -1, nullptr) != 0;
        }
    } else {
        outcome.result = outcome.error.reason == zdPlatform::kNotEmpty ? SyncEntryOutcome::Skipped
                                                                       : SyncEntryOutcome::Failed;
    }
    Record(outcome);
    if (m_nSyncMode)
        run.host.ReportProgress(run.position, run.total);
}

int CDirMergeD3M::AskToDelete(SyncRunHost& host, const DeleteData& entry, int& choice, int& answer,
                              int allowSideChoice)
{
    if (m_nSyncMode || answer == 2)
        return answer == 2 ? 2 : 1;
    wxString paths[3];
    int present[3] = {entry.present[0], entry.present[1], entry.present[2]};
    for (int side = 0; side < m_nSideCount; ++side)
        if (entry.present[side])
            paths[side] = FromNativeBytes(
                JoinedMergePath(SaidRoot(side), JoinedMergePath(entry.rel_folder, entry.item)));
    answer = host.AskToDelete(paths, present, choice, allowSideChoice != 0);
    return answer;
}

int CDirMergeD3M::delete_files_or_folders(SyncRunHost& host, int& rowsUpdated, int allowSideChoice,
                                          unsigned long long total, int* stopped)
{
    rowsUpdated = 1;
    if (m_delete.empty())
        return 0;
    Sides sides(m_roots, m_nSideCount);
    const RemoteStopDuring during(m_remoteStop, host);
    SyncCommitQueue queue(kDeleteThreads, kDeleteWindow);
    DeleteRun run{host, sides, queue, {}, rowsUpdated, host.Rows(), total};
    run.numbers.assign(m_delete.size(), UINT64_MAX);
    run.finish = [this, &run](size_t at, const SyncEntryOutcome& outcome) {
        FinishDeletion(m_delete[at], outcome, run);
    };
    int choice = 0;
    // The side choice of the last prompt answered for an item on several sides; before
    // one, the side clicked last.
    int chosen = m_nActiveSide >= 1 && m_nActiveSide <= m_nSideCount ? m_nActiveSide - 1 : -1;
    int answer = 0;
    int acted = 0;
    for (size_t at = 0; at < m_delete.size(); ++at) {
        const DeleteData& entry = m_delete[at];
        if (host.StopRequested()) {
            // A delete job ends as at Abort, keeping what it did; a synchronisation
            // says it stopped and copies nothing after.
            if (!m_nSyncMode)
                break;
            queue.Hand(SyncCommitQueue::Until::All, run.finish);
            if (stopped)
                *stopped = 1;
            return 0;
        }
        if (!m_nSyncMode) {
            // An item on several sides goes where the user last chose, not to the side a
            // one-sided item in between set.
            const int only = OnlySide(entry, m_nSideCount);
            choice = only < 0 ? (chosen >= 0 ? chosen : choice) : only;
            const bool asking = answer != 2;
            const int reply = AskToDelete(host, entry, choice, answer, allowSideChoice);
            if (reply == 3)
                break;
            if (reply == 4)
                continue;
            if (asking && only < 0)
                chosen = choice;
        }
        int sidesToDelete[3] = {-1, -1, -1};
        if (m_nSyncMode)
            sidesToDelete[0] = entry.side;
        else if (choice == 3)
            for (int side = 0; side < m_nSideCount; ++side)
                sidesToDelete[side] = entry.present[side] ? side : -1;
        else if (choice >= 0 && choice < m_nSideCount && entry.present[choice])
            sidesToDelete[0] = choice;
        // With no more questions to ask, the deletions overlap.
        const bool overlap = m_nSyncMode || answer == 2;
        for (const int side : sidesToDelete) {
            if (side < 0)
                continue;
            acted = 1;
            StartDeletion(at, side, overlap, run);
        }
    }
    queue.Hand(SyncCommitQueue::Until::All, run.finish);
    return acted;
}
