// What the window does to a file found on a server: delete it there, or rename it in
// its folder. Each acts only while the server lists the file with the size and time
// the search saw, and a rename never takes a name the folder lists already (an FTP
// server would replace that file). The calls wait for the server's answer.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "duplicates/stDupFileData.h"

#include <wx/string.h>

// Deletes the file on its server; false with the reason (the server's own when it
// refused). The record is marked deleted only once the server said the file is gone.
bool DeleteRemoteDuplicate(orv::RemoteFiles* remote, stDupFileData& file, wxString& reason);
// Renames the file within its folder on the server; on success the record takes the
// new path and address. False with the reason.
bool RenameRemoteDuplicate(orv::RemoteFiles* remote, stDupFileData& file, const wxString& newName,
                           wxString& reason);
