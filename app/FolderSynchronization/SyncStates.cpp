/*
 * Turns a row's two display codes into a state, derives the action that follows on the other side,
 * and puts actions, codes and kinds into words. The state from GetSFState feeds
 * TestStateAndAction, and the given action together with its result is the pair that
 * SyncActionCellText words. Zero means no state or nothing follows; an empty string means a code
 * without a name.
 */
#include "FolderSynchronization/SyncStates.h"

#include "folders/directory_result_file_data.h"

#include <wx/intl.h>

namespace {

// left and right use the numbering of GetStatusStringID, so {16, 3, 4} reads Present beside Absent
// and gives state 4.
struct StatePair
{
    uint8_t left;
    uint8_t right;
    uint8_t state;
};

// In the order the pairs are tried.
constexpr StatePair kStatePairs[] = {
    {5, 6, 1},   {7, 8, 1}, {6, 5, 2}, {8, 7, 2},  {12, 12, 3}, {20, 20, 3}, {9, 9, 6},
    {10, 10, 6}, {1, 1, 7}, {2, 2, 7}, {16, 3, 4}, {15, 4, 4},  {3, 16, 5},  {4, 15, 5},
};

} // namespace

uint8_t GetSFState(uint8_t left, uint8_t right)
{
    // The pair is ordered: 5, 6 gives 1 while 6, 5 gives 2. A file code beside a folder code, such
    // as 5, 8, falls through to 0.
    for (const StatePair& pair : kStatePairs) {
        if (pair.left == left && pair.right == right)
            return pair.state;
    }
    return 0;
}

uint8_t TestStateAndAction(uint8_t state, uint8_t action)
{
    const bool copy = action == ZD_SYNC_COPY_RIGHT || action == ZD_SYNC_COPY_LEFT;
    if (!copy)
        return 0;
    // A copy from the side that lacks the entry, such as state 4 with a copy to the left, matches
    // nothing here and ends at 0.
    if ((state == 4 && action == ZD_SYNC_COPY_RIGHT) ||
        (state == 5 && action == ZD_SYNC_COPY_LEFT) || state == 7)
        return ZD_SYNC_NONE;
    // Both sides hold an entry, so the target's old one has to go: state 1 with action 1 gives 3.
    if (state == 1 || state == 2 || state == 3 || state == 6)
        return ZD_SYNC_DELETE;
    return 0;
}

void GetSFAction(wxString& text, uint8_t action)
{
    switch (action) {
    case ZD_SYNC_COPY_RIGHT:
        text = _("Copy-->");
        break;
    case ZD_SYNC_COPY_LEFT:
        text = _("<--Copy");
        break;
    case ZD_SYNC_DELETE:
        text = _("Delete");
        break;
    case ZD_SYNC_NONE:
        text = _("None");
        break;
    default:
        text.clear();
    }
}

wxString SyncActionCellText(uint8_t left, uint8_t right, int side)
{
    const uint8_t own = side == 0 ? left : right;
    const uint8_t other = side == 0 ? right : left;
    // The copy that would land on this side. With left 1 and right 3, side 1 reads Replace; with 3
    // and 3 both sides read Delete.
    const uint8_t ontoOwn = side == 0 ? ZD_SYNC_COPY_LEFT : ZD_SYNC_COPY_RIGHT;
    if (own == ZD_SYNC_DELETE && other == ontoOwn)
        return _("Replace");
    wxString text;
    GetSFAction(text, own);
    return text;
}

int IsDefaultRulesID(uint8_t id)
{
    return id >= 1 && id <= 5 ? 1 : 0;
}

int IsSyncAvailable(uint8_t rowFlags)
{
    const bool classed = rowFlags & (ZD_ROW_DIFFERS | ZD_ROW_IDENTICAL);
    const bool excluded = rowFlags & (ZD_ROW_CLASS2 | ZD_ROW_ROOT);
    return classed && !excluded ? 1 : 0;
}

wxString GetStatusStringID(uint8_t code)
{
    // Slot 0 is filler so that the code is the index. The array holds English, and the lookup runs
    // per call, so the result follows the current language.
    static const char* const kTranslated[] = {"",
                                              "Identical Content",
                                              "Dir - Identical Content",
                                              "Absent",
                                              "Dir - Absent",
                                              "Newer",
                                              "Older",
                                              "Dir - Newer",
                                              "Dir - Older",
                                              "Same Time, Content Diff",
                                              "Dir - Same Time, Content Diff",
                                              "Different",
                                              "Dir - Different",
                                              "In Both",
                                              "Nothing"};
    static const char* const kPlain[] = {"Present",
                                         "Present",
                                         "Different Permissions",
                                         "Different Permissions",
                                         "Excluded from comparison",
                                         "Content Different",
                                         "Dir - Content Different",
                                         "In All"};
    if (code >= 1 && code <= 14)
        return wxGetTranslation(kTranslated[code]);
    // These names come back in English without a lookup; code 15 is index 0 and code 22 is index
    // 7, the last.
    if (code >= 15 && code <= 22)
        return kPlain[code - 15];
    return wxString();
}

wxString GetTypeStringID(uint8_t kind)
{
    switch (kind) {
    case 1:
        return _("Text");
    case 2:
        return _("Binary");
    case 3:
        return _("Unknown");
    case 4:
        return _("Directory");
    case 5:
        return "Archive";
    default:
        return wxString();
    }
}
