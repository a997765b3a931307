// The line editor keeps 32-bit characters; the toolkit's strings hold the same
// characters as wide strings on this platform.
#pragma once

#include <wx/string.h>

#include <string>

inline std::u32string ToLineEditText(const wxString& text)
{
    const std::wstring wide = text.ToStdWstring();
    return std::u32string(wide.begin(), wide.end());
}

inline wxString ToWxString(const std::u32string& text)
{
    return wxString(std::wstring(text.begin(), text.end()));
}
