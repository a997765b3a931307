#include "common/HexString.h"

#include "common/Utf8Check.h"

#include <string>

namespace orv {
namespace {

const char kDigits[] = "0123456789ABCDEF";

int NibbleOf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

// Characters outside ASCII become "_" (a non-digit); the text ends at U+0000.
std::string AsciiOf(const wxString& text)
{
    std::string ascii;
    ascii.reserve(text.length());
    for (wxUniChar c : text) {
        const wxUint32 value = c.GetValue();
        if (value == 0)
            break;
        ascii += value > 0x7F ? '_' : static_cast<char>(value);
    }
    return ascii;
}

} // namespace

wxString ToHexString(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    wxString hex;
    for (const char* p = utf8.data(); p && *p; ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

wxString FromHexString(const wxString& hex)
{
    const std::string ascii = AsciiOf(hex);
    std::string bytes;
    bytes.reserve(ascii.size() / 2);
    for (size_t i = 0; i + 1 < ascii.size(); i += 2) {
        const char byte = static_cast<char>(NibbleOf(ascii[i]) * 16 + NibbleOf(ascii[i + 1]));
        if (byte == 0)
            break;
        bytes += byte;
    }
    if (!IsWellFormedUtf8(bytes))
        return wxString();
    return wxString::FromUTF8Unchecked(bytes.data(), bytes.size());
}

} // namespace orv
