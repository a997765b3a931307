// The byte order of UTF-16 text without a mark, from the evidence only real UTF-16
// text gives; text of other files holding NULs reads as well-formed units too.
#include "encoding/Utf16Evidence.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

Utf16Order Order(const std::string& bytes)
{
    return Utf16OrderWithoutMark(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 bytes.size());
}

TEST(Utf16Evidence, TheOrderNeedsZeroBytesAtAlternatePlaces)
{
    struct Case
    {
        const char* label;
        std::string bytes;
        Utf16Order order;
    };
    const Case cases[] = {
        {"ascii little-endian", "a\0b\0"s, Utf16Order::kLittleEndian},
        {"ascii big-endian", "\0a\0b"s, Utf16Order::kBigEndian},
        {"cyrillic and spaces", "\x1F\x04\x40\x04 \0\x1F\x04\n\0"s, Utf16Order::kLittleEndian},
        // Chinese: only the line ends have a zero byte; U+4E0A holds an LF byte.
        {"cjk lines", "\x0A\x4E\x8B\x4E\n\0\x0A\x4E\x8B\x4E\x2D\x4E\n\0"s,
         Utf16Order::kLittleEndian},
        {"one zero byte", "ab\0cd\nef"s, Utf16Order::kNone},
        {"nul before the only line end", "abcdef\0\n"s, Utf16Order::kNone},
        {"line ends not in units", "a\0b\0c\nd\ne\nf\n"s, Utf16Order::kNone},
        {"a zero unit", "a\0\0\0b\0"s, Utf16Order::kNone},
        {"private use", "\xE9x\0a\0b\0c"s, Utf16Order::kNone},
        {"a noncharacter",
         "\xFF\xFF"
         "a\0b\0c\0"s,
         Utf16Order::kNone},
        {"lone low surrogate",
         "a\0\x00\xDC"
         "b\0"s,
         Utf16Order::kNone},
        {"pair cut off at the end", "a\0b\0\x3D\xD8"s, Utf16Order::kLittleEndian},
        {"odd size", "a\0b"s, Utf16Order::kNone},
        {"empty", ""s, Utf16Order::kNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Order(c.bytes), c.order) << c.label;
}

TEST(Utf16Evidence, AMarkGivesTheOrder)
{
    const auto mark = [](const std::string& bytes) {
        return Utf16OrderOfMark(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    };
    EXPECT_EQ(mark("\xFF\xFE"
                   "a\0"s),
              Utf16Order::kLittleEndian);
    EXPECT_EQ(mark("\xFE\xFF\0a"s), Utf16Order::kBigEndian);
    EXPECT_EQ(mark("\xFF\xFE"
                   "a"s),
              Utf16Order::kNone);
    EXPECT_EQ(mark("ab"s), Utf16Order::kNone);
}

} // namespace
