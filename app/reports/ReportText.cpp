#include "reports/ReportText.h"

#include "reports/ReportLines.h"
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

// The bytes that each stand for themselves in a shown text, with whitespace hidden
// (row 0) and shown (row 1).
struct PlainBytes
{
    constexpr PlainBytes() : plain()
    {
        for (int shown = 0; shown < 2; ++shown)
            for (int byte = 0; byte < 0x80; ++byte)
                plain[shown][byte] = byte != '\t' && byte != '\r' && byte != '\n' &&
                                     !(shown && (byte == ' ' || byte == 0));
    }
    bool plain[2][256];
};
constexpr PlainBytes kPlainBytes;

// The length of the run of bytes from i, at most max, that each stand for themselves.
size_t PlainRun(std::string_view utf8, size_t i, size_t max, bool showWhitespace)
{
    const bool* plain = kPlainBytes.plain[showWhitespace ? 1 : 0];
    const size_t end = i + std::min(max, utf8.size() - i);
    size_t j = i;
    while (j < end && plain[static_cast<unsigned char>(utf8[j])])
        ++j;
    return j - i;
}

// Where the shown characters go: wide characters of a text.
class WideText
{
public:
    explicit WideText(std::wstring& text) : m_text(text) {}
    size_t Count() const { return m_text.length(); }
    // Bytes below 0x80 that each stand for themselves.
    void Plain(const char* bytes, size_t count)
    {
        const size_t start = m_text.length();
        m_text.resize(start + count);
        for (size_t k = 0; k < count; ++k)
            m_text[start + k] = static_cast<unsigned char>(bytes[k]);
    }
    void Put(wchar_t code) { m_text += code; }
    void Blanks(size_t count) { m_text.append(count, L' '); }

private:
    std::wstring& m_text;
};

// Where the shown characters go: the bytes of a cell in the report's encoding.
class EncodedCell
{
public:
    EncodedCell(stReportCell& cell, bool unicode) : m_cell(cell), m_unicode(unicode ? 1 : 0) {}
    size_t Count() const { return m_cell.characters; }
    // ASCII is the same bytes in both encodings.
    void Plain(const char* bytes, size_t count)
    {
        m_cell.bytes.append(bytes, count);
        m_cell.characters += count;
    }
    void Put(wchar_t code)
    {
        // Never fails: a shown character is never a surrogate.
        EncodeReportText(&code, 1, m_unicode, m_cell.bytes, &m_cell.unmappable);
        ++m_cell.characters;
    }
    void Blanks(size_t count)
    {
        m_cell.bytes.append(count, ' ');
        m_cell.characters += count;
    }

private:
    stReportCell& m_cell;
    int m_unicode;
};

// Puts the shown characters of utf8 into out until it holds limit characters.
template <class Out>
void AppendLineText(std::string_view utf8, int tabWidth, bool showWhitespace, size_t limit,
                    Out& out)
{
    for (size_t i = 0; i < utf8.size() && out.Count() < limit;) {
        // Most lines are mostly plain ASCII: take such a run in one step.
        const size_t plain = PlainRun(utf8, i, limit - out.Count(), showWhitespace);
        if (plain > 0) {
            out.Plain(utf8.data() + i, plain);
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
            const int blanks = GetTabSpacesCount(tabWidth, static_cast<int>(out.Count()));
            out.Put(showWhitespace ? L'\u00BB' : L' ');
            // A tab past the limit is cut there.
            out.Blanks(std::min(static_cast<size_t>(blanks - 1), limit - out.Count()));
        } else if (showWhitespace && code == ' ') {
            out.Put(L'\u00B7');
        } else if (showWhitespace && code == 0) {
            out.Put(L'\u00A4');
        } else {
            out.Put(static_cast<wchar_t>(code));
        }
    }
}

} // namespace

wxString ReportLineText(const std::string& utf8, int tabWidth, bool showWhitespace)
{
    std::wstring text;
    text.reserve(utf8.size() + 8);
    WideText out(text);
    AppendLineText(utf8, tabWidth, showWhitespace, std::wstring::npos, out);
    return wxString(text);
}

bool ReportRowCell(const stReportRow& row, int tabWidth, bool showWhitespace, size_t width,
                   bool unicode, stReportCell& cell)
{
    cell.bytes.clear();
    cell.characters = 0;
    cell.unmappable = 0;
    if (row.realLine <= 0)
        return false;
    EncodedCell out(cell, unicode);
    AppendLineText(std::string_view(row.text, row.length), tabWidth, showWhitespace, width, out);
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

namespace {

// The number's decimal digits appended to text; how many characters they take.
template <class Char> size_t AppendDigits(std::basic_string<Char>& text, long long value)
{
    Char digits[24];
    Char* at = digits + 24;
    unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                        : static_cast<unsigned long long>(value);
    do {
        *--at = static_cast<Char>('0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (value < 0)
        *--at = '-';
    const auto count = static_cast<size_t>(digits + 24 - at);
    text.append(at, count);
    return count;
}

} // namespace

size_t AppendReportNumber(std::string& text, long long value)
{
    return AppendDigits(text, value);
}

wxString ReportNumber(long long value)
{
    std::wstring digits;
    AppendDigits(digits, value);
    return wxString(digits);
}
