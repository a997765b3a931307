#include "comparewindow/model/FolderReportSession.h"

#include "files/RemotePathForms.h"
#include "folders/directory_result_file_data.h"
#include "foldersession/CDirModes.h"
#include "folderview/model/FolderColumnList.h"

#include <wx/filename.h>

#include <algorithm>
#include <utility>

namespace {

// The sides whose status column tells how a pair compares: 1-2, and 2-3 in a 3-way one.
bool HasPairStatus(int side, int mode)
{
    return side == 1 || (side == 2 && mode == 2);
}

// Calls visit with every row from folder on, folders before their files, the same
// order every time.
template <typename Visit> void EachRow(directory_result_file_data* folder, Visit& visit)
{
    for (directory_result_file_data* row = folder; row; row = row->next) {
        visit(row);
        for (directory_result_file_data* file = row->files; file; file = file->next)
            visit(file);
        EachRow(row->folders, visit);
    }
}

// The rows the session's filters and hide lists show, every folder open: the view's
// own open and closed folders come back afterwards.
std::vector<directory_result_file_data*> FilteredRows(CDirResultNew& engine)
{
    std::vector<directory_result_file_data*> rows;
    std::lock_guard<std::recursive_mutex> hold(engine.TreeLock());
    directory_result_file_data* root = engine.GetRootItem();
    if (!root)
        return rows;
    // A byte a row, restored in the order saved: a report of a large tree should not
    // need much beside the tree.
    std::vector<uint8_t> saved;
    saved.reserve(engine.RowCount() + 1);
    auto save = [&saved](directory_result_file_data* row) { saved.push_back(row->view_flags); };
    EachRow(root, save);
    engine.ResetVisible();
    engine.ReNumberItems();
    rows.reserve(engine.RowCount() + 1);
    for (directory_result_file_data* row = engine.GetRootItem(); row; row = row->shown_next)
        rows.push_back(row);
    size_t next = 0;
    auto restore = [&saved, &next](directory_result_file_data* row) {
        row->view_flags = saved[next++];
    };
    EachRow(root, restore);
    engine.ReNumberItems();
    return rows;
}

} // namespace

FolderReportSession::FolderReportSession(CDirModes& modes, Info info)
    : m_modes(modes), m_info(std::move(info))
{
    const int sides = m_info.mode == 2 ? 3 : 2;
    for (int side = 1; side <= sides; ++side) {
        const FolderColumnList* list = m_info.columns[side - 1];
        if (!list)
            continue;
        const int count = list->ShownCount(true);
        for (int position = 0; position < count; ++position) {
            const stDirTreeColumnData* column = list->AtPosition(position);
            if (column && list->IsColOn(static_cast<int>(column->id)))
                m_columns.push_back({side, static_cast<int>(column->id),
                                     FolderColumnTitle(static_cast<int>(column->id), side)});
        }
        // Which rows differ is told on every row, whether or not the panes show it.
        if (HasPairStatus(side, m_info.mode) && !list->IsColOn(ZD_COL_STATUS))
            m_columns.push_back({side, ZD_COL_STATUS, FolderColumnTitle(ZD_COL_STATUS, side)});
    }
    const FolderRunReport report = modes.Engine().LastReport();
    std::copy(std::begin(report.counts), std::end(report.counts), m_counters);
    if (report.state == FolderRunState::Failed)
        m_failure = report.Text();
    m_method = report.compareMethod;
}

bool FolderReportSession::HasPath(int side) const
{
    return side >= 1 && side <= 3 && !m_info.paths[side - 1].empty();
}

wxString FolderReportSession::GetPath(int side) const
{
    return HasPath(side) ? m_info.paths[side - 1] : wxString();
}

wxDateTime FolderReportSession::GetFileTime(int side) const
{
    wxDateTime time;
    // A server's folder has no time on this disk; asking the disk would log an error.
    if (HasPath(side) && !IsRemoteAddress(m_info.paths[side - 1]))
        wxFileName(m_info.paths[side - 1]).GetTimes(nullptr, &time, nullptr);
    return time;
}

const std::vector<directory_result_file_data*>& FolderReportSession::ListedRows() const
{
    if (!m_rows)
        m_rows = FilteredRows(m_modes.Engine());
    return *m_rows;
}

int FolderReportSession::RowBits(size_t row) const
{
    return ListedRows()[row]->row_flags & (ZD_ROW_DIFFERS | ZD_ROW_IDENTICAL | ZD_ROW_UNJUDGED);
}

wxString FolderReportSession::CellText(size_t row, int column) const
{
    const Column& c = m_columns[column];
    const directory_result_file_data* record = ListedRows()[row];
    // A side without the entry has no cells, its name neither; the status is the pair's.
    if (c.id != ZD_COL_STATUS && !(record->status & ZdSideBit(ZD_ST_PRESENT, c.side - 1)))
        return wxString();
    // Dates and sizes of every row are made for the report, not kept on the rows.
    if (c.id == ZD_COL_DATE)
        return m_modes.Engine().TimeTextOnce(record, c.side - 1);
    if (c.id == ZD_COL_SIZE)
        return m_modes.Engine().SizeTextOnce(record, c.side - 1);
    return m_modes.GetItemText(record, c.side, c.id, true);
}
