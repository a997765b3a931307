#include "foldersession/FolderPreviewPath.h"

#include "folders/DirStatusDecoder.h"
#include "folders/FileKindDetector.h"
#include "folders/directory_result_file_data.h"

namespace {

constexpr unsigned char kTextKind = 1;

const wchar_t* EntryName(const directory_result_file_data& row, int s)
{
    return row.side_text[s] ? row.side_text[s] : row.name;
}

// The file of side s that can be read: the entry itself, or an archive member's copy.
wxString ReadablePath(const directory_result_file_data& row, int s, const bool (&archive)[3],
                      const ArchiveMemberCopy& unpack)
{
    const wchar_t* name = EntryName(row, s);
    if (!row.path[s] || !name)
        return wxString();
    if (!archive[s])
        return wxString(row.path[s]) + name;
    return unpack ? unpack(s + 1, name, row.path[s]) : wxString();
}

} // namespace

wxString FolderPreviewPath(directory_result_file_data& row, int side, int compareMode,
                           const bool (&archive)[3], FileKindDetector& detector,
                           const ArchiveMemberCopy& unpack)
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
            if (!has(s))
                continue;
            const wxString path = ReadablePath(row, s, archive, unpack);
            if (!path.empty())
                detector.Detect(path, row.file_kind, 0);
            break;
        }
    }
    if (row.file_kind != kTextKind)
        return wxString();
    int chosen = -1;
    for (int s = 0; s < sides && side < 0 && chosen < 0; ++s)
        chosen = has(s) ? s : -1;
    if (side > 0)
        chosen = has(side - 1) ? side - 1 : -1;
    return chosen < 0 ? wxString() : ReadablePath(row, chosen, archive, unpack);
}
