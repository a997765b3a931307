/*
 * Carries the outcome of a finished file operation into the rows of the result tree. UpdateResult
 * either makes rows the same on two sides, through UpdateMergedData and MakeItemsTheSame, or
 * narrows down the folder that holds a set of deleted rows. UpdateFailedCopy records an error
 * instead, and UpdateParentalResult compares the folders above a row again. The entry points take
 * the engine's recursive tree lock; the helpers below them take none and rely on it being held.
 * Sides are numbered 1 to 3 in parameters, while row arrays and status bits count from 0.
 */
#include "foldersession/CDirModes.h"

#include "folders/DirStatusDecoder.h"
#include "folders/FolderErrors.h"
#include "folders/directory_result_file_data.h"
#include "services/HeapWideString.h"

#include <cwchar>

namespace {

// Translates a pair code into two side numbers counted from 1; code 3 is the outer pair, 1 and 3.
// For any other code a and b keep their old values, so the result must be tested first.
bool PairSides(unsigned char pair, int& a, int& b)
{
    switch (pair) {
    case 1:
        a = 1, b = 2;
        return true;
    case 2:
        a = 2, b = 3;
        return true;
    case 3:
        a = 1, b = 3;
        return true;
    default:
        return false;
    }
}

// The row owns its text, so a null source has to free the old array as well as clear the pointer.
void CopyText(wchar_t*& target, const wchar_t* source)
{
    if (source) {
        RewriteString(target, source, 1);
    } else {
        delete[] target;
        target = nullptr;
    }
}

// The longest common leading folder path of two paths ("/" separated).
wxString CommonFolder(const wxString& one, const wxString& two)
{
    size_t common = 0;
    size_t lastSlash = 0;
    while (common < one.length() && common < two.length() && one[common] == two[common]) {
        if (one[common] == '/')
            lastSlash = common + 1;
        ++common;
    }
    // Equal paths come back whole, even without a closing slash. Otherwise the cut falls after the
    // last shared slash: "/a/bc/" and "/a/bd/" agree for 4 characters, the last slash among them
    // sets lastSlash to 3, and the result is "/a/".
    if (common == one.length() && common == two.length())
        return one;
    return one.Left(lastSlash);
}

} // namespace

// With afterDelete zero, returns how many rows were changed. Otherwise the caller passes the same
// paths and commonRow for row after row, and each call narrows them; the result is then 1.
int CDirModes::UpdateResult(int afterDelete, directory_result_file_data* row, unsigned char pair,
                            unsigned char sourceSide, wxString& path1, wxString& path2,
                            wxString& path3, directory_result_file_data*& commonRow,
                            int requiredSide, int option, wxString* /*selection*/)
{
    if (!row)
        return 0;
    // The tree lock replaces the busy mark and its waits: no row is skipped, and the
    // rows' texts are made as for any other row.
    std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
    if (!afterDelete) {
        int changed = 0;
        UpdateMergedData(1, pair, sourceSide, row, changed, requiredSide, option);
        return changed;
    }
    wxString* paths[3] = {&path1, &path2, &path3};
    // All three paths empty and no commonRow means this is the first row, which sets the starting
    // values in the else branch.
    if (!path1.empty() || !path2.empty() || !path3.empty() || commonRow) {
        bool changedPath = false;
        for (int side = 1; side <= SideCount(); ++side) {
            if (!Loaded(side) || !row->path[side - 1])
                continue;
            const wxString common = CommonFolder(*paths[side - 1], row->path[side - 1]);
            changedPath = changedPath || common != *paths[side - 1];
            *paths[side - 1] = common;
        }
        // CommonFolder returns a leading part of its first argument, so a difference means that
        // some side's path became shorter. The row to refresh then moves up to this row's parent,
        // or stays on the row if it has none.
        if (changedPath)
            commonRow = row->parent ? row->parent : row;
    } else {
        commonRow = row;
        for (int s = 0; s < 3; ++s)
            *paths[s] = row->path[s] ? wxString(row->path[s]) : wxString();
    }
    return 1;
}

