/*
 * Finishes a folder comparison run and keeps the result rows ready for display. ValidateResult is
 * the way in after a run: it updates the tree, rolls folder states up, expands rows, hands out the
 * run report and, unless there is no folder pane, renumbers the rows. Row texts come in two
 * stages: MakeTexts writes the status text and drops the old time, size and type texts, which are
 * made again on first request and kept on the row. ValidateResult holds the recursive m_treeLock
 * while it calls ReNumberItems, which takes it again; m_guard is what turns away re-entry on one
 * thread.
 */
#include "folders/CDirResultNew.h"

#include "folders/DirStatusDecoder.h"
#include "folders/FolderColumnTexts.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderController.h"
#include "folders/FolderRecordUpkeep.h"
#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"
#include "services/DateTimeFormat.h"

#include <algorithm>
#include <cwchar>
#include <limits>
#include <vector>
#include <wx/datetime.h>

namespace {

// The slot is chosen by whole seconds modulo this count, so times 1024 seconds apart share a slot
// and replace each other.
constexpr size_t kDateMemoSlots = 1024;

bool IsChainRow(const directory_result_file_data* row)
{
    // The full mask must be set; a plain nonzero test would also accept a row carrying just a part
    // of a mask of several bits.
    return (row->row_flags & ZD_ROW_ROOT_CHAIN) == ZD_ROW_ROOT_CHAIN;
}

// Releases the row's texts; the row keeps its number.
void ClearTexts(directory_result_file_data* row)
{
    // ClearOutPutDirFileData may reset the number along with the texts, so it is put back;
    // FillTreeItemWithData sets it before the texts are cleared.
    const int32_t index = row->list_index;
    ClearOutPutDirFileData(row);
    row->list_index = index;
}

// Also the bounds check for the text getters: a null row, a side outside 0 to 2 or a side without
// the row answers false before an array is indexed.
bool HasTime(const directory_result_file_data* row, int side)
{
    return row && side >= 0 && side <= 2 && (row->status & ZdSideBit(ZD_ST_PRESENT, side));
}

// Rows of the root paths show no size.
bool HasSize(const directory_result_file_data* row, int side)
{
    return HasTime(row, side) && !(row->row_flags & ZD_ROW_ROOT);
}

// wxDateTime takes the wxLongLong as milliseconds since the epoch, so mod_time is in milliseconds
// here.
wxDateTime RowTime(const directory_result_file_data& row, int side)
{
    return wxDateTime(wxLongLong(row.mod_time[side]));
}

// An empty given path matches only an empty row path, not every path, though wcsstr would find it
// anywhere. Otherwise it may stand at any place: "/a" is found in "/x/ab".
bool Contains(const wchar_t* rowPath, const wchar_t* given)
{
    if (!given || !*given)
        return !rowPath || !*rowPath;
    return rowPath && std::wcsstr(rowPath, given) != nullptr;
}

} // namespace

// Needs row->status, entry_kind and view_flags to be set already: the first tells which sides
// exist, and ZD_VIEW_OWNS_PATHS keeps a folder row from being given a file kind.
void CDirResultNew::MakeTexts(directory_result_file_data* row)
{
    FolderColumnTexts& texts = m_host.ColumnTexts();
    const uint8_t saved[3] = {row->disp_status[0], row->disp_status[1], row->disp_status[2]};
    const bool placeholder = saved[0] == ZD_CODE_FOLDER_NOT_COMPARED &&
                             saved[1] == ZD_CODE_FOLDER_NOT_COMPARED &&
                             saved[2] == ZD_CODE_FOLDER_NOT_COMPARED;
    // A row whose three codes are all 13 gets its status text made with 22 in their place; the
    // saved codes return right after, so painting and filters still see 13.
    if (placeholder)
        row->disp_status[0] = row->disp_status[1] = row->disp_status[2] = ZD_CODE_NO_STATUS_TEXT;
    texts.GetStatusOutPutData(row, m_settings.ThreeWay() ? 1 : 0);
    if (placeholder)
        std::copy(saved, saved + 3, row->disp_status);
    const uint8_t sides = static_cast<uint8_t>(row->status & kZdPresentMask);
    // Time and size texts cost most: they are made when asked for (TimeText, SizeText).
    for (int s = 0; s < 3; ++s) {
        // The null pointer is the sign for TimeText and SizeText to make the text again from the
        // row's present time and size.
        delete[] row->time_text[s];
        row->time_text[s] = nullptr;
        delete[] row->size_text[s];
        row->size_text[s] = nullptr;
    }
    // Only regular files are read for their type: links and special files are not.
    if (row->file_kind == 0 && !(row->view_flags & ZD_VIEW_OWNS_PATHS)) {
        bool regular = false;
        for (int s = 0; s < 3; ++s)
            regular = regular || ((sides & (1 << s)) && row->entry_kind[s] == ZD_KIND_FILE);
        // Kind 3 is no longer 0, so IsTextFile in the pair judge does not have such a row's
        // content examined.
        if (!regular)
            row->file_kind = 3;
    }
    // The type is detected when it is first shown or sorted on (TypeText).
    row->type_text = nullptr;
}

