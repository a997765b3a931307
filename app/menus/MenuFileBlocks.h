// The menu file read as text lines, as the menu index and the restore of the default
// menus read it: one block per top-level unit (a menu from its "<Menu " line to the
// "</Menu>" that closes it, a self-closing menu line, or a command or separator line
// outside every menu). Lines of no kind (declaration, root and "MenuBar" tags,
// comments) belong to no block; a menu never closed is dropped with every line after.
#pragma once

#include <wx/string.h>

#include <vector>

using zdxMenuBlock = std::vector<wxString>;

// The text split at line feeds, empty pieces dropped, and between tags that share a
// line.
std::vector<wxString> MenuFileLines(const wxString& text);

// The whole file decoded as UTF-8; false when it cannot be read. Text that is not
// valid UTF-8 decodes to nothing.
bool ReadMenuFileText(const wxString& path, wxString& text);

std::vector<zdxMenuBlock> CutMenuBlocks(const std::vector<wxString>& lines);

// A block's first line without its ampersand forms ("&amp;", "&#38;"), trimmed.
wxString MenuBlockKey(const zdxMenuBlock& block);
