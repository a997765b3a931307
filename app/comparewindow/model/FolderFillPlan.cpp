#include "comparewindow/model/FolderFillPlan.h"

#include "comparewindow/model/FolderStatusDecoding.h"
#include "folders/DirStatusDecoder.h"
#include "folders/StatusImageIndex.h"
#include "folders/directory_result_file_data.h"

namespace {

bool HasName(const directory_result_file_data& row, int s)
{
    const wchar_t* name = row.side_text[s] ? row.side_text[s] : row.name;
    return name && *name;
}

} // namespace

int FolderColourKind(uint8_t code)
{
    if (IsAbsentCode(code))
        return -1;
    switch (code) {
    case ZD_CODE_FILE_NEWER:
    case ZD_CODE_FOLDER_NEWER:
        return 3;
    case ZD_CODE_FILE_OLDER:
    case ZD_CODE_FOLDER_OLDER:
        return 4;
    case ZD_CODE_FILE_PRESENT:
    case ZD_CODE_FOLDER_PRESENT:
        return 5;
    default:
        break;
    }
    if (IsIdenticalCode(code))
        return 1;
    return IsDifferingCode(code) ? 2 : 1;
}

std::vector<FolderFillStep> PlanFolderFill(directory_result_file_data* first, int compareMode,
                                           int sideCount, FolderStatusDecoding& status)
{
    std::vector<FolderFillStep> steps;
    // The shown chain runs depth first: a row's parent, when shown, is on the path of
    // open rows above it.
    std::vector<long> open;
    for (directory_result_file_data* row = first; row; row = row->shown_next) {
        while (!open.empty() && steps[static_cast<size_t>(open.back())].record != row->parent)
            open.pop_back();
        FolderFillStep step;
        step.record = row;
        step.parent = open.empty() ? FolderFillStep::npos : open.back();
        uint8_t codes[3] = {};
        status.GetDirStatus(row->status, &codes[0], &codes[1], &codes[2], 0, 0);
        for (int s = 0; s < sideCount && s < 3; ++s) {
            FolderFillSide& side = step.sides[s];
            const bool present = (row->status & ZdSideBit(ZD_ST_PRESENT, s)) != 0;
            side.placeholder = !present || !HasName(*row, s);
            side.colourKind = static_cast<int8_t>(present ? FolderColourKind(codes[s]) : -1);
            side.imageCode1 = codes[s];
            if (compareMode == 2 && s == 1) {
                unsigned char fromFirst = 0, fromThird = 0;
                GetDirStatus2(codes, fromFirst, fromThird);
                side.imageCode1 = fromFirst;
                side.imageCode2 = fromThird;
            }
        }
        open.push_back(static_cast<long>(steps.size()));
        steps.push_back(step);
    }
    return steps;
}
