/*
 * Walks a result tree and turns its rows into the copy and delete entries of a job, then sums
 * those lists for the question to the user and for the disk space check. The three builders share
 * PlanWalk, which maps the job's sides to the rows' sides and carries the path below the roots
 * down the recursion. The order in which entries are added matters, because a folder has to be
 * made before its contents and deleted after them. CountPlan reads only the finished lists, so it
 * belongs after a builder and after anything that takes entries out.
 */
#include "FolderSynchronization/SyncPlan.h"

#include "Config/NativePath.h"
#include "FolderSynchronization/SyncStates.h"
#include "files/ShownName.h"
#include "folders/directory_result_file_data.h"
#include "platform/MountedVolumes.h"
#include "services/PromptService.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <sys/statvfs.h>
#include <vector>
#include <wx/intl.h>

using zdPlatform::EntryKind;

namespace {

// The state of one builder call. It holds references to the caller's job and filter, so it must
// not outlive them. Side arguments of its methods are the job's sides; only Present and Facts
// translate them into row indexes through rowSide.
struct PlanWalk
{
    CDirMergeD3M& job;
    const RowShown& shown;
    // Synchronisations and merges put -1 in the third place, so a loop over sides has to stop at
    // job.SideCount() and never use that place as an index.
    int rowSide[3]; // the job's sides as row indexes

    bool Present(const directory_result_file_data& row, int side) const
    {
        return row.status & ZdSideBit(ZD_ST_PRESENT, rowSide[side]);
    }

    zdPlatform::ItemFacts Facts(const directory_result_file_data& row, int side) const
    {
        zdPlatform::ItemFacts facts;
        // The folder bit belongs to the whole row, so a folder row gives Folder for whichever side
        // is asked, while other kinds are read per side. Presence is not tested here: callers
        // check Present before they rely on the facts.
        const int s = rowSide[side];
        facts.kind = row.status & ZdStatusBit(ZD_ST_FOLDER)
                         ? EntryKind::Folder
                         : static_cast<EntryKind>(row.entry_kind[s]);
        // Folders count as 0 bytes, so the byte totals made from the entries are those of the
        // other items alone.
        facts.size = facts.kind == EntryKind::Folder ? 0 : row.size[s];
        facts.mtimeMs = row.mod_time[s];
        facts.mtimeGrain = row.time_grain[s];
        return facts;
    }

    bool TakesPart(const directory_result_file_data& row) const
    {
        // The name is tested first because the walk later builds a std::wstring from it, which
        // must not be given null.
        return row.name && shown(row) && IsSyncAvailable(row.row_flags);
    }

    // The side folders of the folder being listed, made once per folder.
    std::string textsOf;
    wxString folderTexts[3];
    bool haveTexts = false;

    const wxString& FolderText(const std::string& rel, int side)
    {
        // Only the last folder asked for is kept. haveTexts tells "nothing made yet" from the root
        // folder, whose rel is empty just as textsOf is at the start. The reference returned
        // changes with the next other folder, so callers copy it at once. With the root "/a", rel
        // "x/y" gives "/a/x/y/" and an empty rel gives "/a/".
        if (!haveTexts || textsOf != rel) {
            for (int s = 0; s < job.SideCount(); ++s)
                folderTexts[s] =
                    FromNativeBytes(job.Root(s) + (rel.empty() ? "" : "/" + rel) + "/");
            textsOf = rel;
            haveTexts = true;
        }
        return folderTexts[side];
    }

    void AddCopy(directory_result_file_data& row, const std::string& rel, int source, uint8_t entry)
    {
        MergeData data;
        data.left_folder = FolderText(rel, 0);
        data.right_folder = FolderText(rel, 1);
        data.name = row.name;
        data.status = row.status;
        data.sync_entry = entry;
        data.left_action = row.sync_action[0];
        data.right_action = row.sync_action[1];
        data.row = &row;
        data.source = source;
        data.rel_folder = rel;
        data.item = NativeBytes(std::wstring(row.name));
        data.facts = Facts(row, source);
        // A copy runs between sides 0 and 1, so 1 - source is the target. What stands there is
        // recorded only if the row is present on it; otherwise target_facts keeps its defaults.
        data.replaces = Present(row, 1 - source);
        if (data.replaces)
            data.target_facts = Facts(row, 1 - source);
        job.AddDataToMergeList(data);
    }

