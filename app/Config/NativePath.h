// Conversions between the toolkit's path strings and the bytes the system calls take.
#pragma once

#include <wx/string.h>

#include <string>

inline std::string Native(const wxString& path)
{
    return std::string(path.fn_str());
}

inline wxString FromNative(const std::string& path)
{
    return wxString(path.c_str(), *wxConvFileName);
}
