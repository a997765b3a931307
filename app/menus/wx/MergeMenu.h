// The Merge menu fitted to the active session: out of the menu bar in binary sessions
// and without one, back at its place in text and folder sessions, with the merge
// commands of the session's mode and labels that name the panes they act on.
#pragma once

#include "menus/wx/PerModeMenus.h"

#include <wx/string.h>

#include <vector>

// menuIndexes: the menu index list, which gives the Merge menu's place.
void LoadMergeMenu(zdxMenuContext& context, const std::vector<wxString>& menuIndexes);
