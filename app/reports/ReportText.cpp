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

// The marks a form shows: bit 1 blanks and tabs, bit 2 line ends; a NUL has a mark
// with either.
int MarksOf(const stReportTextForm& form)
{
    return (form.showWhitespace ? 1 : 0) | (form.showLineEnds ? 2 : 0);
}

// The bytes that each stand for themselves in a shown text, one row per set of marks.
struct PlainBytes
{
    constexpr PlainBytes() : plain()
    {
        for (int marks = 0; marks < 4; ++marks)
            for (int byte = 0; byte < 0x80; ++byte)
                plain[marks][byte] = byte != '\t' && byte != '\r' && byte != '\n' &&
                                     !((marks & 1) && byte == ' ') && !(marks && byte == 0);
    }
    bool plain[4][256];
};
constexpr PlainBytes kPlainBytes;

// The length of the run of bytes from i, at most max, that each stand for themselves.
size_t PlainRun(std::string_view utf8, size_t i, size_t max, int marks)
{
    const bool* plain = kPlainBytes.plain[marks];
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

// Puts the shown characters of utf8 into out until it holds limit characters; crOnly:
// the line ends in a lone CR whatever its text holds.
template <class Out>
void AppendLineText(std::string_view utf8, const stReportTextForm& form, bool crOnly, size_t limit,
                    Out& out)
{
    const int marks = MarksOf(form);
    for (size_t i = 0; i < utf8.size() && out.Count() < limit;) {
        // Most lines are mostly plain ASCII: take such a run in one step.
        const size_t plain = PlainRun(utf8, i, limit - out.Count(), marks);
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
        if (code == '\r' || code == '\n') {
            if (!form.showLineEnds)
                continue;
            // The line end, where the panes find it: at an LF, or at a CR that an LF
            // follows or that ends the text. Nothing after it shows.
            if (code == '\n' || i == utf8.size() || utf8[i] == '\n') {
                out.Put(LineEndMark(utf8.data(), utf8.size(), at, crOnly).first);
                return;
            }
            out.Put(L'\u00B1');
        } else if (code == '\t') {
            const int blanks = GetTabSpacesCount(form.tabWidth, static_cast<int>(out.Count()));
            out.Put(form.showWhitespace ? L'\u00BB' : L' ');
            // A tab past the limit is cut there.
            out.Blanks(std::min(static_cast<size_t>(blanks - 1), limit - out.Count()));
        } else if (form.showWhitespace && code == ' ') {
            out.Put(L'\u00B7');
        } else if (marks && code == 0) {
            out.Put(L'\u00A4');
        } else {
            out.Put(static_cast<wchar_t>(code));
        }
    }
}

} // namespace

stReportTextForm ReportTextForm(const zdxReportSession& session)
{
    stReportTextForm form;
    form.tabWidth = session.GetTabWidth();
    form.showWhitespace = session.ShowsWhitespace();
    form.showLineEnds = session.ShowsLineEnds();
    return form;
}

bool ReportRowCell(const stReportRow& row, const stReportTextForm& form, size_t width, bool unicode,
                   stReportCell& cell)
{
    cell.bytes.clear();
    cell.characters = 0;
    cell.unmappable = 0;
    if (row.realLine <= 0)
        return false;
    EncodedCell out(cell, unicode);
    AppendLineText(std::string_view(row.text, row.length), form, row.crOnly, width, out);
    return true;
}

bool ReportRowText(const zdxReportRows& rows, int slot, int row, const stReportTextForm& form,
                   wxString& text)
{
    text.clear();
    const stReportRow read = row > 0 ? rows.ReadRow(slot, row) : stReportRow();
    if (read.realLine <= 0)
        return false;
    std::wstring wide;
    wide.reserve(read.length + 8);
    WideText out(wide);
    AppendLineText(std::string_view(read.text, read.length), form, read.crOnly, std::wstring::npos,
                   out);
    text = wide;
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
