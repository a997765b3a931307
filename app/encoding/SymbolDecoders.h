// The one-character converters that decode a file's characters into UTF-8: the
// decoding halves of the converters in Utf8SymbolConverters.h, which read the same
// fixed 8-bit tables back, whatever the process locale. Application-wide helpers
// that the compare window used to hold.
//
// Code pages: ANSI files are Windows-1252, OEM files code page 437 (the DOS code
// page of Western systems whose ANSI page is 1252), Mac files Mac Roman, EBCDIC
// files the EBCDIC table of AsciiToEbcdicTable.h read back into ISO 8859-1. UTF-16
// surrogate pairs become four-byte UTF-8.
#pragma once

#include <cstdint>

// Longest UTF-8 output of one call (CR LF of the Mac family, or four bytes).
constexpr int kMaxDecodedBytes = 4;

// Decodes the character at in (never reading at or past end) into UTF-8 at out.
// Encoding 1: a UTF-16 little-endian unit or pair; 6 one code page 437 byte;
// otherwise one Windows-1252 byte.
// Both pointers move past what was read and written; the answer is the number of
// bytes written. A U+FEFF is a character like any other here: only the decoder
// drops a byte-order mark, and only at the start of a file. -1, with nothing moved, for a byte the
// code page has no character for, a lone surrogate or a character cut off by end.
int Convert1Symbol(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
                   unsigned encoding);

// The Mac family: encoding 4 UTF-16 big-endian, 7 EBCDIC, any other Mac Roman. A
// CR is written as CR LF.
int Convert1SymbolForMac(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
                         unsigned encoding);

// The UTF-8 form of one byte of an 8-bit encoding (0, 3, 6 or 7): its length 1 to 3
// and bytes, or length 0 when the code page has no character for it.
struct ByteDecoding
{
    unsigned char length;
    unsigned char bytes[3];
};
const ByteDecoding* ByteDecodingTable(unsigned encoding);

// EBCDIC bytes read back into ISO 8859-1: the inverse of ASCII_to_EBCDIC_TW. The
// decoder finds EBCDIC line ends and tabs through it (LF is 0x25 there).
const unsigned char* EbcdicToLatin1Table();
