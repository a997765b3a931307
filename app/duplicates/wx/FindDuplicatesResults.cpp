// The results page of the Find Duplicates window: the groups found, the files of the
// chosen group with their check images, sorting and the result buttons.
#include "duplicates/DuplicateGroupKeys.h"
#include "duplicates/LocationTexts.h"
#include "duplicates/wx/ListRowsWindow.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"

#include "Config/zdConfig.h"
#include "services/DateTimeFormat.h"

#include <wx/button.h>
#include <wx/listctrl.h>

#include <algorithm>

namespace {

// Used for the file rows and for the rows of resolved groups alike, so both lists mark the same
// state in the same way.
const wxColour kRenamedText(1, 153, 9);
const wxColour kRenamedBack(198, 230, 145);
const wxColour kDeletedText(127, 124, 193);
const wxColour kDeletedBack(217, 217, 255);

// In the user's format, as the folder views show dates.
wxString TimeText(const wxDateTime& time)
{
    // The setting is read on each call, so refilling the cells is enough to take up a changed
    // format.
    return TimeOutPutText(time, GetSystemDTF(0, zdConfig::Instance()->m_setDateAndTimeFormat));
}

} // namespace

// Null when no group is chosen or the index has run past the groups, so callers have to test it.
// The pointer leads into m_groups and must not be kept across a change to it.
DuplicateGroup* zdxFindDuplicatesDlg::CurrentGroup()
{
    if (m_currentGroup < 0 || m_currentGroup >= static_cast<int>(m_groups.size()))
        return nullptr;
    return &m_groups[static_cast<size_t>(m_currentGroup)];
}

void zdxFindDuplicatesDlg::OnListSelectionDuplicatesFound(wxListEvent& event)
{
    // A row's item data is the group's index in m_groups, so the rows need not stand in the same
    // order as the groups.
    m_currentGroup = static_cast<int>(m_groupsList->GetItemData(event.GetIndex()));
    InsertLocationListItems();
    event.Skip();
}

void zdxFindDuplicatesDlg::InsertLocationListItems()
{
    wxBusyCursor busy;
    m_locations->DeleteAllItems();
    // m_rowRecords gives the file's position in the group for each row. It is emptied together
    // with the list, so that no row can point to a file of the group shown before.
    m_rowRecords.clear();
    DuplicateGroup* group = CurrentGroup();
    if (!group) {
        UpdateResultButtons();
        return;
    }
    // A deleted file stays as a ticked row in the deleted colours, which nothing acts on.
    for (size_t record = 0; record < group->files.size(); ++record)
        m_rowRecords.push_back(record);
    // m_rowRecords must be complete before this loop, because SetShorthenPath finds its file
    // through it.
    for (size_t row = 0; row < m_rowRecords.size(); ++row) {
        const stDupFileData& file = group->files[m_rowRecords[row]];
        const long item =
            m_locations->InsertItem(static_cast<long>(row), file.m_path, file.m_isDeleted ? 1 : 0);
        SetShorthenPath(item);
        m_locations->SetItem(item, kFDSize, LocationSizeText(file.m_size));
        m_locations->SetItem(item, kFDCreated, TimeText(file.m_created));
        m_locations->SetItem(item, kFDModified, TimeText(file.m_modified));
        m_locations->SetItem(item, kFDAttributes, file.m_permissions);
        m_locations->SetItem(item, kFDVersion, file.m_version);
        // Deleted is tested first, so a file that was renamed and then deleted shows the deleted
        // colours.
        if (file.m_isDeleted) {
            m_locations->SetItemTextColour(item, kDeletedText);
            m_locations->SetItemBackgroundColour(item, kDeletedBack);
        } else if (file.m_isRenamed) {
            m_locations->SetItemTextColour(item, kRenamedText);
            m_locations->SetItemBackgroundColour(item, kRenamedBack);
        }
    }
    // Measures the cells' texts, so it has to come after the rows are filled.
    FitDateColumns();
    UpdateResultButtons();
    // The pointer may rest where another row, or none, is now.
    ShowLocationTip(ListRowsWindow(*m_locations)->ScreenToClient(wxGetMousePosition()));
}

// Widens the date columns to their longest text and never narrows them: a text of 120 needs 136,
// so a column of 130 grows to 136 and one of 150 stays.
void zdxFindDuplicatesDlg::FitDateColumns()
{
    // The room of the list's cell margins besides the text.
    constexpr int kCellMargins = 16;
    for (const int column : {kFDCreated, kFDModified}) {
        // A hidden column is passed over, since setting a width here would give it room again.
        if (!m_columns.IsColumnVisible(column))
            continue;
        int widest = 0;
        for (long row = 0; row < m_locations->GetItemCount(); ++row)
            widest = std::max(widest,
                              m_locations->GetTextExtent(m_locations->GetItemText(row, column)).x);
        if (widest > 0 && m_locations->GetColumnWidth(column) < widest + kCellMargins) {
            m_locations->SetColumnWidth(column, widest + kCellMargins);
            // Passed on to m_columns as well, so that its record of the width agrees with the
            // list.
            m_columns.Remember(column, widest + kCellMargins);
        }
    }
}

