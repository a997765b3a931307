// The right-click menu of a session tab: the session commands for the tab's session,
// which the click made the active one, and the new sessions in a submenu. The items
// carry the commands' ids, so a choice reaches the frame as the Session menu's would.
#pragma once

#include "mainframe/ContextMenuModel.h"

#include <cstddef>
#include <vector>

// tabCount: the tabs the notebook shows; with one or none, nothing is left to close
// "except this".
std::vector<zdxContextMenuEntry> SessionTabMenu(std::size_t tabCount);