    // Builds the part that both kinds of deletion share. It records presence and facts for each
    // side of the job and leaves sync_entry and side at 0; AddDelete sets these for a
    // synchronisation, where one entry changes one side. A row deleted on both sides there gives
    // two entries.
    DeleteData DeleteEntry(directory_result_file_data& row, const std::string& rel)
    {
        DeleteData data;
        data.first_folder = FolderText(rel, 0);
        data.second_folder = FolderText(rel, 1);
        if (job.SideCount() == 3)
            data.third_folder = FolderText(rel, 2);
        data.name = row.name;
        data.status = row.status;
        data.parent_row = row.parent;
        data.left_action = row.sync_action[0];
        data.right_action = row.sync_action[1];
        data.row = &row;
        data.rel_folder = rel;
        data.item = NativeBytes(std::wstring(row.name));
        // Facts are filled in for absent sides too, so present[side] has to be read before
        // facts[side].
        for (int side = 0; side < job.SideCount(); ++side) {
            data.present[side] = Present(row, side);
            data.facts[side] = Facts(row, side);
        }
        return data;
    }

    void AddDelete(directory_result_file_data& row, const std::string& rel, int side)
    {
        DeleteData data = DeleteEntry(row, rel);
        data.sync_entry = 1;
        data.side = side;
        job.AddDataToDeleteList(data);
    }

    // One row of a synchronisation, and what is below it.
    void SyncRow(directory_result_file_data& row, const std::string& rel)
    {
        const uint8_t left = row.sync_action[0];
        const uint8_t right = row.sync_action[1];
        // A copy direction counts only if the other side's action does not ask for the opposite
        // one. Left "copy right" with right "delete" gives source 0; "copy right" together with
        // "copy left" gives -1, and so does a pair without a copy, and then no copy is added.
        const int source = left == ZD_SYNC_COPY_RIGHT && right != ZD_SYNC_COPY_LEFT   ? 0
                           : right == ZD_SYNC_COPY_LEFT && left != ZD_SYNC_COPY_RIGHT ? 1
                                                                                      : -1;
        const bool folder = row.status & ZdStatusBit(ZD_ST_FOLDER);
        // A folder that is already a folder on the target needs no entry of its own; its contents
        // are still visited below.
        if (source >= 0 && Present(row, source) &&
            !(folder && Present(row, 1 - source) &&
              Facts(row, 1 - source).kind == EntryKind::Folder))
            AddCopy(row, rel, source, 1);
        // The contents go between the folder's copy entry and its delete entries. That gives both
        // lists their needed order in one walk, parents first for copies and last for deletions.
        // The descent does not depend on the folder's own actions.
        if (folder)
            SyncFolder(row, rel.empty() ? NativeBytes(std::wstring(row.name))
                                        : rel + "/" + NativeBytes(std::wstring(row.name)));
        // A copy towards a side wins over a deletion on it: with left "copy right" and right
        // "delete", the right item is the target of the copy above and gets no delete entry.
        if (left == ZD_SYNC_DELETE && right != ZD_SYNC_COPY_LEFT && Present(row, 0))
            AddDelete(row, rel, 0);
        if (right == ZD_SYNC_DELETE && left != ZD_SYNC_COPY_RIGHT && Present(row, 1))
            AddDelete(row, rel, 1);
    }

    void SyncFolder(directory_result_file_data& folder, const std::string& rel)
    {
        // The folder passed in gets no entry here, so the top of the tree is never copied or
        // deleted itself. A subfolder that does not take part is skipped with everything below it.
        for (directory_result_file_data* file = folder.files; file; file = file->next)
            if (TakesPart(*file))
                SyncRow(*file, rel);
        for (directory_result_file_data* sub = folder.folders; sub; sub = sub->next)
            if (TakesPart(*sub))
                SyncRow(*sub, rel);
    }

