#include "Config/SettingsValueText.h"

#include "common/HexString.h"
#include "common/SimpleLogger.h"
#include "common/Utf8Check.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// strtol-style read of a 64-bit number; no digit, or a number out of range, gives 0.
long long ReadNumber(const wxString& text, int base)
{
    const wxScopedCharBuffer ascii = text.ToAscii();
    const char* start = ascii.data();
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(start, &end, base);
    if (end == start || errno == ERANGE)
        return 0;
    return number;
}

int Low32(long long number)
{
    return static_cast<int>(static_cast<unsigned long long>(number) & 0xFFFFFFFFull);
}

// Pieces of a "|"-joined text: no piece for the empty text, trailing empty pieces
// dropped, and one empty piece for a text made only of separators.
wxArrayString SplitPieces(const wxString& text)
{
    wxArrayString pieces;
    if (text.empty())
        return pieces;
    wxString piece;
    for (wxUniChar c : text) {
        if (c == '|') {
            pieces.Add(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.Add(piece);
    while (!pieces.empty() && pieces.Last().empty())
        pieces.RemoveAt(pieces.size() - 1);
    if (pieces.empty())
        pieces.Add(wxString());
    return pieces;
}

// A list that reads as one item is widened to the count that param names, when
// param is "count|flag" with a non-zero flag.
void ApplyFillRule(wxArrayString& value, const wxString& param)
{
    if (value.size() != 1)
        return;
    const int bar = param.Find('|');
    if (bar == wxNOT_FOUND || bar == static_cast<int>(param.length()) - 1)
        return;
    if (ReadNumber(param.Mid(bar + 1), 10) == 0)
        return;
    const long long count = ReadNumber(param.Left(bar), 10);
    while (count >= 2 && static_cast<long long>(value.size()) < count)
        value.Add(value[0]);
}

bool IsHexText(const wxString& text)
{
    for (wxUniChar c : text) {
        if (!c.IsAscii() || !std::isxdigit(static_cast<unsigned char>(c.GetValue())))
            return false;
    }
    return true;
}

// An item that is no hexadecimal text (written by hand, say) is kept as written:
// read as empty it would be lost, and as the last item it would vanish at the next
// save.
wxString ListItemOf(const wxString& piece)
{
    return IsHexText(piece) ? orv::FromHexString(piece) : piece;
}

// An item holding a character that is no Unicode character (above U+10FFFF, or a lone
// surrogate) cannot be written back as it reads: it is left out, said once in the log,
// rather than saved as an empty item.
bool Writable(const wxString& item)
{
    if (orv::IsUnicodeText(item))
        return true;
    SimpleLogger(__FILE__, __LINE__, true)
        .Log("A settings list item holds a character that is not Unicode; it is left out.");
    return false;
}

} // namespace

void FromString(wxString& value, const wxString& text, const wxString&, const wxString&)
{
    value = orv::FromHexString(text);
}

void FromString(int& value, const wxString& text, const wxString&, const wxString&)
{
    value = Low32(ReadNumber(text, 10));
}

void FromString(long long& value, const wxString& text, const wxString&, const wxString&)
{
    // strtoll saturates at the 64-bit limits, which is what this type keeps.
    const wxScopedCharBuffer ascii = text.ToAscii();
    value = std::strtoll(ascii.data(), nullptr, 10);
}

void FromString(unsigned char& value, const wxString& text, const wxString&, const wxString&)
{
    value = text.empty() ? 0 : static_cast<unsigned char>(ReadNumber(text, 16) & 0xFF);
}

void FromString(bool& value, const wxString& text, const wxString&, const wxString&)
{
    value = !text.IsSameAs("false", false);
}

void FromString(wxArrayString& value, const wxString& text, const wxString& param, const wxString&)
{
    value.clear();
    for (const wxString& piece : SplitPieces(text)) {
        const wxString item = ListItemOf(piece);
        if (Writable(item))
            value.Add(item);
    }
    ApplyFillRule(value, param);
}

void FromString(wxRect& value, const wxString& text, const wxString&, const wxString&)
{
    int fields[4] = {0, 0, 0, 0};
    const wxArrayString pieces = SplitPieces(text);
    for (size_t i = 0; i < pieces.size() && i < 4; ++i)
        fields[i] = Low32(ReadNumber(pieces[i], 10));
    value = wxRect(fields[0], fields[1], fields[2], fields[3]);
}

void ToString(const wxString& value, wxString& text, const wxString&, const wxString&)
{
    text = orv::ToHexString(value);
}

void ToString(const int& value, wxString& text, const wxString&, const wxString&)
{
    text.Printf("%d", value);
}

void ToString(const long long& value, wxString& text, const wxString&, const wxString&)
{
    text.Printf("%lld", value);
}

void ToString(const unsigned char& value, wxString& text, const wxString&, const wxString&)
{
    text.Printf("0x%02x", static_cast<unsigned>(value));
}

void ToString(const bool& value, wxString& text, const wxString&, const wxString&)
{
    text = value ? "true" : "false";
}

void ToString(const wxArrayString& value, wxString& text, const wxString&, const wxString&)
{
    text.clear();
    bool first = true;
    for (const wxString& item : value) {
        if (!Writable(item))
            continue;
        if (!first)
            text += '|';
        text += orv::ToHexString(item);
        first = false;
    }
}

void ToString(const wxRect& value, wxString& text, const wxString&, const wxString&)
{
    text.Printf("%d|%d|%d|%d", value.x, value.y, value.width, value.height);
}
