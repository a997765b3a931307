// One decoded line of a text file: its UTF-8 text with its own line-end bytes, its
// line-end and edit flags, and the row kind and letter the comparison gave it; its
// row and change record are kept by the rows. A line table is a head item followed
// by one item per line; the items own their texts and edit records, except in slot
// 2, whose items borrow those of slot 1. Decoded lines come from the blocks of a
// LineTableArena, edited-in ones from the heap.
//
// In the Mac line-end family every CR of the file is followed in the text by an LF
// the file does not have (a CR line reads CR LF, a CR LF line CR LF LF).
#pragma once

#include "textmodel/EditedData.h"
#include "textmodel/PackedPointer.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zdxLineFlags {
constexpr unsigned char kInserted = 0x01;
constexpr unsigned char kQuickDiffer = 0x02;
constexpr unsigned char kPartner = 0x04;
constexpr unsigned char kOwnText = 0x08;
constexpr unsigned char kEdited = 0x10;
constexpr unsigned char kWindowBlock = 0x20;
constexpr unsigned char kLF = 0x40;
constexpr unsigned char kCR = 0x80;
constexpr unsigned char kCRLF = 0xC0;
constexpr unsigned char kLineEnd = 0xC0;
} // namespace zdxLineFlags

namespace zdxLineMarks {
// Put the caret on this line's row at the next layout.
constexpr unsigned char kCaret = 0x01;
// The line had a row in a layout since the item was made: the store looks for it in
// the index the rows were laid out by to find its row.
constexpr unsigned char kHadRow = 0x02;
} // namespace zdxLineMarks

struct LineTableItem
{
    LineTableItem() : mark(0), pooled(0) {}

    unsigned char type = 0; // row kind when the rows were last built; 2 in a head item
    char symbol = 0;        // difference letter of the line's row, or 0
    unsigned char flags = 0;
    unsigned char mark : 7; // zdxLineMarks
    // 1: the item lives in a LineTableArena block, not on the heap. It belongs to the
    // item's memory: a copy made by assignment is a view, never chained or freed.
    unsigned char pooled : 1;
    // 32 bits like line numbers (and the large store's records): a table holds one
    // item per line, so each byte here counts once per line of every file open.
    std::uint32_t length = 0; // bytes of text, line end included
    EditedRef edited;
    // Six-byte pointers: the item is 24 bytes, not 32 with aligned ones.
    // length bytes, read by their length: no zero byte follows a text in a block
    PackedPointer<char> text = nullptr;
    PackedPointer<LineTableItem> next = nullptr;
};

static_assert(sizeof(LineTableItem) == 24, "a line item is 24 bytes");

// The longest line text a decoder puts in an item, with room for a line end that
// an edit rewrites.
constexpr std::uint64_t kLongestLine = UINT32_MAX - 8;

// A new text of length bytes copied from source, followed by two zero bytes.
char* CopyLineText(const char* source, std::uint64_t length);

// The item's text bytes, line end included; empty when it holds none.
std::string ItemText(const LineTableItem& item);

// Tabs among length bytes of text. Counted when asked rather than kept per line: a
// count kept beside a text goes stale when an edit replaces the text.
std::uint32_t CountTabs(const char* text, std::uint64_t length);

// Frees the chain from first: items, and their texts and edit records unless
// borrowed (slot 2). What the clean-up workers run. Items of an arena go back to
// their block, the others to the heap.
void FreeLineTableItems(LineTableItem* first, int slot);

// A Mac-family CR line: CR without LF in its flags.
inline bool IsCROnly(unsigned char flags)
{
    return (flags & zdxLineFlags::kLineEnd) == zdxLineFlags::kCR;
}

// Where the line end of a line's text starts: at its first LF, or at a CR that an LF
// follows or that ends the text (in the Mac family a CR is held as CR LF). A CR before
// it is a character of the line. length when the text has no line end.
template <class Char> std::uint64_t LineEndStart(const Char* text, std::uint64_t length)
{
    for (std::uint64_t i = 0; i < length; ++i) {
        const bool crEnds = i + 1 == length || text[i + 1] == Char('\n');
        if (text[i] == Char('\n') || (text[i] == Char('\r') && crEnds))
            return i;
    }
    return length;
}

// The mark a shown line end takes, for the line end that starts at text[at] (from
// LineEndStart), and how many units of the text it stands for: CR LF U+00B6, LF
// U+00AC, a lone CR U+00B1, and U+00B1 for any line end of a CR-only line (a Mac
// CR held as CR LF).
template <class Char>
std::pair<wchar_t, std::uint64_t> LineEndMark(const Char* text, std::uint64_t length,
                                              std::uint64_t at, bool crOnly)
{
    const bool crLf = text[at] == Char('\r') && at + 1 < length && text[at + 1] == Char('\n');
    if (crOnly || (text[at] == Char('\r') && !crLf))
        return {L'\u00B1', crLf ? 2 : 1};
    return crLf ? std::pair<wchar_t, std::uint64_t>{L'\u00B6', 2}
                : std::pair<wchar_t, std::uint64_t>{L'\u00AC', 1};
}

// Where the line end of one line's text starts, judged by its last units alone, as the
// comparison drops it when line ends are ignored: LF, CR LF, a lone CR (held as CR LF)
// or the Mac family's CR LF (held as CR LF LF). Anything before it, a CR or an LF
// included, is a character of the line.
template <class Char> std::uint64_t LineEndFromTail(const Char* text, std::uint64_t length)
{
    const auto ends = [&](std::uint64_t n, Char c) { return length >= n && text[length - n] == c; };
    if (ends(3, Char('\r')) && ends(2, Char('\n')) && ends(1, Char('\n')))
        return length - 3;
    if (ends(2, Char('\r')) && ends(1, Char('\n')))
        return length - 2;
    return ends(1, Char('\n')) || ends(1, Char('\r')) ? length - 1 : length;
}

// Line-end type of a text (of its line end, from LineEndStart): 0 CR LF, 1 CR, 2 LF,
// -1 none or several.
int GetLineEndingType(const char* text, std::uint64_t length, bool crOnly);

// Rewrites the line end of text (from LineEndStart) to type (0 CR LF, 1 CR, 2 LF);
// kind 3 (UTF-8 Mac) writes the extra LF after every CR. A text without line end gets one at its
// end only with mustEnd. The text stays zero-terminated; it may be reallocated.
void UpdateLineEndings(char*& text, std::uint64_t& length, unsigned char& flags, int type,
                       unsigned char kind, bool mustEnd);

// The same on an item's own text, length and flags.
void UpdateLineEndings(LineTableItem& item, int type, unsigned char kind, bool mustEnd);
