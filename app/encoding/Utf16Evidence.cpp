#include "encoding/Utf16Evidence.h"

#include <cstdint>

namespace {

// What one byte order makes of the bytes.
struct Reading
{
    bool valid = true;
    std::size_t latinUnits = 0; // zero high byte, non-zero low byte
    std::size_t lineEndUnits = 0;
    std::size_t strayLineFeeds = 0; // LF bytes inside other units
};

bool IsLineEnd(unsigned char byte)
{
    return byte == '\n' || byte == '\r';
}

Reading Read(const unsigned char* bytes, std::size_t units, std::size_t lowByte)
{
    Reading r;
    bool pairOpen = false;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned char low = bytes[2 * i + lowByte];
        const unsigned char high = bytes[2 * i + 1 - lowByte];
        const auto unit = static_cast<std::uint16_t>(low | (high << 8));
        const bool leading = unit >= 0xD800 && unit <= 0xDBFF;
        const bool trailing = unit >= 0xDC00 && unit <= 0xDFFF;
        // Text holds no zero unit, no private-use character and no noncharacter: an
        // 8-bit letter of 0xE0 or above read as a high byte gives a private-use one.
        const bool privateUse = unit >= 0xE000 && unit <= 0xF8FF;
        if (unit == 0 || unit >= 0xFFFE || privateUse || trailing != pairOpen) {
            r.valid = false;
            return r;
        }
        pairOpen = leading;
        if (high == 0) {
            ++r.latinUnits;
            r.lineEndUnits += IsLineEnd(low);
        } else {
            r.strayLineFeeds += (low == '\n') + (high == '\n');
        }
    }
    return r;
}

bool IsUtf16Text(const Reading& r, const Reading& other, std::size_t units)
{
    // The line feeds of 8-bit text stand beside other bytes; a character of real
    // UTF-16 text holds an LF byte now and then (U+4E0A).
    if (!r.valid || r.latinUnits < 2 || r.latinUnits <= other.latinUnits ||
        r.strayLineFeeds > r.lineEndUnits)
        return false;
    return 4 * r.latinUnits >= units || r.lineEndUnits > 0;
}

} // namespace

Utf16Order Utf16OrderWithoutMark(const unsigned char* bytes, std::size_t size)
{
    if (!bytes || size < 2 || size % 2 != 0)
        return Utf16Order::kNone;
    const std::size_t units = size / 2;
    const Reading little = Read(bytes, units, 0);
    const Reading big = Read(bytes, units, 1);
    // Text of ASCII characters alone: every high byte zero.
    if (little.valid && little.latinUnits == units)
        return Utf16Order::kLittleEndian;
    if (big.valid && big.latinUnits == units)
        return Utf16Order::kBigEndian;
    if (IsUtf16Text(little, big, units))
        return Utf16Order::kLittleEndian;
    if (IsUtf16Text(big, little, units))
        return Utf16Order::kBigEndian;
    return Utf16Order::kNone;
}

Utf16Order Utf16OrderOfMark(const unsigned char* bytes, std::size_t size)
{
    if (!bytes || size < 2 || size % 2 != 0)
        return Utf16Order::kNone;
    if (bytes[0] == 0xFF && bytes[1] == 0xFE)
        return Utf16Order::kLittleEndian;
    if (bytes[0] == 0xFE && bytes[1] == 0xFF)
        return Utf16Order::kBigEndian;
    return Utf16Order::kNone;
}