    // The path below the roots of the folder that holds row.
    static std::string FolderOf(const directory_result_file_data& row)
    {
        // Names are gathered from the inside out and joined in reverse. For a row in b, in a,
        // below the top, names is {"b", "a"} and the result is "a/b". The loop ends at the row
        // without a parent, so the top adds nothing and its direct children give an empty path.
        std::vector<std::string> names;
        for (const directory_result_file_data* at = row.parent; at && at->parent; at = at->parent)
            if (!(at->row_flags & ZD_ROW_ROOT) && at->name)
                names.push_back(NativeBytes(std::wstring(at->name)));
        std::string rel;
        for (auto name = names.rbegin(); name != names.rend(); ++name)
            rel += (rel.empty() ? "" : "/") + *name;
        return rel;
    }

    // A merge: the row from source, a folder before its shown contents.
    void MergeRow(directory_result_file_data& row, const std::string& rel, int source)
    {
        // A row missing on the source ends the descent, since there is nothing below it to copy
        // from that side. Unlike TakesPart, this does not ask IsSyncAvailable, because a merge
        // follows the caller's choice of rows and not their actions.
        if (!shown(row) || !Present(row, source))
            return;
        const bool folder = row.status & ZdStatusBit(ZD_ST_FOLDER);
        if (!folder || !Present(row, 1 - source) ||
            Facts(row, 1 - source).kind != EntryKind::Folder)
            AddCopy(row, rel, source, 0);
        if (!folder)
            return;
        const std::string inner = Joined(rel, row);
        for (directory_result_file_data* file = row.files; file; file = file->next)
            MergeRow(*file, inner, source);
        for (directory_result_file_data* sub = row.folders; sub; sub = sub->next)
            MergeRow(*sub, inner, source);
    }

    // The folders above row that the target side lacks, outermost first and each once:
    // a row chosen inside them is copied into folders made for it.
    void MissingFolders(directory_result_file_data& row, int source,
                        std::set<const directory_result_file_data*>& made)
    {
        // The climb collects the innermost folder first, so the list is walked backwards to add
        // parents before children. The set made is shared by all rows of one merge: for a/b/f1 and
        // a/b/f2 with a and b missing, the first row adds a and b, and the second adds neither
        // again.
        std::vector<directory_result_file_data*> missing;
        for (directory_result_file_data* at = row.parent; at && at->parent; at = at->parent)
            if (!(at->row_flags & ZD_ROW_ROOT) && at->name && !Present(*at, 1 - source))
                missing.push_back(at);
        for (auto at = missing.rbegin(); at != missing.rend(); ++at)
            if (made.insert(*at).second)
                AddCopy(**at, FolderOf(**at), source, 0);
    }

    // A deletion: a folder's shown contents before the folder.
    void DeleteRow(directory_result_file_data& row, const std::string& rel)
    {
        if (!shown(row) || !AnySide(row))
            return;
        if (row.status & ZdStatusBit(ZD_ST_FOLDER)) {
            const std::string inner = Joined(rel, row);
            for (directory_result_file_data* file = row.files; file; file = file->next)
                DeleteRow(*file, inner);
            for (directory_result_file_data* sub = row.folders; sub; sub = sub->next)
                DeleteRow(*sub, inner);
        }
        // Added after the recursion, so the entries of the contents stand before the folder's. It
        // names no single side; the presence and facts of every side of the job go with it.
        job.AddDataToDeleteList(DeleteEntry(row, rel));
    }

    bool AnySide(const directory_result_file_data& row) const
    {
        for (int side = 0; side < job.SideCount(); ++side)
            if (Present(row, side))
                return true;
        return false;
    }

