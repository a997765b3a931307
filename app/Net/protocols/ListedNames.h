// The names a server listed in bytes that are not UTF-8, by their full remote path
// (as BuildPathFromParts joins it), so that a command or a URL naming one, or naming
// something inside such a folder, sends the very bytes it was listed in; every other
// name goes as UTF-8. One protocol object's, on its thread.
#pragma once

#include "Net/forms/RemoteNameEncoding.h"

#include <wx/string.h>

#include <map>
#include <string>

namespace orv {

class ListedNames
{
public:
    // A UTF-8 name needs nothing, and leaves what an earlier listing told.
    void Note(const wxString& path, RemoteNameEncoding encoding);
    // The path's bytes for a command: each of its "/"-separated names as listed.
    std::string Bytes(const wxString& path) const;
    // The bytes of name, the last name of path, for a command that names it alone.
    std::string NameBytes(const wxString& path, const wxString& name) const;
    // url, built for path, with the listed bytes of path's names in place of the
    // escapes of their UTF-8.
    wxString Url(const wxString& url, const wxString& path) const;

private:
    std::map<wxString, RemoteNameEncoding> m_encodings;
};

} // namespace orv
