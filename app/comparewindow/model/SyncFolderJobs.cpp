/*
 * Turns copy plans and rows chosen for deletion into SyncFolderJob runs. Server and archive roots
 * are first replaced by local folders, then the lists are built from the rows under the tree lock,
 * CheckLists refuses what an archive cannot take, and MakeRun adds the hooks that work on
 * archives. This order matters: ArchiveSide recognises an archive by the shown root that
 * MapArchiveRoots records, so it finds nothing before the roots are set. Remote sides are kept by
 * root and shared between jobs. The FolderArchiveSides object is used by the runs too and has to
 * outlive them.
 */
#include "comparewindow/model/SyncFolderJobs.h"

#include "ArchivesModule/ArchiveKind.h"
#include "Config/NativePath.h"
#include "FolderSynchronization/SyncPlan.h"
#include "comparewindow/model/ArchiveEntryRemoval.h"
#include "comparewindow/model/DeleteJobRemoval.h"
#include "comparewindow/model/FolderAcceptAll.h"
#include "comparewindow/model/FolderArchiveSides.h"
#include "files/ArchiveKinds.h"
#include "files/RemotePathForms.h"
#include "folders/directory_result_file_data.h"

#include <algorithm>
#include <sys/stat.h>
#include <vector>
#include <wx/intl.h>

namespace {

bool OnServer(const wxString& root)
{
    return IsRemoteAddress(root);
}

// An archive opened as a side: a file where the pair's folder is.
bool IsArchiveSide(const wxString& root)
{
    struct stat info;
    // The call follows symbolic links, so a link to a folder counts as a folder. A path that
    // cannot be examined counts as no archive.
    return ::stat(root.fn_str(), &info) == 0 && !S_ISDIR(info.st_mode);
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
        // A 0 in sides means that this side is no archive. With sides {0, 2} and source 0, from is
        // 0 and to is 2: nothing is unpacked, and only the target folder is prepared.
        const int from = sides[entry.source];
        const int to = sides[1 - entry.source];
        wxString path;
        if (from) {
            // A folder is unpacked with all below it.
            const bool folder = entry.facts.kind == zdPlatform::EntryKind::Folder;
            // For rel "a" and name "b", a folder is asked for as parent ".../a/b" with an empty
            // name, a file as parent ".../a" with the name "b".
            const wxString parent =
                archives.ArchivePath(from) + "/" + rel + (folder ? "/" + name : wxString());
            if (!archives.PrepareForChangingArchive(from, folder ? wxString() : name, path, parent,
                                                    0, nullptr, &why))
                return false;
        }
        if (to) {
            // The mark is set before the preparation, so it stands even if that fails and ends the
            // run.
            archives.MarkChanged(to);
            if (!archives.PrepareForChangingArchive(
                    to, name, path, archives.ArchivePath(to) + "/" + rel, 1, nullptr, &why))
                return false;
        }
    }
    return true;
}

// The archive writers store regular files and folders only: links stay out of the
// copies into an archive, each said as a failed item.
wxString LeaveOutLinks(CDirMergeD3M& job, const int sides[2])
{
    std::vector<MergeData> kept;
    wxString said;
    for (const MergeData& entry : job.MergeList()) {
        // Only a link whose target side is an archive is left out; links between plain folders,
        // and links going from an archive to a folder, stay in the list.
        if (entry.facts.kind != zdPlatform::EntryKind::Link || !sides[1 - entry.source]) {
            kept.push_back(entry);
            continue;
        }
        const std::string path =
            entry.rel_folder.empty() ? entry.item : entry.rel_folder + "/" + entry.item;
        said += FromNativeBytes(path) + ": " + _("links are not stored in archives") + "\n";
    }
    if (said.empty())
        return said;
    job.ResetMergeData();
    for (const MergeData& entry : kept)
        job.AddDataToMergeList(entry);
    return said;
}

