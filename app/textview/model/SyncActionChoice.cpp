/*
 * Lists the sync actions one side of a folder row can take, finds the current one in that list and
 * stores a new choice. SyncActionSelection returns positions in the order SyncActionEntries builds
 * (copy, delete, none), so the two must change together.
 */
#include "textview/model/SyncActionChoice.h"

#include "FolderSynchronization/SyncStates.h"
#include "folders/directory_result_file_data.h"

namespace textview {

std::vector<SyncActionEntry> SyncActionEntries(bool leftTree)
{
    const uint8_t copy = leftTree ? ZD_SYNC_COPY_RIGHT : ZD_SYNC_COPY_LEFT;
    std::vector<SyncActionEntry> entries;
    for (uint8_t code : {copy, uint8_t(ZD_SYNC_DELETE), uint8_t(ZD_SYNC_NONE)}) {
        SyncActionEntry entry;
        entry.code = code;
        GetSFAction(entry.text, code);
        entries.push_back(entry);
    }
    return entries;
}

int SyncActionSelection(uint8_t currentAction)
{
    if (currentAction == ZD_SYNC_DELETE)
        return 1;
    if (currentAction == ZD_SYNC_NONE)
        return 2;
    return 0;
}

uint8_t CurrentSyncAction(const directory_result_file_data& row, bool leftTree)
{
    return row.sync_action[leftTree ? 0 : 1];
}

bool ChooseSyncAction(directory_result_file_data& row, bool leftTree, uint8_t code)
{
    const uint8_t before[2] = {row.sync_action[0], row.sync_action[1]};
    const uint8_t derived =
        TestStateAndAction(GetSFState(row.disp_status[0], row.disp_status[1]), code);
    uint8_t& own = row.sync_action[leftTree ? 0 : 1];
    uint8_t& other = row.sync_action[leftTree ? 1 : 0];
    own = code;
    // A derived action of 0 leaves the other side as it was. The result compares both sides with
    // their earlier values, so choosing the same action again returns false unless the other side
    // changed.
    if (derived)
        other = derived;
    return row.sync_action[0] != before[0] || row.sync_action[1] != before[1];
}

} // namespace textview
