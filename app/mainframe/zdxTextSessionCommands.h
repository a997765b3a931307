// The menu and toolbar commands a text session carries out itself (difference
// navigation, block merges, undo, saving, refresh and the show modes), routed from
// the main frame to the active compare window, with the enable states that window
// and its text controller give. Commands not in the table, or asked of a session
// without a text controller, are left to the frame's other rows.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>
#include <vector>

class CTextModes;
class zdMDIChildFrame;

std::vector<int> TextSessionCommandIds();
// False when the session does not carry out id.
bool RunTextSessionCommand(zdMDIChildFrame& window, int id);
std::optional<zdxCommandState> GetTextSessionCommandState(zdMDIChildFrame& window, int id);
// Merges the current block of the active pair one way: replacing (kind 0) or placing
// the copied lines before (1) or after (2) the target block. With the session's
// line-mode merge the selected lines are merged instead of the whole block.
void MergeCurrentBlock(zdMDIChildFrame& window, CTextModes& modes, bool leftToRight, int kind);
