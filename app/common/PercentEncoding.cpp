#include "common/PercentEncoding.h"

#include "common/Utf8Check.h"

#include <string>

namespace orv {
namespace {

bool IsUnreserved(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

wxString PercentEncode(const wxString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    wxString encoded;
    if (!IsUnicodeText(text))
        return encoded;
    for (const unsigned char byte : std::string(text.utf8_str())) {
        if (IsUnreserved(byte)) {
            encoded += static_cast<char>(byte);
            continue;
        }
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 15];
    }
    return encoded;
}

std::string PercentDecodedBytes(const std::string& text)
{
    std::string bytes;
    for (size_t at = 0; at < text.size(); ++at) {
        const int high = at + 2 < text.size() && text[at] == '%' ? HexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
        if (low < 0) {
            bytes += text[at];
            continue;
        }
        bytes += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return bytes;
}

bool PercentDecode(const wxString& text, wxString& decoded)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::string bytes = PercentDecodedBytes(std::string(utf8.data(), utf8.length()));
    if (bytes.find('\0') != std::string::npos || !IsWellFormedUtf8(bytes))
        return false;
    decoded = wxString::FromUTF8(bytes.data(), bytes.size());
    return true;
}

} // namespace orv
