// The menu and toolbar files of the per-user data folder, and the writing of the
// built-in menu template into the user's menu file or a scratch copy beside it.
#pragma once

#include <wx/string.h>

class zdConfig;

// The stamp in the setting "MenuVersion" that says the menu file was written from
// this program's template.
constexpr int kMenuVersionStamp = 2206;

// The files in the per-user data folder, or their stand-ins while they are kept as
// damaged (files/KeptOwnFiles.h).
wxString GetMenuConfigXmlPath();
wxString GetToolConfigXmlPath();

// Writes the template (lines up to the end marker, each in UTF-8 and ended by a line
// feed) over the file at path, through a replacement file: a failed write leaves the
// old file as it was. False when it could not be written.
bool WriteMenuTemplateTo(const wxString& path);

// The template into the user's menu file.
bool WriteMenuConfigXml();
// The template into the scratch copy (the menu file's path and "~Temp"); its path,
// or the empty text when it could not be written.
wxString WriteMenuConfigXmTempl();

// Whether the menu file at path can be kept: a well-formed document whose root has a
// "version" attribute and holds a "MenuBar" element. A file that exists but is not
// such a document is deleted.
bool CheckMenuConfigXMLStatus(const wxString& path);

// Rewrites the user's menu file from the template when it cannot be kept or the stamp
// is not kMenuVersionStamp; the stamp is set only once the file is written, so a
// failed write is tried again at the next start. True when the file was written.
bool UpdateMenuConfigXMLFile(zdConfig& settings);

// Removes the folder at path, with recursive first everything inside it (links as
// links, never followed). True when the folder itself is gone.
bool wxRemoveDirectory(const wxString& path, bool recursive);