// The entries of the rows themselves: what is below a folder row goes with it.
void KeepOnlyRows(CDirMergeD3M& job, directory_result_file_data* const* rows, size_t count)
{
    // A copy is needed because the reset below empties the job's own list. If folder "a" was
    // chosen and "a/x" was not, only the entry of "a" is put back.
    const std::vector<DeleteData> listed = job.DeleteList();
    job.ResetDeleteData();
    for (const DeleteData& entry : listed)
        if (std::find(rows, rows + count, entry.row) != rows + count)
            job.AddDataToDeleteList(entry);
}

// The job's field naming the unpack folder that stands for its side (0-2).
wxString& UnpackFolderOf(CDirMergeD3M& job, int side)
{
    // Returns a reference so that callers can set the field as well as read it. Any side other
    // than 0 and 1 means the third.
    return side == 0   ? job.m_strLeftTmpFolder
           : side == 1 ? job.m_strRightTmpFolder
                       : job.m_strThirdTmpFolder;
}

// The contents read from the disk of a folder the comparison did not list, each
// copied after the folder's own entry.
MergeData UnlistedCopy(const CDirMergeD3M& job, const MergeData& folder, const UnlistedEntry& item)
{
    // A folder "b" in "a" holding "c/x" gives rel "a/b/c" and item "x". An entry directly in "b"
    // has an empty item.folder and gets "a/b", without a trailing slash.
    std::string rel =
        folder.rel_folder.empty() ? folder.item : folder.rel_folder + "/" + folder.item;
    if (!item.folder.empty())
        rel += "/" + item.folder;
    MergeData data;
    data.left_folder = FromNativeBytes(job.Root(0) + "/" + rel + "/");
    data.right_folder = FromNativeBytes(job.Root(1) + "/" + rel + "/");
    data.name = FromNativeBytes(item.entry.name);
    const bool isFolder = item.entry.kind == zdPlatform::EntryKind::Folder;
    // The entry inherits the folder's status bits, and only the kind is exchanged: a file loses
    // the folder bit and gains the file bit, a subfolder the reverse.
    data.status = folder.status & ~ZdStatusBit(isFolder ? ZD_ST_FILE : ZD_ST_FOLDER);
    data.status |= ZdStatusBit(isFolder ? ZD_ST_FOLDER : ZD_ST_FILE);
    data.source = folder.source;
    data.rel_folder = rel;
    data.item = item.entry.name;
    data.facts.kind = item.entry.kind;
    data.facts.size = isFolder ? 0 : item.entry.size;
    // The job's facts hold milliseconds while the disk entry holds seconds: 5 becomes 5000.
    data.facts.mtimeMs = item.entry.mtimeSeconds * 1000;
    return data;
}

void AddUnlistedContents(CDirMergeD3M& job, const std::vector<FolderCopyUnlisted>& unlisted)
{
    if (unlisted.empty())
        return;
    // The list is copied and rebuilt rather than appended to, because each folder's contents have
    // to follow that folder directly. Rows tie the two together: an entry gets the contents
    // recorded for the same row.
    const std::vector<MergeData> listed = job.MergeList();
    job.ResetMergeData();
    for (const MergeData& entry : listed) {
        job.AddDataToMergeList(entry);
        for (const FolderCopyUnlisted& folder : unlisted)
            if (folder.row == entry.row)
                for (const UnlistedEntry& item : folder.contents.entries)
                    job.AddDataToMergeList(UnlistedCopy(job, entry, item));
    }
}

void SetServerSides(CDirMergeD3M& job, const wxString roots[2], int first, int second)
{
    // -1 stands for a side that is not on a server. m_bHasArchive is assigned outright here, so
    // this has to run before SetRoots, which only adds to it.
    job.m_nLeftRemoteSide = OnServer(roots[0]) ? first : -1;
    job.m_nRightRemoteSide = OnServer(roots[1]) ? second : -1;
    job.m_bHasArchive = IsArchiveSide(roots[0]) || IsArchiveSide(roots[1]);
}

} // namespace

SyncFolderJobs::SyncFolderJobs(std::function<std::recursive_mutex&()> treeLock,
                               std::function<bool()> stop, FolderArchiveSides* archives)
    : m_treeLock(std::move(treeLock)), m_stop(std::move(stop)), m_archives(archives)
{
}

