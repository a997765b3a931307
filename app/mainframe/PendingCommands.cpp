#include "mainframe/PendingCommands.h"

#include <algorithm>

namespace {

// In id order, with each command's label. A row that waits in folder sessions only is
// a command the text and binary sessions carry out themselves.
const std::vector<zdxPendingCommand> kPending = {};

bool IsFolderMode(int mode)
{
    return mode == 1 || mode == 2 || mode == 7;
}

} // namespace

const std::vector<zdxPendingCommand>& PendingCommands()
{
    return kPending;
}

const zdxPendingCommand* FindPendingCommand(int id, int compareMode)
{
    const auto row =
        std::lower_bound(kPending.begin(), kPending.end(), id,
                         [](const zdxPendingCommand& entry, int key) { return entry.id < key; });
    if (row == kPending.end() || row->id != id)
        return nullptr;
    return !row->folderSessionsOnly || IsFolderMode(compareMode) ? &*row : nullptr;
}
