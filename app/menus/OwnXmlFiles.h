// The user's menu, toolbar and commands files, checked at start before anything reads
// or rewrites them: one that exists but cannot be read or is not well-formed XML is
// kept as it is for the run (files/KeptOwnFiles.h) instead of being replaced by the
// defaults. A well-formed file of another shape or version is still rewritten.
#pragma once

#include <wx/string.h>

// Why the XML file at path is damaged; empty when it is missing, has no bytes or is
// well-formed.
wxString XmlFileDamage(const wxString& path);

// Keeps each of the three files that is damaged. Call once, before the files are
// brought up to date.
void KeepDamagedMenuFiles();
