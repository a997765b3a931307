/*
 * Builds the tree of compared rows and merges the rows of later scans into it. A folder row goes
 * in through InsertFolderItem, which links it or merges it into a row already there and hands that
 * row back as the parent for what lies below. File rows follow through InsertFileItem, which also
 * has pairs judged. Both need name-ordered lists and carry a hint from one insertion to the next,
 * so rows arriving by name cost a short walk. Whole trees hang on a chain of holders, with the
 * current one in m_root.
 */
#include "folders/CDirResultNewList.h"

#include "folders/CDirResultNew.h"
#include "folders/FolderController.h"
#include "folders/FolderRecordUpkeep.h"
#include "folders/directory_result_file_data.h"

#include <cwchar>
#include <new>
#include <vector>

namespace {

bool NoPath(const wchar_t* path)
{
    return !path || !*path;
}

// Path equality of two folder rows: a missing or empty path equals only another.
bool SamePaths(const directory_result_file_data* a, const directory_result_file_data* b)
{
    for (int s = 0; s < 3; ++s) {
        const bool aNone = NoPath(a->path[s]);
        const bool bNone = NoPath(b->path[s]);
        if (aNone || bNone) {
            if (aNone != bNone)
                return false;
            continue;
        }
        if (std::wcscmp(a->path[s], b->path[s]) != 0)
            return false;
    }
    return true;
}

// The whole mask has to be set; a row that carries only part of it does not count.
bool IsListChainRow(const directory_result_file_data* row)
{
    return (row->row_flags & ZD_ROW_ROOT_CHAIN) == ZD_ROW_ROOT_CHAIN;
}

// A file row borrows the path pointers of its parent (LinkFile), so owning the paths is what tells
// a folder row from it.
bool IsFolderRow(const directory_result_file_data* row)
{
    return (row->view_flags & ZD_VIEW_OWNS_PATHS) != 0;
}

// The copy is made before the old text is freed, so source may be target itself, and a failed
// allocation leaves target as it was. A null source leaves target null. The old text is freed with
// delete[], so it must have come from new[].
void CopyText(wchar_t*& target, const wchar_t* source)
{
    wchar_t* copy = nullptr;
    if (source) {
        const size_t length = std::wcslen(source);
        copy = new wchar_t[length + 1];
        std::wmemcpy(copy, source, length + 1);
    }
    delete[] target;
    target = copy;
}

// Sets a bit for a side whose path pointer is not null. Unlike NoPath, an empty path counts as a
// path here.
uint8_t PathSides(const directory_result_file_data* row)
{
    uint8_t sides = 0;
    for (int s = 0; s < 3; ++s)
        sides |= row->path[s] ? ZD_FOUND_PATH << s : 0;
    return sides;
}

// Finds name in the name-ordered list that starts at head, from hint on when hint
// is in the list and sorts before name. after: the last row that sorts before name.
directory_result_file_data* Locate(directory_result_file_data* head,
                                   directory_result_file_data* hint, const wchar_t* name,
                                   directory_result_file_data*& after)
{
    after = nullptr;
    if (!name)
        return nullptr;
    directory_result_file_data* at = head;
    // The list has no links back, so a hint at or past name is of no use and the walk starts at
    // head. With rows a, c, e, hint c and name d, the walk starts at e, stops there at once and
    // leaves after at c, which is where d belongs.
    if (hint && hint->name && std::wcscmp(hint->name, name) < 0) {
        after = hint;
        at = hint->next;
    }
    // A row without a name ends the search; SortByName puts such rows last.
    for (; at && at->name; at = at->next) {
        const int order = std::wcscmp(at->name, name);
        if (order == 0)
            return at;
        if (order > 0)
            break;
        after = at;
    }
    return nullptr;
}

bool IsSortedByName(const directory_result_file_data* head)
{
    for (const directory_result_file_data* at = head; at && at->next; at = at->next) {
        // Equal names count as sorted. In a list of two or more rows, one without a name makes the
        // result false, so the list is sorted again.
        if (!at->name || !at->next->name || std::wcscmp(at->name, at->next->name) > 0)
            return false;
    }
    return true;
}

void SortByName(directory_result_file_data*& head)
{
    if (IsSortedByName(head))
        return;
    std::vector<directory_result_file_data*> rows;
    for (directory_result_file_data* at = head; at; at = at->next)
        rows.push_back(at);
    // Rows without a name go to the end, and rows with equal names keep their order. Two rows
    // without a name compare as equal, which the sort needs for a consistent order.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
        if (!a->name || !b->name)
            return a->name && !b->name;
        return std::wcscmp(a->name, b->name) < 0;
    });
    head = nullptr;
    directory_result_file_data* last = nullptr;
    for (directory_result_file_data* row : rows) {
        // Cleared before linking, so that whichever row comes last ends the list instead of
        // pointing at its old neighbour.
        row->next = nullptr;
        (last ? last->next : head) = row;
        last = row;
    }
}

} // namespace

