/*
 * Supplies the cell texts of the rows, sorts them, and adjusts column widths and visibility in the
 * side views. A sort works with the column and direction stored in the host, has the host reorder
 * the rows, then renumbers them and refills the views. GetTreeCtrl is the shared view lookup; it
 * can return null, so its callers test the view before use.
 */
#include "foldersession/CDirModes.h"

#include "FolderSynchronization/SyncStates.h"
#include "folders/FolderView.h"
#include "folders/directory_result_file_data.h"

#include <wx/intl.h>

namespace {

wxString Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

} // namespace

wxString CDirModes::GetItemText(const directory_result_file_data* row, int side, int column,
                                bool relative)
{
    if (!row || side < 1 || side > 3)
        return wxString();
    const int s = side - 1;
    switch (column) {
    case 1:
        break;
    case 2:
        return Text(m_engine.SizeText(const_cast<directory_result_file_data*>(row), s));
    case 3:
        return Text(m_engine.TimeText(const_cast<directory_result_file_data*>(row), s));
    case 4:
        return Text(row->crc_text[s]);
    case 5:
        // sync_action and status_text have two entries each, so side 3 has no text in columns 5
        // and 7.
        return side < 3 ? SyncActionCellText(row->sync_action[0], row->sync_action[1], s)
                        : wxString();
    case 6:
        return Text(m_engine.TypeText(const_cast<directory_result_file_data*>(row)));
    case 7:
        return side < 3 ? Text(row->status_text[s]) : wxString();
    default:
        return wxString();
    }
    wxString name = row->side_text[s] ? Text(row->side_text[s]) : Text(row->name);
    if (!relative || !(row->view_flags & ZD_VIEW_OWNS_PATHS) || !row->parent)
        return name;
    // Each of the three bits has a meaning of its own, so only all of them together mark a top
    // row.
    const bool top = (row->row_flags & ZD_ROW_ROOT_CHAIN) == ZD_ROW_ROOT_CHAIN;
    wxString path = top && row->side_text[s] ? Text(row->side_text[s]) : Text(row->path[s]);
    const size_t length = m_host.GetSidePath(side).length();
    // With the side path C:/a/, five characters, the folder path C:/a/sub/x/ is cut to sub/x/ and
    // is returned as ../sub/x.
    if (!top && length > 0 && path.length() >= length) {
        path = path.Mid(length);
        // A side path given without its closing "/" leaves one in front.
        if (path.StartsWith("/"))
            path.Remove(0, 1);
    }
    if (path.empty())
        return name;
    if (path.EndsWith("/"))
        path.RemoveLast();
    return "../" + path;
}

void CDirModes::SortItems(int side, int column, directory_result_file_data* row)
{
    FolderView* view = GetTreeCtrl(side);
    if (!view)
        return;
    int position = view->GetColPos(column);
    if (position < 0)
        position = 7;
    // Sorting by the current column again reverses the direction; a new column starts with the
    // direction already stored.
    const bool sameColumn = m_host.GetSortColumn() == position;
    if (sameColumn)
        m_host.SetSortDirection(-m_host.GetSortDirection());
    directory_result_file_data* start = row ? row : m_engine.GetRootItem();
    if (m_renumberOnly) {
        m_engine.ReNumberItems();
    } else {
        bool sorted = false;
        {
            std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
            sorted = start && m_host.SortRows(side, column, start);
        }
        m_engine.ReNumberItems();
        // A sort that was not done leaves the stored column as it was, so the next try is not
        // taken for a repeat and reversed.
        if (sorted && !sameColumn)
            m_host.SetSortColumn(position);
    }
    m_renumberOnly = false;
    m_host.FillTree(row);
}

int CDirModes::FillControlsWithResult()
{
    if (!GetTreeCtrl(1))
        return 0;
    if (m_engine.RowCount() > 0) {
        // SortItems flips the direction once more when column 1 is already the sort column, so the
        // two cancel: 1 becomes -1 and then 1 again.
        m_host.SetSortDirection(-m_host.GetSortDirection());
        SortItems(1, 1, nullptr);
    }
    return 1;
}

int CDirModes::GetColPos(int side, int column, int /*flag*/)
{
    FolderView* view = GetTreeCtrl(side);
    return view ? view->GetColPos(column) : 0;
}

wxString CDirModes::GetWindowTextC(int side)
{
    return m_host.GetPathBoxText(side);
}

FolderView* CDirModes::GetTreeCtrl(int side)
{
    if (side < 1 || side > 3 || (side == 3 && !m_threeWay))
        return nullptr;
    return m_host.GetView(side);
}

wxString CDirModes::SaveColumnsData(int side)
{
    FolderView* view = GetTreeCtrl(side);
    const wxString layout = view ? view->SaveColumnsData() : wxString();
    return layout.empty() ? wxString() : "|" + layout;
}

void CDirModes::MakeEqualColumns1(int paneNumber, int width, int columnId)
{
    for (int side = 1; side <= SideCount(); ++side) {
        FolderView* view = GetTreeCtrl(side);
        if (view && view->PaneNumber() != paneNumber)
            MakeEqualColumns2(view, width, columnId);
    }
}

void CDirModes::MakeEqualColumns2(FolderView* view, int width, int columnId)
{
    const int position = view ? view->GetColPos(columnId) : -1;
    // A null view gives position -1, so the first test also protects the calls on view.
    if (position >= 0 && view->IsColOn(columnId))
        view->SetColumnWidth(position, width);
}

void CDirModes::ShowCRCColumns(bool show)
{
    // The host is asked directly, not through GetTreeCtrl, so that a third view is reached in a
    // two-way session too and has its column 4 turned off.
    for (int side = 1; side <= 3; ++side) {
        FolderView* view = m_host.GetView(side);
        if (!view)
            continue;
        view->ShowHideColumn(4, side < 3 ? show : show && m_threeWay);
        if (m_host.AutoResizeColumns())
            view->FitColumnWidths();
    }
}
