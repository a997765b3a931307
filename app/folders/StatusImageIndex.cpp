/*
 * Maps status codes to positions in a table of picture names, and check-box states to image ids
 * and back. GetSrcIndex picks a position and StatusBaseImageName gives its name. The middle-pane
 * functions translate codes into other codes, so their results still have to pass through
 * GetSrcIndex to become images.
 */
#include "folders/StatusImageIndex.h"

namespace {

// The order is binding, because the functions below return positions in this table as plain
// numbers: inserting a name midway would shift every later picture. Positions may share a picture,
// as 5 and 7 do.
const char* const k_baseImages[zdxSTATUS_BASE_IMAGE_COUNT] = {
    "root_folder",
    "file_equal",
    "folder_equal",
    "file_absent",
    "folder_absent",
    "file_newer",
    "file_older",
    "file_newer",
    "file_older",
    "same_time_different_contains",
    "same_time_different_contains",
    "file_contents_different",
    "folder_different",
    "folder_present",
    "folder_empty",
    "folder_present",
    "file_present",
    "file_error",
    "folder_error",
    "folder_present",
    "file_contents_different",
    "folder_different",
    "folder_present",
    "file_load_xpm",
    "folder_load_xpm",
    "file_folder_absent_load_xpm",
    "root_folder_mark",
    "folder_absent_mark",
    "folder_different_mark",
    "folder_empty_mark",
    "folder_equal_mark",
    "folder_present_mark",
    "folder_load_mark_xpm",
    "file_absent_sync",
    "drop_down_sync",
};

constexpr int k_fileLoading = 23;
constexpr int k_absentLoading = 25;

int LoadingIndex(int code, bool mark)
{
    switch (code) {
    case 0:
        return mark ? 26 : 0;
    case 1:
    case 5:
    case 6:
    case 9:
    case 11:
    case 16:
    case 17:
    case 20:
    case 30:
        return k_fileLoading;
    case 3:
    case 4:
        return k_absentLoading;
    default:
        return -1; // folder rows show nothing while their side loads
    }
}

} // namespace

const char* StatusBaseImageName(int index)
{
    if (index < 0 || index >= zdxSTATUS_BASE_IMAGE_COUNT)
        return nullptr;
    return k_baseImages[index];
}

int GetSrcIndex(int code, bool mark, bool sync, bool loading)
{
    // Loading outranks the other flags: code 3 with sync gives 25 here, not 33.
    if (loading)
        return LoadingIndex(code, mark);
    switch (code) {
    case 0:
        return mark ? 26 : 0;
    case 1:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 16:
    case 17:
    case 18: // an unreadable side keeps its picture in a folder with hidden entries too
    case 20:
        return code;
    case 2:
        return mark ? 30 : 2;
    case 3:
        return sync ? 33 : 3;
    case 4:
        return mark ? 27 : 4;
    case 12:
    case 21:
        return mark ? 28 : code;
    case 13:
    case 15:
    case 19:
    case 22:
        return mark ? 31 : code;
    case 14:
        return mark ? 29 : 14;
    // Codes and positions are separate numberings: code 30 shows position 23, while position 30 is
    // the marked form of code 2.
    case 30:
    case 33:
        return k_fileLoading;
    case 31:
    case 32:
        return k_absentLoading;
    default:
        return -1;
    }
}

int StatusKey(signed char code1, signed char code2)
{
    // The pair 1, 2 gives 258, and -1, 5 gives -251. Only a negative second code selects the
    // single form; 0 is a real code.
    if (code2 < 0)
        return code1;
    // code1 * 256 + code2 is the shifted pair, also for a negative code1.
    return static_cast<int>(code1) * 256 + code2;
}

unsigned char GetDirStatusFromMiddle(unsigned char x, unsigned char m)
{
    if (x == m)
        return x;
    struct Override
    {
        bool ofMiddle; // the rule tests the middle code, else the side code
        unsigned char code;
        unsigned char result;
    };
    // In this order, a later match overriding an earlier one.
    static constexpr Override kOverrides[] = {
        {false, 3, 16}, {false, 4, 15}, {true, 3, 3},  {true, 4, 4},    {false, 5, 6},
        {false, 7, 8},  {false, 6, 5},  {false, 8, 7}, {false, 10, 10}, {false, 9, 9}};
    unsigned char result = x;
    // Rules test the original x and m, never the running result, so 5 becomes 6 and isn't turned
    // back by the later rule for 6. Order decides when two match: x 3 with m 4 is first 16, then
    // 4, while x 5 with m 3 is first 3, then 6.
    for (const Override& rule : kOverrides)
        if ((rule.ofMiddle ? m : x) == rule.code)
            result = rule.result;
    return result;
}

void GetDirStatus2(const unsigned char* sideCodes, unsigned char& firstFromMiddle,
                   unsigned char& thirdFromMiddle)
{
    if (!sideCodes)
        return;
    // Side codes 5, 1, 8 give 6 for the first side and 7 for the third.
    firstFromMiddle = GetDirStatusFromMiddle(sideCodes[0], sideCodes[1]);
    thirdFromMiddle = GetDirStatusFromMiddle(sideCodes[2], sideCodes[1]);
}

int GetStateImageID(int checkState, bool folder, bool changed)
{
    if (folder) {
        // Folders take ids 0-2 when changed and 3-5 when not, so an unchanged, fully checked
        // folder is 5. A state outside 0-2 counts as unchecked.
        const int s = checkState == 1 || checkState == 2 ? checkState : 0;
        return changed ? s : s + 3;
    }
    // Files have no partly checked image, so state 1 shows as checked.
    const bool checked = checkState != 0;
    if (changed)
        return checked ? 7 : 6;
    return checked ? 9 : 8;
}

void GetDataByStateImageID(int id, int& checkState, bool& folder, bool& changed)
{
    if (id < 0 || id > 9)
        return;
    folder = id <= 5;
    if (folder) {
        changed = id <= 2;
        // Undoes the +3 of an unchanged folder: id 4 gives state 1.
        checkState = id % 3;
    } else {
        changed = id <= 7;
        // A checked file comes back as state 2, even if it was encoded from state 1.
        checkState = (id == 7 || id == 9) ? 2 : 0;
    }
}
