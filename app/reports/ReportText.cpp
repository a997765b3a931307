#include "reports/ReportText.h"

#include "reports/zdxReportSession.h"
#include "textmodel/LineRoutines.h"

namespace {

// The file's own bytes as characters when they are not UTF-8 (the store holds UTF-8,
// so only a damaged line comes here).
wxString Decode(const std::string& utf8)
{
    wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    if (text.empty() && !utf8.empty())
        text = wxString(utf8.data(), wxConvISO8859_1, utf8.size());
    return text;
}

} // namespace

wxString ReportLineText(const std::string& utf8, int tabWidth, bool showWhitespace)
{
    const wxString source = Decode(utf8);
    wxString text;
    text.reserve(source.length());
    for (const wxUniChar c : source) {
        const wxUniChar::value_type code = c.GetValue();
        if (code == '\r' || code == '\n')
            continue;
        if (code == '\t') {
            const int blanks = GetTabSpacesCount(tabWidth, static_cast<int>(text.length()));
            text += showWhitespace ? wxUniChar(0x00BB) : wxUniChar(' ');
            text.append(static_cast<size_t>(blanks - 1), ' ');
        } else if (showWhitespace && code == ' ') {
            text += wxUniChar(0x00B7);
        } else if (showWhitespace && code == 0) {
            text += wxUniChar(0x00A4);
        } else {
            text += c;
        }
    }
    return text;
}

bool ReportRowText(const zdxReportRows& rows, int slot, int row, int tabWidth, bool showWhitespace,
                   wxString& text)
{
    text.clear();
    std::string bytes;
    if (row <= 0 || !rows.GetLine(slot, row, bytes))
        return false;
    text = ReportLineText(bytes, tabWidth, showWhitespace);
    return true;
}

wxString ReportNumber(long long value)
{
    return wxString::Format("%lld", value);
}
