// Every text goes to libcurl and to files as UTF-8: servers compare a
// password's bytes, and a locale that cannot hold a character must not lose it.
#pragma once

#include <wx/string.h>

#include <string>

namespace orv {

inline std::string Utf8Bytes(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

} // namespace orv