CDirResultNewList::CDirResultNewList(CDirResultNew& engine) : m_engine(engine) {}

CDirResultNewList::~CDirResultNewList()
{
    RemoveFolders();
}

// Locate gives up at the first greater name, so in a list left in another order it would miss rows
// that are there and insert them twice. The lists have to be back in name order before rows are
// inserted.
void CDirResultNewList::EnsureNameOrder(directory_result_file_data* folder)
{
    if (!folder)
        return;
    SortByName(folder->files);
    SortByName(folder->folders);
}

// Returns true when row was linked and now belongs to the tree. After a merge it returns false,
// folder and hint point at the row already there, and row is neither linked nor freed: its texts
// were copied, so it stays with the caller. A null folder makes row the top of a tree.
bool CDirResultNewList::InsertFolderItem(directory_result_file_data*& folder,
                                         directory_result_file_data* row,
                                         directory_result_file_data*& hint, int newRoot,
                                         int mergeNames)
{
    if (!row)
        return false;
    // InsertFileItem refuses a row with any one of these three marks, which keeps folder rows out
    // of the files lists.
    row->view_flags |= ZD_VIEW_OWNS_PATHS;
    row->status |= ZdStatusBit(ZD_ST_FOLDER);
    row->file_kind = 4;
    if (!folder)
        return InsertTopRow(folder, row, newRoot);
    directory_result_file_data* after = nullptr;
    directory_result_file_data* match = nullptr;
    // A chain row may stand for the same paths under another name, so it is looked for by paths as
    // well as by name, over the whole list. A row without a name matches nothing and goes to the
    // head.
    if (IsListChainRow(row) || !row->name) {
        for (directory_result_file_data* at = folder->folders; at && row->name; at = at->next) {
            if (!at->name)
                break;
            if ((IsListChainRow(at) && SamePaths(at, row)) ||
                std::wcscmp(at->name, row->name) == 0) {
                match = at;
                break;
            }
            // No stop at a greater name here, because a match by paths may still follow.
            if (std::wcscmp(at->name, row->name) < 0)
                after = at;
        }
    } else {
        // A hint from another folder, or a file row, would lead Locate into a list this row does
        // not belong to.
        directory_result_file_data* cursor =
            hint && hint->parent == folder && IsFolderRow(hint) ? hint : nullptr;
        match = Locate(folder->folders, cursor, row->name, after);
    }
    if (match) {
        MergeFolder(match, row, mergeNames, false);
        folder = match;
        hint = match;
        return false;
    }
    // A new row counts as seen on the sides it has a path for. With paths on sides 0 and 2 the low
    // bits are 101 and the byte becomes 101101.
    row->found_sides = PathSides(row);
    row->found_sides |= static_cast<uint8_t>((row->found_sides & 0x7) << 3);
    LinkFolder(folder, row, after);
    // GetDirResultFromList passes over rows with this flag, so the parent is not taken for the
    // result of a compare of its own paths.
    if (mergeNames)
        folder->row_flags |= ZD_ROW_ROOT;
    folder = row;
    hint = row;
    m_engine.FillTreeItemWithData(1, row, 0);
    return true;
}

