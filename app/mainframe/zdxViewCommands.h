// The main window's View menu commands (rows shown, docked panes, display options,
// word wrap, relational lines), the compare options that are not ignore switches
// (column ranges, preferences, extension lists) and the small option and pane
// commands (working values, maximising a pane, stopping, resetting column widths).
// Each handler calls the active session's window or controller or the docking
// manager; the enable and check states come from ViewCommandRules.
#pragma once

#include "mainframe/ViewCommandRules.h"

#include <vector>

class wxCommandEvent;
class ZandolinXFrame;

// The ids RunViewCommand carries out.
std::vector<int> ViewCommandHandlerIds();
// What the rules read of the main window and its active session.
zdxViewCommandContext ViewCommandContextOf(ZandolinXFrame& frame, bool closing);
// False when the command was not carried out here and goes on to the next handler.
bool RunViewCommand(ZandolinXFrame& frame, const wxCommandEvent& event);
