/*
 * Merges the listings of up to three sides into one tree of result rows. RunMatching makes or
 * takes over the top row, starts the remote fetch while the listings are still whole, and lets
 * CompareFolders match a folder's files and then its subfolders, recursively. Each step takes the
 * smallest name among the sides, moves the entries' texts into a new row unless the name is left
 * out, and consumes the entries. The merge relies on listings sorted in wcscmp order. Matching
 * changes linked rows under m_treeLock and fills new ones without it; m_stopped carries a stop
 * outwards.
 */
#include "folders/CDirResultNew.h"

#include "Config/NativePath.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderController.h"
#include "folders/FolderRecordUpkeep.h"
#include "folders/IgnoreNameRule.h"
#include "folders/JudgePool.h"
#include "folders/RemoteContentFetch.h"
#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"
#include "platform/FolderChain.h"
#include "services/HeapWideString.h"
#include "services/zdxProgressReporter.h"

#include <cwchar>
#include <wx/intl.h>

namespace {

// Names of at least this many entries between two looks at the stop request.
constexpr uint64_t kStopLookInterval = 64;

// Null if the row could not be set up. Otherwise the caller owns it until an insert links it, and
// must hand it to FreeUnlinkedRow when the insert does not take it.
directory_result_file_data* NewRow(bool folder)
{
    directory_result_file_data* row = nullptr;
    int consumed = 1;
    return InitDirFileData(row, consumed, folder ? 1 : 0) ? row : nullptr;
}

void FreeUnlinkedRow(directory_result_file_data* row)
{
    if (!row)
        return;
    ClearDirFileData(row);
    ClearOutPutDirFileData(row);
    delete row;
}

// Moves the text: the source is nulled so that clearing the entry later does not free what the row
// now owns.
wchar_t* TakeText(wchar_t*& from)
{
    wchar_t* text = from;
    from = nullptr;
    return text;
}

void SetText(wchar_t*& target, const wxString& text)
{
    RewriteString(target, text, 1);
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The 0 turns off wxSplit's escape
// character, which leaves a backslash in a name as it is.
std::vector<wxString> Components(const wxString& path)
{
    std::vector<wxString> parts;
    for (const wxString& part : wxSplit(path, '/', 0)) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// On a side whose folder was not listed, the absence of a name proves nothing, so that side gets
// the folder's error instead of passing for a missing entry. The present bits are read here, so
// the row has to be filled first.
void MarkUnlistedSides(const directory_result_file_data& folder, directory_result_file_data& row)
{
    for (int s = 0; s < 3; ++s) {
        if (!ZdSideNotListed(folder, s) || (row.status & ZdSideBit(ZD_ST_PRESENT, s)))
            continue;
        row.status |= ZdSideBit(ZD_ST_ERROR, s);
        row.error[s] = folder.error[s];
        row.incomplete |= static_cast<uint8_t>(ZD_INCOMPLETE_OWN << s);
    }
}

int64_t FolderTime(const wxString& path)
{
    zdPlatform::FolderEntry entry;
    if (zdPlatform::ExamineEntry(NativeBytes(path.ToStdWstring()), entry, true) != 0)
        return 0;
    return entry.mtimeSeconds * 1000;
}

} // namespace

// Working state for one folder, shared by MatchFiles and MatchFolders. The lists belong to the
// caller, and progress is a reference, so entries taken in subfolders count in the same total.
// hiddenHere and hiddenBelow tell hide list hits in the folder itself from those further down.
struct CDirResultNew::MatchFrame
{
    directory_result_file_data* row;
    directory_file_data* const* lists;
    const int* use;
    uint64_t& progress;
    bool hiddenHere = false;
    bool hiddenBelow = false;
};

// Picks the entries that make the next row and returns the first side among them, or -1 if no side
// has a name. Names "a", "b", "a" class as 64, 2 and 256, so take becomes 1, 0, 1, progress grows
// by 2 and side 0 decides.
int CDirResultNew::TakeSmallest(directory_file_data* const current[3], const wchar_t* names[3],
                                int take[3], uint64_t& progress)
{
    for (int s = 0; s < 3; ++s)
        names[s] = current[s] ? current[s]->find_data.name : nullptr;
    const int classes = CompareNames(names);
    int decider = -1;
    for (int s = 0; s < 3; ++s) {
        take[s] = (classes & ((8 | 64) << s)) ? 1 : 0;
        progress += static_cast<uint64_t>(take[s]);
        if (take[s] && decider < 0)
            decider = s;
    }
    // Taking them keeps the callers' loops moving, which would otherwise meet the same entries
    // again and again. They do not count in progress.
    if (decider < 0) {
        // Only nameless entries are left: they make no rows and are passed.
        for (int s = 0; s < 3; ++s)
            take[s] = current[s] ? 1 : 0;
    }
    return decider;
}

// Expects current to be the head of the list on each taken side. The head is moved on before the
// entry is freed, which leaves a valid list of the rest for RunMatching to free if the run stops.
void CDirResultNew::Consume(directory_file_data* current[3], const int take[3],
                            directory_file_data* const lists[3], bool folders)
{
    for (int s = 0; s < 3; ++s) {
        if (!take[s])
            continue;
        directory_file_data* used = current[s];
        current[s] = used->next;
        (folders ? lists[s]->folders : lists[s]->files) = current[s];
        // Cut off first, so that ClearRoot cannot reach the siblings still to be matched.
        used->next = nullptr;
        ClearRoot(used);
    }
}

// Gives each named side one bit: 1 << s if another side has a smaller name, 64 << s if it is
// smallest together with another side, 8 << s if it is smallest alone. Null and empty names get no
// bit and hold no side back. The comparison is exact, so names that differ in case make separate
// rows.
int CDirResultNew::CompareNames(const wchar_t* const names[3])
{
    int result = 0;
    for (int s = 0; s < 3; ++s) {
        if (!names[s] || !*names[s])
            continue;
        bool waits = false;
        bool shared = false;
        for (int t = 0; t < 3; ++t) {
            if (t == s || !names[t] || !*names[t])
                continue;
            const int order = std::wcscmp(names[t], names[s]);
            waits = waits || order < 0;
            shared = shared || order == 0;
        }
        result |= waits ? 1 << s : (shared ? 64 << s : 8 << s);
    }
    return result;
}

// Moves name, checksum and link texts out of the entries and copies the plain values. The name
// comes from the first taken side; the others are equal and go away with their entries. A present
// side starts as not compared, a bit that PreJudge clears when it judges the row.
void CDirResultNew::FillDirFileItemWithData(const int take[3],
                                            directory_file_data* const entries[3],
                                            directory_result_file_data* row)
{
    row->status |= ZdStatusBit(ZD_ST_FILE);
    for (int s = 0; s < 3; ++s) {
        directory_file_data* entry = entries[s];
        if (!take[s] || !entry)
            continue;
        if (!row->name)
            row->name = TakeText(entry->find_data.name);
        if (entry->find_data.crc &&
            (!row->crc_text[s] || std::wcscmp(row->crc_text[s], entry->find_data.crc) != 0)) {
            delete[] row->crc_text[s];
            row->crc_text[s] = TakeText(entry->find_data.crc);
        }
        row->status |= ZdSideBit(ZD_ST_PRESENT, s) | ZdSideBit(ZD_ST_NOT_COMPARED, s);
        row->size[s] = entry->find_data.size;
        row->mod_time[s] = entry->find_data.mod_time;
        row->time_grain[s] = entry->time_grain;
        row->entry_kind[s] = entry->entry_kind;
        row->link_text[s] = TakeText(entry->link_target);
        row->error[s] = entry->error;
        if (entry->error)
            row->status |= ZdSideBit(ZD_ST_ERROR, s);
        if (entry->incomplete)
            row->incomplete |= static_cast<uint8_t>(ZD_INCOMPLETE_OWN << s);
    }
}

// Returns kShown, which the callers need to be zero, or the reason for leaving the name out. The
// filter is asked first, so a name it rejects is not noted as a hide list hit and does not mark
// the folder.
int CDirResultNew::Hidden(directory_result_file_data* folderRow, int side, const wchar_t* name,
                          bool isFolder)
{
    if (m_useFilters && m_filter->Ignores(name, isFolder))
        return kLeftOutByFilter;
    if (!m_useHideList || !folderRow->path[side] ||
        !m_controller.IsFileHidden(side + 1, folderRow->path[side], name))
        return kShown;
    m_controller.NoteHiddenLeftOut();
    return kLeftOutByHideList;
}

// Prepares the levels above the compared folders. Without displayRootDirs it makes no rows and
// returns null. With it, "/home/x/one" and "/home/x/two" give rows for "/", "home" and "x", the
// last parts "one" and "two" go out in sidePath, and relPath becomes "home/x/" for both. Sides are
// paired by depth, not by name.
directory_result_file_data* CDirResultNew::AddRootsToResult(int& newRoot, const wxString paths[3],
                                                            const int use[3], wxString sidePath[3],
                                                            wxString relPath[3])
{
    if (!m_settings.displayRootDirs) {
        for (int s = 0; s < 3; ++s) {
            if (!use[s])
                continue;
            const std::vector<wxString> parts = Components(paths[s]);
            sidePath[s] = parts.empty() ? wxString("../") : "../" + parts.back();
            relPath[s] = "../" + paths[s];
        }
        return nullptr;
    }
    std::vector<wxString> parts[3];
    directory_result_file_data* above = NewRow(true);
    if (!above)
        return nullptr;
    SetText(above->name, wxString());
    SetText(above->path[ZD_REL_PATH], wxString());
    for (int s = 0; s < 3; ++s) {
        if (!use[s])
            continue;
        parts[s] = Components(paths[s]);
        SetText(above->path[s], "/");
        SetText(above->side_text[s], "/");
        above->status |= ZdSideBit(ZD_ST_PRESENT, s) | ZdSideBit(ZD_ST_NOT_COMPARED, s);
    }
    above->row_flags |= ZD_ROW_ROOT;
    directory_result_file_data* folder = nullptr;
    directory_result_file_data* hint = nullptr;
    // On false the new row was not taken and is freed, yet folder is used right after: it has to
    // name the row in the tree by then.
    if (!m_list.InsertFolderItem(folder, above, hint, newRoot, 1))
        FreeUnlinkedRow(above);
    folder->row_flags |= ZD_ROW_ROOT_CHAIN;
    // The new root is used up by the insert above; what follows goes beneath this chain.
    newRoot = 0;
    bool ended[3] = {!use[0], !use[1], !use[2]};
    uint8_t noFolder = 0;
    for (size_t level = 0;; ++level) {
        directory_result_file_data* row = NewRow(true);
        if (!row)
            return folder;
        bool going = false;
        row->view_flags |= noFolder;
        for (int s = 0; s < 3; ++s) {
            if (ended[s] || level >= parts[s].size()) {
                ended[s] = true;
                continue;
            }
            const wxString& part = parts[s][level];
            SetText(row->side_text[s], part);
            // A side's last part is the compared folder itself and gets no row in this chain. If
            // another side goes deeper, this row keeps the path of the level above for the side
            // that has ended.
            if (level + 1 < parts[s].size()) {
                row->status |= ZdSideBit(ZD_ST_PRESENT, s) | ZdSideBit(ZD_ST_NOT_COMPARED, s);
                SetText(row->path[s], wxString(folder->path[s]) + part + "/");
                SetText(row->path[ZD_REL_PATH], wxString(folder->path[ZD_REL_PATH]) + part + "/");
                SetText(row->name, part);
                going = true;
            } else {
                ended[s] = true;
                noFolder |= static_cast<uint8_t>(ZD_VIEW_NO_FOLDER << s);
                row->view_flags |= static_cast<uint8_t>(ZD_VIEW_NO_FOLDER << s);
                if (folder->path[s])
                    SetText(row->path[s], folder->path[s]);
                sidePath[s] = part;
            }
        }
        if (!going) {
            FreeUnlinkedRow(row);
            break;
        }
        row->file_kind = 4;
        row->row_flags |= ZD_ROW_ROOT;
        row->found_sides = static_cast<uint8_t>(row->status & kZdPresentMask);
        directory_result_file_data* linked = folder;
        if (!m_list.InsertFolderItem(linked, row, hint, 0, 1))
            FreeUnlinkedRow(row);
        linked->row_flags |= ZD_ROW_ROOT_CHAIN;
        folder = linked;
        hint = nullptr;
    }
    for (int s = 0; s < 3; ++s) {
        if (use[s])
            relPath[s] =
                folder->path[ZD_REL_PATH] ? wxString(folder->path[ZD_REL_PATH]) : wxString();
    }
    return folder;
}

// The first used side with a display path gives the row its name. With a parent the relative path
// is built from it: "home/x/" and "one" give "home/x/one/". Returns the row the insert hands back,
// which need not be the one made here, and the counters grow only when the new row was linked.
directory_result_file_data* CDirResultNew::MakeTopRow(const stDirCompareParamsNew& params,
                                                      directory_result_file_data* parent)
{
    directory_result_file_data* row = NewRow(true);
    if (!row)
        return nullptr;
    for (int s = 0; s < 3; ++s) {
        if (!params.use[s])
            continue;
        row->mod_time[s] = FolderTime(params.rootPath[s]);
        if (!params.sideDisplayPath[s].empty()) {
            if (!row->name)
                SetText(row->name, params.sideDisplayPath[s]);
            SetText(row->side_text[s], params.sideDisplayPath[s]);
            if (!row->path[ZD_REL_PATH])
                SetText(row->path[ZD_REL_PATH],
                        params.newRoot ? wxString()
                                       : params.relPath[s] + params.sideDisplayPath[s] + "/");
        }
        SetText(row->path[s], params.rootPath[s]);
        row->status |= ZdSideBit(ZD_ST_PRESENT, s);
    }
    if (!row->name)
        SetText(row->name, wxString());
    if (parent)
        SetText(row->path[ZD_REL_PATH],
                wxString(parent->path[ZD_REL_PATH] ? parent->path[ZD_REL_PATH] : L"") + row->name +
                    "/");
    if (!row->path[ZD_REL_PATH])
        SetText(row->path[ZD_REL_PATH], wxString());
    row->found_sides = static_cast<uint8_t>(row->status & kZdPresentMask);
    row->row_flags |= ZD_ROW_ROOT_CHAIN;
    directory_result_file_data* top = parent;
    directory_result_file_data* hint = nullptr;
    if (m_list.InsertFolderItem(top, row, hint, parent ? 0 : params.newRoot, 0)) {
        ++m_rowCount;
        ++m_folderCount;
        ++m_addedCount;
    } else {
        FreeUnlinkedRow(row);
    }
    if (top)
        top->row_flags |= ZD_ROW_ROOT_CHAIN;
    return top;
}

// Must run before matching, because MarkUnlistedSides copies the errors stored here into the rows
// beneath the top.
void CDirResultNew::MarkRootErrors(directory_result_file_data* top,
                                   directory_file_data* const lists[3], const int use[3])
{
    for (int s = 0; s < 3; ++s) {
        if (!use[s] || !lists[s])
            continue;
        top->error[s] = lists[s]->error;
        if (lists[s]->incomplete)
            top->incomplete |= static_cast<uint8_t>(ZD_INCOMPLETE_OWN << s);
    }
}

// Sides without a list are not marked, as they had nothing to match in this folder.
void CDirResultNew::MarkUnfinished(directory_file_data* const lists[3],
                                   directory_result_file_data* row)
{
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    for (int s = 0; s < 3; ++s)
        row->incomplete |= lists[s] ? static_cast<uint8_t>(ZD_INCOMPLETE_OWN << s) : 0;
}

// Runs one comparison from the listings to the final status. What matching leaves of the listings
// is freed here, and EndRun is reached after a stop as well as after a full run. A missing top row
// counts as a stop.
void CDirResultNew::RunMatching(stDirCompareParamsNew& params)
{
    m_progress = m_host.MakeProgress();
    const unsigned cores = std::thread::hardware_concurrency();
    // One core is left for this thread and three workers are the limit: 8 cores give 3, 2 give 1.
    // hardware_concurrency may report 0, and the test for more than one also keeps cores - 1 from
    // wrapping round.
    if (m_judge.ParallelSafe() && cores > 1)
        m_pool = std::make_unique<JudgePool>(static_cast<int>(std::min(3u, cores - 1)));
    uint64_t total = 0;
    for (directory_file_data* list : params.lists)
        total += list ? static_cast<uint64_t>(list->count) : 0;
    m_progress->SetInitData(
        total, m_settings.listingOnly ? _("Preparing listing") : _("Directories Comparison"), 1,
        false);
    directory_result_file_data* top = nullptr;
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        top = params.subtree ? params.parentRow : MakeTopRow(params, params.parentRow);
        if (top)
            MarkRootErrors(top, params.lists, params.use);
    }
    // Has to come before matching, since the plan is read from the listings that CompareFolders
    // uses up.
    if (top)
        StartRemoteFetch(params, top);
    uint64_t progressCount = 0;
    int hidden = 0;
    const int matched =
        top ? CompareFolders(top, params.lists, params.use, progressCount, hidden) : 0;
    std::unique_ptr<RemoteContentFetch> fetched;
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        fetched = std::move(m_remoteFetch);
    }
    // Its end waits for a batch still on the way: not under the lock.
    fetched.reset();
    for (int s = 0; s < 3; ++s) {
        ClearRoot(params.lists[s]);
        m_root[s] = nullptr;
    }
    m_pool.reset();
    // A stop requested after the last match still makes the run count as aborted.
    if (!matched || StopRequested()) {
        m_stopped = true;
        m_progress->SetAborted(5);
    } else {
        // What could not be read (a side never listed) leaves no complete result.
        m_progress->SetComplete(RunHadErrors() ? 4 : 2);
    }
    unsigned remoteFlags = 0;
    for (int s = 0; s < 3; ++s)
        remoteFlags |= params.remote[s] ? 1u << s : 0;
    if (!m_host.IsClosePending() && !m_closing.load())
        RequestValidationAndWait(remoteFlags);
    EndRun();
}

