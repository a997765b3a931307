#include "reports/ReportText.h"

#include "reports/zdxReportSession.h"
#include "textmodel/LineRoutines.h"

#include <string>

namespace {

// The next character of UTF-8 at i (moved past it); -1 for a malformed sequence.
long NextCharacter(const std::string& utf8, size_t& i)
{
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80)
        return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) > utf8.size())
        return -1;
    long code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i++]);
        if ((next & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (next & 0x3F);
    }
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? -1 : code;
}

} // namespace

wxString ReportLineText(const std::string& utf8, int tabWidth, bool showWhitespace)
{
    std::wstring text;
    text.reserve(utf8.size() + 8);
    for (size_t i = 0; i < utf8.size();) {
        const size_t at = i;
        long code = NextCharacter(utf8, i);
        // The store holds UTF-8, so only a damaged line has a byte that is none: the
        // byte stands for itself.
        if (code < 0) {
            i = at + 1;
            code = static_cast<unsigned char>(utf8[at]);
        }
        if (code == '\r' || code == '\n')
            continue;
        if (code == '\t') {
            const int blanks = GetTabSpacesCount(tabWidth, static_cast<int>(text.length()));
            text += showWhitespace ? L'\u00BB' : L' ';
            text.append(static_cast<size_t>(blanks - 1), L' ');
        } else if (showWhitespace && code == ' ') {
            text += L'\u00B7';
        } else if (showWhitespace && code == 0) {
            text += L'\u00A4';
        } else {
            text += static_cast<wchar_t>(code);
        }
    }
    return wxString(text);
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
    wchar_t digits[24];
    wchar_t* at = digits + 24;
    unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                        : static_cast<unsigned long long>(value);
    do {
        *--at = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (value < 0)
        *--at = L'-';
    return wxString(at, static_cast<size_t>(digits + 24 - at));
}
