/*
 * Converts between UTF-8 and UTF-16 units or wide characters, one character at a time. The
 * pointer-based converters move the caller's source and target forward and return why they
 * stopped, so work can resume from there. The CConvertor95 methods take counts instead and return
 * the number of units written, or 0 when any part fails. Surrogates encoded as UTF-8 are refused
 * throughout.
 */
#include "encoding/CConvertor95.h"

#include "encoding/Utf8Routines.h"

namespace {

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

// The decoder must use up exactly length bytes, so a one-byte character passed with length 2 is
// not legal.
bool isLegalUTF8(const unsigned char* source, int length)
{
    if (!source || length < 1 || length > 4)
        return false;
    char32_t codePoint = 0;
    return DecodeUTF8Symbol(source, static_cast<size_t>(length), codePoint) == length &&
           !IsSurrogate(codePoint);
}

bool isLegalUTF8Sequence(const unsigned char* source, const unsigned char* sourceEnd)
{
    if (!source || source >= sourceEnd)
        return false;
    const int length = GetUTF8CharCount(*source);
    // The length from the lead byte is held against the bytes left before the others are read.
    return length <= sourceEnd - source && isLegalUTF8(source, length);
}

ConversionResult ConvertUTF8toUCS2(const unsigned char** source, const unsigned char* sourceEnd,
                                   unsigned short** target, unsigned short* targetEnd)
{
    while (*source < sourceEnd) {
        const int length = GetUTF8CharCount(**source);
        // Tested before legality, with source still at the lead byte, so a caller can supply the
        // rest of a cut character and call again.
        if (length > sourceEnd - *source)
            return sourceExhausted;
        if (!isLegalUTF8(*source, length))
            return sourceIllegal;
        char32_t codePoint = 0;
        DecodeUTF8Symbol(*source, static_cast<size_t>(length), codePoint);
        const int units = codePoint >= 0x10000 ? 2 : 1;
        // Room for the whole character is checked before anything is written, so a surrogate pair
        // is never split and source stays on the character that did not fit.
        if (targetEnd - *target < units)
            return targetExhausted;
        if (units == 2) {
            // U+1F600 leaves offset 0xF600; its upper bits 0x3D give 0xD83D and its low ten bits
            // 0x200 give 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            *(*target)++ = static_cast<unsigned short>(0xD800 | (offset >> 10));
            *(*target)++ = static_cast<unsigned short>(0xDC00 | (offset & 0x3FF));
        } else {
            *(*target)++ = static_cast<unsigned short>(codePoint);
        }
        *source += length;
    }
    return conversionOK;
}

ConversionResult ConvertUCS2toUTF8(const unsigned short** source, const unsigned short* sourceEnd,
                                   unsigned char** target, unsigned char* targetEnd)
{
    while (*source < sourceEnd) {
        char32_t codePoint = **source;
        int units = 1;
        // A low surrogate is legal only after a high one, and the pair is consumed together below,
        // so meeting it here is an error. A high one at the very end counts as exhausted, since
        // its partner may follow.
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
            return sourceIllegal;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (sourceEnd - *source < 2)
                return sourceExhausted;
            const char32_t low = (*source)[1];
            if (low < 0xDC00 || low > 0xDFFF)
                return sourceIllegal;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
            units = 2;
        }
        unsigned char bytes[4];
        const int length = EncodeUTF8Symbol(codePoint, bytes);
        if (targetEnd - *target < length)
            return targetExhausted;
        for (int i = 0; i < length; ++i)
            *(*target)++ = bytes[i];
        *source += units;
    }
    return conversionOK;
}

// Writes one wchar_t per character, with no pairs, which relies on a 32-bit wchar_t. No terminator
// is added. After a failure out may already hold the characters converted so far, so only the
// return value tells whether to use it.
int CConvertor95::UTF8ToWideChar(const char* text, int length, wchar_t* out, int capacity)
{
    if (!text || length <= 0 || !out)
        return 0;
    const auto* at = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = at + length;
    int written = 0;
    while (at < end) {
        char32_t codePoint = 0;
        const int size = DecodeUTF8Symbol(at, static_cast<size_t>(end - at), codePoint);
        // A size of 0 has to end the loop, as the position would not move any more.
        if (size == 0 || IsSurrogate(codePoint) || written >= capacity)
            return 0;
        out[written++] = static_cast<wchar_t>(codePoint);
        at += size;
    }
    return written;
}

int CConvertor95::WideCharToUTF8(const wchar_t* text, int count, char* out, int capacity)
{
    if (!text || count <= 0 || !out)
        return 0;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        char32_t codePoint = static_cast<char32_t>(text[i]);
        // Wide text may still hold surrogate pairs, so they are joined: 0xD83D and 0xDE00 become
        // U+1F600. A surrogate without its partner is left as it is and fails the conversion
        // below.
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 1 < count) {
            const auto low = static_cast<char32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        unsigned char bytes[4];
        const int length = IsSurrogate(codePoint) ? 0 : EncodeUTF8Symbol(codePoint, bytes);
        if (length == 0 || written + length > capacity)
            return 0;
        for (int k = 0; k < length; ++k)
            out[written++] = static_cast<char>(bytes[k]);
    }
    return written;
}
