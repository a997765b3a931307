/*
 * Checks the text converters between UTF-8, wide characters, UTF-16 units and single-byte
 * encodings, then the cache of character widths and the mirroring of a change list. Most
 * converters are checked by the count they return and the bytes they write. The stepwise ones also
 * move the caller's source and target pointers, so the tests set these back before each new call.
 */
#include "diff/ChangeListMirror.h"
#include "encoding/CConvertor95.h"
#include "encoding/SymbolDecoders.h"
#include "services/CCharsWidths.h"
#include "services/change_info.h"
#include "services/zdxResult.h"

#include <gtest/gtest.h>

#include <string>

TEST(CConvertor95, ConvertsEveryPlane)
{
    wchar_t wide[8] = {};
    // Sequences of one, two and three bytes make three characters out of six bytes.
    EXPECT_EQ(CConvertor95::UTF8ToWideChar("a\xC3\xA9\xE2\x82\xAC", 6, wide, 8), 3);
    EXPECT_EQ(wide[2], L'\u20AC');
    // One element takes the whole code point, which needs a wchar_t wider than 16 bits.
    ASSERT_EQ(CConvertor95::UTF8ToWideChar("\xF0\x9F\x98\x80", 4, wide, 8), 1);
    EXPECT_EQ(static_cast<char32_t>(wide[0]), U'\U0001F600');
    EXPECT_EQ(CConvertor95::UTF8ToWideChar("\xC3", 1, wide, 8), 0);
    // Text that does not fit gives 0, not the number of characters that would have fitted.
    EXPECT_EQ(CConvertor95::UTF8ToWideChar("ab", 2, wide, 1), 0) << "bounded by capacity";

    char out[16] = {};
    const wchar_t euro[] = {0x20AC};
    EXPECT_EQ(std::string(out, CConvertor95::WideCharToUTF8(euro, 1, out, 16)), "\xE2\x82\xAC");
    const wchar_t emoji[] = {static_cast<wchar_t>(0x1F600)};
    EXPECT_EQ(std::string(out, CConvertor95::WideCharToUTF8(emoji, 1, out, 16)),
              "\xF0\x9F\x98\x80");
    // Surrogate halves in two wide characters are joined: 0x10000 + 0x3D * 0x400 + 0x200 =
    // 0x1F600, the same four bytes as above. A half on its own gives no bytes.
    const wchar_t pair[] = {0xD83D, 0xDE00};
    EXPECT_EQ(std::string(out, CConvertor95::WideCharToUTF8(pair, 2, out, 16)), "\xF0\x9F\x98\x80");
    const wchar_t lone[] = {0xD83D};
    EXPECT_EQ(CConvertor95::WideCharToUTF8(lone, 1, out, 16), 0);
}

TEST(CConvertor95, Utf16StepsUseSurrogatePairs)
{
    // The first four bytes are U+20000. Less 0x10000 that leaves 0x10000, whose upper ten bits are
    // 0x40 and lower ten 0, hence the units 0xD840 and 0xDC00; the z is the third unit.
    const unsigned char text[] = "\xF0\xA0\x80\x80z";
    const unsigned char* source = text;
    unsigned short units[4];
    unsigned short* target = units;
    EXPECT_EQ(ConvertUTF8toUCS2(&source, text + 5, &target, units + 4), conversionOK);
    ASSERT_EQ(target - units, 3);
    EXPECT_EQ(units[0], 0xD840);
    EXPECT_EQ(units[1], 0xDC00);
    const unsigned short* back = units;
    unsigned char bytes[8];
    unsigned char* cursor = bytes;
    EXPECT_EQ(ConvertUCS2toUTF8(&back, units + 3, &cursor, bytes + 8), conversionOK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), cursor - bytes), "\xF0\xA0\x80\x80z");
    source = text;
    target = units;
    EXPECT_EQ(ConvertUTF8toUCS2(&source, text + 2, &target, units + 4), sourceExhausted);
    // These bytes would spell U+D800, a surrogate, which UTF-8 does not allow. This check takes a
    // length, the next one an end pointer.
    EXPECT_FALSE(isLegalUTF8(reinterpret_cast<const unsigned char*>("\xED\xA0\x80"), 3));
    EXPECT_TRUE(isLegalUTF8Sequence(text, text + 4));
}

