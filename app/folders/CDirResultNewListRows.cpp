/*
 * Walks a tree of result rows to settle which are shown, to number those and to swap two sides of
 * the comparison. ReNumber goes through a folder's files, then its subfolders depth first, drops
 * rows that a hide list or the hide mask takes out, and chains the rest through shown_prev and
 * shown_next. Visibility is kept as ZD_VIEW_SHOWN on the rows, so a change made by ResetVisible or
 * ShowChild reaches the numbers only when ReNumber runs afterwards. The flips go from the top
 * down, because file rows take their paths from the parent.
 */
#include "folders/CDirResultNewList.h"

#include "folders/CDirResultNew.h"
#include "folders/DirStatusDecoder.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderController.h"
#include "folders/directory_result_file_data.h"

#include <utility>

namespace {

// The hide mask's bits.
enum : int
{
    kHideSameFiles = 0x01,
    kHideDifferentFiles = 0x02,
    kHideSameTimeFiles = 0x04,
    kHideCommonFiles = 0x08,
    kHideUniqueFiles = 0x10,
    kHideSameFolders = 0x20,
    kHideDifferentFolders = 0x40,
    kHideCommonFolders = 0x80,
    kHideUniqueFolders = 0x100
};

bool IsSameTimeCode(uint8_t code)
{
    return code == ZD_CODE_FILE_RESERVED || code == ZD_CODE_FILE_SAME_TIME ||
           code == ZD_CODE_FOLDER_RESERVED || code == ZD_CODE_FOLDER_SAME_TIME;
}

bool IsErrorCode(uint8_t code)
{
    return code == ZD_CODE_FILE_ERROR || code == ZD_CODE_FOLDER_ERROR;
}

// A neighbouring pair of loaded sides where exactly one side lacks the row.
bool OneSided(const uint8_t* c, const bool* loaded)
{
    // Sides 0 and 2 are not compared with each other, so nothing counts as one-sided while side 1
    // is not loaded.
    const bool pair01 = loaded[0] && loaded[1] && (IsAbsentCode(c[0]) != IsAbsentCode(c[1]));
    const bool pair12 = loaded[1] && loaded[2] && (IsAbsentCode(c[1]) != IsAbsentCode(c[2]));
    return pair01 || pair12;
}

// Returns true when the row is to be hidden. With both bits set the two halves complement each
// other and any row is hidden; with only the common bit, a row present on both loaded sides is
// hidden and one absent on either of them stays.
bool SidedTest(int hide, int common, int unique, const uint8_t* c, const bool* loaded)
{
    if (!(hide & (common | unique)))
        return false;
    const bool oneSided = OneSided(c, loaded);
    return ((hide & common) && !oneSided) || ((hide & unique) && oneSided);
}

bool HiddenFolder(int hide, const uint8_t* c, const bool* loaded)
{
    // A state matches in three shapes: side 1 has it while an outer side lacks the folder, both
    // outer sides have it while side 1 lacks the folder, or all three have it.
    auto pattern = [&](bool (*state)(uint8_t)) {
        return (state(c[1]) && (c[0] == ZD_CODE_FOLDER_ABSENT || c[2] == ZD_CODE_FOLDER_ABSENT)) ||
               (state(c[0]) && c[1] == ZD_CODE_FOLDER_ABSENT && state(c[2])) ||
               (state(c[0]) && state(c[1]) && state(c[2]));
    };
    if ((hide & kHideSameFolders) && pattern(IsIdenticalCode))
        return true;
    if ((hide & kHideDifferentFolders) && pattern(IsDifferingCode))
        return true;
    return SidedTest(hide, kHideCommonFolders, kHideUniqueFolders, c, loaded);
}

bool HiddenFile(int hide, const uint8_t* c, const bool* loaded)
{
    auto ident = IsIdenticalCode;
    auto absent = IsAbsentCode;
    auto differ = IsDifferingCode;
    if ((hide & kHideSameFiles) &&
        ((absent(c[0]) && ident(c[1])) ||
         (c[1] == ZD_CODE_FILE_ABSENT && ident(c[0]) && ident(c[2])) ||
         (c[1] == ZD_CODE_FOLDER_ABSENT && ident(c[0]) && ident(c[2])) ||
         (absent(c[2]) && ident(c[1])) || (ident(c[0]) && ident(c[1]) && ident(c[2]))))
        return true;
    if (hide & kHideDifferentFiles) {
        // A differing row that is absent on a loaded side is one-sided rather than a changed file,
        // so it is kept. The return below ends the whole test: the same-time and common/unique
        // bits are not looked at for such a row.
        const bool keep =
            (c[0] == ZD_CODE_FILE_ABSENT && differ(c[1]) && loaded[0]) ||
            (c[1] == ZD_CODE_FILE_ABSENT && differ(c[0]) && differ(c[2]) && loaded[1]) ||
            (c[2] == ZD_CODE_FILE_ABSENT && differ(c[1]) && loaded[2]);
        if (keep)
            return false;
        // A side that could not be read is no match either.
        const bool error = (loaded[0] && IsErrorCode(c[0])) || (loaded[1] && IsErrorCode(c[1])) ||
                           (loaded[2] && IsErrorCode(c[2]));
        if ((differ(c[0]) && differ(c[1])) || (differ(c[1]) && differ(c[2])) || error)
            return true;
    }
    if ((hide & kHideSameTimeFiles) && ((IsSameTimeCode(c[0]) && IsSameTimeCode(c[1])) ||
                                        (IsSameTimeCode(c[1]) && IsSameTimeCode(c[2]))))
        return true;
    return SidedTest(hide, kHideCommonFiles, kHideUniqueFiles, c, loaded);
}

// The row gets the counter's old value, so numbering starts at whatever the caller passes in. The
// new row's shown_next is left alone, which is why ForgetNumber has to run first: otherwise the
// end of the chain could point at a row from an earlier pass.
void Number(directory_result_file_data* row, uint32_t& counter,
            directory_result_file_data*& previous)
{
    row->list_index = static_cast<int32_t>(counter++);
    row->shown_prev = previous;
    if (previous)
        previous->shown_next = row;
    previous = row;
}

void ForgetNumber(directory_result_file_data* row)
{
    row->list_index = -1;
    row->shown_prev = row->shown_next = nullptr;
}

} // namespace

