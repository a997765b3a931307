/*
 * Turns a row's status bits into one display code per side: a base code is laid down first, and
 * later steps paint over it until a side is final. The small predicates sort finished codes into
 * classes, so callers need not know the status bits.
 */
#include "folders/DirStatusDecoder.h"

#include "folders/directory_result_file_data.h"

namespace {

bool Has(uint64_t status, int group, int side)
{
    return (status & ZdSideBit(group, side)) != 0;
}

} // namespace

bool GetDirStatus(uint64_t status, uint8_t codes[3], int compareMode, bool syncRule,
                  bool* nonIdentical)
{
    bool applied = false;
    const bool folder = (status & ZdStatusBit(ZD_ST_FOLDER)) != 0;
    const uint8_t absent =
        static_cast<uint8_t>(folder ? ZD_CODE_FOLDER_ABSENT : ZD_CODE_FILE_ABSENT);
    int present = 0;
    for (int s = 0; s < 3; ++s) {
        const bool here = Has(status, ZD_ST_PRESENT, s);
        const uint8_t presentCode =
            static_cast<uint8_t>(folder ? ZD_CODE_FOLDER_PRESENT : ZD_CODE_FILE_PRESENT);
        codes[s] = here ? presentCode : absent;
        present += here ? 1 : 0;
    }
    bool final[3] = {false, false, false};
    auto apply = [&](int group, uint8_t fileCode, uint8_t folderCode, bool makesFinal) {
        for (int s = 0; s < 3; ++s) {
            if (final[s] || !Has(status, ZD_ST_PRESENT, s) || !Has(status, group, s))
                continue;
            // Absent sides are never painted, so codes[1] still tells here whether side 1 has the
            // file. A file on sides 0 and 2 alone thus keeps code 16 instead of 14.
            if (group == ZD_ST_NOT_COMPARED && !folder && s != 1 && codes[1] == absent)
                continue;
            codes[s] = folder ? folderCode : fileCode;
            final[s] = makesFinal;
            applied = applied || (group != ZD_ST_IDENTICAL && group != ZD_ST_NOT_COMPARED);
        }
    };
    if (present > 1) {
        apply(ZD_ST_NEWER, ZD_CODE_FILE_NEWER, ZD_CODE_FOLDER_NEWER, false);
        apply(ZD_ST_OLDER, ZD_CODE_FILE_OLDER, ZD_CODE_FOLDER_OLDER, false);
        // A middle side equal to side 0 but older than side 2 carries both bits: code 6 is written
        // first, then 1, which is final and outlasts a different bit.
        apply(ZD_ST_IDENTICAL, ZD_CODE_FILE_IDENTICAL, ZD_CODE_FOLDER_IDENTICAL, true);
        apply(ZD_ST_DIFFERENT, ZD_CODE_FILE_DIFFERENT, ZD_CODE_FOLDER_DIFFERENT, false);
        apply(ZD_ST_NOT_COMPARED, ZD_CODE_FILE_NOT_COMPARED, ZD_CODE_FOLDER_NOT_COMPARED, true);
        apply(ZD_ST_SAME_TIME, ZD_CODE_FILE_SAME_TIME, ZD_CODE_FOLDER_SAME_TIME, false);
    }
    // A side lacking the row with an error could not be read there (a folder above
    // was not listed): not known, not absent.
    for (int s = 0; s < 3; ++s) {
        if (Has(status, ZD_ST_ERROR, s)) {
            codes[s] = folder ? ZD_CODE_FOLDER_ERROR : ZD_CODE_FILE_ERROR;
            applied = true;
        }
    }
    if (nonIdentical)
        *nonIdentical = applied;
    // The rule tests codes, not status bits, so folders already painted otherwise are left alone:
    // 15 and 15 become 2 and 2, but 15 and 18 stay.
    if (syncRule && compareMode == 7 && codes[0] == ZD_CODE_FOLDER_PRESENT &&
        codes[1] == ZD_CODE_FOLDER_PRESENT)
        codes[0] = codes[1] = ZD_CODE_FOLDER_IDENTICAL;
    return folder;
}

bool IsDifferingCode(uint8_t code)
{
    // The first range covers 5 to 12 and rests on the numeric order of ZdDisplayCode.
    return (code >= ZD_CODE_FILE_NEWER && code <= ZD_CODE_FOLDER_DIFFERENT) ||
           code == ZD_CODE_FILE_ERROR || code == ZD_CODE_FOLDER_ERROR ||
           code == ZD_CODE_FILE_SAME_TIME || code == ZD_CODE_FOLDER_SAME_TIME;
}

bool IsIdenticalCode(uint8_t code)
{
    return code == ZD_CODE_FILE_IDENTICAL || code == ZD_CODE_FOLDER_IDENTICAL;
}

bool IsAbsentCode(uint8_t code)
{
    return code == ZD_CODE_FILE_ABSENT || code == ZD_CODE_FOLDER_ABSENT;
}
