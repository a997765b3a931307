// Actions of the rows of a synchronisation result from the current rule set, and the
// statistics of what they will do. Runs on the user-interface thread over a result
// tree that nothing else changes meanwhile (the caller holds the tree's lock).
#pragma once

#include "FolderSynchronization/stRules.h"

#include <cstdint>
#include <functional>

struct directory_result_file_data;

// sync_flags bits.
enum : uint8_t
{
    ZD_SYNCF_INHERITED = 0x01, // set by a folder change to values the rule set holds as defaults
    ZD_SYNCF_USER = 0x02       // the user chose this row's actions: assignment from the rules
                               // leaves it alone until the comparison runs again
};

// Whether a row takes part: by default its ZD_VIEW_SHOWN bit; the window may judge
// show filters and hide marks itself.
using RowShown = std::function<bool(const directory_result_file_data&)>;
bool RowIsShown(const directory_result_file_data& row);

// The synchronisation state of a row (1 to 7, 0 none). A file pair with the same time
// and different contents is state 6, which the display codes alone call 3.
uint8_t RowSyncState(const directory_result_file_data& row);

// Assigns the actions of folder's children (not folder itself) from rules, shown rows
// only, rows the user changed left as they are.
void SetActions(directory_result_file_data* folder, stRules* rules,
                const RowShown& shown = RowIsShown);

// The two actions for a row of state with the given lookup keys (null: none); both 4
// when no rule applies. pathHit set when a path rule gave them.
void GetActionsFromRules(const wchar_t* leftKey, const wchar_t* rightKey, uint8_t state,
                         stRules* rules, uint8_t& left, uint8_t& right, int* pathHit);

// The user set one side's action of row (0 left, 1 right); the companion action of the
// other side follows, and the row keeps both until the comparison runs again.
void SetUserAction(directory_result_file_data& row, int side, uint8_t action);
