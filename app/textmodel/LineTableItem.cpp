/*
 * Makes, frees and re-ends the texts of line items. Freeing a chain goes through LineItemRelease,
 * which copes with both heap and arena items, while changing a line end builds a new heap buffer
 * and swaps it in for the old one. Line end types are numbered alike throughout: 0 is CR LF, 1 is
 * CR and 2 is LF.
 */
#include "textmodel/LineTableItem.h"

#include "textmodel/LineTableArena.h"

#include <algorithm>
#include <cstring>

char* CopyLineText(const char* source, std::uint64_t length)
{
    // Zero-filled with two spare bytes, so the text is terminated; a null source gives a zeroed
    // buffer of the same size.
    char* text = new char[length + 2]();
    if (source && length > 0)
        std::memcpy(text, source, length);
    return text;
}

std::string ItemText(const LineTableItem& item)
{
    return item.text ? std::string(item.text, item.length) : std::string();
}

std::uint32_t CountTabs(const char* text, std::uint64_t length)
{
    return text ? static_cast<std::uint32_t>(std::count(text, text + length, '\t')) : 0;
}

void FreeLineTableItems(LineTableItem* first, int slot)
{
    LineItemRelease release;
    while (first) {
        // Read before the item is released, which destroys it. Its text goes first too, since
        // finding out whether that lies in the arena needs the item's address and length. Slot 2
        // only borrows texts and edit records, so there just the items go.
        LineTableItem* next = first->next;
        if (slot != 2) {
            FreeItemText(*first);
            ClearEditedData(first->edited);
        }
        release(first);
        first = next;
    }
}

int GetLineEndingType(const char* text, std::uint64_t length, bool crOnly)
{
    if (!text)
        return -1;
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    for (std::uint64_t i = LineEndStart(text, length); i < length; ++i) {
        cr += text[i] == '\r';
        lf += text[i] == '\n';
    }
    if (lf == 1 && cr == 0)
        return 2;
    // One CR with LFs is type 0 unless crOnly is set, when "\r\n" counts as type 1. Two CRs, or
    // several LFs alone, match no type and give -1.
    if (cr == 1 && lf > 0 && !crOnly)
        return 0;
    if (cr == 1)
        return 1;
    return -1;
}

namespace {

// Bytes the new line end needs at most, the zero byte included.
std::uint64_t Room(int type)
{
    return type == 0 ? 4 : type == 1 ? 3 : 2;
}

unsigned char WriteEnd(char* at, int type, unsigned char kind, unsigned char flags,
                       std::uint64_t& written)
{
    // Kind 3 puts one more LF after a CR or CR LF end: "ab\n" changed to type 0 becomes
    // "ab\r\n\n", length 5. An LF end ignores it.
    const bool extraLF = kind == 3;
    written = 0;
    switch (type) {
    case 2:
        at[written++] = '\n';
        return static_cast<unsigned char>((flags & 0x3F) | zdxLineFlags::kLF);
    case 1:
        at[written++] = '\r';
        if (extraLF)
            at[written++] = '\n';
        return static_cast<unsigned char>((flags & 0x3F) | zdxLineFlags::kCR);
    case 0:
        at[written++] = '\r';
        at[written++] = '\n';
        if (extraLF)
            at[written++] = '\n';
        return static_cast<unsigned char>(flags | zdxLineFlags::kCRLF);
    default:
        return flags;
    }
}

} // namespace

void UpdateLineEndings(char*& text, std::uint64_t& length, unsigned char& flags, int type,
                       unsigned char kind, bool mustEnd)
{
    if (!text || length == 0 || type < 0 || type > 2)
        return;
    const std::uint64_t at = LineEndStart(text, length);
    if (at == length && !mustEnd)
        return;
    // The new buffer always has room for the line end and its terminating zero.
    char* grown = new char[at + Room(type) + 1]();
    std::copy(text, text + at, grown);
    std::uint64_t written = 0;
    flags = WriteEnd(grown + at, type, kind, flags, written);
    // The old text must come from new[], so one packed in an arena block must not be passed in. It
    // is freed only after its leading part has been copied.
    delete[] text;
    text = grown;
    length = at + written;
}

void UpdateLineEndings(LineTableItem& item, int type, unsigned char kind, bool mustEnd)
{
    // A local 64-bit length stands in for the item's narrower field, which cannot bind to the
    // reference.
    std::uint64_t length = item.length;
    char* text = item.text;
    UpdateLineEndings(text, length, item.flags, type, kind, mustEnd);
    item.text = text;
    item.length = static_cast<std::uint32_t>(length);
}