    static std::string Joined(const std::string& rel, const directory_result_file_data& row)
    {
        const std::string name = NativeBytes(std::wstring(row.name));
        return rel.empty() ? name : rel + "/" + name;
    }
};

// Collects at most three paths for the refusal, going down only through folders whose listing is
// incomplete. A folder whose own listing was not read is named itself and not searched further.
// The limit is tested on entry, and a call adds at most one path of its own.
void FirstUnread(const directory_result_file_data* row, int side, std::vector<wxString>& paths)
{
    if (!row || paths.size() >= 3 || ZdListingComplete(*row, side))
        return;
    if ((row->incomplete & (ZD_INCOMPLETE_OWN << side)) && row->path[side]) {
        paths.push_back(row->path[side]);
        return;
    }
    for (const directory_result_file_data* sub = row->folders; sub; sub = sub->next)
        FirstUnread(sub, side, paths);
    // If the rows below give no path, the folder that is marked incomplete is named instead,
    // provided it has a path on that side.
    if (paths.empty() && row->path[side])
        paths.push_back(row->path[side]);
}

// "n files", "n bytes", "n folders" in the number n takes.
wxString Counted(uint64_t n, const char* one, const char* many)
{
    // The plural form is chosen by an unsigned number, so the count is capped for that choice
    // only. Without the cap 4294967297 would turn into 1 where unsigned has 32 bits and pick the
    // singular. The number printed is the full n.
    return wxString::Format(
        wxGetTranslation(one, many, static_cast<unsigned>(std::min<uint64_t>(n, 1000000))),
        static_cast<unsigned long long>(n));
}

wxString Files(uint64_t n)
{
    return Counted(n, "%llu file", "%llu files");
}

wxString BytesText(uint64_t n)
{
    return Counted(n, "%llu byte", "%llu bytes");
}

wxString Folders(uint64_t n)
{
    return Counted(n, "%llu folder", "%llu folders");
}

// A replaced file is counted, with its bytes, as a replacement only.
wxString SideLine(const SyncPlanCounts& c, int side)
{
    return wxString::Format(wxGetTranslation("  copy %s (%s) and %s\n"
                                             "  replace %s (%s)\n"
                                             "  delete %s (%s) and %s\n"),
                            Files(c.filesCopied[side]), BytesText(c.bytesCopied[side]),
                            Folders(c.foldersCopied[side]), Files(c.filesReplaced[side]),
                            BytesText(c.bytesReplaced[side]), Files(c.filesDeleted[side]),
                            BytesText(c.bytesDeleted[side]), Folders(c.foldersDeleted[side]));
}

} // namespace

bool SyncPlanCounts::Empty() const
{
    // Byte totals are not tested, because CountPlan adds bytes only along with a file count. A
    // plan that copies a single file of 0 bytes is therefore not empty.
    for (int side = 0; side < 2; ++side)
        if (filesCopied[side] || foldersCopied[side] || filesReplaced[side] || filesDeleted[side] ||
            foldersDeleted[side])
            return false;
    return true;
}

bool CheckListingsComplete(const directory_result_file_data* top, wxString& refusal)
{
    if (!top)
        return true;
    // The first incomplete side ends the check, so the message lists folders of that side only.
    for (int side = 0; side < 2; ++side) {
        if (ZdListingComplete(*top, side))
            continue;
        std::vector<wxString> paths;
        FirstUnread(top, side, paths);
        wxString list;
        for (const wxString& path : paths)
            list += "\n" + path;
        refusal = wxGetTranslation("The folders cannot be synchronized: these folders could not be "
                                   "read completely:") +
                  list;
        return false;
    }
    return true;
}

void BuildSyncJob(directory_result_file_data* top, CDirMergeD3M& job, const RowShown& shown)
{
    if (!top)
        return;
    // No third side takes part, hence the -1. The walk starts with an empty path because top
    // stands for the roots themselves.
    PlanWalk walk{job, shown, {job.m_nLeftSide, job.m_nRightSide, -1}};
    walk.SyncFolder(*top, std::string());
}

void BuildMergeJob(directory_result_file_data* const* rows, size_t count, bool leftToRight,
                   CDirMergeD3M& job, const RowShown& shown)
{
    PlanWalk walk{job, shown, {job.m_nLeftSide, job.m_nRightSide, -1}};
    job.m_bLeftToRight = leftToRight ? 1 : 0;
    const int source = leftToRight ? 0 : 1;
    std::set<const directory_result_file_data*> made;
    for (size_t at = 0; at < count; ++at) {
        if (!rows[at] || !rows[at]->name)
            continue;
        // The missing parent folders have to enter the list before the row, or it would be copied
        // into a folder that does not exist yet.
        walk.MissingFolders(*rows[at], source, made);
        walk.MergeRow(*rows[at], PlanWalk::FolderOf(*rows[at]), source);
    }
}

void BuildDeleteJob(directory_result_file_data* const* rows, size_t count, CDirMergeD3M& job,
                    const RowShown& shown)
{
    // A job of three sides (pair 1) has the session's sides as its own.
    PlanWalk walk{job, shown, {job.m_nLeftSide, job.m_nRightSide, 2}};
    for (size_t at = 0; at < count; ++at)
        if (rows[at] && rows[at]->name)
            walk.DeleteRow(*rows[at], PlanWalk::FolderOf(*rows[at]));
}

