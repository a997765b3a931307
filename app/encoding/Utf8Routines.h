// The small UTF-8 tools the program shares: sequence lengths and validity, one
// character decoded or encoded, one character lower-cased, wide and multibyte
// string conversions, and the joining and splitting of 64-bit values.
// Application-wide helpers. Characters outside the Basic Multilingual Plane
// (four-byte sequences) are ordinary text here and survive every conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <wx/string.h>

// One UTF-8 character: its bytes (zero-filled after the character) and its size.
struct stUTF8Symbol
{
    unsigned char bytes[8];
    int32_t size;
};

// Length of the sequence a lead byte announces: 1 for ASCII and continuation bytes,
// else 2 to 6 from the lead's high bits.
int GetUTF8CharCount(unsigned char lead);

// Size of the character at bytes, looking at no more than available bytes: 1 below
// 0x80, 2 to 4 for a lead byte whose continuation bytes all follow, 0 for anything
// else (a lone continuation byte, a cut sequence, five- and six-byte forms).
int Detect1UTF8SymbolSize(const unsigned char* bytes, size_t available);

// True for a two-byte lead whose next1 is a continuation byte, or a three-byte lead
// whose next1 and next2 are; a negative value stands for a missing byte. The
// encoding detector counts only these forms, so the last argument is not read.
bool IsUTF8Symbol(unsigned char lead, int next1, int next2, int unused);

// Bytes beyond one per character among the first length bytes; 0 for no text.
int GetUTFLength(const unsigned char* bytes, int length);

// The characters of length bytes of UTF-8: the bytes that are no continuation byte
// (10xxxxxx). Counted eight bytes at a time, for very long lines.
std::uint64_t CountUTF8Characters(const char* text, std::uint64_t length);

// Decodes the character at bytes into codePoint and gives its size, or 0 when the
// sequence is not legal (as Detect1UTF8SymbolSize, and also overlong forms, leads
// C0, C1 and F5 upward, and values above U+10FFFF).
int DecodeUTF8Symbol(const unsigned char* bytes, size_t available, char32_t& codePoint);

// Writes the UTF-8 form of codePoint (1 to 4 bytes) and gives its size; 0 above
// U+10FFFF.
int EncodeUTF8Symbol(char32_t codePoint, unsigned char* out);

// Decodes length bytes into out; false, with out empty, for no text or text that is
// not UTF-8.
bool UTF8toUNICODE(const char* utf8, size_t length, std::wstring& out);

// Converts length bytes of UTF-8 into Windows-1252; false, with out empty, when
// nothing decodes or a character has no Windows-1252 byte.
bool UTF8toANSI(const char* utf8, size_t length, std::string& out);

// Lower-cases the character in place, Unicode's simple case mapping, whatever the
// process locale. A shorter lower-case form ("İ" to "i") shrinks the size, so no
// padding byte reads as text; the bytes stay as they were when the lower-case form
// needs more bytes than the character had.
void ZD_UTF8ToLower(stUTF8Symbol& symbol);

uint16_t ReverseByteOrderWORD(uint16_t value);

// Every byte becomes one character (ISO 8859-1).
wxString cstr_to_uni_s_to_s(const std::string& bytes);

// The whole text in the multibyte encoding of the process locale; empty for no text
// or text the locale cannot encode.
std::string uni_to_cstr_New_STL_W(const wchar_t* text);
std::string uni_to_cstr_New_STL_S(const wxString& text);

// Zero-fills size characters of buffer and copies at most size - 1 characters of text.
void cstr_to_uni(const wxString& text, wchar_t* buffer, int size);

// (high << 32) | the low 32 bits of low.
uint64_t Get64ValueD(uint64_t low, uint64_t high);
int64_t Get64ValueL(int64_t low, int64_t high);

// low = the low 32 bits (signed for the L form), high = value >> 32 (arithmetic
// for the L form).
void GetLowHighD(uint64_t value, uint64_t& low, uint64_t& high);
void GetLowHighL(int64_t value, int64_t& low, int64_t& high);