void CDirResultNew::StartRemoteFetch(const stDirCompareParamsNew& params,
                                     const directory_result_file_data* top)
{
    if (!m_settings.AnyRemoteSide() || !m_settings.remoteFiles || m_settings.compareMethod == 0 ||
        m_settings.listingOnly || m_settings.AnyArchiveSide())
        return;
    // The paths are copied under the lock so that the plan can be made without holding it.
    wxString paths[3];
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        for (int s = 0; s < 3; ++s) {
            if (top->path[s])
                paths[s] = top->path[s];
            if (!paths[s].empty() && !paths[s].EndsWith("/"))
                paths[s] += "/";
        }
    }
    RemoteContentPlan planner(
        m_settings,
        [this](const wchar_t* name, bool folder) {
            return m_useFilters && m_filter->Ignores(name, folder);
        },
        [this](int side, const wxString& path, orv::RemoteAddress& address) {
            return RemoteAddressOf(side, path, address);
        });
    std::vector<PlannedFetch> plan = planner.Make(params.lists, params.use, paths);
    if (plan.empty())
        return;
    auto fetch = std::make_unique<RemoteContentFetch>(m_settings.remoteFiles, std::move(plan),
                                                      [this]() { return StopRequested(); });
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    m_remoteFetch = std::move(fetch);
}

