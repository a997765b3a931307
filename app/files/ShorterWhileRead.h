// The message for a file that lost bytes while the program read it (another program
// truncated or rewrote it): what was read is not the file, and nothing is shown of it.
#pragma once

#include <wx/string.h>

// "PATH: The file became shorter while it was read", as the folder comparison says it.
wxString ShorterWhileReadText(const wxString& path);
