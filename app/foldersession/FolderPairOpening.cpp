#include "foldersession/FolderPairOpening.h"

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

FolderPairOpening PlanPairOpening(const directory_result_file_data& row, bool threeWay)
{
    FolderPairOpening opening;
    const bool folder = (row.status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
    const std::vector<wxString> paths = RowEntryPaths(row, threeWay);
    const int count = static_cast<int>(paths.size());
    for (int at = 0; at < count; ++at)
        opening.paths[at] = paths[at];
    if (count < 2)
        return opening;
    if (folder)
        opening.mode = count == 3 ? 2 : 1;
    else if (row.file_kind == 1)
        opening.mode = count == 3 ? 4 : 3;
    else
        opening.mode = 5;
    if (opening.mode == 5 || opening.mode == 1 || opening.mode == 3)
        opening.paths[2].clear();
    return opening;
}