// Returns true for a row that the hide mask takes out, not for one to display. Null rows, root
// chain rows, other compare modes and runs with fewer than two loaded sides give false, so nothing
// is filtered there.
bool CDirResultNewList::FilterDisplayFoldersAndFiles(const directory_result_file_data* row)
{
    if (!row || (row->row_flags & ZD_ROW_ROOT_CHAIN) == ZD_ROW_ROOT_CHAIN)
        return false;
    const FolderRunSettings& settings = m_engine.Settings();
    if (settings.compareMode != 1 && settings.compareMode != 2 && settings.compareMode != 7)
        return false;
    bool loaded[3] = {settings.loaded[0], settings.loaded[1],
                      settings.ThreeWay() && settings.loaded[2]};
    if (int(loaded[0]) + int(loaded[1]) + int(loaded[2]) < 2)
        return false;
    const int hide = m_engine.Host().GetFilterDirHide();
    if (row->view_flags & ZD_VIEW_OWNS_PATHS)
        return HiddenFolder(hide, row->disp_status, loaded);
    return HiddenFile(hide, row->disp_status, loaded);
}

bool CDirResultNewList::HiddenByLists(const directory_result_file_data* row)
{
    if (!m_hideListsActive)
        return false;
    const bool folder = (row->view_flags & ZD_VIEW_OWNS_PATHS) != 0;
    const int sides = m_engine.Settings().ThreeWay() ? 3 : 2;
    FolderController& controller = m_engine.Controller();
    for (int s = 0; s < sides; ++s) {
        // The controller counts sides from 1. A null name asks about the folder at that path
        // itself, while a file passes its folder's path and its own name. A hit on one side hides
        // the whole row.
        if (row->path[s] &&
            controller.IsFileHidden(s + 1, row->path[s], folder ? nullptr : row->name))
            return true;
    }
    return false;
}

