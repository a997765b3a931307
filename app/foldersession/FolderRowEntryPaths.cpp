#include "foldersession/FolderRowEntryPaths.h"

#include "folders/directory_result_file_data.h"

std::vector<wxString> RowEntryPaths(const directory_result_file_data& row, bool threeWay)
{
    std::vector<wxString> paths;
    const bool folder = (row.status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
    for (int s = 0; s < (threeWay ? 3 : 2); ++s) {
        if (!(row.status & ZdSideBit(ZD_ST_PRESENT, s)) || !row.path[s])
            continue;
        wxString path = row.path[s];
        if (!folder) {
            const wchar_t* name = row.side_text[s] ? row.side_text[s] : row.name;
            path += name ? name : L"";
        }
        paths.push_back(path);
    }
    return paths;
}