void CDirModes::UpdateFailedCopy(directory_result_file_data* row, int targetSide, int error)
{
    if (!row || targetSide < 1 || targetSide > 3)
        return;
    std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
    const int t = targetSide - 1;
    row->error[t] = error;
    // The error number is stored in any case, but the status bit is set only where the target side
    // holds the item.
    if (row->status & ZdSideBit(ZD_ST_PRESENT, t))
        row->status |= ZdSideBit(ZD_ST_ERROR, t);
    wxString path = row->path[t] ? wxString(row->path[t]) : wxString();
    // A row that does not own its paths carries its folder's path, so the name is added to get the
    // full path for the record.
    if (!(row->view_flags & ZD_VIEW_OWNS_PATHS) && row->name)
        path += row->name;
    m_engine.RecordError(targetSide, path, error);
    m_engine.UpdateTreeItemData(row, 1, 1, 1);
}

// Compares folders from the nearest one up to the top: a folder row starts with itself, a file row
// with its parent. The result is that of the last, topmost folder, cut to 31 bits so that the int
// cannot be negative.
int CDirModes::UpdateParentalResult(directory_result_file_data* row)
{
    if (!row)
        return 0;
    std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
    uint64_t last = 0;
    for (directory_result_file_data* at = (row->view_flags & ZD_VIEW_OWNS_PATHS) ? row
                                                                                 : row->parent;
         at; at = at->parent)
        last = m_engine.List().CompareFoldersInList(at, 1, 1, 1, false);
    return static_cast<int>(last & 0x7FFFFFFF);
}

int CDirModes::UpdateMergedData(int updateSelf, unsigned char pair, unsigned char sourceSide,
                                directory_result_file_data* row, int& changed, int requiredSide,
                                int option)
{
    if (!row)
        return 0;
    // A refusal here means a bad pair or source side, which would be just as bad for the rows
    // below. A row skipped for its required side reports 1, so its children are still visited.
    if (updateSelf && !MakeItemsTheSame(pair, sourceSide, row, changed, requiredSide))
        return 0;
    if (!(row->view_flags & ZD_VIEW_OWNS_PATHS))
        return changed;
    for (directory_result_file_data* file = row->files; file; file = file->next)
        MakeItemsTheSame(pair, sourceSide, file, changed, requiredSide);
    for (directory_result_file_data* sub = row->folders; sub; sub = sub->next) {
        MakeItemsTheSame(pair, sourceSide, sub, changed, requiredSide);
        // The subfolder was handled one line earlier; passing 0 for updateSelf keeps it from being
        // changed and counted twice.
        UpdateMergedData(0, pair, sourceSide, sub, changed, requiredSide, option);
    }
    return changed;
}

