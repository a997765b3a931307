// The payload of a fetched remote file or folder (zdxEVT_SET_FTP_NAME) and of a
// successful remote save (zdxEVT_FTP_SAVE_RESPONSE), sent to the window that asked (a
// compare window or the session properties dialog); the handler deletes it.
#pragma once

#include <wx/string.h>

struct stFTPResponse
{
    wxString localPath; // the downloaded or saved local copy
    wxString remotePath;
    wxString accountId;     // the account it was picked or saved with; may be empty
    unsigned char pane = 0; // 1 to 3
    int chainFlags = 0;     // 0 when the save is not part of the upload chain
};
