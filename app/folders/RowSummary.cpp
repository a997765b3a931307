/*
 * Folds the display codes of the loaded sides into one class, by ruling out "identical", "settled"
 * and "unjudged" side by side.
 */
#include "folders/RowSummary.h"

#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"

int DirResultSummaryClass(directory_result_file_data& row, const bool loaded[3], int compareMode,
                          int store)
{
    // Must run before the loop, which reads the display codes it decodes.
    const bool folder =
        GetDirStatus(row.status, row.disp_status, compareMode, row.parent != nullptr);
    int loadedCount = 0;
    bool allIdentical = true;
    bool allSettled = true;
    bool allUnjudged = true;
    for (int s = 0; s < 3; ++s) {
        if (!loaded[s])
            continue;
        ++loadedCount;
        const uint8_t c = row.disp_status[s];
        if (c == ZD_CODE_FILE_ABSENT || (folder && c == ZD_CODE_FOLDER_ABSENT)) {
            allIdentical = allSettled = allUnjudged = false;
            continue;
        }
        const bool identical =
            c == ZD_CODE_FILE_IDENTICAL || (folder && c == ZD_CODE_FOLDER_IDENTICAL);
        const bool unjudged =
            c == ZD_CODE_FILE_PRESENT ||
            (folder && (c == ZD_CODE_FOLDER_PRESENT || c == ZD_CODE_FOLDER_NOT_COMPARED));
        allIdentical = allIdentical && identical;
        // A folder not compared is settled without being identical, so beside an identical side
        // the class is 0.
        allSettled = allSettled && (identical || c == ZD_CODE_FOLDER_NOT_COMPARED);
        allUnjudged = allUnjudged && unjudged;
    }
    // Returns before the store step, so bits 0-2 of row_flags are not replaced here.
    if (loadedCount == 1)
        return ZD_ROW_UNJUDGED;
    int result = !allSettled ? ZD_ROW_DIFFERS : (allIdentical ? ZD_ROW_IDENTICAL : 0);
    // Both bits can be set: a file present on two sides without judgement is ZD_ROW_DIFFERS with
    // ZD_ROW_UNJUDGED.
    if (allUnjudged && (!allIdentical || !row.parent))
        result |= ZD_ROW_UNJUDGED;
    if (store)
        row.row_flags = static_cast<uint8_t>((row.row_flags & ~0x7) | result);
    return result;
}