// Copies into existing what row brings and leaves row untouched. The result is false because
// nothing was inserted. With onlyMissingPaths, a path that existing already has is kept, and so
// are the pointers borrowed from it.
bool CDirResultNewList::MergeFolder(directory_result_file_data* existing,
                                    directory_result_file_data* row, int mergeNames,
                                    bool onlyMissingPaths)
{
    const uint8_t sides = PathSides(row);
    for (int s = 0; s < 3; ++s) {
        if (!(sides & (ZD_FOUND_PATH << s)))
            continue;
        existing->found_sides |= ZD_FOUND_PATH << s;
        if (!onlyMissingPaths || !existing->path[s])
            CopyText(existing->path[s], row->path[s]);
    }
    // Seen are the sides that delivered the folder, not those that only give it a path:
    // a side that no longer has it is then looked at again after the run.
    const uint8_t delivered = static_cast<uint8_t>(row->status & kZdPresentMask);
    existing->found_sides = static_cast<uint8_t>((existing->found_sides & 0x7) | (delivered << 3));
    // Bits are only added here, so a side present in an earlier scan stays marked; the seen bits
    // in found_sides tell which sides delivered the folder this time.
    existing->status |= row->status;
    if (mergeNames) {
        for (int s = 0; s < 3; ++s) {
            if (!existing->side_text[s] && row->side_text[s])
                CopyText(existing->side_text[s], row->side_text[s]);
        }
        if (existing->parent)
            existing->parent->row_flags |= ZD_ROW_ROOT;
    }
    // With 200 kept and 100 in row, a side that delivered the folder ends at 100, while one that
    // did not stays at 200; 300 would be taken in both cases.
    for (int s = 0; s < 3; ++s) {
        // A side that delivered the folder with a time gives it now, also one set back.
        if (((delivered & (1 << s)) && row->mod_time[s] != 0) ||
            row->mod_time[s] > existing->mod_time[s]) {
            existing->mod_time[s] = row->mod_time[s];
            existing->time_grain[s] = row->time_grain[s];
        }
        // What the sides delivered now replaces what an earlier scan found there.
        if (!(sides & (ZD_FOUND_PATH << s)))
            continue;
        existing->error[s] = row->error[s];
        // Replaces the bit of this side and leaves the others: 011 with side 1 now complete
        // becomes 001.
        existing->incomplete =
            static_cast<uint8_t>((existing->incomplete & ~(1 << s)) | (row->incomplete & (1 << s)));
    }
    // Times may have changed above, so texts made from the old ones are cleared.
    m_engine.UpdateTreeItemData(existing, 0, 1, 1);
    return false;
}

// A null after puts the row at the head of the list.
void CDirResultNewList::LinkFolder(directory_result_file_data* folder,
                                   directory_result_file_data* row,
                                   directory_result_file_data* after)
{
    row->parent = folder;
    if (after) {
        row->next = after->next;
        after->next = row;
    } else {
        row->next = folder->folders;
        folder->folders = row;
    }
}

// There are three outcomes. Without newRoot, a row with the paths of the current root is merged
// into it and the rows below survive. Without newRoot but with other paths, the current tree is
// freed and an empty holder is used again. With newRoot, the current tree stays in its holder and
// the new one gets a holder at the end of the chain.
bool CDirResultNewList::InsertTopRow(directory_result_file_data*& folder,
                                     directory_result_file_data* row, int newRoot)
{
    row->found_sides = PathSides(row);
    row->found_sides |= static_cast<uint8_t>((row->found_sides & 0x7) << 3);
    if (!newRoot && m_root && m_root->name && row->name && SamePaths(m_root, row)) {
        MergeFolder(m_root, row, 0, true);
        folder = m_root;
        return false;
    }
    stDirResultRoot* slot = nullptr;
    if (!newRoot) {
        // FreeTree also clears m_root, so one tree at most is freed in this loop and the trees of
        // other holders stay.
        for (stDirResultRoot* holder = m_firstHolder; holder; holder = holder->next) {
            if (holder->root == m_root && m_root) {
                FreeTree(m_root);
                holder->root = nullptr;
            }
        }
        m_root = nullptr;
        for (stDirResultRoot* holder = m_firstHolder; holder && !slot; holder = holder->next)
            slot = holder->root ? nullptr : holder;
    }
    if (!slot) {
        slot = new (std::nothrow) stDirResultRoot;
        // A tree is freed through its holder, so without one the row is not taken in. The kept
        // trees are dropped as well, and folder stays null, which sets this false apart from that
        // of a merge.
        if (!slot) {
            RemoveFolders();
            return false;
        }
        slot->builtWithRootsHidden = m_engine.Settings().displayRootDirs ? 0 : 1;
        (m_lastHolder ? m_lastHolder->next : m_firstHolder) = slot;
        m_lastHolder = slot;
    }
    slot->root = row;
    m_root = row;
    row->parent = nullptr;
    // GetFoldersCount follows next from the root, so a root must not have a sibling.
    row->next = nullptr;
    folder = row;
    m_engine.FillTreeItemWithData(1, row, 0);
    return true;
}

