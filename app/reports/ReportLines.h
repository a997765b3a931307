// Writing one piece of report text to a report file in the chosen output encoding.
// Application-wide helpers; the report writer passes the file and the encoding
// (BackupSave/"SaveResultinUnicode") it writes with.
#pragma once

#include <string>
#include <wx/file.h>
#include <wx/string.h>

// Appends text to bytes: UTF-8 with unicode (whatever the locale), else ISO 8859-1
// with "?" for each character above U+00FF, which adds to *unmappable when given.
// False when the text cannot be converted (a lone surrogate). The first form stops at
// the first NUL, the second takes length characters, NULs included.
bool EncodeReportText(const wchar_t* text, int unicode, std::string& bytes,
                      long long* unmappable = nullptr);
bool EncodeReportText(const wchar_t* text, size_t length, int unicode, std::string& bytes,
                      long long* unmappable);

// An empty text writes nothing and succeeds (even with lineEnd). Otherwise as
// WriteResFileT.
int WriteResFile(wxFile* file, const wxString& text, int lineEnd, int unicode);

// With lineEnd, writes only carriage return and line feed. Otherwise the text as
// EncodeReportText gives it. 1 when every byte was written, 0 for a missing text, a
// file that is not open, a text that cannot be converted or a short write.
int WriteResFileT(wxFile* file, const wchar_t* text, int lineEnd, int unicode);
