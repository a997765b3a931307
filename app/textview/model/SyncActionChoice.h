// The sync-action drop-down of a folder tree row: its entries for a side, the entry
// shown first and what choosing one does to the row's two actions. Display-free.
#pragma once

#include <cstdint>
#include <vector>
#include <wx/string.h>

struct directory_result_file_data;

namespace textview {

struct SyncActionEntry
{
    wxString text; // translated
    uint8_t code = 0;
};

// The copy entry of the side ("Copy-->" on the left tree, "<--Copy" otherwise), then
// "Delete" and "None".
std::vector<SyncActionEntry> SyncActionEntries(bool leftTree);

// The entry of the current action (0 the copy entry for either copy code or any
// unknown code).
int SyncActionSelection(uint8_t currentAction);

// The action the tree's side shows for the row.
uint8_t CurrentSyncAction(const directory_result_file_data& row, bool leftTree);

// Gives the tree's side of the row the chosen code and the other side the action that
// follows from the row's state; true when either action changed.
bool ChooseSyncAction(directory_result_file_data& row, bool leftTree, uint8_t code);

} // namespace textview
