/*
 * Resolves the address, then downloads on the calling thread, leaving a reason in error at each
 * failure.
 */
#include "comparewindow/model/RemoteFileFetch.h"

#include <wx/intl.h>

bool FetchRemoteFile(orv::RemoteFiles* files, const wxString& address, const wxString& localPath,
                     wxString& error, const orv::RemoteStop& stop)
{
    if (!files) {
        error = _("remote files could not be started");
        return false;
    }
    orv::RemoteAddress where;
    if (!files->Resolve(address, where)) {
        error = _("no remote account serves this address");
        return false;
    }
    if (files->Download(where, localPath, error, stop))
        return true;
    // The download's own reason is kept; the general text only fills an empty one.
    if (error.empty())
        error = _("the download failed");
    return false;
}
