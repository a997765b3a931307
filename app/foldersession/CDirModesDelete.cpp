// The delete command: which of the selected rows a delete job takes.
#include "foldersession/CDirModes.h"

#include "folders/directory_result_file_data.h"

#include <algorithm>

namespace {

// A row standing for the compared folders themselves: deleting it would remove a root.
bool IsRootRow(const directory_result_file_data& row)
{
    return !row.parent || (row.row_flags & ZD_ROW_ROOT);
}

bool Below(const directory_result_file_data& row,
           const std::vector<directory_result_file_data*>& rows)
{
    for (const directory_result_file_data* at = row.parent; at; at = at->parent)
        if (std::find(rows.begin(), rows.end(), at) != rows.end())
            return true;
    return false;
}

} // namespace

bool CDirModes::OnDeleteFOF(std::vector<directory_result_file_data*>& rows, wxString& why)
{
    rows.clear();
    why.clear();
    const std::vector<directory_result_file_data*> chosen = m_host.SelectedRows();
    std::vector<directory_result_file_data*> selected;
    std::lock_guard<std::recursive_mutex> hold(m_engine.TreeLock());
    for (directory_result_file_data* row : chosen)
        if (row && !IsRootRow(*row) &&
            std::find(selected.begin(), selected.end(), row) == selected.end())
            selected.push_back(row);
    // A row below a selected folder goes with that folder's entry.
    for (directory_result_file_data* row : selected)
        if (!Below(*row, selected))
            rows.push_back(row);
    return true;
}