int SyncFolderJobs::ArchiveSide(const CDirMergeD3M& job, int side) const
{
    const std::string& shown = job.ShownRoot(side);
    // The result is the session's number of the archive, not the job's side index, and 0 when the
    // side is none. It is looked up by the shown root because the job's real root is by then the
    // unpack folder.
    return m_archives && !shown.empty() ? m_archives->SideOfArchive(FromNativeBytes(shown)) : 0;
}

bool SyncFolderJobs::MapRoots(CDirMergeD3M& job, wxString roots[2], wxString& why)
{
    return MapRemoteRoots(job, roots, 2, why) && MapArchiveRoots(job, roots, 2, why);
}

bool SyncFolderJobs::MapRemoteRoots(CDirMergeD3M& job, wxString* roots, int count, wxString& why)
{
    for (int s = 0; s < count; ++s) {
        // A side that already has its remote side is passed over, so mapping the same job again
        // does not connect it twice.
        if (!OnServer(roots[s]) || job.RemoteSide(s))
            continue;
        const std::shared_ptr<RemoteSyncSide> side = KeptRemoteSide(roots[s], why);
        if (!side)
            return false;
        // The address is recorded as the shown root before roots[s] is overwritten with the
        // download folder; afterwards it could no longer be read from there.
        job.SetShownRoot(s, NativeBytes(roots[s].ToStdWstring()));
        const wxString download = side->DownloadFolder();
        job.SetRemoteSide(s, side);
        roots[s] = download;
    }
    return true;
}

bool SyncFolderJobs::MapArchiveRoots(CDirMergeD3M& job, wxString* roots, int count, wxString& why)
{
    for (int s = 0; s < count; ++s) {
        const int side = m_archives ? m_archives->SideOfArchive(roots[s]) : 0;
        if (!side)
            continue;
        const wxString archive = m_archives->ArchivePath(side);
        roots[s] = m_archives->UnpackFolder(side);
        // Without an unpack folder the job is refused, as an empty path would otherwise become a
        // root. The archive's name was fetched beforehand for the message.
        if (roots[s].empty()) {
            why = wxString::Format(_("No folder to unpack %s into."), archive);
            return false;
        }
        UnpackFolderOf(job, s) = roots[s];
        job.SetShownRoot(s, NativeBytes(archive.ToStdWstring()));
    }
    return true;
}

bool SyncFolderJobs::SetRoots(CDirMergeD3M& job, const wxString* roots, int count, wxString& why)
{
    wxString mapped[3];
    // The mapping works on a copy, so the caller's roots keep the addresses and archive paths.
    // count is 2 or 3, and mapped has room for no more.
    std::copy(roots, roots + count, mapped);
    if (!MapRemoteRoots(job, mapped, count, why) || !MapArchiveRoots(job, mapped, count, why))
        return false;
    // An archive the session does not know is refused as no folder.
    bool unmapped = true;
    // An unpack folder on any one side is enough to mark the job as having an archive. A mark set
    // earlier by the caller is kept.
    for (int s = 0; s < count; ++s)
        unmapped = unmapped && UnpackFolderOf(job, s).empty();
    job.m_bHasArchive = job.m_bHasArchive || !unmapped;
    if (!(count == 3 ? job.SetThreeRoots(mapped, why) : job.SetRoots(mapped[0], mapped[1], why)))
        return false;
    return job.CheckRunnable(why);
}

wxString SyncFolderJobs::UnwrittenReason(const CDirMergeD3M& job, int side) const
{
    const int archive = ArchiveSide(job, side);
    if (!archive)
        return wxString();
    // A single compressed file is read as the tar kind of its compression.
    const wxString kind = UnwrittenArchiveKind(m_archives->ArchivePath(archive));
    // An empty reason means the side can be written, which includes a side that is no archive. The
    // kind is judged first, and the session's IsWritable is asked only when the kind itself raises
    // no objection.
    if (!kind.empty())
        return UnwrittenArchiveReason(kind);
    if (m_archives->IsWritable(archive))
        return wxString();
    return UnwrittenArchiveReason(m_archives->Family(archive) == ArchiveFamily::Rar ? "rar"
                                                                                    : "tar.bz2");
}