// The pointer stays null until the first call, and MakeTexts sets it back to null. file_kind may
// be filled in by the same call, so asking for the text can also settle the kind.
const wchar_t* CDirResultNew::TypeText(directory_result_file_data* row)
{
    if (!row)
        return nullptr;
    if (!row->type_text) {
        const uint8_t sides = static_cast<uint8_t>(row->status & kZdPresentMask);
        // The type detection may call an archive a folder; the row's status keeps its kind.
        uint64_t status = row->status;
        m_host.ColumnTexts().GetTypeOutPutData(
            row->type_text, row->file_kind, status, row->name, row, sides,
            static_cast<uint8_t>(m_settings.detectHint), m_host.KindDetector());
    }
    return row->type_text;
}

void CDirResultNew::TypeTexts(directory_result_file_data* row)
{
    // An explicit stack replaces recursion, so deep folder nesting does not use up the call stack.
    // Siblings of the given row are not visited, just the row and what lies below it.
    std::vector<directory_result_file_data*> pending{row};
    while (!pending.empty()) {
        directory_result_file_data* folder = pending.back();
        pending.pop_back();
        if (!folder)
            continue;
        TypeText(folder);
        for (directory_result_file_data* file = folder->files; file; file = file->next)
            TypeText(file);
        for (directory_result_file_data* sub = folder->folders; sub; sub = sub->next)
            pending.push_back(sub);
    }
}

// The three formats are built together, from full to coarsest, and an empty first one means that
// none is ready. A grain above 2 uses the coarsest: grain 5 gives index 2.
const wxString& CDirResultNew::DateFormat(const directory_result_file_data& row, int side)
{
    if (m_dateFormat[0].empty()) {
        m_dateFormat[0] = m_host.DateTimeFormat();
        m_dateFormat[1] = CoarserDateTimeFormat(m_dateFormat[0], false);
        m_dateFormat[2] = CoarserDateTimeFormat(m_dateFormat[0], true);
    }
    return m_dateFormat[std::min<int>(row.time_grain[side], 2)];
}

// To be called when the date format changes: formats, memo and the time texts on the rows all
// derive from it, and any one left behind would go on showing the old form.
void CDirResultNew::ForgetDateTexts()
{
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    for (wxString& format : m_dateFormat)
        format.clear();
    m_dateMemo.clear();
    std::vector<directory_result_file_data*> pending{GetRootItem()};
    while (!pending.empty()) {
        directory_result_file_data* folder = pending.back();
        pending.pop_back();
        // Each stack entry is the head of a sibling chain, so pushing row->folders once covers all
        // folders of that level. A null root ends the walk at once.
        for (directory_result_file_data* row = folder; row; row = row->next) {
            for (wchar_t*& text : row->time_text) {
                delete[] text;
                text = nullptr;
            }
            for (directory_result_file_data* file = row->files; file; file = file->next)
                for (wchar_t*& text : file->time_text) {
                    delete[] text;
                    text = nullptr;
                }
            if (row->folders)
                pending.push_back(row->folders);
        }
    }
}

