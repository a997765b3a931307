/*
 * Encodes one UTF-8 character into the bytes of a target encoding. Both converters decode the
 * character to a code point, which moves the input, and pass it to a writer that moves the output.
 * The Mac converter also needs afterCR carried from call to call, since it drops an LF that
 * follows a CR. A character the target lacks gives -1 with the input already past it, while
 * malformed UTF-8 gives -1 with the input unmoved.
 */
#include "encoding/Utf8SymbolConverters.h"

#include "encoding/AsciiToEbcdicTable.h"
#include "encoding/SingleByteEncoding.h"
#include "encoding/Utf8Routines.h"

#include <cstddef>

namespace {

const int kEncodingUtf16LE = 1;
const int kEncodingUtf16BE = 4;
const int kEncodingAnsi = 0;
const int kEncodingOem = 6;
const int kEncodingEbcdic = 7;

size_t Available(const unsigned char* in, const unsigned char* end)
{
    // Null or reversed pointers count as no input, where a plain subtraction would give a huge
    // size.
    return in && end > in ? static_cast<size_t>(end - in) : 0;
}

void WriteUnit(char32_t unit, bool bigEndian, unsigned char*& out)
{
    const auto high = static_cast<unsigned char>(unit >> 8);
    const auto low = static_cast<unsigned char>(unit & 0xFF);
    *out++ = bigEndian ? high : low;
    *out++ = bigEndian ? low : high;
}

int WriteUtf16(char32_t codePoint, bool bigEndian, unsigned char*& out)
{
    if (codePoint < 0x10000) {
        WriteUnit(codePoint, bigEndian, out);
        return 2;
    }
    // U+1F600 has the offset 0xF600; its upper ten bits 0x3D make D83D and its lower ten 0x200
    // make DE00.
    const char32_t offset = codePoint - 0x10000;
    WriteUnit(0xD800 | (offset >> 10), bigEndian, out);
    WriteUnit(0xDC00 | (offset & 0x3FF), bigEndian, out);
    return 4;
}

int WriteByte(int byte, unsigned char*& out)
{
    if (byte < 0)
        return -1;
    *out++ = static_cast<unsigned char>(byte);
    return 1;
}

int EncodeEbcdic(char32_t codePoint)
{
    // The EBCDIC table is indexed by Latin-1 byte, so characters above U+00FF have no entry and
    // fail.
    const int latin1 = EncodeLatin1(codePoint);
    return latin1 < 0 ? -1 : ASCII_to_EBCDIC_TW[latin1];
}

int WriteUtf8(char32_t codePoint, unsigned char*& out)
{
    const int written = EncodeUTF8Symbol(codePoint, out);
    out += written;
    return written > 0 ? written : -1;
}

// Decodes the character at in and moves in past it; false when it is not UTF-8.
bool Take(const unsigned char*& in, const unsigned char* end, char32_t& codePoint)
{
    const int length = DecodeUTF8Symbol(in, Available(in, end), codePoint);
    if (length == 0)
        return false;
    in += length;
    return true;
}

void ReportSize(const unsigned char* in, const unsigned char* end, uint64_t* size)
{
    if (size)
        *size = static_cast<uint64_t>(Detect1UTF8SymbolSize(in, Available(in, end)));
}

} // namespace

int Convert1SymbolFromUTF8(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
                           int encoding, uint64_t* size)
{
    // Must run before Take, which moves in past the character being measured.
    ReportSize(in, end, size);
    char32_t codePoint = 0;
    if (!Take(in, end, codePoint))
        return -1;
    if (encoding == kEncodingUtf16LE)
        return WriteUtf16(codePoint, false, out);
    if (encoding == kEncodingAnsi)
        return WriteByte(EncodeWindows1252(codePoint), out);
    if (encoding == kEncodingOem)
        return WriteByte(EncodeOem437(codePoint), out);
    return WriteUtf8(codePoint, out);
}

int Convert1SymbolFromUTF8ForMac(const unsigned char*& in, const unsigned char* end,
                                 unsigned char*& out, int encoding, uint64_t* size, int& afterCR)
{
    if (Available(in, end) == 0)
        return 0;
    ReportSize(in, end, size);
    // Tested before afterCR changes, so a broken sequence leaves the flag as it was.
    if (Detect1UTF8SymbolSize(in, Available(in, end)) == 0)
        return -1;
    // Decoded Mac text holds each CR as CR LF, so the added LF is consumed here and 0 reports
    // nothing written. Clearing the flag limits this to one: in CR LF LF the second LF is written.
    if (*in == '\n' && afterCR) {
        ++in;
        afterCR = 0;
        return 0;
    }
    afterCR = *in == '\r';
    char32_t codePoint = 0;
    if (!Take(in, end, codePoint))
        return -1;
    if (encoding == kEncodingUtf16BE)
        return WriteUtf16(codePoint, true, out);
    if (encoding == kEncodingEbcdic)
        return WriteByte(EncodeEbcdic(codePoint), out);
    return WriteByte(EncodeMacRoman(codePoint), out);
}
