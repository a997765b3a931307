// The default menus with the user's own: the built-in template's top-level menus
// followed by the user's top-level blocks that match none of them, written beside the
// user's menu file as its path with "~Tmp0" appended. The user's file is never changed.
#pragma once

#include <wx/string.h>

// The merged text for the user's menu file text; empty when the text holds no line.
wxString MergeDefaultAndUserMenus(const wxString& userText);

// Builds the merged file from the user's file at menuConfigPath; false, with nothing
// written, when that file cannot be read or holds no line, and when the merged file
// cannot be written (a failed write leaves no half-written file).
bool ReadXMLNodeToString(const wxString& menuConfigPath);
