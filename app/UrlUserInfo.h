// Removing the user name and password from a web or remote address before it is
// stored (histories, account lists, local cache folders), logged or shown.
#pragma once

#include <wx/string.h>

// The text with everything from just after its first "//" through the last "@"
// of the host part removed: ftp://user:secret@host/dir gives ftp://host/dir. The
// last "@" counts because a password written without escapes may hold one. The
// host part ends at the next "/"; for schemes other than ftp and sftp also at
// "?" or "#". A text without "//" or without user information is unchanged.
wxString StripUrlUserInfo(const wxString& url);

// The same for the text after the "//": host, then folders (host/dir).
wxString StripHostUserInfo(const wxString& hostAndPath, const char* hostEnds = "/");
