// One UTF-8 character of a decoded line converted into the encoding of the file
// being saved. Application-wide helpers. Encoding numbers are the text files':
// 0 ANSI, 1 UTF-16 little-endian, 3 Mac, 4 UTF-16 big-endian, 6 OEM, 7 EBCDIC.
//
// Both read the character at in (never at or past end) and write its bytes at out,
// which must have room for kMaxSymbolBytes. On success both pointers move past what
// was read and written and the answer is the number of bytes written. -1 means the
// input is not UTF-8 (nothing moves) or the encoding has no form for the character
// (in has moved past it, out has not). *size, when given, receives the size of the
// UTF-8 sequence at in (0 when there is none).
#pragma once

#include <cstdint>

constexpr int kMaxSymbolBytes = 4;

// Encoding 0: one Windows-1252 byte, 6: one code page 437 byte, the code pages the
// decoder reads them in.
// Encoding 1: UTF-16 little-endian, a surrogate pair outside the Basic Multilingual
// Plane. Any other encoding: the UTF-8 bytes unchanged.
int Convert1SymbolFromUTF8(const unsigned char*& in, const unsigned char* end, unsigned char*& out,
                           int encoding, uint64_t* size);

// The Mac line-end family. An LF right after a CR (afterCR set by the previous
// call) is skipped: in moves by one, nothing is written, the answer is 0, so a
// CR LF line is saved ending in CR alone. No input at all also answers 0.
// Encoding 4: UTF-16 big-endian. Encoding 7: ISO 8859-1 translated to EBCDIC.
// Any other encoding: Mac Roman.
int Convert1SymbolFromUTF8ForMac(const unsigned char*& in, const unsigned char* end,
                                 unsigned char*& out, int encoding, uint64_t* size, int& afterCR);