// Returns true when row was linked and now belongs to the tree. False means a merge, with hint at
// the row already there, or a refusal, with hint unchanged; in both cases row stays with the
// caller.
bool CDirResultNewList::InsertFileItem(directory_result_file_data* parent,
                                       directory_result_file_data* row,
                                       directory_result_file_data*& hint, int judge,
                                       bool listingOnly)
{
    if (!parent || !row || IsFolderRow(row) || row->file_kind == 4 ||
        (row->status & ZdStatusBit(ZD_ST_FOLDER)))
        return false;
    directory_result_file_data* after = nullptr;
    directory_result_file_data* cursor =
        hint && hint->parent == parent && !IsFolderRow(hint) ? hint : nullptr;
    directory_result_file_data* match = Locate(parent->files, cursor, row->name, after);
    if (!match) {
        LinkFile(parent, row, after, judge, listingOnly);
        hint = row;
        return true;
    }
    MergeFile(parent, match, row, judge, listingOnly);
    hint = match;
    return false;
}

// The verdict is added to the status bits, so callers clear old verdicts first. The signature
// noted here lets MergeFile skip judging when a later run would judge in the same way.
void CDirResultNewList::Judge(directory_result_file_data* parent, directory_result_file_data* row,
                              const int available[3], bool listingOnly)
{
    int identical = 0;
    row->status |= m_engine.Judge().CompareFiles(
        parent, row, available, m_engine.Settings().checksumSwitch, identical, listingOnly);
    row->judged_with = m_signature;
}

void CDirResultNewList::LinkFile(directory_result_file_data* parent,
                                 directory_result_file_data* row, directory_result_file_data* after,
                                 int judge, bool listingOnly)
{
    const uint8_t present = static_cast<uint8_t>(row->status & kZdPresentMask);
    row->found_sides = static_cast<uint8_t>(present | (present << 3));
    row->parent = parent;
    // Pointers are shared, not copied: the texts belong to the parent and must outlive this use of
    // them.
    for (int i = 0; i < 4; ++i)
        row->path[i] = parent->path[i];
    int available[3] = {0, 0, 0};
    int count = 0;
    for (int s = 0; s < 3; ++s) {
        // A side takes part only when the parent has a path there and the file was found there;
        // judging needs two such sides.
        available[s] = parent->path[s] && (present & (1 << s)) ? 1 : 0;
        count += available[s];
    }
    if (row->judged_with == m_signature) {
        // Judged before it was linked (JudgePool).
    } else if (judge && count >= 2) {
        row->status &= ~(ZdSideBit(ZD_ST_NOT_COMPARED, 0) | ZdSideBit(ZD_ST_NOT_COMPARED, 1) |
                         ZdSideBit(ZD_ST_NOT_COMPARED, 2) | kZdMarkAndAbove);
        Judge(parent, row, available, listingOnly);
    } else {
        for (int s = 0; s < 3; ++s)
            row->status |= available[s] ? ZdSideBit(ZD_ST_NOT_COMPARED, s) : 0;
    }
    parent->row_flags |= ZD_ROW_CHANGED;
    if (after) {
        row->next = after->next;
        after->next = row;
    } else {
        row->next = parent->files;
        parent->files = row;
    }
    // Counts linked rows only, so a merge leaves it alone.
    ++parent->file_count;
    m_engine.FillTreeItemWithData(0, row, 0);
}

