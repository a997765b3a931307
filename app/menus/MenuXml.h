// Reading the menu and toolbar files with libxml2's safe defaults (no entities
// substituted, no DTD loaded, no network), and the small tree helpers their readers
// share.
#pragma once

#include "ORVThemes/ThemeXml.h"

#include <wx/string.h>

#include <libxml/tree.h>

#include <string>

// The parsed file; null when it cannot be read or is not well-formed.
orvThemes::XmlDocument ReadMenuXmlFile(const wxString& path);
// The same for a document held in memory.
orvThemes::XmlDocument ReadMenuXmlText(const std::string& text);

// The first child element of parent with that name, or null.
const xmlNode* FirstChildElement(const xmlNode* parent, const char* name);

// An attribute's value as text; empty when the element lacks it.
wxString AttributeValue(const xmlNode* element, const char* name);
