// The line ends a table's lines end in, as a set of kinds: a file whose lines all end
// alike has one convention, which a line merged into it takes.
#pragma once

#include "textmodel/LineTableItem.h"

// The kind bit of a line's end (0 for a line without one).
inline unsigned char LineEndKindBit(unsigned char flags)
{
    switch (flags & zdxLineFlags::kLineEnd) {
    case zdxLineFlags::kLF:
        return 1;
    case zdxLineFlags::kCR:
        return 2;
    case zdxLineFlags::kCRLF:
        return 4;
    default:
        return 0;
    }
}

// Whether the kinds are those of lines that all end alike.
inline bool OneLineEndKind(unsigned char kinds)
{
    return kinds == 1 || kinds == 2 || kinds == 4;
}