// Brings a row from an earlier scan up to date. The loop over the sides finds out whether anything
// differs; if nothing does, the old verdict is kept and the cost of judging saved, otherwise the
// new values are taken over and the row is judged again.
void CDirResultNewList::MergeFile(directory_result_file_data* parent,
                                  directory_result_file_data* existing,
                                  directory_result_file_data* row, int judge, bool listingOnly)
{
    existing->row_flags |= ZD_ROW_BUSY;
    const uint8_t present = static_cast<uint8_t>(row->status & kZdPresentMask);
    existing->found_sides = static_cast<uint8_t>((existing->found_sides & 0x7) | (present << 3));
    bool unchanged = existing->judged_with == m_signature;
    bool vanished = false;
    for (int s = 0; s < 3; ++s) {
        const bool had = existing->status & ZdSideBit(ZD_ST_PRESENT, s);
        if (!(present & (1 << s))) {
            vanished = vanished || had;
            // The side listed the folder in this scan without the file: it is gone there,
            // and judging with what an earlier scan found would show a pair.
            if (had && (parent->found_sides & (ZD_FOUND_SEEN << s)))
                DropFileSide(existing, s);
            continue;
        }
        const wchar_t* linkA = existing->link_text[s];
        const wchar_t* linkB = row->link_text[s];
        const bool sameLink = (!linkA && !linkB) || (linkA && linkB && !std::wcscmp(linkA, linkB));
        // A checksum text missing in either row is no sign of change; only two texts that differ
        // are.
        const bool sameCrc = !existing->crc_text[s] || !row->crc_text[s] ||
                             std::wcscmp(existing->crc_text[s], row->crc_text[s]) == 0;
        // A side that is new to the row, or an error in either scan, also forces a new judging,
        // even when size and time agree.
        unchanged = unchanged && had && existing->size[s] == row->size[s] &&
                    existing->mod_time[s] == row->mod_time[s] &&
                    existing->time_grain[s] == row->time_grain[s] &&
                    existing->entry_kind[s] == row->entry_kind[s] && sameLink && sameCrc &&
                    !existing->error[s] && !row->error[s];
    }
    // A requested recompare overrides all that was found equal. A vanished side by itself forces a
    // new judging only in compare mode 2.
    const bool keep =
        unchanged && !m_reCompare && (!vanished || m_engine.Settings().compareMode != 2);
    if (!keep) {
        existing->file_kind = row->file_kind;
        int available[3] = {0, 0, 0};
        int count = 0;
        for (int s = 0; s < 3; ++s) {
            // A side this scan did not deliver still counts if it was not dropped above. With side
            // 0 left from an earlier scan and side 1 delivered now, count is 2 and the two are
            // judged as a pair.
            available[s] = (existing->status & ZdSideBit(ZD_ST_PRESENT, s)) ? 1 : 0;
            if (parent->path[s] && (present & (1 << s))) {
                available[s] = 1;
                existing->size[s] = row->size[s];
                existing->mod_time[s] = row->mod_time[s];
                existing->time_grain[s] = row->time_grain[s];
                existing->entry_kind[s] = row->entry_kind[s];
                existing->error[s] = row->error[s];
                CopyText(existing->crc_text[s], row->crc_text[s]);
                CopyText(existing->link_text[s], row->link_text[s]);
            }
            count += available[s];
        }
        if (judge && count >= 2) {
            // Judge only adds bits, so without this the verdict of the last run would stand beside
            // the new one.
            existing->status = 0;
            Judge(parent, existing, available, listingOnly);
            if ((existing->status & (ZdSideBit(ZD_ST_IDENTICAL, 0) | ZdSideBit(ZD_ST_IDENTICAL, 1) |
                                     ZdSideBit(ZD_ST_IDENTICAL, 2))) &&
                m_engine.Controller().GetSyncMode())
                existing->row_flags |= ZD_ROW_REMOVE;
        } else {
            // With one side left, no verdict of an earlier judging holds.
            for (int s = 0; s < 3; ++s) {
                // The mark is set on row and reaches existing through the assignment after the
                // loop, once the old verdicts are cleared.
                row->status |= available[s] ? ZdSideBit(ZD_ST_NOT_COMPARED, s) : 0;
                for (int group :
                     {ZD_ST_NEWER, ZD_ST_OLDER, ZD_ST_IDENTICAL, ZD_ST_DIFFERENT, ZD_ST_SAME_TIME})
                    existing->status &= ~ZdSideBit(group, s);
            }
            existing->status |= row->status;
        }
        parent->row_flags |= ZD_ROW_CHANGED;
    } else if (existing->status == 0 || vanished) {
        // The old bits are empty or speak of a side that was not delivered, so the bits of the
        // scanned row replace them even though its values were kept.
        existing->status = row->status;
    }
    // MergeFolder may have replaced the parent's path texts with new copies, so the borrowed
    // pointers are taken again.
    for (int i = 0; i < 4; ++i)
        existing->path[i] = parent->path[i];
    existing->row_flags &= static_cast<uint8_t>(~ZD_ROW_BUSY);
    if (existing->list_index >= 0 || keep)
        m_engine.UpdateTreeItemData(existing, 0, 1, 1);
    else
        m_engine.FillTreeItemWithData(0, existing, 0);
}

