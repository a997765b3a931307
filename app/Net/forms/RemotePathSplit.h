// Remote paths taken apart by the server type's syntax: "/" paths, OpenVMS
// DISK:[DIR.SUB]NAME, Stratus VOS %system#disk>dir>name, Tandem Guardian
// \SYSTEM.$VOLUME.SUBVOLUME.FILE, BS2000 CATALOG.FILE, and servers of bare names.
#pragma once

#include "Net/forms/AccountValueTypes.h"

#include <wx/string.h>

namespace orv {

// True when the path is complete (absolute) for the server type; an empty path
// never is.
bool IsFullFTPPath(ServerType serverType, const wxString& path);

// The path's folder and last name, and whether it names a folder. The path is
// percent-decoded first (kept as it is when its bytes then are no UTF-8 text). The
// outputs are written only where the type's syntax gives them: callers pass them
// with the values to keep otherwise.
void SplitFTPPath(const wxString& path, ServerType serverType, wxString& folder, wxString& name,
                  bool& isFolder);

// The path with its "%" signs escaped, so that SplitFTPPath takes a server's own path
// (one that is no URL part) apart as it is.
wxString EscapePercentSigns(const wxString& path);

// SplitFTPPath of a URL's path part.
void SplitFTPUrl(const wxString& url, ServerType serverType, wxString& folder, wxString& name,
                 bool& isFolder);

} // namespace orv