// Returns 1 when the folder was matched to its end and 0 on a stop, which also marks it incomplete
// on the sides it has lists for. Hide list hits are ORed into hiddenOut, so a flag the caller
// already has is kept. The lock is not held while files and subfolders are matched.
int CDirResultNew::CompareFolders(directory_result_file_data* folderRow,
                                  directory_file_data* const lists[3], const int use[3],
                                  uint64_t& progressCount, int& hiddenOut)
{
    if (!folderRow)
        return 0;
    if (StopRequested()) {
        MarkUnfinished(lists, folderRow);
        return 0;
    }
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        CDirResultNewList::EnsureNameOrder(folderRow);
    }
    MatchFrame frame{folderRow, lists, use, progressCount};
    MatchFiles(frame);
    const bool matched = !m_stopped && MatchFolders(frame);
    {
        std::lock_guard<std::recursive_mutex> hold(m_treeLock);
        // Set or cleared, not only added: a folder compared again must lose the mark when nothing
        // in it is hidden any more.
        if (frame.hiddenHere || frame.hiddenBelow)
            folderRow->status |= ZdStatusBit(ZD_ST_MARKED);
        else
            folderRow->status &= ~ZdStatusBit(ZD_ST_MARKED);
        m_list.CompareFoldersInList(folderRow, 0, 1, 0, false);
    }
    hiddenOut |= frame.hiddenHere || frame.hiddenBelow ? 1 : 0;
    if (!matched) {
        m_stopped = true;
        MarkUnfinished(lists, folderRow);
    }
    return matched ? 1 : 0;
}