// Frees row and everything below it. The list row hangs in is not mended: a caller that keeps the
// siblings has to read next and unlink row first.
void CDirResultNewList::FreeTree(directory_result_file_data* row)
{
    if (!row)
        return;
    // The chain of shown rows is cut, not joined: the neighbours end in null here, so the chain
    // has to be rebuilt before it is walked from end to end.
    if (row->shown_prev && row->shown_prev->shown_next == row)
        row->shown_prev->shown_next = nullptr;
    if (row->shown_next && row->shown_next->shown_prev == row)
        row->shown_next->shown_prev = nullptr;
    for (directory_result_file_data* file = row->files; file;) {
        directory_result_file_data* next = file->next;
        FreeTree(file);
        file = next;
    }
    for (directory_result_file_data* folder = row->folders; folder;) {
        directory_result_file_data* next = folder->next;
        FreeTree(folder);
        folder = next;
    }
    // Holders and m_root forget the row, so freeing a root from any caller leaves no pointer to it
    // here.
    for (stDirResultRoot* holder = m_firstHolder; holder; holder = holder->next) {
        if (holder->root == row)
            holder->root = nullptr;
    }
    if (m_root == row)
        m_root = nullptr;
    ClearDirFileData(row);
    ClearOutPutDirFileData(row);
    delete row;
}

// Neither unlinks row from its parent nor lowers file_count; both are up to the caller.
void CDirResultNewList::FreeRow(directory_result_file_data* row)
{
    FreeTree(row);
}

void CDirResultNewList::RemoveFolders()
{
    while (m_firstHolder) {
        stDirResultRoot* holder = m_firstHolder;
        // The holder leaves the chain before it is deleted because FreeTree walks the chain for
        // each row it frees.
        m_firstHolder = holder->next;
        FreeTree(holder->root);
        delete holder;
    }
    m_lastHolder = nullptr;
    m_root = nullptr;
}

// With single, just the first row and what is below it are freed, yet first still ends up null. A
// caller that wants the remaining siblings has to save next beforehand.
void CDirResultNewList::CleanFolderList(directory_result_file_data*& first, int single)
{
    while (first) {
        directory_result_file_data* next = first->next;
        FreeTree(first);
        first = single ? nullptr : next;
        if (single)
            break;
    }
    first = nullptr;
}

void CDirResultNewList::CleanFilesList(directory_result_file_data*& first)
{
    CleanFolderList(first, 0);
}

