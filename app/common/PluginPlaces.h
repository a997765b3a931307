// Where a plugin library of our own is looked for: beside the executable (the build
// tree), where the installation puts it, then where the build put it.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// builtPath: the library's path in the build tree; empty when unknown.
std::vector<wxString> PluginPlaces(const wxString& fileName, const wxString& builtPath);

// The entry point that symbolAt finds in the library at the first of its places that
// holds one; nullptr when none does. symbolAt loads the library at a place that exists.
void* FirstPluginEntry(const wxString& fileName, const wxString& builtPath,
                       const std::function<void*(const wxString& place)>& symbolAt);
