#include "foldersession/FolderSelectionFolders.h"

#include "folders/directory_result_file_data.h"
#include "foldersession/FolderRowEntryPaths.h"

namespace {

void PutFirst(std::vector<wxString>& paths, wxString path)
{
    if (path.size() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    if (!path.empty())
        paths.insert(paths.begin(), path);
}

} // namespace

std::vector<wxString> SelectedRowFolders(const std::vector<directory_result_file_data*>& rows,
                                         const std::vector<wxString>& roots, bool threeWay)
{
    std::vector<wxString> paths;
    for (const directory_result_file_data* row : rows) {
        if (!row)
            continue;
        if (row->row_flags & ZD_ROW_ROOT) {
            for (const wxString& root : roots)
                PutFirst(paths, root);
        } else if (row->status & ZdStatusBit(ZD_ST_FOLDER)) {
            for (const wxString& folder : RowEntryPaths(*row, threeWay))
                PutFirst(paths, folder);
        }
    }
    return paths;
}
