#include "mainframe/PendingCommands.h"

#include <algorithm>

namespace {

constexpr const char* kFolders = "folders";
constexpr const char* kSync = "synchronisation";
constexpr const char* kRemote = "remote files";
constexpr const char* kHelpPages = "online help and forum pages";

// In id order, with each command's label. A row that waits in folder sessions only is
// a command the text and binary sessions carry out themselves.
const std::vector<zdxPendingCommand> kPending = {
    {30111, kFolders, true},    // Merge First To Second
    {30112, kFolders, true},    // Merge Second To First
    {30113, kFolders, true},    // Merge Second To Third
    {30114, kFolders, true},    // Merge Third To Second
    {30152, kHelpPages, false}, // User Forums/Support
    {30168, kFolders, true},    // Merge First To Third
    {30169, kFolders, true},    // Merge Third To First
    {30192, kHelpPages, false}, // Online Help
    {30777, kRemote, false},    // Browse...
};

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
