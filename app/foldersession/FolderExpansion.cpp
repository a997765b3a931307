/*
 * Sets and clears the expanded and shown marks of result rows when folders are opened or closed,
 * and tells whether a folder must be compared before it opens. The walks over whole subtrees use a
 * list of pending folders instead of recursion, so deep trees do not use up the call stack.
 * Nothing here takes a lock, and only marks change, not the tree itself.
 */
#include "foldersession/FolderExpansion.h"

#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"

#include <vector>

namespace {

void SetShown(directory_result_file_data* row, bool shown)
{
    if (shown)
        row->view_flags |= ZD_VIEW_SHOWN;
    else
        row->view_flags &= static_cast<uint8_t>(~ZD_VIEW_SHOWN);
}

void ShowChildren(directory_result_file_data* folder, bool shown)
{
    for (directory_result_file_data* file = folder->files; file; file = file->next)
        SetShown(file, shown);
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next)
        SetShown(sub, shown);
}

} // namespace

void ExpandFolderRow(directory_result_file_data* folder, bool recursive)
{
    if (!folder)
        return;
    std::vector<directory_result_file_data*> pending{folder};
    while (!pending.empty()) {
        directory_result_file_data* at = pending.back();
        pending.pop_back();
        // The folder itself is marked shown too, so that every folder opened by a recursive call
        // is visible along with its children.
        at->view_flags |= ZD_VIEW_EXPANDED | ZD_VIEW_SHOWN;
        ShowChildren(at, true);
        for (directory_result_file_data* sub = at->folders; sub && recursive; sub = sub->next)
            pending.push_back(sub);
    }
}

// Clears the expanded mark of this folder alone; folders below keep theirs, which
// CollapseFolderTree clears as well.
void CollapseFolderRow(directory_result_file_data* folder)
{
    if (!folder)
        return;
    folder->view_flags &= static_cast<uint8_t>(~ZD_VIEW_EXPANDED);
    ShowChildren(folder, false);
}

void CollapseFolderTree(directory_result_file_data* folder)
{
    std::vector<directory_result_file_data*> pending{folder};
    while (!pending.empty()) {
        directory_result_file_data* at = pending.back();
        pending.pop_back();
        // The first entry may be null, because the argument is not tested before it is put on the
        // list.
        if (!at)
            continue;
        CollapseFolderRow(at);
        for (directory_result_file_data* sub = at->folders; sub; sub = sub->next)
            pending.push_back(sub);
    }
}

bool NeedsCompareToOpen(const directory_result_file_data& folder, int sideCount)
{
    const bool listed = folder.files || folder.folders;
    for (int side = 0; side < sideCount; ++side) {
        if (!(folder.status & ZdSideBit(ZD_ST_PRESENT, side)) || !folder.path[side])
            continue;
        // This code is enough by itself, even when rows are already listed below the folder. The
        // status bit tested next counts only while nothing is listed.
        if (folder.disp_status[side] == ZD_CODE_FOLDER_NOT_COMPARED)
            return true;
        if (!listed && (folder.status & ZdSideBit(ZD_ST_NOT_COMPARED, side)))
            return true;
    }
    return false;
}

void ShowExpandedRows(directory_result_file_data* folder)
{
    if (!folder)
        return;
    std::vector<directory_result_file_data*> pending{folder};
    while (!pending.empty()) {
        directory_result_file_data* at = pending.back();
        pending.pop_back();
        const bool open = (at->view_flags & ZD_VIEW_EXPANDED) != 0;
        ShowChildren(at, open);
        for (directory_result_file_data* sub = at->folders; sub; sub = sub->next)
            pending.push_back(sub);
    }
}