// Rewrites only the date cells. Filling the list anew would lose the user's ticks and selection.
void zdxFindDuplicatesDlg::ShowDatesInUsersFormat()
{
    const DuplicateGroup* group = CurrentGroup();
    if (!group)
        return;
    for (size_t row = 0; row < m_rowRecords.size(); ++row) {
        const stDupFileData& file = group->files[m_rowRecords[row]];
        m_locations->SetItem(static_cast<long>(row), kFDCreated, TimeText(file.m_created));
        m_locations->SetItem(static_cast<long>(row), kFDModified, TimeText(file.m_modified));
    }
    FitDateColumns();
}

// A group with at most one file left untouched is resolved: its row takes the deleted
// colours when a file of it was deleted, else the renamed ones.
void zdxFindDuplicatesDlg::ColourResolvedGroup(int group)
{
    if (group < 0 || group >= static_cast<int>(m_groups.size()))
        return;
    const std::vector<stDupFileData>& files = m_groups[static_cast<size_t>(group)].files;
    // A file that was both renamed and deleted counts once. Of three files, two touched give 2 + 1
    // = 3 and the group is resolved; one touched gives 2, which is less than 3, and the row keeps
    // its colours.
    const size_t touched = static_cast<size_t>(std::count_if(
        files.begin(), files.end(), [](const auto& f) { return f.m_isDeleted || f.m_isRenamed; }));
    if (files.empty() || touched + 1 < files.size())
        return;
    const bool deleted = std::any_of(files.begin(), files.end(),
                                     [](const stDupFileData& f) { return f.m_isDeleted; });
    // The group's row is found by its item data, as its place in the list may differ from its
    // index.
    for (long row = 0; row < m_groupsList->GetItemCount(); ++row)
        if (m_groupsList->GetItemData(row) == group) {
            m_groupsList->SetItemTextColour(row, deleted ? kDeletedText : kRenamedText);
            m_groupsList->SetItemBackgroundColour(row, deleted ? kDeletedBack : kRenamedBack);
        }
}

void zdxFindDuplicatesDlg::ShowGroupCount(int group)
{
    if (group < 0 || group >= static_cast<int>(m_groups.size()))
        return;
    const DuplicateGroup& shown = m_groups[static_cast<size_t>(group)];
    // Deleted files stay in the group, so the number shown is counted afresh instead of taken from
    // the size.
    const size_t left = static_cast<size_t>(
        std::count_if(shown.files.begin(), shown.files.end(),
                      [](const stDupFileData& file) { return !file.m_isDeleted; }));
    for (long row = 0; row < m_groupsList->GetItemCount(); ++row)
        if (m_groupsList->GetItemData(row) == group)
            m_groupsList->SetItemText(row, GroupRowText(shown.label, left));
}

void zdxFindDuplicatesDlg::UpdateResultButtons()
{
    const bool hasGroups = m_resultsUsable && m_groupsList->GetItemCount() > 0;
    m_clearAll->Enable(hasGroups);
    m_refresh->Enable(hasGroups);
    // Unusable results are treated like no group at all, which turns off the three check and
    // delete buttons.
    const DuplicateGroup* group = m_resultsUsable ? CurrentGroup() : nullptr;
    // A group whose files are all deleted has nothing left to tick, and with every column hidden
    // there are no rows to see.
    const bool live = group && m_columns.IsAnyColumnVisible() &&
                      std::any_of(group->files.begin(), group->files.end(),
                                  [](const stDupFileData& f) { return !f.m_isDeleted; });
    for (wxButton* button : {m_checkAll, m_uncheckAll, m_deleteChecked})
        button->Enable(live);
}

// Also true without a group and for a row out of range. Callers that skip such rows may therefore
// index m_rowRecords with the others.
bool zdxFindDuplicatesDlg::IsDeletedRow(long row)
{
    const DuplicateGroup* group = CurrentGroup();
    return !group || row < 0 || static_cast<size_t>(row) >= m_rowRecords.size() ||
           group->files[m_rowRecords[static_cast<size_t>(row)]].m_isDeleted;
}

