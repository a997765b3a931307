#include "foldersession/FolderRowEntryPaths.h"

#include "folders/directory_result_file_data.h"

std::optional<wxString> RowEntryPath(const directory_result_file_data& row, int s)
{
    if (!(row.status & ZdSideBit(ZD_ST_PRESENT, s)) || !row.path[s])
        return std::nullopt;
    wxString path = row.path[s];
    if (!(row.status & ZdStatusBit(ZD_ST_FOLDER))) {
        const wchar_t* name = row.side_text[s] ? row.side_text[s] : row.name;
        path += name ? name : L"";
    }
    return path;
}

std::vector<wxString> RowEntryPaths(const directory_result_file_data& row, bool threeWay)
{
    std::vector<wxString> paths;
    for (int s = 0; s < (threeWay ? 3 : 2); ++s)
        if (std::optional<wxString> path = RowEntryPath(row, s))
            paths.push_back(*path);
    return paths;
}