// Writes to the row without the tree lock, so the row must not be linked yet. A side takes part if
// the row is present there and the parent has a path for it. With fewer than two such sides the
// row keeps its not-compared bits and gets no signature.
void CDirResultNew::PreJudge(const directory_result_file_data* parent,
                             directory_result_file_data* row, JudgeFolders& folders)
{
    int available[3] = {0, 0, 0};
    int count = 0;
    for (int s = 0; s < 3; ++s) {
        available[s] = parent->path[s] && (row->status & ZdSideBit(ZD_ST_PRESENT, s)) ? 1 : 0;
        count += available[s];
    }
    if (count < 2)
        return;
    row->status &= ~(ZdSideBit(ZD_ST_NOT_COMPARED, 0) | ZdSideBit(ZD_ST_NOT_COMPARED, 1) |
                     ZdSideBit(ZD_ST_NOT_COMPARED, 2) | kZdMarkAndAbove);
    int identical = 0;
    row->status |= m_judge.CompareFiles(parent, row, available, m_settings.checksumSwitch,
                                        identical, m_settings.listingOnly, &folders);
    row->judged_with = m_list.Signature();
}

// Takes over the rows: each is linked or freed here, and the vector is emptied. Rows for a folder
// that already has some are not judged beforehand.
void CDirResultNew::InsertFiles(MatchFrame& frame, std::vector<directory_result_file_data*>& rows)
{
    // A folder without rows of an earlier comparison gets new rows only: they are
    // judged side by side before they are linked, and a lone one here, so that reading
    // a long file's contents does not keep the tree locked from the window.
    if (m_pool && !frame.row->files && rows.size() > 1) {
        m_pool->Run(rows.size(), [&](size_t item, JudgeFolders& folders) {
            PreJudge(frame.row, rows[item], folders);
        });
    } else if (!frame.row->files && rows.size() == 1 && m_judge.ParallelSafe()) {
        JudgeFolders folders;
        PreJudge(frame.row, rows.front(), folders);
    }
    directory_result_file_data* hint = nullptr;
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    for (directory_result_file_data* row : rows) {
        if (m_list.InsertFileItem(frame.row, row, hint, 1, m_settings.listingOnly)) {
            ++m_rowCount;
            ++m_addedCount;
        } else {
            FreeUnlinkedRow(row);
        }
    }
    rows.clear();
}

