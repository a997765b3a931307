// The text of a line as a report prints it, as the pane shows it: tabs become blanks
// up to the next tab stop (from column 0), line-end characters are dropped, and with
// the session's whitespace shown a tab starts with U+00BB, a blank is U+00B7 and a NUL
// U+00A4. Never cut here; the layouts that have columns cut it themselves.
#pragma once

#include <string>
#include <wx/string.h>

class zdxReportRows;
struct stReportRow;

wxString ReportLineText(const std::string& utf8, int tabWidth, bool showWhitespace);

// The row's text as ReportLineText gives it, cut at width characters, in text (cleared
// first, so a long walk over rows reuses its buffer); false, with an empty text, for a
// padding row.
bool ReportRowCell(const stReportRow& row, int tabWidth, bool showWhitespace, size_t width,
                   std::wstring& text);

// The row's text through ReportLineText; false, with an empty text, for a padding row.
bool ReportRowText(const zdxReportRows& rows, int slot, int row, int tabWidth, bool showWhitespace,
                   wxString& text);

// The number in decimal.
wxString ReportNumber(long long value);
// The same digits appended to text; returns how many characters they take.
size_t AppendReportNumber(std::wstring& text, long long value);
