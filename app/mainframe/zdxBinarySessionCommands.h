// The menu and toolbar commands a binary session carries out itself (Next and
// Previous difference, enabled as that session's navigator says, and Save As of the
// active side's file), routed from the main frame to the active compare window's
// binary session. Any other command, or
// a window in another mode, is left to the frame's other rows.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>

class zdMDIChildFrame;

// False when the session does not carry out id.
bool RunBinarySessionCommand(zdMDIChildFrame& window, int id);
std::optional<zdxCommandState> GetBinarySessionCommandState(zdMDIChildFrame& window, int id);
