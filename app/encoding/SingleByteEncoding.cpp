/*
 * Finds the byte of a Unicode character by reading the decoding tables of ByteDecodingTable
 * backwards. ASCII returns at once; for Windows-1252, code page 437 and Mac Roman, other
 * characters go to a map built on the first such call and kept from then on. Latin-1 needs no map,
 * because its bytes equal the code points.
 */
#include "encoding/SingleByteEncoding.h"

#include "encoding/SymbolDecoders.h"
#include "encoding/TextEncodings.h"
#include "encoding/Utf8Routines.h"

#include <map>

namespace {

// The inverse of the decoders' table of a code page, so that every byte a file may
// hold is written back as itself.
std::map<char32_t, unsigned char> EncodingOf(unsigned encoding)
{
    std::map<char32_t, unsigned char> bytes;
    const ByteDecoding* table = ByteDecodingTable(encoding);
    // Runs downward so that when two bytes decode to the same character, the lower one is stored
    // last and wins.
    for (int byte = 255; byte >= 0; --byte) {
        const ByteDecoding& decoded = table[byte];
        char32_t ch = 0;
        if (decoded.length != 0 && DecodeUTF8Symbol(decoded.bytes, decoded.length, ch) != 0)
            bytes[ch] = static_cast<unsigned char>(byte);
    }
    return bytes;
}

int Lookup(const std::map<char32_t, unsigned char>& bytes, char32_t ch)
{
    const auto found = bytes.find(ch);
    return found == bytes.end() ? -1 : found->second;
}

} // namespace

int EncodeWindows1252(char32_t ch)
{
    if (ch < 0x80)
        return static_cast<int>(ch);
    static const std::map<char32_t, unsigned char> bytes = EncodingOf(ENC_ANSI);
    return Lookup(bytes, ch);
}

int EncodeOem437(char32_t ch)
{
    if (ch < 0x80)
        return static_cast<int>(ch);
    static const std::map<char32_t, unsigned char> bytes = EncodingOf(ENC_OEM);
    return Lookup(bytes, ch);
}

int EncodeMacRoman(char32_t ch)
{
    if (ch < 0x80)
        return static_cast<int>(ch);
    static const std::map<char32_t, unsigned char> bytes = EncodingOf(ENC_MAC);
    return Lookup(bytes, ch);
}

int EncodeLatin1(char32_t ch)
{
    return ch <= 0xFF ? static_cast<int>(ch) : -1;
}