// Numbers the rows below folder but not folder itself; in the recursion the caller has dealt with
// that already. Returns the last row numbered, so that the chain runs on across subfolders. Hide
// list hits travel upwards through anyHidden.
directory_result_file_data* CDirResultNewList::ReNumber(directory_result_file_data* folder,
                                                        uint32_t& counter, int& anyHidden,
                                                        directory_result_file_data* previous,
                                                        int reset)
{
    if (!folder)
        return nullptr;
    const uint64_t clearMarks = ZdStatusBit(ZD_ST_MARKED) | ZdStatusBit(ZD_ST_ON_HIDE_LIST);
    if (reset)
        folder->status &= ~clearMarks;
    // The recursion settles a subfolder's shown bit before entering it, so a hidden folder hides
    // everything beneath it in turn.
    const bool folderShown = folder->view_flags & ZD_VIEW_SHOWN;
    int hiddenHere = 0;
    for (directory_result_file_data* file = folder->files; file; file = file->next) {
        ForgetNumber(file);
        const bool listed = HiddenByLists(file);
        if (reset) {
            // A row that carried the hide list bit comes back only under an expanded folder. The
            // bit has to be read here, before the marks are cleared below.
            if ((file->status & ZdStatusBit(ZD_ST_ON_HIDE_LIST)) &&
                (folder->view_flags & ZD_VIEW_EXPANDED))
                file->view_flags |= ZD_VIEW_SHOWN;
            file->status &= ~clearMarks;
        }
        const uint8_t cls = file->row_flags & 0x0F;
        const bool classed = (cls & (ZD_ROW_DIFFERS | ZD_ROW_IDENTICAL)) ||
                             ((cls & ZD_ROW_UNJUDGED) && !(cls & 0x3)) || file->row_flags == 0;
        // Only hide lists set hiddenHere; rows dropped by the mask or by a hidden folder do not
        // mark the folder. The shown bit is really cleared, so loosening the mask brings a row
        // back only after something has set the bit again.
        if (listed) {
            file->view_flags &= static_cast<uint8_t>(~ZD_VIEW_SHOWN);
            hiddenHere = 1;
        } else if (FilterDisplayFoldersAndFiles(file) || !folderShown) {
            file->view_flags &= static_cast<uint8_t>(~ZD_VIEW_SHOWN);
        } else if ((file->view_flags & ZD_VIEW_SHOWN) && classed) {
            Number(file, counter, previous);
        } else if (!classed) {
            file->view_flags &= static_cast<uint8_t>(~(ZD_VIEW_SHOWN | ZD_VIEW_EXPANDED));
        }
    }
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        ForgetNumber(sub);
        const bool listed = HiddenByLists(sub);
        if (reset) {
            if ((sub->status & ZdStatusBit(ZD_ST_ON_HIDE_LIST)) &&
                (folder->view_flags & ZD_VIEW_EXPANDED))
                sub->view_flags |= ZD_VIEW_SHOWN;
            sub->status &= ~clearMarks;
        }
        if (listed) {
            sub->view_flags &= static_cast<uint8_t>(~ZD_VIEW_SHOWN);
            hiddenHere = 1;
        } else if (!FilterDisplayFoldersAndFiles(sub) && folderShown) {
            if (sub->view_flags & ZD_VIEW_SHOWN)
                Number(sub, counter, previous);
        } else {
            sub->view_flags &= static_cast<uint8_t>(~ZD_VIEW_SHOWN);
        }
        int below = 0;
        // Hidden subfolders are entered as well, so that rows below them lose their old numbers
        // and their hide list hits still reach the ancestors' marks.
        previous = ReNumber(sub, counter, below, previous, reset);
        hiddenHere |= below;
    }
    if (hiddenHere)
        folder->status |= ZdStatusBit(ZD_ST_MARKED);
    anyHidden |= hiddenHere;
    return previous;
}

void CDirResultNewList::ResetVisible(directory_result_file_data* folder)
{
    if (!folder)
        return;
    for (directory_result_file_data* file = folder->files; file; file = file->next)
        file->view_flags |= ZD_VIEW_SHOWN;
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        sub->view_flags |= ZD_VIEW_SHOWN;
        ResetVisible(sub);
    }
}

// Hiding reaches rows at any depth, but showing is limited to rows whose direct parent is
// expanded. Rows under a collapsed subfolder keep the bit they had, so showing a folder does not
// open what was closed.
void CDirResultNewList::ShowChild(directory_result_file_data* folder, int show)
{
    if (!folder)
        return;
    auto apply = [&](directory_result_file_data* row) {
        if (!show)
            row->view_flags &= static_cast<uint8_t>(~ZD_VIEW_SHOWN);
        else if (row->parent && (row->parent->view_flags & ZD_VIEW_EXPANDED))
            row->view_flags |= ZD_VIEW_SHOWN;
    };
    for (directory_result_file_data* file = folder->files; file; file = file->next)
        apply(file);
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        apply(sub);
        ShowChild(sub, show);
    }
}

