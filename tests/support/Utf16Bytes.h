// The UTF-16 bytes of a text (surrogate pairs above U+FFFF), little- or big-endian,
// for tests that feed UTF-16 files to the decoders.
#pragma once

#include <string>

inline std::string Utf16(const std::u32string& text, bool bigEndian)
{
    std::string out;
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (char32_t c : text) {
        if (c >= 0x10000) {
            unit(0xD800 | ((c - 0x10000) >> 10));
            unit(0xDC00 | ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}
