// Code page conversions: every byte of an 8-bit code page comes back as itself, and
// the bytes 0x80 to 0x9F of code page 0 are Windows-1252 both ways (iconv's oracle).
#include "mainframe/CodePageText.h"
#include "support/Iconv.h"

#include <gtest/gtest.h>
#include <wx/fontenc.h>

#include <cstring>
#include <string>

namespace {

std::wstring Decode(unsigned codePage, const std::string& bytes)
{
    const int n = zdMultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                        nullptr, 0);
    std::wstring text(static_cast<size_t>(n), L'\0');
    EXPECT_EQ(zdMultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                    text.data(), n),
              n);
    return text;
}

std::string Encode(unsigned codePage, const std::wstring& text)
{
    const int n =
        zdWideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::string bytes(static_cast<size_t>(n), '\0');
    zdWideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n);
    return bytes;
}

std::string EveryByte()
{
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

} // namespace

TEST(CodePageText, EveryByteOfAnEightBitCodePageRoundTrips)
{
    for (unsigned codePage : {0u, 2u}) {
        const std::string bytes = EveryByte();
        EXPECT_EQ(Encode(codePage, Decode(codePage, bytes)), bytes) << codePage;
    }
}

TEST(CodePageText, CodePageZeroIsWindows1252BothWays)
{
    const std::string euroAndQuotes = "\x80\x93\x94\x9f";
    const std::wstring text = Decode(0, euroAndQuotes);
    EXPECT_EQ(text, std::wstring(L"\u20AC\u201C\u201D\u0178"));
    EXPECT_EQ(Encode(0, text), euroAndQuotes);
    // The same text through iconv.
    const std::string utf8 = Iconv(euroAndQuotes, "WINDOWS-1252", "UTF-8");
    EXPECT_EQ(wxString(text).utf8_str().data(), utf8);
}

TEST(CodePageText, UsesTheNeededLengthWhenTheTargetIsSmall)
{
    const std::string utf8 = "caf\xC3\xA9";
    EXPECT_EQ(zdMultiByteToWideChar(65001, 0, utf8.data(), 5, nullptr, 0), 4);
    wchar_t small[2];
    EXPECT_EQ(zdMultiByteToWideChar(65001, 0, utf8.data(), 5, small, 2), 4);
    EXPECT_EQ(Encode(65001, Decode(65001, utf8)), utf8);
    const std::wstring notLatin = L"\u20AC";
    EXPECT_EQ(zdWideCharToMultiByte(2, 0, notLatin.data(), 1, nullptr, 0), 0);
}

// UTF-8 that is not well formed converts to nothing: an overlong form (the fuzz
// target's finding, F0 8B 9F 80 for U+B7C0; C0 AF for "/"), an encoded surrogate, a
// value above U+10FFFF, a cut sequence.
TEST(CodePageText, OnlyWellFormedUtf8Converts)
{
    for (const char* bytes :
         {" \xF0\x8B\x9F\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\xB1\xB1\xB1", "ab\xC3"})
        EXPECT_EQ(zdMultiByteToWideChar(65001, 0, bytes, static_cast<int>(std::strlen(bytes)),
                                        nullptr, 0),
                  0)
            << bytes;
    EXPECT_EQ(Decode(65001, "\xEB\x9F\x80"), std::wstring(L"\uB7C0"));
}

// Wide text with a character that has no UTF-8 (a lone surrogate, the fuzz target's
// finding, or a value above U+10FFFF) converts to nothing, not to bytes that no
// decoder takes back.
TEST(CodePageText, OnlyUnicodeCharactersConvertToUtf8)
{
    for (const std::wstring& text :
         {std::wstring(L"caf\u00E9 ") + wchar_t(0xD89F) + L"f", std::wstring(1, wchar_t(0x131071))})
        EXPECT_EQ(
            zdWideCharToMultiByte(65001, 0, text.data(), static_cast<int>(text.size()), nullptr, 0),
            0);
    EXPECT_EQ(Encode(65001, L"caf\u00E9"), "caf\xC3\xA9");
}

// A NUL byte inside the text is one of its characters: what follows it is converted too.
TEST(CodePageText, ANulByteDoesNotEndTheText)
{
    const std::string bytes("a\0caf\xC3\xA9", 7);
    for (unsigned codePage : {65001u, unsigned(wxFONTENCODING_ISO8859_5)}) {
        const std::wstring text = Decode(codePage, bytes);
        ASSERT_EQ(text.size(), codePage == 65001 ? 6u : 7u) << codePage;
        EXPECT_EQ(text[1], L'\0');
        EXPECT_EQ(Encode(codePage, text), bytes) << codePage;
    }
}
