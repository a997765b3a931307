// The converter between UTF-8 and wide characters that the one-character converters,
// the line painter, find and copy use. Every Unicode character converts, those
// outside the Basic Multilingual Plane included: as one wide character (this
// platform's wide characters are 32-bit), or as a surrogate pair in 16-bit units.
// No state: every function is reentrant.
#pragma once

#include <cstdint>

class CConvertor95
{
public:
    virtual ~CConvertor95() = default;

    // Wide characters written; 0 for length <= 0 or a character that does not
    // convert. Never more than capacity.
    static int UTF8ToWideChar(const char* text, int length, wchar_t* out, int capacity);
    // Bytes written; 0 for a character that does not convert (a lone surrogate, a
    // value above U+10FFFF). A surrogate pair of wide characters makes one character.
    static int WideCharToUTF8(const wchar_t* text, int count, char* out, int capacity);
};

enum ConversionResult
{
    conversionOK = 0,
    sourceExhausted = 1,
    targetExhausted = 2,
    sourceIllegal = 3
};

// UTF-8 to UTF-16 units (a surrogate pair for four-byte sequences) and back; the
// source and target pointers move past what was converted.
ConversionResult ConvertUTF8toUCS2(const unsigned char** source, const unsigned char* sourceEnd,
                                   unsigned short** target, unsigned short* targetEnd);
ConversionResult ConvertUCS2toUTF8(const unsigned short** source, const unsigned short* sourceEnd,
                                   unsigned char** target, unsigned char* targetEnd);
// Legal UTF-8 of length 1 to 4 (no surrogates, no overlong forms, at most U+10FFFF).
bool isLegalUTF8(const unsigned char* source, int length);
bool isLegalUTF8Sequence(const unsigned char* source, const unsigned char* sourceEnd);
