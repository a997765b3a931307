// Code-page texts come from files and the clipboard. Input: a code-page byte (0
// Windows-1252, 1 ISO 8859-1, 2 UTF-8, other values one of the toolkit's font
// encodings), then the bytes. Asking for the count and converting give the same count;
// a target one too small gets nothing; in the program's own three code pages text
// that converts comes back as the same bytes, and wide text made of any characters
// converts back to what it was or not at all.
#include "driver/FuzzInput.h"
#include "mainframe/CodePageText.h"

#include <wx/fontenc.h>
#include <wx/log.h>

#include <string>
#include <vector>

namespace {

unsigned CodePageOf(std::uint8_t selector)
{
    switch (selector % 8) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 65001;
    case 3:
        return wxFONTENCODING_ISO8859_5;
    case 4:
        return wxFONTENCODING_CP1251;
    case 5:
        return wxFONTENCODING_KOI8;
    case 6:
        return wxFONTENCODING_SHIFT_JIS;
    default:
        return wxFONTENCODING_UTF16LE;
    }
}

std::wstring DecodedText(unsigned codePage, const std::string& bytes)
{
    const int length = static_cast<int>(bytes.size());
    const int count = zdMultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    FUZZ_CHECK(count >= 0);
    if (count == 0)
        return std::wstring();
    std::vector<wchar_t> wide(static_cast<std::size_t>(count) + 1, L'\x7F');
    if (count > 1)
        FUZZ_CHECK(zdMultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(),
                                         count - 1) == count);
    FUZZ_CHECK(wide[0] == L'\x7F');
    FUZZ_CHECK(zdMultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), count) ==
               count);
    FUZZ_CHECK(wide[static_cast<std::size_t>(count)] == L'\x7F');
    return std::wstring(wide.data(), static_cast<std::size_t>(count));
}

std::string Encoded(unsigned codePage, const std::wstring& text)
{
    const int length = static_cast<int>(text.size());
    const int count = zdWideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0);
    FUZZ_CHECK(count >= 0);
    if (count == 0)
        return std::string();
    std::string bytes(static_cast<std::size_t>(count), '\x7F');
    FUZZ_CHECK(zdWideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), count) ==
               count);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    FuzzInput input(data, size);
    const std::uint8_t selector = input.Byte();
    const unsigned codePage = CodePageOf(selector);
    const std::string bytes = input.Rest();
    const bool own = codePage == 0 || codePage == 2 || codePage == 65001;

    const std::wstring text = DecodedText(codePage, bytes);
    if (own && !text.empty())
        FUZZ_CHECK(Encoded(codePage, text) == bytes);
    if (codePage == 2)
        FUZZ_CHECK(text.size() == bytes.size());

    // The same bytes as wide characters, two bytes each: any character at all.
    std::wstring wide;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    const std::string back = Encoded(codePage, wide);
    if (own && !back.empty())
        FUZZ_CHECK(DecodedText(codePage, back) == wide);
    return 0;
}
