// Where a plugin library of our own is looked for: beside the executable (the build
// tree), where the installation puts it, then where the build put it.
#pragma once

#include <wx/string.h>

#include <vector>

// builtPath: the library's path in the build tree; empty when unknown.
std::vector<wxString> PluginPlaces(const wxString& fileName, const wxString& builtPath);
