// Whether a command-line file is text: the file-type detection with its extension
// table, else the content test over the file's start. A file that does not exist
// counts as text, so the text set-up can report it.
#pragma once

#include <wx/string.h>

class FileExtensionTable;

bool JudgeTextFile(FileExtensionTable& table, const wxString& path, bool rememberModes);
