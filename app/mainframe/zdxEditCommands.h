// The Edit menu's clipboard and deletion commands on the active compare window: cut,
// copy and paste of the characters selected in a line or of whole selected lines,
// copying a whole pane as it is shown, and deleting the selected lines. A focused
// path box takes cut, copy and paste of its own text.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>
#include <vector>

class zdMDIChildFrame;
class wxTextEntry;

std::vector<int> EditCommandIds();
// False when the command was not carried out, so the focused control may take it.
bool RunEditCommand(zdMDIChildFrame* window, int id);
// No state for ids outside the table.
std::optional<zdxCommandState> GetEditCommandState(zdMDIChildFrame* window, int id, bool closing);
// The window's path box that has the keyboard focus; null when none has.
wxTextEntry* FocusedPathBox(zdMDIChildFrame* window);