// The row owns the text, which is kept until MakeTexts, ClearTexts or ForgetDateTexts drops it; a
// pointer held across one of these calls is no longer valid.
const wchar_t* CDirResultNew::TimeText(directory_result_file_data* row, int side)
{
    if (!HasTime(row, side))
        return nullptr;
    if (!row->time_text[side])
        GetTimeOutPutData(row->time_text[side], RowTime(*row, side), 0, DateFormat(*row, side));
    return row->time_text[side];
}

const wchar_t* CDirResultNew::SizeText(directory_result_file_data* row, int side)
{
    if (!HasSize(row, side))
        return nullptr;
    if (!row->size_text[side])
        GetSizeOutPutData(row->size_text[side], row->size[side], 1);
    return row->size_text[side];
}

// Gives the text without storing it on the row, so a pass over many rows does not leave a buffer
// on each. A text the row already has is used first.
wxString CDirResultNew::TimeTextOnce(const directory_result_file_data* row, int side)
{
    if (!HasTime(row, side))
        return wxString();
    if (row->time_text[side])
        return row->time_text[side];
    const int64_t time = row->mod_time[side];
    const uint8_t grain = row->time_grain[side];
    // The minimum time marks a slot as unfilled. The memo is allocated on first use and again
    // after ForgetDateTexts has emptied it.
    if (m_dateMemo.empty())
        m_dateMemo.assign(kDateMemoSlots, {std::numeric_limits<int64_t>::min(), 0, wxString()});
    // 5000 ms and 1029000 ms both land in slot 5, hence the check of the full time and grain
    // below. The cast keeps times before 1970 in range: -5000 ms gives slot 1019, as 1024 divides
    // 2 to the 64th.
    DateMemo& slot = m_dateMemo[static_cast<uint64_t>(time / 1000) % kDateMemoSlots];
    if (slot.time != time || slot.grain != grain)
        slot = {time, grain, TimeOutPutText(RowTime(*row, side), DateFormat(*row, side))};
    return slot.text;
}

wxString CDirResultNew::SizeTextOnce(const directory_result_file_data* row, int side)
{
    if (!HasSize(row, side))
        return wxString();
    if (row->size_text[side])
        return row->size_text[side];
    return SizeOutPutText(row->size[side], 1);
}

// Answers 1 when the row was prepared and 0 when it is null or nameless. The flags and the number
// are set first because MakeTexts reads ZD_VIEW_OWNS_PATHS and ClearTexts carries the number over.
int CDirResultNew::FillTreeItemWithData(int folder, directory_result_file_data* row, int clearTexts)
{
    if (!row || !row->name)
        return 0;
    row->view_flags |= ZD_VIEW_SHOWN | ZD_VIEW_EXPANDED;
    row->list_index = m_addedCount;
    if (folder)
        row->view_flags |= ZD_VIEW_OWNS_PATHS;
    m_controller.GetDirResultStatusData(row, 1);
    if (clearTexts)
        ClearTexts(row);
    MakeTexts(row);
    return 1;
}

// With both clearTexts and formatAll at 0 only the status text is made anew, and time, size and
// type texts stay as they are; either one set sends the row through MakeTexts.
void CDirResultNew::UpdateTreeItemData(directory_result_file_data* row, int /*noRefresh*/,
                                       int clearTexts, int formatAll)
{
    if (!row)
        return;
    const bool chain = IsChainRow(row);
    m_controller.GetDirResultStatusData(row, chain ? 0 : 1);
    if (clearTexts)
        ClearTexts(row);
    if (clearTexts || formatAll) {
        MakeTexts(row);
        return;
    }
    m_host.ColumnTexts().GetStatusOutPutData(row, m_settings.ThreeWay() ? 1 : 0);
}

// Opens at most the given row: the recursion passes 0, so every folder below it ends up collapsed,
// while the files at each level are marked as shown.
void CDirResultNew::ResetExpanded(directory_result_file_data* row, int expand)
{
    if (!row)
        return;
    if (expand)
        row->view_flags |= ZD_VIEW_EXPANDED;
    for (directory_result_file_data* file = row->files; file; file = file->next)
        file->view_flags |= ZD_VIEW_SHOWN;
    for (directory_result_file_data* sub = row->folders; sub; sub = sub->next) {
        sub->view_flags &= static_cast<uint8_t>(~ZD_VIEW_EXPANDED);
        ResetExpanded(sub, 0);
    }
}

