// The menu and toolbar commands a text session carries out itself (difference
// navigation, block merges, undo, saving, refresh and the show modes), routed from
// the main frame to the active compare window, with the enable states that window
// and its text controller give. Commands not in the table, or asked of a session
// without a text controller, are left to the frame's other rows.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>
#include <vector>

class zdMDIChildFrame;

std::vector<int> TextSessionCommandIds();
// False when the session does not carry out id.
bool RunTextSessionCommand(zdMDIChildFrame& window, int id);
std::optional<zdxCommandState> GetTextSessionCommandState(zdMDIChildFrame& window, int id);
