// The eight text encodings of a pane (the numbers the whole program shares) and
// what each implies for decoding and saving: its line-end family, its conversion
// kind and its unit size.
#pragma once

enum FileEncodings : unsigned
{
    ENC_ANSI = 0,
    ENC_UNICODE = 1, // UTF-16 little-endian
    ENC_UTF8 = 2,
    ENC_MAC = 3,
    ENC_UNICODE_MAC = 4, // UTF-16 big-endian
    ENC_UTF8_MAC = 5,
    ENC_OEM = 6,
    ENC_EBCDIC = 7,
    ENC_UNDECIDED = 6 // the detector's "undecided" answer; stored as ENC_ANSI
};

// Line-end types of a rewrite or a save.
enum LineEndType : int
{
    LE_NONE = -1,
    LE_CRLF = 0,
    LE_CR = 1,
    LE_LF = 2
};

// 0 UTF-8 copied (a byte-order mark skipped), 1 one character at a time in the
// Windows family, 2 the same in the Mac family, 3 UTF-8 copied with every CR held
// as CR LF (a byte-order mark skipped too). Unknown encodings count as kind 1.
inline unsigned char ConversionKind(unsigned encoding)
{
    switch (encoding) {
    case ENC_UTF8:
        return 0;
    case ENC_MAC:
    case ENC_UNICODE_MAC:
    case ENC_EBCDIC:
        return 2;
    case ENC_UTF8_MAC:
        return 3;
    default:
        return 1;
    }
}

inline bool IsMacFamily(unsigned encoding)
{
    const unsigned char kind = ConversionKind(encoding);
    return kind == 2 || kind == 3;
}

// Whether a new line takes CR where no line above says how lines end: classic Mac
// text (8-bit, UTF-16 big-endian, UTF-8 Mac); other text here ends lines in LF.
inline bool NewLinesEndInCR(unsigned encoding)
{
    return encoding == ENC_MAC || encoding == ENC_UNICODE_MAC || encoding == ENC_UTF8_MAC;
}

inline unsigned UnitSize(unsigned encoding)
{
    return encoding == ENC_UNICODE || encoding == ENC_UNICODE_MAC ? 2 : 1;
}

// The kind of a line end written into a decoded line: the Mac family holds every CR as
// CR LF, as its decoder does, so its lines take the extra LF of kind 3.
inline unsigned char StoredLineEndKind(unsigned encoding)
{
    return IsMacFamily(encoding) ? 3 : ConversionKind(encoding);
}
