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
    {30091, kFolders, false},   // Set Filter...
    {30108, kFolders, false},   // Ignore Timestamp Differences
    {30111, kFolders, true},    // Merge First To Second
    {30112, kFolders, true},    // Merge Second To First
    {30113, kFolders, true},    // Merge Second To Third
    {30114, kFolders, true},    // Merge Third To Second
    {30125, kFolders, false},   // Prompt On Replace Newer File
    {30128, kFolders, true},    // Accept All From Left Frame
    {30129, kFolders, true},    // Accept All from Right Frame
    {30135, kFolders, true},    // Vertical Layout
    {30136, kFolders, true},    // Horizontal Layout
    {30152, kHelpPages, false}, // User Forums/Support
    {30164, kFolders, false},   // Mark
    {30165, kFolders, false},   // Reset Marked
    {30166, kFolders, false},   // Hide Marked
    {30167, kFolders, false},   // Show Hidden
    {30168, kFolders, true},    // Merge First To Third
    {30169, kFolders, true},    // Merge Third To First
    {30179, kFolders, false},   // Basic (size and date only)
    {30180, kFolders, false},   // Full (byte-by-byte)
    {30181, kFolders, false},   // Folder Smart Compare (Includes Text Compare with Ignore Options)
    {30182, kFolders, false},   // Parent Directory
    {30184, kFolders, true},    // Maximize First Pane
    {30185, kFolders, true},    // Maximize Second Pane
    {30186, kFolders, true},    // Maximize Third Pane
    {30187, kFolders, false},   // Recursive compare
    {30188, kFolders, false},   // Reset Column Widths
    {30192, kHelpPages, false}, // Online Help
    {30250, kFolders, true},    // Explore First Folder (the catalogue's Ascii)
    {30251, kFolders, true},    // Explore Second Folder (EBCDIC)
    {30252, kFolders, true},    // Explore Third Folder (Mac Ascii)
    {30254, kFolders, false},   // Expand All Items (Mac UTF-8)
    {30255, kFolders, false},   // Collapse All Items (Mac Unicode)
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