// Gathers the folder's rows first and inserts them together, so that they can be judged in
// parallel. Rows gathered before a stop are inserted too, since they already own texts taken from
// the listings.
void CDirResultNew::MatchFiles(MatchFrame& frame)
{
    directory_file_data* current[3] = {nullptr, nullptr, nullptr};
    for (int s = 0; s < 3; ++s)
        current[s] = frame.use[s] && frame.lists[s] ? frame.lists[s]->files : nullptr;
    std::vector<directory_result_file_data*> rows;
    // Entries of rows not judged yet: they count as done only once judged, so a long
    // content compare does not show as complete.
    uint64_t unjudged = 0;
    uint64_t steps = 0;
    while (current[0] || current[1] || current[2]) {
        // compareMethod 2 looks for a stop on each pass, the others on passes 64, 128 and so on.
        if ((m_settings.compareMethod == 2 || ++steps % kStopLookInterval == 0) &&
            StopRequested()) {
            m_stopped = true;
            break;
        }
        const wchar_t* names[3];
        int take[3];
        const int decider = TakeSmallest(current, names, take, frame.progress);
        if (decider < 0) {
            // nothing to insert
        } else if (const int left = Hidden(frame.row, decider, names[decider], false)) {
            frame.hiddenHere = frame.hiddenHere || left == kLeftOutByHideList;
        } else if (directory_result_file_data* row = NewRow(false)) {
            FillDirFileItemWithData(take, current, row);
            MarkUnlistedSides(*frame.row, *row);
            rows.push_back(row);
            // A name on two sides raises progress and unjudged by 2 each, so the reported value
            // stands still; the call after InsertFiles then reports the waiting entries at once.
            unjudged += static_cast<uint64_t>(take[0] + take[1] + take[2]);
        }
        if (!m_progress->setIncrement(frame.progress - unjudged)) {
            m_stopped = true;
            break;
        }
        Consume(current, take, frame.lists, false);
    }
    InsertFiles(frame, rows);
    if (!m_stopped && !m_progress->setIncrement(frame.progress))
        m_stopped = true;
}

