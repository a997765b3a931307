/*
 * Rebuilds folder states from the rows below them. RecomputeFolder clears a folder's totals, adds
 * up its files and subfolders, and derives the status from the counters; the other methods choose
 * which folders it runs on, one folder, a chain of parents or a whole subtree. A folder's totals
 * include those of its subfolders, so these must be up to date first, either through the recursion
 * or through earlier calls made from the bottom up.
 */
#include "folders/CDirResultNewList.h"

#include "folders/CDirResultNew.h"
#include "folders/FolderController.h"
#include "folders/FolderRecordUpkeep.h"
#include "folders/FolderStatus.h"
#include "folders/directory_result_file_data.h"

#include <algorithm>

namespace {

bool IsEmptyFolder(const directory_result_file_data* folder)
{
    return !folder->files && !folder->folders;
}

// A side unread above the folder stays unread on a folder that lacks it.
uint64_t OwnErrors(const directory_result_file_data* folder)
{
    uint64_t bits = 0;
    for (int s = 0; s < 3; ++s)
        bits |= folder->error[s] && ((folder->status & ZdSideBit(ZD_ST_PRESENT, s)) ||
                                     ZdSideNotListed(*folder, s))
                    ? ZdSideBit(ZD_ST_ERROR, s)
                    : 0;
    return bits;
}

// The low three bits are the folder's own sides, the bits from 4 up those found below it. 0x21
// gives 0x21 | 0x02 = 0x23, masked to 3: sides 0 and 1.
uint8_t IncompleteSides(const directory_result_file_data* folder)
{
    return static_cast<uint8_t>((folder->incomplete | (folder->incomplete >> 4)) & 0x7);
}

} // namespace

void CDirResultNewList::RecomputeFolder(directory_result_file_data* folder, bool recursive,
                                        int noRepaint, int texts, bool refreshFiles)
{
    // A stopped or busy folder keeps its old totals and status, and its parent then adds those up.
    if (m_engine.StopRequested() || (folder->row_flags & ZD_ROW_BUSY))
        return;
    const FolderRunSettings& settings = m_engine.Settings();
    const uint64_t loaded = settings.LoadedMask();
    const int sync = m_engine.Controller().GetSyncMode();
    const bool counted = !(folder->row_flags & ZD_ROW_ROOT);
    int32_t* const counters = RowCounters(folder);
    if (counters)
        std::fill_n(counters, kZdNumFilesCount, 0);
    // Saved because the next line keeps nothing but the present bits; it is put back with the new
    // status.
    const uint64_t marked = folder->status & ZdStatusBit(ZD_ST_MARKED);
    folder->status &= kZdPresentMask;
    folder->size[0] = folder->size[1] = folder->size[2] = 0;
    folder->file_count = 0;
    uint8_t below = 0;
    auto count = [&](directory_result_file_data* child, int isFile) {
        if (!counted)
            return;
        CreateNumFiles(isFile, child->status, counters, loaded, settings.recursive);
        // A subfolder brings its own total: files of 10 and 20 and a subfolder of 5 give size 35,
        // while file_count is 3, direct children only.
        for (int s = 0; s < 3; ++s)
            folder->size[s] += child->size[s];
        ++folder->file_count;
    };
    for (directory_result_file_data* file = folder->files; file; file = file->next) {
        // Taken off while the file is counted, so that CreateNumFiles does not see it, then
        // restored.
        const uint64_t hideMark = file->status & ZdStatusBit(ZD_ST_ON_HIDE_LIST);
        file->status &= ~(ZdStatusBit(ZD_ST_FOLDER) | kZdMarkAndAbove);
        count(file, 1);
        file->status |= hideMark;
        if (refreshFiles)
            m_engine.UpdateTreeItemData(file, noRepaint, 1, texts);
    }
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        // The recursion rebuilds sub->status without carrying this mark over, so it is restored
        // after counting.
        const uint64_t hideMark = sub->status & ZdStatusBit(ZD_ST_ON_HIDE_LIST);
        if (recursive) {
            RecomputeFolder(sub, true, noRepaint, texts, refreshFiles);
        } else {
            sub->status |=
                CreateFolderStatus(RowCountersOrZero(sub), sub->status, IsEmptyFolder(sub), sync);
            m_engine.UpdateTreeItemData(sub, noRepaint, 1, texts);
        }
        CopyNumFiles(RowCountersOrZero(sub), counters);
        count(sub, 0);
        sub->status |= hideMark;
        below |= IncompleteSides(sub);
    }
    folder->incomplete = static_cast<uint8_t>((folder->incomplete & 0x7) | (below << 4));
    uint64_t sides = folder->status & kZdPresentMask;
    // For a root row the status is derived from the loaded sides, though its own present bits are
    // what stays in the status.
    if (!counted)
        sides = loaded;
    folder->status =
        CreateFolderStatus(RowCountersOrZero(folder), sides, IsEmptyFolder(folder), sync) |
        (folder->status & kZdPresentMask) | marked | OwnErrors(folder);
    m_engine.UpdateTreeItemData(folder, noRepaint, 1, texts);
}

void CDirResultNewList::UpdateParentsInList(directory_result_file_data* folder, int walkUp,
                                            int noRepaint, int texts, bool refreshFiles)
{
    // Each step reads the counters of direct children without recomputing them, so the walk has to
    // start at the lowest changed folder.
    for (directory_result_file_data* at = folder; at; at = walkUp ? at->parent : nullptr)
        RecomputeFolder(at, false, noRepaint, texts, refreshFiles);
}

uint64_t CDirResultNewList::CompareFoldersInList(directory_result_file_data* folder, int recursive,
                                                 int noRepaint, int texts, bool refreshFiles)
{
    if (!folder)
        return 0;
    // If the run was stopped or the folder is busy, the status returned is the earlier one.
    RecomputeFolder(folder, recursive != 0, noRepaint, texts, refreshFiles);
    return folder->status;
}

void CDirResultNewList::ClearUpdated(directory_result_file_data* folder)
{
    if (!folder)
        return;
    // Keeps the low three bits, one per side, and clears the rest, here and on every row below.
    folder->found_sides &= 0x7;
    for (directory_result_file_data* file = folder->files; file; file = file->next)
        file->found_sides &= 0x7;
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next)
        ClearUpdated(sub);
}
