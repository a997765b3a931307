#include "reports/ReportText.h"

#include "reports/zdxReportSession.h"
#include "textmodel/LineRoutines.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The next character of UTF-8 at i (moved past it); -1 for a malformed sequence.
long NextCharacter(std::string_view utf8, size_t& i)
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

namespace {

// The length of the run of bytes from i, at most max, that each stand for themselves.
size_t PlainRun(std::string_view utf8, size_t i, size_t max, bool showWhitespace)
{
    const size_t end = i + std::min(max, utf8.size() - i);
    size_t j = i;
    for (; j < end; ++j) {
        const auto byte = static_cast<unsigned char>(utf8[j]);
        if (byte >= 0x80 || byte == '\t' || byte == '\r' || byte == '\n' ||
            (showWhitespace && (byte == ' ' || byte == 0)))
            break;
    }
    return j - i;
}

// Appends the shown characters of utf8 to text until it holds limit characters.
void AppendLineText(std::string_view utf8, int tabWidth, bool showWhitespace, size_t limit,
                    std::wstring& text)
{
    for (size_t i = 0; i < utf8.size() && text.length() < limit;) {
        // Most lines are mostly plain ASCII: take such a run in one step.
        const size_t plain = PlainRun(utf8, i, limit - text.length(), showWhitespace);
        if (plain > 0) {
            const size_t start = text.length();
            text.resize(start + plain);
            for (size_t k = 0; k < plain; ++k)
                text[start + k] = static_cast<unsigned char>(utf8[i + k]);
            i += plain;
            continue;
        }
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
    if (text.length() > limit)
        text.resize(limit);
}

} // namespace

wxString ReportLineText(const std::string& utf8, int tabWidth, bool showWhitespace)
{
    std::wstring text;
    text.reserve(utf8.size() + 8);
    AppendLineText(utf8, tabWidth, showWhitespace, std::wstring::npos, text);
    return wxString(text);
}

bool ReportRowCell(const stReportRow& row, int tabWidth, bool showWhitespace, size_t width,
                   std::wstring& text)
{
    text.clear();
    if (row.realLine <= 0)
        return false;
    AppendLineText(std::string_view(row.text, row.length), tabWidth, showWhitespace, width, text);
    return true;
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

size_t AppendReportNumber(std::wstring& text, long long value)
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
    const auto count = static_cast<size_t>(digits + 24 - at);
    text.append(at, count);
    return count;
}

wxString ReportNumber(long long value)
{
    std::wstring digits;
    AppendReportNumber(digits, value);
    return wxString(digits);
}
