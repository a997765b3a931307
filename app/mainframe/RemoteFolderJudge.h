// Whether a remote address names a folder, as its server says: a person writes a
// folder's address with or without its closing "/".
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <wx/string.h>

class zdxCmdLineProcessor;

// True when an account serves address and its server lists it as a folder, or as a
// link that can be listed as one; false for a file, and when the server cannot be asked.
bool ServerCallsItAFolder(orv::RemoteFiles& files, const wxString& address);

// The command line's remote addresses that may name folders, asked of their servers
// through the program's remote files (nothing when those are not up).
void SettleRemoteCommandLineFolders(zdxCmdLineProcessor& processor);
