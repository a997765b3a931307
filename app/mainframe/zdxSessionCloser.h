// The first pass of closing the program: every session is asked in turn; only
// when all agree is the list of open sessions built, each string from its own
// session. A cancelled close changes nothing that was saved before, and the
// sessions that had agreed go on working.
#pragma once

#include <wx/arrstr.h>

#include <optional>
#include <vector>

class zdxClosableSession;

// The session strings, in tab order; nothing when a session refused to close.
std::optional<wxArrayString> CloseSessions(const std::vector<zdxClosableSession*>& sessions);