// Folder rows are linked one at a time, since a subfolder's contents go beneath its linked row
// before the next name is taken. Returns false on a stop.
bool CDirResultNew::MatchFolders(MatchFrame& frame)
{
    directory_file_data* current[3] = {nullptr, nullptr, nullptr};
    for (int s = 0; s < 3; ++s)
        current[s] = frame.use[s] && frame.lists[s] ? frame.lists[s]->folders : nullptr;
    directory_result_file_data* hint = nullptr;
    while (current[0] || current[1] || current[2]) {
        if (StopRequested())
            return false;
        const wchar_t* names[3];
        int take[3];
        const int decider = TakeSmallest(current, names, take, frame.progress);
        bool matched = true;
        if (decider < 0) {
            // nothing to insert
        } else if (const int left = Hidden(frame.row, decider, names[decider], true)) {
            frame.hiddenHere = frame.hiddenHere || left == kLeftOutByHideList;
        } else if (directory_result_file_data* row = NewRow(true)) {
            // Copied now because the fill moves the text into the row, and a row that the insert
            // does not take is freed.
            const wxString name(names[decider]);
            FillDirFileItemWithData(take, current, row);
            // The fill marked the row as a file and its sides as not compared; the mask removes
            // both. It can keep the folder bit but not set it, so that bit must come from NewRow.
            row->status &= kZdPresentMask | ZdStatusBit(ZD_ST_FOLDER) | ZdSideBit(ZD_ST_ERROR, 0) |
                           ZdSideBit(ZD_ST_ERROR, 1) | ZdSideBit(ZD_ST_ERROR, 2);
            MarkUnlistedSides(*frame.row, *row);
            row->view_flags &= static_cast<uint8_t>(~ZD_VIEW_EXPANDED);
            const wchar_t* rel = frame.row->path[ZD_REL_PATH];
            SetText(row->path[ZD_REL_PATH], wxString(rel ? rel : L"") + name + "/");
            // A side in use gets its path even if the folder is missing there, and a recursive run
            // fills it for the other sides too, as long as the parent has one: "/a/" and "b" give
            // "/a/b/".
            for (int s = 0; s < 3; ++s) {
                if ((frame.use[s] || m_settings.recursive) && frame.row->path[s])
                    SetText(row->path[s], wxString(frame.row->path[s]) + name + "/");
            }
            directory_result_file_data* sub = frame.row;
            {
                std::lock_guard<std::recursive_mutex> hold(m_treeLock);
                if (m_list.InsertFolderItem(sub, row, hint, 0, 0)) {
                    ++m_rowCount;
                    ++m_folderCount;
                    ++m_addedCount;
                } else {
                    FreeUnlinkedRow(row);
                }
            }
            if (m_settings.recursive) {
                // Only the sides that have this folder go down; the others stay unused at all
                // levels beneath.
                directory_file_data* lists[3] = {nullptr, nullptr, nullptr};
                int use[3] = {0, 0, 0};
                for (int s = 0; s < 3; ++s) {
                    use[s] = take[s];
                    lists[s] = take[s] ? current[s] : nullptr;
                }
                int hidden = 0;
                matched = CompareFolders(sub, lists, use, frame.progress, hidden) != 0;
                frame.hiddenBelow = frame.hiddenBelow || hidden;
            }
        }
        if (matched && !m_progress->setIncrement(frame.progress))
            matched = false;
        // Runs after a stop too, but not before the recursion has returned: lists points to these
        // entries, and consuming them frees whatever the subfolder has left.
        Consume(current, take, frame.lists, true);
        if (!matched)
            return false;
    }
    return true;
}
