// The one-line session string of a compare session: the id, the name, the mode, the
// panes' paths and the options of the mode's kind (folder, text or binary), joined
// by ";" (see SessionFields.h for fields that hold one).
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

// The session string; empty for a session of pasted text only. A session without an
// id gets a new one first, kept in session.guid, so later strings share it.
wxString WriteSessionString(stSessionSettings& session);

// True when some pane holds an object and every pane that does holds pasted text.
bool IsSnippestSession(const stSessionSettings& session);

// The name as stored: the session's name without the panes' command-line titles, or
// the mode's name when nothing is left.
wxString SessionNameForString(const stSessionSettings& session);

// "Folder Compare", "Folder(3) Compare", "Text Compare", "Text(3) Compare",
// "Binary Fast Compare", "Binary Smart Compare"; empty for another mode.
wxString SessionModeName(int mode);
