/*
 * Takes the line ends off a UTF-8 line as bits while decoding it character by character, and puts
 * them back from those bits. The bits do not hold the order or number of CRs and LFs.
 */
#include "textcompare/EditLineText.h"

#include "encoding/CConvertor95.h"
#include "encoding/Utf8Routines.h"

#include <algorithm>
#include <cstring>

std::wstring FormatEditString(const char* text, std::uint64_t length, std::uint64_t limit,
                              unsigned& lineEnds)
{
    std::wstring out;
    if (!text)
        return out;
    const std::uint64_t end = std::min<std::uint64_t>(
        {limit, length, static_cast<std::uint64_t>(::strnlen(text, length))});
    for (std::uint64_t at = 0; at < end;) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            // Bits are only added, so the caller sets lineEnds to 0 beforehand: "ab\r\n" then
            // gives "ab" and 3.
            lineEnds |= c == '\r' ? zdxEditLineEnd::kCR : zdxEditLineEnd::kLF;
            ++at;
            continue;
        }
        // A byte that starts no whole character goes alone, so it takes none of the
        // characters after it along.
        const int size = Detect1UTF8SymbolSize(reinterpret_cast<const unsigned char*>(text + at),
                                               static_cast<std::size_t>(end - at));
        wchar_t decoded[2] = {};
        // A character that does not decode to exactly one wchar_t is left out.
        if (size > 0 && CConvertor95::UTF8ToWideChar(text + at, size, decoded, 2) == 1)
            out += decoded[0];
        at += size > 0 ? static_cast<std::uint64_t>(size) : 1;
    }
    return out;
}

std::wstring FormatEditStringW(const std::wstring& text, unsigned lineEnds)
{
    std::wstring out = text;
    // CR goes before LF, so 3 gives CR LF.
    if (lineEnds & zdxEditLineEnd::kCR)
        out += L'\r';
    if (lineEnds & zdxEditLineEnd::kLF)
        out += L'\n';
    return out;
}
