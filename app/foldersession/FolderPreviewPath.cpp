#include "foldersession/FolderPreviewPath.h"

#include "folders/DirStatusDecoder.h"
#include "folders/FileKindDetector.h"
#include "folders/directory_result_file_data.h"

namespace {

constexpr unsigned char kTextKind = 1;

wxString EntryPath(const directory_result_file_data& row, int s)
{
    const wchar_t* name = row.side_text[s] ? row.side_text[s] : row.name;
    return row.path[s] && name ? wxString(row.path[s]) + name : wxString();
}

} // namespace

wxString FolderPreviewPath(directory_result_file_data& row, int side, int compareMode,
                           const bool (&archive)[3], FileKindDetector& detector)
{
    const int sides = compareMode == 2 ? 3 : 2;
    if (side > 3 || side == 0 || side < -1 || (row.status & ZdStatusBit(ZD_ST_FOLDER)))
        return wxString();
    uint8_t codes[3] = {};
    GetDirStatus(row.status, codes, compareMode);
    auto has = [&](int s) {
        return s < sides && (row.status & ZdSideBit(ZD_ST_PRESENT, s)) && !IsAbsentCode(codes[s]) &&
               row.path[s];
    };
    if (row.file_kind == 0) {
        for (int s = 0; s < sides; ++s) {
            if (has(s) && !archive[s]) {
                detector.Detect(EntryPath(row, s), row.file_kind, 0);
                break;
            }
        }
    }
    if (row.file_kind != kTextKind)
        return wxString();
    int chosen = -1;
    for (int s = 0; s < sides && side < 0 && chosen < 0; ++s)
        chosen = has(s) ? s : -1;
    if (side > 0)
        chosen = has(side - 1) ? side - 1 : -1;
    if (chosen < 0 || archive[chosen])
        return wxString();
    return EntryPath(row, chosen);
}