std::vector<size_t> zdxFindDuplicatesDlg::SelectedRecords()
{
    std::vector<size_t> records;
    // GetNextItem answers -1 after the last selected row, which ends the loop. The records come in
    // the order of the rows.
    for (long row = m_locations->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_locations->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (!IsDeletedRow(row))
            records.push_back(m_rowRecords[static_cast<size_t>(row)]);
    return records;
}

std::vector<size_t> zdxFindDuplicatesDlg::CheckedRecords()
{
    std::vector<size_t> records;
    // Deleted files are shown ticked, so without the IsDeletedRow test they would be handed over
    // for deletion again.
    for (size_t row = 0; row < m_rowRecords.size(); ++row)
        if (!IsDeletedRow(static_cast<long>(row)) && IsChecked(m_locations, static_cast<long>(row)))
            records.push_back(m_rowRecords[row]);
    return records;
}

// Takes positions in the group's files and looks up their rows. Deleted rows are passed over and
// keep their tick, even when everything is unticked.
void zdxFindDuplicatesDlg::CheckRows(const std::vector<size_t>& records, bool checked)
{
    for (size_t row = 0; row < m_rowRecords.size(); ++row)
        if (!IsDeletedRow(static_cast<long>(row)) &&
            std::find(records.begin(), records.end(), m_rowRecords[row]) != records.end())
            SetChecked(m_locations, static_cast<long>(row), checked);
}

void zdxFindDuplicatesDlg::OnBtnCheckAllClick(wxCommandEvent&)
{
    CheckRows(m_rowRecords, true);
}

void zdxFindDuplicatesDlg::OnBtnUncheckAllClick(wxCommandEvent&)
{
    CheckRows(m_rowRecords, false);
}

void zdxFindDuplicatesDlg::OnBtnClearAllClick(wxCommandEvent&)
{
    // The data goes first, because the buttons are set from what is left in the lists.
    ResetData();
    UpdateResultButtons();
}

void zdxFindDuplicatesDlg::OnBtnRefreshClick(wxCommandEvent& event)
{
    // Refreshing is a new search, started the same way as with the start button.
    OnBtnStartClick(event);
}

void zdxFindDuplicatesDlg::OnLMouseDuplicatesLocations(wxMouseEvent& event)
{
    int flags = 0;
    const long row = m_locations->HitTest(event.GetPosition(), flags);
    // Only a click on the check image flips the tick; CheckRows ignores it on a deleted row.
    // Skipping the event afterwards lets the list do its own selecting.
    if (row >= 0 && (flags & wxLIST_HITTEST_ONITEMICON) && m_resultsUsable)
        CheckRows({m_rowRecords[static_cast<size_t>(row)]}, !IsChecked(m_locations, row));
    event.Skip();
}

void zdxFindDuplicatesDlg::OnDuplicateLocationListMouse(wxMouseEvent& event)
{
    ShowLocationTip(event.GetPosition());
}

// The full path of the row at a place of the rows, over the Path column.
void zdxFindDuplicatesDlg::ShowLocationTip(const wxPoint& at)
{
    // The tip belongs to the window that holds the rows, and the place is in that window's
    // coordinates, which is why the refill converts the pointer's position first.
    wxWindow* rows = ListRowsWindow(*m_locations);
    int flags = 0;
    const long row = m_locations->HitTest(at, flags);
    const DuplicateGroup* group = CurrentGroup();
    const int x = at.x + m_locations->GetScrollPos(wxHORIZONTAL);
    if (group && row >= 0 && static_cast<size_t>(row) < m_rowRecords.size() &&
        m_columns.IsColumnVisible(kFDPath) && x < m_locations->GetColumnWidth(kFDPath))
        rows->SetToolTip(group->files[m_rowRecords[static_cast<size_t>(row)]].m_path);
    else
        rows->UnsetToolTip();
}

void zdxFindDuplicatesDlg::OnDupListColLeftClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (!m_columns.IsColumnVisible(column))
        return; // a hidden column's header sorts nothing
    // A second click on the same column turns the order round; another column starts ascending.
    m_bSortAscending = column == m_nSortColumn ? !m_bSortAscending : true;
    m_nSortColumn = column;
    // Sorts the group's own files, so record positions taken earlier no longer fit and the rows
    // are filled anew below. The sort is stable: files equal in this column keep the order of the
    // sort before.
    if (DuplicateGroup* group = CurrentGroup())
        std::stable_sort(group->files.begin(), group->files.end(),
                         [](const stDupFileData& a, const stDupFileData& b) {
                             // The lambda captures nothing, so the sort column and direction have
                             // to be static members; they are shared by all windows of this class.
                             return SortDuplicateLocations(a, b, m_nSortColumn, m_bSortAscending);
                         });
    InsertLocationListItems();
}
