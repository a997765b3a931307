// The built-in default menu bar as the lines of a menu file ("MenuConfig.xml").
#pragma once

#include <wx/string.h>

#include <vector>

// The line that ends the template; never written.
constexpr const wchar_t* kMenuTemplateEndMarker = L"END_OF_MENU_TOOL_XML_FILE";

// The template lines up to and including the end marker.
extern const wchar_t* const* strMenuBarCfgXmlArray;

// The template lines before the end marker.
std::vector<wxString> MenuTemplateLines();
