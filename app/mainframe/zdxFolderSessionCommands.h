// The menu and toolbar commands a folder session carries out itself: Show All, Show
// Differences and Show Matching, Refresh and Start, and Flip Frames (sides 1 and 2),
// routed from the main frame to the active compare window's folder session. Any other
// command, or a window in another mode, is left to the frame's other rows.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>
#include <vector>

class zdMDIChildFrame;

std::vector<int> FolderSessionCommandIds();
// False when the session does not carry out id.
bool RunFolderSessionCommand(zdMDIChildFrame& window, int id);
std::optional<zdxCommandState> GetFolderSessionCommandState(zdMDIChildFrame& window, int id);
