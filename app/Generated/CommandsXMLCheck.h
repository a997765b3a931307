// Whether the user's commands file can be kept, and its rewrite from the
// command table when it cannot (at start-up and whenever a new main window is
// made).
#pragma once

#include <wx/string.h>

class zdConfig;

// The stamp in the setting "CommandsVersion" that says the file was written
// from this program's command table.
constexpr int kCommandsVersionStamp = 2204;

// True when the file at path is a commands file of the given program version: a
// well-formed document whose root COMMANDS carries exactly that version and
// holds nothing but CommandItem elements. A file that is not such a document
// (not well-formed, another root, foreign elements, values beyond the parser's
// limits) is deleted; false then, and when there is no file.
bool CheckCommandsXMLStatus(const wxString& path, const wxString& version);

// Gives the commands in a kept file at path the keys the catalogue moved to, where
// the file still holds the old default; every other element and attribute stays.
// True when the file was rewritten.
bool MoveCatalogueKeys(const wxString& path);

// Rewrites the file at GetCommandsXmlPath() from the table when it is not
// current or the stamp in settings is not kCommandsVersionStamp; the stamp is
// set once the file is written, so a failed write is tried again next time. A kept
// file gets the moved keys.
// True when the file was written.
bool UpdateCommandsXMLFile(zdConfig& settings);