int CDirModes::MakeItemsTheSame(unsigned char pair, unsigned char sourceSide,
                                directory_result_file_data* row, int& changed, int requiredSide)
{
    if (!row)
        return 1;
    int a = 0;
    int b = 0;
    if (!PairSides(pair, a, b))
        return 0;
    // A required side outside the pair, such as 0, switches this test off.
    if ((requiredSide == a || requiredSide == b) &&
        !(row->status & ZdSideBit(ZD_ST_PRESENT, requiredSide - 1)))
        return 1;
    if (sourceSide != a && sourceSide != b)
        return 0;
    const int s = sourceSide - 1;
    // The target is the other side of the pair, as an index: pair 3 with source side 3 gives s = 2
    // and t = 0.
    const int t = (sourceSide == a ? b : a) - 1;
    row->size[t] = row->size[s];
    row->mod_time[t] = row->mod_time[s];
    row->time_grain[t] = row->time_grain[s];
    row->entry_kind[t] = row->entry_kind[s];
    row->error[t] = 0;
    CopyText(row->crc_text[t], row->crc_text[s]);
    CopyText(row->link_text[t], row->link_text[s]);
    uint64_t status = row->status & (ZdStatusBit(ZD_ST_FOLDER) | ZdStatusBit(ZD_ST_FILE) |
                                     ZdStatusBit(ZD_ST_MARKED));
    // Rebuilds each group of side bits with the target reading the source's bit. With s = 0 and t
    // = 1, side 1 takes side 0's bits and side 2 keeps its own. A source that is absent therefore
    // makes the target absent too.
    for (int group : kZdSideGroups) {
        for (int side = 0; side < 3; ++side) {
            const int from = side == t ? s : side;
            status |= (row->status & ZdSideBit(group, from)) ? ZdSideBit(group, side) : 0;
        }
    }
    row->status = status;
    if (m_threeWay)
        Update3ModeStatusAfterMerge(row);
    ++changed;
    // The three indexes add up to 3, so s = 0 and t = 2 leave 1.
    const int third = 3 - s - t;
    uint64_t kept =
        ZdStatusBit(ZD_ST_FOLDER) | ZdSideBit(ZD_ST_PRESENT, s) | ZdSideBit(ZD_ST_PRESENT, t);
    for (int group : {ZD_ST_PRESENT, ZD_ST_NEWER, ZD_ST_OLDER, ZD_ST_IDENTICAL, ZD_ST_DIFFERENT,
                      ZD_ST_RESERVED15, ZD_ST_NOT_COMPARED, ZD_ST_ERROR})
        kept |= ZdSideBit(group, third);
    // The pair gives up its old verdicts and both sides become identical, while the third side
    // keeps the bits it has after the three-way update above.
    row->status =
        (row->status & kept) | ZdSideBit(ZD_ST_IDENTICAL, s) | ZdSideBit(ZD_ST_IDENTICAL, t);
    const uint8_t same =
        (row->view_flags & ZD_VIEW_OWNS_PATHS) ? ZD_CODE_FOLDER_IDENTICAL : ZD_CODE_FILE_IDENTICAL;
    row->disp_status[s] = row->disp_status[t] = same;
    // A copy can bring an item to a side where the folders above it did not exist before, so they
    // are marked present there, up to the root.
    for (directory_result_file_data* up = row->parent; up; up = up->parent) {
        for (int side : {s, t}) {
            if ((row->status & ZdSideBit(ZD_ST_PRESENT, side)) &&
                !(up->status & ZdSideBit(ZD_ST_PRESENT, side))) {
                up->status |= ZdSideBit(ZD_ST_PRESENT, side);
                up->disp_status[side] = 0;
            }
        }
    }
    GetDirResultStatusData(row, 1);
    m_engine.UpdateTreeItemData(row, 1, 1, 1);
    return 1;
}

// Judges the row again across all sides that hold it. A row without a parent is left alone, since
// the parent supplies the folder paths.
void CDirModes::Update3ModeStatusAfterMerge(directory_result_file_data* row)
{
    directory_result_file_data* parent = row ? row->parent : nullptr;
    if (!parent)
        return;
    int available[3] = {0, 0, 0};
    int count = 0;
    for (int s = 0; s < 3; ++s) {
        available[s] = parent->path[s] && (row->status & ZdSideBit(ZD_ST_PRESENT, s)) ? 1 : 0;
        count += available[s];
    }
    // One side alone has nothing to be compared with, so it is marked as not compared.
    if (count < 2) {
        for (int s = 0; s < 3; ++s)
            row->status |= available[s] ? ZdSideBit(ZD_ST_NOT_COMPARED, s) : 0;
        return;
    }
    // The new verdict is combined with OR below, so old bits must be cleared first or they would
    // survive beside it.
    row->status &= ~(ZdSideBit(ZD_ST_NOT_COMPARED, 0) | ZdSideBit(ZD_ST_NOT_COMPARED, 1) |
                     ZdSideBit(ZD_ST_NOT_COMPARED, 2) | kZdMarkAndAbove);
    if (row->view_flags & ZD_VIEW_OWNS_PATHS)
        return;
    int identical = 0;
    row->status |=
        m_engine.Judge().CompareFiles(parent, row, available, m_engine.Settings().checksumSwitch,
                                      identical, m_engine.Settings().listingOnly);
}
