// The parts of a parsed remote path.
#pragma once

#include "Net/forms/RemotePathFormat.h"

#include <wx/string.h>

namespace orv {

struct RemotePathComponents
{
    RemotePathFormat format = RemotePathFormatURL;
    wxString accountName;
    wxString accountId;
    wxString userName;
    wxString protocol; // the URL scheme
    wxString host;
    wxString port;
    wxString path;
    wxString fileName; // after "|" in the "FTP::" form
    wxString extra;    // the optional third part of the "ORVNET::" form

    void Clear() { *this = RemotePathComponents(); }
};

} // namespace orv