// Takes holder out of the chain without freeing it or its tree. When the last one goes,
// m_lastHolder steps back, to null if the chain is now empty, so that InsertTopRow appends at the
// right place.
void CDirResultNewList::UnlinkHolder(stDirResultRoot* holder)
{
    stDirResultRoot* previous = nullptr;
    for (stDirResultRoot* at = m_firstHolder; at; previous = at, at = at->next) {
        if (at != holder)
            continue;
        (previous ? previous->next : m_firstHolder) = at->next;
        if (m_lastHolder == at)
            m_lastHolder = previous;
        return;
    }
}

// Swaps the pointer only: no tree is freed and no holder changes. RemoveFolders frees just the
// trees that holders have.
directory_result_file_data* CDirResultNewList::SetRootItem(directory_result_file_data* row)
{
    directory_result_file_data* old = m_root;
    m_root = row;
    return old;
}

// Looks at start, then at its direct subfolders, then below each of them in turn, so a direct
// subfolder wins over a deeper match. On success start is the row found. With fromRoot, a null
// start stands for the current root.
bool CDirResultNewList::GetDirResultFromList(const wchar_t* p0, const wchar_t* p1,
                                             const wchar_t* p2, directory_result_file_data*& start,
                                             int fromRoot)
{
    if (fromRoot && !start)
        start = m_root;
    if (!start)
        return false;
    const FolderRunSettings& settings = m_engine.Settings();
    const bool anyLoaded = settings.loaded[0] || settings.loaded[1] || settings.loaded[2];
    const wchar_t* given[3] = {p0, p1, p2};
    auto matches = [&](const directory_result_file_data* row) {
        if (row->row_flags & ZD_ROW_ROOT)
            return false;
        for (int s = 0; s < 3; ++s) {
            const bool part = !anyLoaded || settings.loaded[s];
            // When some sides are loaded, only those are compared. A null path asks nothing of the
            // row, but a path given for a side that is not loaded, or where the row has none,
            // rules the row out.
            if (part && given[s] && row->path[s]) {
                if (std::wcscmp(given[s], row->path[s]) != 0)
                    return false;
            } else if (!NoPath(given[s])) {
                return false;
            }
        }
        return true;
    };
    if (matches(start))
        return true;
    for (directory_result_file_data* sub = start->folders; sub; sub = sub->next) {
        if (matches(sub)) {
            start = sub;
            return true;
        }
    }
    for (directory_result_file_data* sub = start->folders; sub; sub = sub->next) {
        // A copy is passed down so that start changes only when something was found.
        directory_result_file_data* found = sub;
        if (GetDirResultFromList(p0, p1, p2, found, 0)) {
            start = found;
            return true;
        }
    }
    return false;
}

// On a hit the holder's tree becomes the current one, and the row returned may lie below its root.
directory_result_file_data* CDirResultNewList::FindResultRoot(const wchar_t* p0, const wchar_t* p1,
                                                              const wchar_t* p2)
{
    for (stDirResultRoot* holder = m_firstHolder; holder; holder = holder->next) {
        directory_result_file_data* found = holder->root;
        // The null check must come first: with fromRoot set, a null start would be replaced by
        // m_root and an empty holder would seem to match.
        if (!found || !GetDirResultFromList(p0, p1, p2, found, 1))
            continue;
        const uint8_t showing = m_engine.Settings().displayRootDirs ? 1 : 0;
        // The holder notes the inverse of the display setting, so equal values mean the setting
        // has changed. Built with root folders displayed it holds 0: displayed now gives 1 and the
        // tree is used, hidden now gives 0 and the tree is freed.
        if (holder->builtWithRootsHidden == showing) {
            UnlinkHolder(holder);
            FreeTree(holder->root);
            delete holder;
            return nullptr;
        }
        m_root = holder->root;
        return found;
    }
    return nullptr;
}

// Counts start, the siblings after it and every folder below them: a root with two folders, one of
// which holds a third, gives 4.
uint64_t CDirResultNewList::GetFoldersCount(directory_result_file_data* start)
{
    uint64_t count = 0;
    // The test of row->folders is needed because a null start means the root: without it a folder
    // with no subfolders would start the count over, without end.
    for (directory_result_file_data* row = start ? start : m_root; row; row = row->next)
        count += 1 + (row->folders ? GetFoldersCount(row->folders) : 0);
    return count;
}
