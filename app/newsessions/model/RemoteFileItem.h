// One entry of a remote listing that travels with a path: the remote library fills it,
// the session windows only keep and copy it. Children are held by value, so a copy is deep.
#pragma once

#include <wx/string.h>

#include <vector>

struct RemoteFileItem
{
    wxString name;
    wxString path;
    bool folder = false;
    std::vector<RemoteFileItem> children;
};