// Adds to counter without zeroing it, leaves folder itself out and goes by the shown bit alone.
void CDirResultNewList::GetVisibleCount(const directory_result_file_data* folder, uint32_t& counter)
{
    if (!folder)
        return;
    for (const directory_result_file_data* file = folder->files; file; file = file->next)
        counter += (file->view_flags & ZD_VIEW_SHOWN) ? 1 : 0;
    for (const directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        counter += (sub->view_flags & ZD_VIEW_SHOWN) ? 1 : 0;
        GetVisibleCount(sub, counter);
    }
}

void CDirResultNewList::FlipDirFileData(int a, int b, directory_result_file_data* row)
{
    if (!row || a == b || a < 1 || b < 1 || a > 3 || b > 3)
        return;
    const int x = a - 1;
    const int y = b - 1;
    // Owned paths are swapped like the other fields. Borrowed ones are the parent's pointers and
    // are read from it again, so the parent must already be flipped, or the row would keep the old
    // order.
    if (row->view_flags & ZD_VIEW_OWNS_PATHS) {
        std::swap(row->path[x], row->path[y]);
    } else if (row->parent) {
        row->path[x] = row->parent->path[x];
        row->path[y] = row->parent->path[y];
    }
    std::swap(row->side_text[x], row->side_text[y]);
    std::swap(row->size[x], row->size[y]);
    std::swap(row->mod_time[x], row->mod_time[y]);
    std::swap(row->time_grain[x], row->time_grain[y]);
    std::swap(row->disp_status[x], row->disp_status[y]);
    std::swap(row->crc_text[x], row->crc_text[y]);
    std::swap(row->link_text[x], row->link_text[y]);
    std::swap(row->entry_kind[x], row->entry_kind[y]);
    std::swap(row->error[x], row->error[y]);
    std::swap(row->time_text[x], row->time_text[y]);
    std::swap(row->size_text[x], row->size_text[y]);
    // With flags 1 and bits 0 and 1, fx is 1 and fy is 0; both bits are cleared, then fx goes in
    // at bit 1, which gives 2.
    auto swapBits = [](uint8_t& flags, int bitX, int bitY) {
        const uint8_t fx = (flags >> bitX) & 1;
        const uint8_t fy = (flags >> bitY) & 1;
        flags = static_cast<uint8_t>((flags & ~((1 << bitX) | (1 << bitY))) | (fx << bitY) |
                                     (fy << bitX));
    };
    swapBits(row->view_flags, 4 + x, 4 + y);
    swapBits(row->found_sides, x, y);
    swapBits(row->found_sides, 3 + x, 3 + y);
    swapBits(row->incomplete, x, y);
    swapBits(row->incomplete, 4 + x, 4 + y);
    uint64_t status = row->status;
    for (int group : kZdSideGroups) {
        const uint64_t bx = (status >> (group + x)) & 1;
        const uint64_t by = (status >> (group + y)) & 1;
        status &= ~(ZdSideBit(group, x) | ZdSideBit(group, y));
        status |= (bx << (group + y)) | (by << (group + x));
    }
    status &= ~(ZdStatusBit(ZD_ST_MARKED) | kZdMarkAndAbove);
    row->status = status;
}

void CDirResultNewList::FlipFolderData(int a, int b, directory_result_file_data* folder,
                                       int includeSelf)
{
    // A null folder stands for the whole tree, but only together with includeSelf.
    if (!folder && includeSelf)
        folder = m_root;
    if (!folder)
        return;
    if (includeSelf)
        FlipDirFileData(a, b, folder);
    for (directory_result_file_data* file = folder->files; file; file = file->next)
        FlipDirFileData(a, b, file);
    for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next) {
        // The subfolder is flipped before its contents, since its files copy their paths from it.
        // The 0 in the next call keeps it from being flipped a second time, which would undo this.
        FlipDirFileData(a, b, sub);
        FlipFolderData(a, b, sub, 0);
    }
}