// A single compressed file holds one file: only that file is written into it, and it
// is never deleted from it (there would be nothing to compress).
wxString SyncFolderJobs::SingleFileReason(const CDirMergeD3M& job, int side,
                                          const MergeData* copy) const
{
    const int archive = ArchiveSide(job, side);
    if (!archive)
        return wxString();
    const wxString path = m_archives->ArchivePath(archive);
    if (!IsSingleFileKind(ArchiveKindOfPath(path)))
        return wxString();
    const wxString only = SingleFileEntryName(path);
    // A null copy asks about deletion and always gets the reason for such an archive. If the one
    // file is "notes.txt", a copy of "notes.txt" at the top passes, but "sub/notes.txt" or
    // "other.txt" is refused.
    if (copy && copy->rel_folder.empty() && FromNativeBytes(copy->item) == only)
        return wxString();
    return wxString::Format(_("a compressed file holds its one file, %s, and nothing else."), only);
}

bool SyncFolderJobs::CheckLists(const CDirMergeD3M& job, wxString& why)
{
    for (int s = 0; s < job.SideCount(); ++s) {
        const wxString unwritten = UnwrittenReason(job, s);
        const wxString archive = m_archives ? m_archives->ArchivePath(ArchiveSide(job, s)) : "";
        for (const MergeData& entry : job.MergeList()) {
            // A copy writes to the side opposite its source, so it is checked only when s is that
            // side: source 0 is checked with s = 1. Reading from an unwritable archive is no
            // obstacle.
            if (1 - entry.source != s)
                continue;
            const wxString reason =
                unwritten.empty() ? SingleFileReason(job, s, &entry) : unwritten;
            if (!reason.empty()) {
                why = wxString::Format(_("Nothing can be copied into %s: %s"), archive, reason);
                return false;
            }
        }
        const wxString reason = unwritten.empty() ? SingleFileReason(job, s, nullptr) : unwritten;
        if (reason.empty())
            continue;
        // A synchronisation's entry deletes on its one side; an entry of a delete job counts for
        // every side it is present on. One refused entry refuses the whole job.
        for (const DeleteData& entry : job.DeleteList())
            if (entry.sync_entry ? entry.side == s : entry.present[s]) {
                why = archive + ": " +
                      _("File can't be deleted, selected archive does not allow deletion.") + " " +
                      reason;
                return false;
            }
    }
    return true;
}

// Filters the lists where CheckLists would refuse the job, and returns one line for each entry
// left out. It covers sides 0 and 1 only, so it is for two-sided jobs.
wxString SyncFolderJobs::LeaveOutUnwritten(CDirMergeD3M& job)
{
    wxString reasons[2];
    bool single = false;
    for (int s = 0; s < 2; ++s) {
        reasons[s] = UnwrittenReason(job, s);
        single = single || !SingleFileReason(job, s, nullptr).empty();
    }
    // With nothing to leave out, the lists are not touched. Past this point at least one side is
    // an archive.
    if (reasons[0].empty() && reasons[1].empty() && !single)
        return wxString();
    // m_archives is used unchecked, because a reason can only arise for a side that ArchiveSide
    // found through it.
    const auto named = [&](int side, const std::string& rel, const std::string& item,
                           const wxString& reason) {
        const std::string path = rel.empty() ? item : rel + "/" + item;
        return m_archives->ArchivePath(ArchiveSide(job, side)) + "/" + FromNativeBytes(path) +
               ": " + reason + "\n";
    };
    wxString said;
    const std::vector<MergeData> copies = job.MergeList();
    job.ResetMergeData();
    for (const MergeData& entry : copies) {
        const int target = 1 - entry.source;
        // A reason for the whole side goes before the single-file rule. With reasons[1] set, every
        // copy with source 0 is left out, while copies with source 1 are judged by side 0.
        const wxString reason =
            reasons[target].empty() ? SingleFileReason(job, target, &entry) : reasons[target];
        if (reason.empty())
            job.AddDataToMergeList(entry);
        else
            said += named(target, entry.rel_folder, entry.item, reason);
    }
    const std::vector<DeleteData> deletions = job.DeleteList();
    job.ResetDeleteData();
    // Deletions are judged by the side they delete on, not the opposite one. Passing null makes a
    // single compressed file refuse each of them.
    for (const DeleteData& entry : deletions) {
        const wxString reason = reasons[entry.side].empty()
                                    ? SingleFileReason(job, entry.side, nullptr)
                                    : reasons[entry.side];
        if (reason.empty())
            job.AddDataToDeleteList(entry);
        else
            said += named(entry.side, entry.rel_folder, entry.item, reason);
    }
    return said;
}