uint32_t CDirResultNew::ReNumberItems(int reset)
{
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    directory_result_file_data* root = m_list.GetFirstFolderItem();
    // Re-entry on the same thread passes the recursive lock, so m_guard has to stop it; the 0
    // returned then leaves m_shownRows unchanged.
    if (m_guard || !root)
        return 0;
    m_guard = true;
    // The root takes number 0 and loses its old neighbours before ReNumber links the shown rows
    // again; the counter therefore starts at 1, and a lone root gives a count of 1.
    root->shown_prev = root->shown_next = nullptr;
    root->list_index = 0;
    m_list.SetHideListsActive(m_controller.AreMarkedHiddenFiles(false));
    uint32_t counter = 1;
    int anyHidden = 0;
    m_list.ReNumber(root, counter, anyHidden, root, reset);
    m_guard = false;
    m_shownRows = counter;
    return counter;
}

void CDirResultNew::ResetVisible()
{
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    if (m_guard)
        return;
    m_guard = true;
    m_list.ResetVisible(m_list.GetFirstFolderItem());
    m_guard = false;
}

void CDirResultNew::FlipFrames(int a, int b)
{
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    m_list.FlipFolderData(a, b, nullptr, 1);
}

// A top-level row whose three paths equal the given ones answers 0. Only without such a row does a
// row containing all three paths give m_rowCount. The exact test runs over all rows first, so a
// partial match early in the list cannot win over an exact one further on.
unsigned CDirResultNew::GetResultsCount(const wchar_t* p0, const wchar_t* p1, const wchar_t* p2)
{
    directory_result_file_data* root = m_list.GetFirstFolderItem();
    if (!root || m_rowCount == 0)
        return 0;
    const wchar_t* given[3] = {p0, p1, p2};
    for (directory_result_file_data* row = root; row; row = row->next) {
        bool exact = true;
        for (int s = 0; s < 3; ++s) {
            // Null and empty paths count as the same, so a two-way run matches whichever of them
            // stands for the third side.
            const bool bothNone = (!given[s] || !*given[s]) && (!row->path[s] || !*row->path[s]);
            exact = exact && (bothNone || (given[s] && row->path[s] &&
                                           std::wcscmp(given[s], row->path[s]) == 0));
        }
        if (exact)
            return 0;
    }
    for (directory_result_file_data* row = root; row; row = row->next) {
        if (Contains(row->path[0], p0) && Contains(row->path[1], p1) && Contains(row->path[2], p2))
            return static_cast<unsigned>(m_rowCount);
    }
    return 0;
}

// After a nested run just the run row's subtree and then its ancestors are recomputed. The subtree
// comes first, since the parents sum up what it holds.
void CDirResultNew::RollUpAfterRun(bool nested, directory_result_file_data* runRow)
{
    directory_result_file_data* root = m_list.GetFirstFolderItem();
    if (nested && runRow) {
        m_list.CompareFoldersInList(runRow, 1, 1, 0, false);
        if (runRow->parent)
            m_list.UpdateParentsInList(runRow->parent, 1, 1, 0, false);
        m_controller.GetDirResultStatusData(root, 0);
    } else {
        m_list.CompareFoldersInList(root, 1, 1, 0, false);
    }
}

// result is read as well as written: in the result-only case it decides whether to expand and is
// passed on unchanged, otherwise it is replaced. expandedAll tells ValidateResult not to collapse
// the rows again through ResetExpanded.
void CDirResultNew::ExpandAfterRun(bool nested, directory_result_file_data* runRow,
                                   unsigned& result, bool& expandedAll)
{
    if (runRow && m_host.GetResultOnly()) {
        if (result >= 1) {
            if (nested) {
                m_host.ExpandItem(runRow);
            } else {
                m_host.ExpandAll(runRow, m_settings.recursive);
                expandedAll = true;
            }
        }
        m_host.SetResultOnly(false);
        return;
    }
    if (!m_host.HasFolderPane()) {
        // This value makes ValidateResult return before it renumbers rows or calls
        // OnResultValidated.
        result = 0xFFFFFFFF;
        return;
    }
    result = static_cast<unsigned>(m_rowCount);
    if (nested && runRow) {
        m_host.ExpandItem(runRow);
    } else {
        m_host.ExpandAll(runRow ? runRow : m_list.GetFirstFolderItem(), m_settings.recursive);
        expandedAll = true;
    }
}

