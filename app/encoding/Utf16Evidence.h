// Whether bytes without a byte-order mark are UTF-16 text, and in which byte order:
// text of 8-bit or UTF-8 files holding a stray NUL reads as well-formed UTF-16 too
// (as CJK characters), so the order needs the marks of real UTF-16 text. Its
// characters of the Latin-1 range (spaces, digits, punctuation, line ends) put zero
// bytes at alternate positions, at the high byte of each unit: those units must be
// a quarter of all or hold line ends, and the LF bytes standing in other units no
// more than the line ends (in 8-bit text every LF stands beside a letter). Every
// unit must be valid: no zero unit, no unpaired surrogate, no private-use character
// or noncharacter. Application-wide helper; the bytes are outside input and only the
// given ones are read.
#pragma once

#include <cstddef>

enum class Utf16Order
{
    kNone,
    kLittleEndian,
    kBigEndian
};

// The order of the first size bytes of a file (size even); the last unit may be the
// first half of a surrogate pair the sample cut off.
Utf16Order Utf16OrderWithoutMark(const unsigned char* bytes, std::size_t size);

// The order a byte-order mark at the start gives, when size is even.
Utf16Order Utf16OrderOfMark(const unsigned char* bytes, std::size_t size);