std::shared_ptr<RemoteSyncSide> SyncFolderJobs::RemoteSide(const wxString& root) const
{
    // Uses find rather than the index operator, so asking for an unknown root adds no empty entry.
    const auto found = m_remoteSides.find(root);
    return found == m_remoteSides.end() ? nullptr : found->second;
}

std::shared_ptr<RemoteSyncSide> SyncFolderJobs::KeptRemoteSide(const wxString& root, wxString& why)
{
    if (!m_makeRemote) {
        why = wxString::Format(_("%s cannot be reached: this window has no remote files."), root);
        return nullptr;
    }
    // The index operator creates an empty slot for a new root, and m_makeRemote fills it. Later
    // jobs on the same root get the same object.
    std::shared_ptr<RemoteSyncSide>& kept = m_remoteSides[root];
    if (!kept)
        kept = m_makeRemote(root, why);
    // The pointer is copied because kept refers into the map and would dangle after the erase.
    // Erasing a failed slot leaves no trace of the attempt, and the next call tries to connect
    // again.
    const std::shared_ptr<RemoteSyncSide> side = kept;
    if (!side)
        m_remoteSides.erase(root);
    return side;
}

std::unique_ptr<SyncFolderJob> SyncFolderJobs::MakeRun(std::unique_ptr<CDirMergeD3M> job)
{
    int sides[3] = {};
    // The archive numbers are read while the job is still owned here, since it is moved into the
    // run further down. An unused third side stays 0.
    for (int s = 0; s < job->SideCount(); ++s)
        sides[s] = ArchiveSide(*job, s);
    const wxString leftOut = LeaveOutLinks(*job, sides);
    for (int s = 0; s < job->SideCount(); ++s)
        if (sides[s]) {
            // The function shares ownership of the remover, so the remover lives as long as the
            // job holds the function. It gets both numbers: the session's for the archive and s
            // for the job's side.
            auto removal = std::make_shared<ArchiveEntryRemoval>(*m_archives, sides[s], s);
            job->SetRemoval(s,
                            [removal](const DeleteData& entry, int, zdPlatform::StepError& error) {
                                return removal->Remove(entry, error);
                            });
        }
    auto run = std::make_unique<SyncFolderJob>(std::move(job), m_stop);
    run->SetTreeLock(m_treeLock);
    // The session's progress on the status bar: copies, and a synchronisation's deletions.
    run->SetReporter(m_makeProgress);
    // Copies run between sides 0 and 1 only, so a third side needs no preparation. A link is left
    // out only when one of these two is an archive, so the leftOut text always finds this hook to
    // carry it into the run's errors. The numbers are captured by value because the run outlasts
    // this function.
    if (sides[0] || sides[1])
        run->SetBeforeCopies([archives = m_archives, a = sides[0], b = sides[1],
                              leftOut](const CDirMergeD3M& job, wxString& why) {
            const int pair[2] = {a, b};
            const bool prepared = PrepareArchiveEntries(*archives, pair, job, why);
            why = leftOut + why;
            return prepared;
        });
    return run;
}