SyncPlanCounts CountPlan(const CDirMergeD3M& job)
{
    SyncPlanCounts counts;
    for (const MergeData& entry : job.MergeList()) {
        // Counts belong to the side that is changed: an entry with source 0 is counted under side
        // 1.
        const int target = 1 - entry.source;
        // The kind is tested before replaces, so a folder counts as a copied folder even where it
        // takes the place of another item. For replaced files the new size is added: 100 bytes
        // over a file of 40 add 100.
        if (entry.facts.kind == EntryKind::Folder)
            ++counts.foldersCopied[target];
        else if (entry.replaces)
            ++counts.filesReplaced[target], counts.bytesReplaced[target] += entry.facts.size;
        else
            ++counts.filesCopied[target], counts.bytesCopied[target] += entry.facts.size;
    }
    for (const DeleteData& entry : job.DeleteList()) {
        // The side of a deletion comes from AddDelete. Entries of BuildDeleteJob all carry the
        // default 0, so these counts describe the list of a synchronisation.
        const int side = entry.side;
        if (entry.facts[side].kind == EntryKind::Folder)
            ++counts.foldersDeleted[side];
        else
            ++counts.filesDeleted[side], counts.bytesDeleted[side] += entry.facts[side].size;
    }
    return counts;
}

wxString ConfirmationText(const SyncPlanCounts& counts)
{
    return wxGetTranslation("Synchronize the folders now?\n\nIn the left folder:\n") +
           SideLine(counts, 0) + wxGetTranslation("In the right folder:\n") + SideLine(counts, 1);
}

bool ConfirmSynchronization(const CDirMergeD3M& job, const wxString& leftOut)
{
    const SyncPlanCounts counts = CountPlan(job);
    // Trim changes the string it is called on, so it works on a copy; it removes the line end
    // after the last item left out.
    const wxString notDone =
        leftOut.empty() ? wxString()
                        : "\n\n" + wxGetTranslation("Left out:") + "\n" + wxString(leftOut).Trim();
    // With nothing to do the box only informs, and what was left out is still said, since that may
    // be why the plan is empty.
    if (counts.Empty()) {
        ZDxMessageBox((wxGetTranslation("There is nothing to synchronize.") + notDone).wc_str(),
                      zdxBoxStyle::kOkInformation);
        return false;
    }
    return ZDxMessageBox((ConfirmationText(counts) + notDone).wc_str(),
                         zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion |
                             zdxBoxStyle::kNoDefault) == zdxANSWER_YES;
}

bool CheckFreeSpace(const CDirMergeD3M& job, wxString& refusal)
{
    const SyncPlanCounts counts = CountPlan(job);
    for (int side = 0; side < 2; ++side) {
        struct statvfs info;
        // Both roots are asked, even one that the plan does not write to, so a root that cannot be
        // read refuses the whole run.
        if (::statvfs(job.Root(side).c_str(), &info) != 0) {
            refusal = wxString::Format(wxGetTranslation("The free space of %s cannot be read: %s"),
                                       FromNativeBytes(job.Root(side)),
                                       wxString::FromUTF8(std::strerror(errno)));
            return false;
        }
        // The cast comes before the multiplication so that the product is made in the wide type.
        // Deleted bytes count as free because RunSyncJob deletes before it copies. With 10 bytes
        // available and 5 deleted, 15 are free, so copies of 8 and replacements of 6 fit; exactly
        // 15 would fit too.
        const unsigned long long free =
            static_cast<unsigned long long>(info.f_bavail) * info.f_frsize +
            counts.bytesDeleted[side];
        // A replacement is written whole before the file it replaces goes.
        const unsigned long long written = counts.bytesCopied[side] + counts.bytesReplaced[side];
        if (written > free) {
            refusal = wxString::Format(
                wxGetTranslation("There is not enough memory on disk %s to execute Folder "
                                 "Synchronization: it writes %s there, where %s are free "
                                 "(counting what it deletes)."),
                ShownName(FromNativeBytes(zdPlatform::MountPointOf(job.Root(side)))),
                BytesText(written), BytesText(free));
            return false;
        }
    }
    return true;
}
