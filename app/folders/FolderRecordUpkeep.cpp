/*
 * Releases, recycles and links the records of a folder comparison. A caller prepares a spare scan
 * entry with InitScanDirFileData, fills it and offers it to InsertItemToList, which either links
 * it or copies its main values into the record already there. The inserted output then tells the
 * next preparation whether to wipe the spare or allocate another. Texts are owned by their record,
 * so they are released before a record is zeroed, and their pointers are set to null at once.
 */
#include "folders/FolderRecordUpkeep.h"

#include "services/HeapWideString.h"

#include <cwchar>
#include <new>

namespace {

void ReleaseText(wchar_t*& text)
{
    // delete[] accepts null, and the reset pointer makes a repeated release harmless.
    delete[] text;
    text = nullptr;
}

// A copy of source, or no text when source is missing.
void CopyText(wchar_t*& target, const wchar_t* source)
{
    if (source)
        RewriteString(target, source, 1);
    else
        ReleaseText(target);
}

void ReleaseScanTexts(directory_file_data* item)
{
    ReleaseText(item->link_target);
    ClearDirFindData(&item->find_data);
}

directory_file_data*& ListHead(directory_file_data* parent, int asFolder)
{
    return asFolder ? parent->folders : parent->files;
}

bool SortsBefore(const wchar_t* a, const wchar_t* b)
{
    return std::wcscmp(a, b) < 0;
}

// Where the walk starts: after last when it is in the same list and not past item.
directory_file_data* WalkStart(directory_file_data* parent, const directory_file_data* item,
                               directory_file_data* last, int asFolder)
{
    // Files and folders of one parent are separate lists, so the same owner alone does not prove
    // that last can reach the right position.
    const bool sameList =
        last && last->owner == parent && (last->in_folders != 0) == (asFolder != 0);
    // An equal name also starts at last, so the duplicate is found on the first step. If item
    // sorts before last, the list is singly linked and the walk must restart at its head.
    if (sameList && last->find_data.name && item->find_data.name &&
        !SortsBefore(item->find_data.name, last->find_data.name))
        return last;
    return ListHead(parent, asFolder);
}

void UpdateDuplicate(directory_file_data* record, const directory_file_data* item)
{
    // The record keeps its place, owner and link_target; item's texts are copied, not moved, so
    // item still owns its own.
    record->find_data.mod_time = item->find_data.mod_time;
    record->time_grain = item->time_grain;
    record->find_data.size = item->find_data.size;
    CopyText(record->find_data.name, item->find_data.name);
    CopyText(record->find_data.crc, item->find_data.crc);
}

} // namespace

void ClearDirFileData(directory_result_file_data* row)
{
    if (!row)
        return;
    ReleaseText(row->name);
    delete[] row->num_files;
    row->num_files = nullptr;
    for (int s = 0; s < 3; ++s) {
        ReleaseText(row->side_text[s]);
        ReleaseText(row->crc_text[s]);
        ReleaseText(row->link_text[s]);
    }
    row->shown_prev = nullptr;
    row->shown_next = nullptr;
    // view_flags decides whether the paths are deleted, so it must still hold the row's real value
    // here.
    for (wchar_t*& path : row->path) {
        if (row->view_flags & ZD_VIEW_OWNS_PATHS)
            delete[] path;
        path = nullptr;
    }
}

int32_t* RowCounters(directory_result_file_data* row)
{
    // The trailing parentheses zero the new array, so counting can start without a separate clear.
    if (!row->num_files)
        row->num_files = new (std::nothrow) int32_t[kZdNumFilesCount]();
    return row->num_files;
}

const int32_t* RowCountersOrZero(const directory_result_file_data* row)
{
    // One shared, read-only array serves each row without counters; callers must not delete it.
    static const int32_t kNone[kZdNumFilesCount] = {};
    return row && row->num_files ? row->num_files : kNone;
}

void ClearDirFindData(zdFindData* data)
{
    if (!data)
        return;
    ReleaseText(data->name);
    ReleaseText(data->crc);
}

void ClearOutPutDirFileData(directory_result_file_data* row)
{
    if (!row)
        return;
    row->status_text[0] = row->status_text[1] = nullptr;
    for (int s = 0; s < 3; ++s) {
        ReleaseText(row->time_text[s]);
        ReleaseText(row->size_text[s]);
    }
    row->type_text = nullptr;
    row->list_index = -1;
    row->sync_flags = 0;
    row->sync_action[0] = 0;
    row->sync_action[1] = 0;
}

int InitDirFileData(directory_result_file_data*& row, int& consumed, int asFolder)
{
    // A row that was linked elsewhere, or no row at all, leads to a new allocation; wiping a
    // linked row would destroy data still in use.
    if (consumed == 0 && row) {
        // Both releases come before the row is overwritten: zeroing first would lose the text
        // pointers and the flag that says who owns the paths.
        ClearDirFileData(row);
        ClearOutPutDirFileData(row);
        *row = directory_result_file_data{};
    } else {
        // If this fails, row is null and consumed is unchanged, so a later call tries to allocate
        // again.
        row = new (std::nothrow) directory_result_file_data{};
        if (!row)
            return 0;
    }
    if (asFolder) {
        row->view_flags |= ZD_VIEW_OWNS_PATHS;
        row->status |= ZdStatusBit(ZD_ST_FOLDER);
        row->file_kind = 4;
    }
    consumed = 0;
    return 1;
}

int InitScanDirFileData(directory_file_data*& item, int& consumed, int /*unused*/)
{
    if (consumed == 0 && item) {
        // The texts go first, because the assignment below overwrites their pointers.
        ReleaseScanTexts(item);
        *item = directory_file_data{};
    } else {
        item = new (std::nothrow) directory_file_data{};
        if (!item)
            return 0;
    }
    consumed = 0;
    return 1;
}

int InsertItemToList(directory_file_data*& parent, directory_file_data*& item,
                     directory_file_data* root, directory_file_data*& last, int& inserted,
                     int asFolder, int& replaced)
{
    // Both outputs are set before the first return, so they are valid for a null item as well.
    inserted = 0;
    replaced = 0;
    if (!item)
        return 0;
    if (!root || !parent) {
        item->owner = root;
        parent = item;
        last = item;
        inserted = 1;
        return 1;
    }
    // Ends as the last visited record that sorts before item. With "a" and "c" listed and "b"
    // offered, it stays at "a", giving "a", "b", "c".
    directory_file_data* after = nullptr;
    // The walk does not stop at the first larger name. When it starts at last, that record is
    // either the duplicate or becomes after, so the head branch below cannot be taken by mistake
    // from the middle of a list.
    for (directory_file_data* r = WalkStart(parent, item, last, asFolder); r; r = r->next) {
        const wchar_t* name = r->find_data.name;
        if (!name || !item->find_data.name || std::wcscmp(name, item->find_data.name) == 0) {
            UpdateDuplicate(r, item);
            // The next offered entry can continue from the updated record; inserted stays 0, so
            // the spare may be reused.
            last = r;
            replaced = 1;
            return 0;
        }
        if (SortsBefore(name, item->find_data.name))
            after = r;
    }
    directory_file_data*& head = ListHead(parent, asFolder);
    if (after) {
        item->next = after->next;
        after->next = item;
    } else {
        // No visited record sorts before item, so it becomes the first; this also covers an empty
        // list.
        item->next = head;
        head = item;
    }
    // WalkStart compares owner and in_folders when this entry is last on the next call.
    item->owner = parent;
    item->in_folders = asFolder ? 1 : 0;
    last = item;
    inserted = 1;
    return 1;
}