std::unique_ptr<FolderJob> SyncFolderJobs::MakeCopyJob(const FolderCopyPlan& plan, wxString& why)
{
    // Returns null without setting why: there is nothing to do, and nothing failed.
    if (plan.items.empty())
        return nullptr;
    const FolderCopyDirection& d = plan.direction;
    auto job = std::make_unique<CDirMergeD3M>(d.pairType, 0);
    const wxString roots[2] = {plan.pairRoots[0], plan.pairRoots[1]};
    SetServerSides(*job, roots, d.firstSide, d.secondSide);
    if (!SetRoots(*job, roots, 2, why))
        return nullptr;
    std::vector<directory_result_file_data*> rows;
    for (const FolderCopyItem& item : plan.items)
        rows.push_back(item.row);
    {
        // Building the list reads the result tree, so the lock covers this block and is released
        // before the slower steps. m_treeLock has to be set, as calling an empty function throws.
        std::lock_guard<std::recursive_mutex> hold(m_treeLock());
        BuildMergeJob(rows.data(), rows.size(), d.leftToRight, *job);
    }
    // The unlisted contents go in before CheckLists, so they are held to the same archive rules as
    // the listed entries.
    AddUnlistedContents(*job, plan.unlisted);
    if (!CheckLists(*job, why))
        return nullptr;
    job->m_nTotalBytes = plan.bytes;
    job->m_bPromptReplaceNewer = plan.promptReplaceNewer ? 1 : 0;
    return MakeRun(std::move(job));
}

std::unique_ptr<FolderJob> SyncFolderJobs::MakeDeleteJob(directory_result_file_data* const* rows,
                                                         size_t count, int pairType,
                                                         const wxString roots[2],
                                                         SyncFolderJob::DeletePrompt prompt,
                                                         wxString& why, int activeSide)
{
    auto job = std::make_unique<CDirMergeD3M>(pairType, 0);
    job->SetActiveSide(activeSide);
    // The job counts its sides from 0 and the server sides count from 1: a pair of sides 0 and 2
    // is passed as 1 and 3.
    SetServerSides(*job, roots, job->m_nLeftSide + 1, job->m_nRightSide + 1);
    if (!SetRoots(*job, roots, 2, why))
        return nullptr;
    return DeleteRun(std::move(job), rows, count, std::move(prompt), why);
}

std::unique_ptr<FolderJob>
SyncFolderJobs::MakeThreeWayDeleteJob(directory_result_file_data* const* rows, size_t count,
                                      const wxString roots[3], SyncFolderJob::DeletePrompt prompt,
                                      wxString& why, int activeSide)
{
    auto job = std::make_unique<CDirMergeD3M>(1, 0);
    job->SetActiveSide(activeSide);
    // The roots are examined before SetRoots maps them, so that an archive the session does not
    // know still marks the job.
    for (int side = 0; side < 3; ++side)
        job->m_bHasArchive = job->m_bHasArchive || IsArchiveSide(roots[side]);
    if (!SetRoots(*job, roots, 3, why))
        return nullptr;
    return DeleteRun(std::move(job), rows, count, std::move(prompt), why);
}

std::unique_ptr<FolderJob> SyncFolderJobs::DeleteRun(std::unique_ptr<CDirMergeD3M> job,
                                                     directory_result_file_data* const* rows,
                                                     size_t count,
                                                     SyncFolderJob::DeletePrompt prompt,
                                                     wxString& why)
{
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock());
        BuildDeleteJob(rows, count, *job);
    }
    // A folder goes whole; an archive's folder goes after its entries.
    if (!job->m_bHasArchive)
        KeepOnlyRows(*job, rows, count);
    // An empty list returns null and leaves why alone, while a refused list returns null with the
    // reason in it.
    if (job->DeleteList().empty() || !CheckLists(*job, why))
        return nullptr;
    bool folderSide[3] = {};
    // True only for a plain local folder, neither archive nor server. Both questions rely on what
    // SetRoots recorded in the job.
    for (int s = 0; s < job->SideCount(); ++s)
        folderSide[s] = ArchiveSide(*job, s) == 0 && !job->RemoteSide(s);
    // This has to come before MakeRun, which moves the job away and sets the removals of the
    // archive sides itself.
    std::make_shared<DeleteJobRemoval>(*job, folderSide)->TakeRemovals(*job);
    std::unique_ptr<SyncFolderJob> run = MakeRun(std::move(job));
    run->SetDeletePrompt(std::move(prompt));
    return run;
}
