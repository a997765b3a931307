// The text of a line as a report prints it, as the pane shows it: tabs become blanks
// up to the next tab stop (from column 0); with the session's whitespace shown a tab
// starts with U+00BB, a blank is U+00B7 and a NUL U+00A4. Line-end characters are
// dropped, or with the session's line ends shown the line end is one mark that ends
// the text (CR LF U+00B6, LF U+00AC, a lone CR U+00B1), a CR inside the line is U+00B1
// and a NUL U+00A4. Never cut here; the layouts that have columns cut it themselves,
// a mark counting as one character.
#pragma once

#include <string>
#include <wx/string.h>

class zdxReportRows;
class zdxReportSession;
struct stReportRow;

// The session's display options a line is shown with.
struct stReportTextForm
{
    int tabWidth = 4;
    bool showWhitespace = false;
    bool showLineEnds = false;
};

stReportTextForm ReportTextForm(const zdxReportSession& session);

// A row's text in a report's column: the bytes in the report's encoding, the characters
// they stand for, and how many of those the single-byte encoding lacks (written "?").
struct stReportCell
{
    std::string bytes;
    size_t characters = 0;
    long long unmappable = 0;
};

// The row's text as shown in form, cut at width characters, encoded in UTF-8 with
// unicode, else in ISO 8859-1, in cell (emptied first, so a long walk over rows reuses
// its buffer); false, with an empty cell, for a padding row.
bool ReportRowCell(const stReportRow& row, const stReportTextForm& form, size_t width, bool unicode,
                   stReportCell& cell);

// The display row's text as shown in form, whole, as wide text; false, with an empty
// text, for a padding row.
bool ReportRowText(const zdxReportRows& rows, int slot, int row, const stReportTextForm& form,
                   wxString& text);

// The number in decimal.
wxString ReportNumber(long long value);
// The same digits appended to text; returns how many characters they take.
size_t AppendReportNumber(std::string& text, long long value);
