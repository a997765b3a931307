// A file command on a worker's queue: connect, list, transfer, delete and the rest.
// Every field is a copy; the record points to nothing its requester keeps.
#pragma once

#include "Net/events/NetPermissions.h"
#include "Net/events/NetUserData.h"
#include "Net/forms/FileItem.h"
#include "Net/workers/NetThreadCommandParams.h"

#include <wx/string.h>

namespace orv {

class NET_THREAD_FILE_COMMAND_PARAMS : public NET_THREAD_COMMAND_PARAMS
{
public:
    ~NET_THREAD_FILE_COMMAND_PARAMS() override = default;

    wxString firstPath;  // the remote path or folder; the name made by a create
    wxString secondPath; // the local path or folder
    wxString oldName;    // rename
    wxString newName;
    wxString name; // the file or link inside firstPath; the subfolder to list
    NET_PERMISSIONS permissions;
    FileItemList items;       // batch transfers and deletes
    bool linkOnly = false;    // open a link: find its kind, download nothing
    bool listInitial = false; // list the account's initial folder instead
    wxString extraText;       // connect: the start path; list: the filter
    int checksumMode = 0;     // list: above 0 runs the checksum pass
    int checksumValue = -1;   // list: the algorithm in, the one settled on out
    bool recursive = false;   // batch download and delete
    bool replace = false;     // rename: the user agreed to replace the new name's entry
    NET_USER_DATA userData;
};

} // namespace orv
