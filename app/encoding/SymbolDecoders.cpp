/*
 * Decodes one character of a file into UTF-8. The 8-bit code pages go through tables of 256 ready
 * UTF-8 forms, built on the first request and shared afterwards, while UTF-16 units are joined and
 * encoded on the spot. The two public converters choose between these paths and decide whether a
 * CR gains an LF. A failed decode returns -1 before either pointer moves, so the caller still
 * stands at the bytes that failed.
 */
#include "encoding/SymbolDecoders.h"

#include "encoding/AsciiToEbcdicTable.h"
#include "encoding/Oem437Table.h"
#include "encoding/TextEncodings.h"
#include "encoding/Utf8Routines.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <array>

namespace {

using Table = std::array<ByteDecoding, 256>;

// An entry has room for three bytes. A character that needs more, or has no UTF-8 form, leaves the
// length at the 0 of the fresh table, which readers take as unmapped.
void Store(char32_t ch, ByteDecoding& decoding)
{
    unsigned char bytes[4];
    const int length = EncodeUTF8Symbol(ch, bytes);
    if (length < 1 || length > 3)
        return;
    decoding.length = static_cast<unsigned char>(length);
    for (int i = 0; i < length; ++i)
        decoding.bytes[i] = bytes[i];
}

// Every byte through a fixed ICU table, with unmapped bytes left out rather than
// replaced, so that a byte the code page lacks fails instead of changing.
Table BuildTable(const char* converterName, const unsigned char* translate)
{
    Table table{};
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(converterName, &status);
    // If ICU cannot open the converter, the table stays all zero lengths and DecodeByte fails for
    // every byte of this code page.
    if (U_FAILURE(status))
        return table;
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int byte = 0; byte < 256; ++byte) {
        // The table is indexed by the file's byte, while ICU sees the translated one: EBCDIC 0x25
        // is passed on as LF.
        const char in = static_cast<char>(translate ? translate[byte] : byte);
        UChar unit[4];
        // ICU calls do nothing when status already holds a failure, so without this reset one
        // unmapped byte would leave all later ones unmapped.
        status = U_ZERO_ERROR;
        ucnv_reset(converter);
        const int32_t units = ucnv_toUChars(converter, unit, 4, &in, 1, &status);
        if (U_FAILURE(status) || units != 1)
            continue;
        Store(unit[0], table[byte]);
    }
    ucnv_close(converter);
    return table;
}

Table BuildOem437Table()
{
    Table table{};
    for (int byte = 0; byte < 256; ++byte)
        Store(byte < 0x80 ? char32_t(byte) : char32_t(kOem437UpperHalf[byte - 0x80]), table[byte]);
    return table;
}

// EBCDIC bytes back into ISO 8859-1: the inverse of the table the saver writes with.
std::array<unsigned char, 256> EbcdicToLatin1()
{
    std::array<unsigned char, 256> inverse{};
    for (int byte = 0; byte < 256; ++byte)
        inverse[ASCII_to_EBCDIC_TW[byte]] = static_cast<unsigned char>(byte);
    return inverse;
}

int CopyOut(const ByteDecoding& decoding, unsigned char*& out)
{
    for (int i = 0; i < decoding.length; ++i)
        *out++ = decoding.bytes[i];
    return decoding.length;
}

int DecodeByte(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
               unsigned encoding, bool crAsPair)
{
    if (!in || in >= end)
        return -1;
    const ByteDecoding& decoding = ByteDecodingTable(encoding)[*in];
    if (decoding.length == 0)
        return -1;
    ++in;
    // Tests the decoded character, not the raw byte, so the EBCDIC byte for CR is widened too.
    if (crAsPair && decoding.length == 1 && decoding.bytes[0] == '\r') {
        *out++ = '\r';
        *out++ = '\n';
        return 2;
    }
    return CopyOut(decoding, out);
}

// The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
char32_t Unit(const unsigned char* at, bool bigEndian)
{
    return bigEndian ? (char32_t(at[0]) << 8) | at[1] : (char32_t(at[1]) << 8) | at[0];
}

int DecodeUtf16(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
                bool bigEndian, bool crAsPair)
{
    if (!in || end - in < 2)
        return -1;
    char32_t codePoint = Unit(in, bigEndian);
    int consumed = 2;
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
        return -1;
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        // The second half is read only when four bytes remain; a pair cut off by end fails with in
        // still at its first half.
        if (end - in < 4)
            return -1;
        const char32_t low = Unit(in + 2, bigEndian);
        if (low < 0xDC00 || low > 0xDFFF)
            return -1;
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        // The largest pair gives 0x10FFFF, so the encoding below cannot fail.
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        consumed = 4;
    }
    in += consumed;
    if (crAsPair && codePoint == '\r') {
        *out++ = '\r';
        *out++ = '\n';
        return 2;
    }
    const int written = EncodeUTF8Symbol(codePoint, out);
    out += written;
    return written;
}

} // namespace

const unsigned char* EbcdicToLatin1Table()
{
    static const std::array<unsigned char, 256> inverse = EbcdicToLatin1();
    return inverse.data();
}

const ByteDecoding* ByteDecodingTable(unsigned encoding)
{
    // The first call builds all four tables, whichever encoding it asks for. C++ initialises each
    // static once even when threads arrive together, and the returned pointers stay valid from
    // then on.
    static const Table windows = BuildTable("windows-1252", nullptr);
    static const Table oem = BuildOem437Table();
    static const Table mac = BuildTable("macintosh", nullptr);
    static const Table ebcdic = BuildTable("ISO-8859-1", EbcdicToLatin1Table());
    switch (encoding) {
    case ENC_OEM:
        return oem.data();
    case ENC_MAC:
        return mac.data();
    case ENC_EBCDIC:
        return ebcdic.data();
    default:
        return windows.data();
    }
}

int Convert1Symbol(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
                   unsigned encoding)
{
    if (encoding == ENC_UNICODE)
        return DecodeUtf16(in, end, out, false, false);
    return DecodeByte(in, end, out, encoding == ENC_OEM ? ENC_OEM : ENC_ANSI, false);
}

int Convert1SymbolForMac(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
                         unsigned encoding)
{
    if (encoding == ENC_UNICODE_MAC)
        return DecodeUtf16(in, end, out, true, true);
    return DecodeByte(in, end, out, encoding == ENC_EBCDIC ? ENC_EBCDIC : ENC_MAC, true);
}
