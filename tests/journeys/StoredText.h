// How the settings file holds a text: the upper-case hexadecimal of its UTF-8 bytes.
#pragma once

#include <string>

inline std::string StoredText(const std::string& text)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char c : text) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}
