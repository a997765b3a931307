// The width cache is indexed by the code point of a character taken from a line's
// bytes. Input: runs of one count byte and up to four bytes of a character. Every
// character must land inside the cache, and a width stored for it must be found.
#include "driver/FuzzInput.h"
#include "services/CCharsWidths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CCharsWidths cache;
    FuzzInput input(data, size);
    while (!input.Empty()) {
        utf8char ch;
        ch.count = static_cast<std::int8_t>(input.Byte()) % 6;
        for (unsigned char& byte : ch.bytes)
            byte = input.Byte();
        const unsigned codePoint = CCharsWidths::utf8_to_unicode(ch);
        FUZZ_CHECK(codePoint <= CCharsWidths::kLastCodePoint);
        if (ch.count > 0 && ch.bytes[0] < 0x80)
            FUZZ_CHECK(codePoint == ch.bytes[0]);

        unsigned stored = codePoint;
        const double width = 1 + (codePoint % 7);
        cache.SetCharWidth(width, stored);
        FUZZ_CHECK(stored == codePoint);
        double found = 0;
        unsigned at = 0;
        cache.GetCharWidth(ch, found, at);
        FUZZ_CHECK(at == codePoint && found == width);

        unsigned any = input.Word();
        CCharsWidths::NormalizeUnicode(any);
        FUZZ_CHECK(any <= CCharsWidths::kLastCodePoint);
    }
    return 0;
}
