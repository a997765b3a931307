// The main window's folder-synchronisation commands that act on the active session's
// window: the toolbar's synchronisation button, New Folder Sync Session and the six
// "Synchronize a to b" pop-up items, which turn a folder window into the synchronisation
// of two of its sides.
#pragma once

#include <vector>

class wxCommandEvent;
class ZandolinXFrame;

std::vector<int> FolderSyncCommandIds();
// False when the command was not carried out here and goes on to the next handler.
bool RunFolderSyncCommand(ZandolinXFrame& frame, const wxCommandEvent& event);
