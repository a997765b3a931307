// One remote file copied to a local path through the program's remote files, for a
// compare session that reads remote sides from local copies.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <wx/string.h>

// files: the program's remote files, null when they could not be started. Any thread
// but the user-interface one (the call waits for the server). False with the reason in
// error; localPath is then left as it was.
bool FetchRemoteFile(orv::RemoteFiles* files, const wxString& address, const wxString& localPath,
                     wxString& error, const orv::RemoteStop& stop);
