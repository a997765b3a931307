// Writing one piece of report text to a report file in the chosen output encoding.
// Application-wide helpers; the report writer passes the file and the encoding
// (BackupSave/"SaveResultinUnicode") it writes with.
#pragma once

#include <wx/file.h>
#include <wx/string.h>

// An empty text writes nothing and succeeds (even with lineEnd). Otherwise as
// WriteResFileT.
int WriteResFile(wxFile* file, const wxString& text, int lineEnd, int unicode);

// With lineEnd, writes only carriage return and line feed. Otherwise the text in
// UTF-8 when unicode is set, else one byte per character (the low 8 bits of its
// code). 1 when every byte was written, 0 for a missing text, a file that is not
// open, a text that cannot be converted or a short write.
int WriteResFileT(wxFile* file, const wchar_t* text, int lineEnd, int unicode);
