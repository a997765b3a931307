/*
 * Converts file-system bytes to wide text and back without loss. One direction takes a sequence at
 * a time from DecodeOne, the other writes a character at a time through AppendUtf8. The round trip
 * holds because DecodeOne accepts only the form AppendUtf8 writes and both directions ask the same
 * IsEscaped, so a change to one side needs its match on the other.
 */
#include "Config/NativePath.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool IsEscaped(char32_t ch)
{
    return ch >= static_cast<char32_t>(kNativeByteEscape) &&
           ch < static_cast<char32_t>(kNativeByteEscape) + 0x100;
}

// The length of the valid sequence at bytes[0] and its character; 0 when invalid
// (overlong forms, surrogates and values above U+10FFFF are invalid).
size_t DecodeOne(const unsigned char* bytes, size_t left, char32_t& ch)
{
    const unsigned char lead = bytes[0];
    if (lead < 0x80) {
        ch = lead;
        return 1;
    }
    size_t length = 0;
    // The smallest value that needs this length. C0 AF would decode to 0x2F, below 0x80; accepting
    // it would give back the single byte 2F instead of the two read.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        ch = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        ch = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        ch = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is refused before any byte past it is read.
    if (left < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(bytes[i]))
            return 0;
        // Each further byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 is 0xE9.
        ch = (ch << 6) | (bytes[i] & 0x3F);
    }
    if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t ch)
{
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

} // namespace

std::wstring FromNativeBytes(const char* bytes, size_t length)
{
    std::wstring text;
    text.reserve(length);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    size_t at = 0;
    while (at < length) {
        char32_t ch = 0;
        const size_t used = DecodeOne(in + at, length - at, ch);
        // An invalid lead uses up one byte, so decoding resumes right after it: E9 41 becomes
        // 0x10FCE9 and "A". A valid sequence for an escape character is escaped whole, since F4 8F
        // B3 A9 kept as 0x10FCE9 would return as the lone byte E9.
        if (used == 0 || IsEscaped(ch)) {
            const size_t raw = used == 0 ? 1 : used;
            for (size_t i = 0; i < raw; ++i)
                text += static_cast<wchar_t>(kNativeByteEscape + in[at + i]);
            at += raw;
            continue;
        }
        text += static_cast<wchar_t>(ch);
        at += used;
    }
    return text;
}

// The length decides where the text ends, so zero characters inside it are converted too.
std::string NativeBytes(const wchar_t* text, size_t length)
{
    std::string bytes;
    bytes.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const auto ch = static_cast<char32_t>(text[i]);
        if (IsEscaped(ch))
            bytes += static_cast<char>(ch - static_cast<char32_t>(kNativeByteEscape));
        else
            AppendUtf8(bytes, ch);
    }
    return bytes;
}

bool HoldsNativeByte(const wxString& text)
{
    for (const wxUniChar ch : text)
        if (IsEscaped(static_cast<char32_t>(ch.GetValue())))
            return true;
    return false;
}
