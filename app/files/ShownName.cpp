/*
 * Replaces characters that would break a line or stay invisible by backslash escapes. Both public
 * functions go through EscapedName and differ only in whether a backslash is escaped too.
 * NeedsEscape chooses the characters and AppendEscape their form, so a character added to one has
 * to suit the other.
 */
#include "files/ShownName.h"

#include "Config/NativePath.h"

#include <utility>

namespace {

bool IsNativeByte(wxUniChar::value_type c)
{
    return c >= static_cast<wxUniChar::value_type>(kNativeByteEscape) &&
           c < static_cast<wxUniChar::value_type>(kNativeByteEscape) + 0x100;
}

bool NeedsEscape(wxUniChar::value_type c, bool backslash)
{
    return c < 0x20 || (backslash && c == '\\') || (c >= 0x7F && c <= 0x9F) || c == 0x2028 ||
           c == 0x2029 || IsNativeByte(c);
}

void AppendHex(wxString& text, unsigned value, int digits)
{
    static const char kDigits[] = "0123456789ABCDEF";
    // The highest digit comes first, and leading zeros are kept: 0x0B with two digits gives "0B".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text << kDigits[(value >> shift) & 0xF];
}

void AppendEscape(wxString& text, wxUniChar::value_type c)
{
    switch (c) {
    case '\\':
        text << "\\\\";
        return;
    case '\n':
        text << "\\n";
        return;
    case '\r':
        text << "\\r";
        return;
    case '\t':
        text << "\\t";
        return;
    default:
        break;
    }
    if (c < 0x80 || IsNativeByte(c)) {
        text << "\\x";
        AppendHex(text, static_cast<unsigned>(c) & 0xFF, 2);
    } else {
        text << "\\u";
        AppendHex(text, static_cast<unsigned>(c), 4);
    }
}

wxString EscapedName(wxString name, bool backslash)
{
    // Most names need nothing: they are looked over as plain characters, printable
    // ASCII first, and returned.
    const wchar_t* const chars = name.wc_str();
    const size_t length = name.length();
    size_t first = 0;
    // The cheap ASCII range test spares most characters the call. A backslash is left out of it so
    // that NeedsEscape can decide by the flag.
    while (first < length &&
           ((chars[first] >= 0x20 && chars[first] < 0x7F && chars[first] != '\\') ||
            !NeedsEscape(static_cast<wxUniChar::value_type>(chars[first]), backslash)))
        ++first;
    if (first == length)
        return name;
    // Everything before first is known to need no escape and is copied in one piece.
    wxString text(chars, first);
    for (size_t at = first; at < length; ++at) {
        const auto c = static_cast<wxUniChar::value_type>(chars[at]);
        if (NeedsEscape(c, backslash))
            AppendEscape(text, c);
        else
            text << chars[at];
    }
    return text;
}

} // namespace

wxString ShownName(wxString name)
{
    return EscapedName(std::move(name), false);
}

wxString UnambiguousName(wxString name)
{
    return EscapedName(std::move(name), true);
}