TEST(SymbolDecoders, FixedCodePagesWhateverTheLocale)
{
    const struct
    {
        unsigned encoding;
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0, 0xE9, "\xC3\xA9"},     {6, 0x80, "\xC3\x87"}, {3, 0x8E, "\xC3\xA9"},
        {3, 0xDB, "\xE2\x82\xAC"}, {7, 0x51, "\xC3\xA9"}, {3, '\r', "\r\n"},
    };
    for (const auto& c : cases) {
        unsigned char out[kMaxDecodedBytes];
        unsigned char* cursor = out;
        const unsigned char* in = &c.byte;
        // Encodings 3 and 7 have a decoder of their own with the same parameters. In encoding 3 a
        // lone carriage return comes out as two bytes, so one input byte can give a whole line
        // end.
        const bool mac = c.encoding == 3 || c.encoding == 7;
        const int written = mac ? Convert1SymbolForMac(in, in + 1, cursor, c.encoding)
                                : Convert1Symbol(in, in + 1, cursor, c.encoding);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), written), c.utf8) << int(c.byte);
        EXPECT_EQ(in, &c.byte + 1);
    }
    // Two little-endian units, 0xD83D and 0xDE00, which together are U+1F600 and so four bytes of
    // UTF-8.
    const unsigned char pair[] = {0x3D, 0xD8, 0x00, 0xDE};
    const unsigned char* in = pair;
    unsigned char out[kMaxDecodedBytes];
    unsigned char* cursor = out;
    EXPECT_EQ(Convert1Symbol(in, pair + 4, cursor, 1), 4);
    in = pair;
    cursor = out;
    EXPECT_EQ(Convert1Symbol(in, pair + 2, cursor, 1), -1) << "a pair cut off";
    // A failed call leaves the input pointer where it was, so the caller still has the start of
    // the incomplete pair.
    EXPECT_EQ(in, pair);
}

TEST(CCharsWidths, CachesByCodePoint)
{
    CCharsWidths cache;
    utf8char euro;
    euro.bytes[0] = 0xE2;
    euro.bytes[1] = 0x82;
    euro.bytes[2] = 0xAC;
    euro.count = 3;
    // Starting at -1 shows that a miss writes 0.0 instead of leaving the variable alone. The code
    // point is filled in on a miss too, ready to be the key for SetCharWidth.
    double width = -1;
    unsigned codePoint = 0;
    cache.GetCharWidth(euro, width, codePoint);
    EXPECT_EQ(width, 0.0);
    EXPECT_EQ(codePoint, 0x20ACu);
    cache.SetCharWidth(7.5, codePoint);
    cache.GetCharWidth(euro, width, codePoint);
    EXPECT_EQ(width, 7.5);
    cache.ClearData();
    cache.GetCharWidth(euro, width, codePoint);
    EXPECT_EQ(width, 0.0);

    utf8char emoji;
    const unsigned char bytes[] = {0xF0, 0x9F, 0x98, 0x80};
    std::copy(bytes, bytes + 4, emoji.bytes);
    emoji.count = 4;
    EXPECT_EQ(CCharsWidths::utf8_to_unicode(emoji), 0x1F600u);
    utf8char top;
    // These bytes are U+10FFFF, but the result stops at 0x10FFFE.
    const unsigned char last[] = {0xF4, 0x8F, 0xBF, 0xBF};
    std::copy(last, last + 4, top.bytes);
    top.count = 4;
    EXPECT_EQ(CCharsWidths::utf8_to_unicode(top), 0x10FFFEu);
    utf8char stray;
    // A continuation byte without a lead is not refused; its low bits, 0x1F, become the code
    // point.
    stray.bytes[0] = 0x9F;
    stray.count = 1;
    EXPECT_EQ(CCharsWidths::utf8_to_unicode(stray), 0x1Fu);
    // SetCharWidth applies the same upper bound and writes the lowered value back into the
    // caller's variable.
    unsigned beyond = 0x110000;
    cache.SetCharWidth(3.0, beyond);
    EXPECT_EQ(beyond, 0x10FFFEu);
}

// Mirroring turns 'a' into 'd' and back, 'f' into 'g', and keeps 'c', while the line ranges change
// sides: 'a' with 0-0 and 1-2 becomes 'd' with 1-2 and 0-0.
TEST(ChangeListMirror, SwapsSidesAndKinds)
{
    zdxResult list(nullptr);
    const struct
    {
        char kind;
        std::int64_t f0, l0, f1, l1;
    } records[] = {{'a', 0, 0, 1, 2}, {'d', 4, 6, 3, 3}, {'c', 7, 7, 5, 5}, {'f', 8, 8, 6, 6}};
    for (const auto& r : records) {
        change_info record;
        record.m_kind = r.kind;
        record.m_first0 = r.f0;
        record.m_last0 = r.l0;
        record.m_first1 = r.f1;
        record.m_last1 = r.l1;
        // Only side 0 of the changed record gets a list of line numbers, which sets up the
        // one-sided case checked at the end.
        if (r.kind == 'c') {
            record.m_lines0 = new std::int32_t[1]{7};
            record.m_count0 = 1;
        }
        list.AddNodeToCurrent(&record);
    }
    MirrorChangeList(list);
    const char kinds[] = {'d', 'a', 'c', 'g'};
    int i = 0;
    for (change_info* record = list.GetList(0); record; record = record->m_next, ++i) {
        EXPECT_EQ(record->m_kind, kinds[i]);
        EXPECT_EQ(record->m_first0, records[i].f1);
        EXPECT_EQ(record->m_last1, records[i].l0);
    }
    // The walk's index is also the number of records, so a lost or added one shows here.
    EXPECT_EQ(i, 4);
    change_info* changed = list.GetList(0)->m_next->m_next;
    ASSERT_EQ(changed->m_count0, 1);
    EXPECT_EQ(changed->m_lines0[0], 7) << "missing lines are not exchanged";
}
