// The main window's commands that act on the active text or binary session as a
// whole: difference characters, pane switching, bookmarks, centring, the 3-way and
// accept-all merges, the merge and ignore options, closing files and sessions, and the
// merge refusal for archives that cannot be repacked. Each handler calls the session's
// controller or window; the enable states come from SessionCommandRules.
#pragma once

#include "mainframe/SessionCommandRules.h"

#include <vector>

class wxCommandEvent;
class wxWindow;
class zdxSessionPage;

// The ids RunSessionCommand carries out.
std::vector<int> SessionCommandHandlerIds();
// What the rules read of the session (null: none).
zdxSessionCommandContext SessionCommandContextOf(zdxSessionPage* page, bool closing);
// False when the command was not carried out here and goes on to the next handler.
bool RunSessionCommand(wxWindow& frame, zdxSessionPage* page, const wxCommandEvent& event);