// A null row gives a report with zero counts. The host calls work on a copy, after m_reportLock is
// released, so they neither run under that lock nor see the report change.
void CDirResultNew::FinishReport(directory_result_file_data* summaryRow)
{
    FolderRunReport report;
    {
        std::lock_guard<std::mutex> hold(m_reportLock);
        // A stop outranks errors: a run with errors that was also stopped is reported as Stopped,
        // not Failed.
        if (m_stopped.load() || StopRequested())
            m_report.state = FolderRunState::Stopped;
        else
            m_report.state =
                m_report.errors.empty() ? FolderRunState::Complete : FolderRunState::Failed;
        std::fill(std::begin(m_report.counts), std::end(m_report.counts), 0);
        if (summaryRow)
            std::copy_n(RowCountersOrZero(summaryRow), kZdNumFilesCount,
                        std::begin(m_report.counts));
        const int summary = summaryRow ? m_controller.GetDirResultStatusData(summaryRow, 0) : 0;
        // A stopped or failed run is never reported as identical, even when no difference was
        // found up to then.
        m_report.allIdentical =
            m_report.state == FolderRunState::Complete && !(summary & ZD_ROW_DIFFERS);
        m_report.rows = m_rowCount;
        report = m_report;
    }
    m_host.SetSummary(report.counts, report.allIdentical);
    m_host.WriteRunReport(report);
}

unsigned CDirResultNew::ValidateResult(int remote1, int remote2, int remote3)
{
    std::lock_guard<std::recursive_mutex> hold(m_treeLock);
    const int remote[3] = {remote1, remote2, remote3};
    if (StopRequested() || m_stopped.load()) {
        // A stopped run leaves the tree as it is, notes that a new comparison is needed and still
        // sends a report.
        m_reCompare = 1;
        m_list.SetReComapre(1);
        FinishReport(nullptr);
        return 0;
    }
    const bool nested = m_subtree != 0;
    directory_result_file_data* root = m_list.GetFirstFolderItem();
    if (root) {
        // UpdateResultList is skipped when there were no rows before, or when the root is new and
        // m_resultOnly is off.
        if ((m_newRoot && !m_resultOnly) || !m_hadRows) {
            m_list.ClearUpdated(root);
        } else if (nested && m_rootRow) {
            m_list.UpdateResultList(m_rootRow, true, 0, 0, remote);
        } else if (m_list.UpdateResultList(root, true, 0, 0, remote) == 1) {
            // Answer 1 for the whole tree takes the first folder item off the list, so the root is
            // fetched again below instead of using the old pointer.
            directory_result_file_data* previous = nullptr;
            m_list.RemoveFolderFromList(root, previous);
        }
        if (m_list.GetFirstFolderItem())
            RollUpAfterRun(nested, m_rootRow);
    }
    root = m_list.GetFirstFolderItem();
    unsigned result =
        GetResultsCount(m_rootPath[0].wc_str(), m_rootPath[1].wc_str(), m_rootPath[2].wc_str());
    m_controller.ShowCRCColumns(m_host.GetCRCConfirmed());
    bool expandedAll = false;
    ExpandAfterRun(nested, m_rootRow, result, expandedAll);
    FinishReport(root);
    if (result == 0xFFFFFFFF)
        return result;
    // Comes before ReNumberItems, so that the numbering sees the final expanded and shown flags.
    if (!expandedAll && m_rootRow)
        ResetExpanded(m_rootRow, 1);
    ReNumberItems();
    m_controller.OnResultValidated(!nested, m_rootRow);
    return result;
}
