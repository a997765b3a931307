// A name or path as the program shows it, in its windows, messages and reports:
// whatever its characters, it takes one line and each of its bytes can be told. A byte
// of the name that is not UTF-8 (kept by the file system texts as a character of the
// native byte escape range) reads "\xHH" with HH from 80 to FF; LF, CR and tab "\n",
// "\r", "\t"; any other C0 control character and DEL "\xHH"; the C1 controls and the
// Unicode line and paragraph separators "\uHHHH". Hex digits are upper case.
#pragma once

#include <wx/string.h>

// The name itself, moved through untouched, when nothing in it needs escaping. A
// backslash stays as it is: the text is for reading, not for reading back.
wxString ShownName(wxString name);

// ShownName with a backslash read "\\", so that the text reads back without doubt (the
// names of a report).
wxString UnambiguousName(wxString name);
