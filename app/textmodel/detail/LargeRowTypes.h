// What a row type byte of the large-mode store says about its line.
#pragma once

#include "textmodel/CTextResultWrapperNew.h"

#include <cstdint>

namespace zdxLargeRows {

// Padding and rows laid out past the slot's last line show no line.
inline bool WithoutLine(unsigned char type)
{
    return (type & (0x06 | CTextResultWrapperNew::kRowNoLine)) != 0;
}

// The line's item lives in the pane's edited-line list.
inline bool FromEditedList(unsigned char type)
{
    return (type & (CTextResultWrapperNew::kRowEdited | CTextResultWrapperNew::kRowInserted)) != 0;
}

// The row counter a row type falls in: 0 matching, 1 differing, 2 padding (kinds 2 to
// 4), 3 matching padding (kinds 5 to 7).
inline int CounterOf(unsigned char type)
{
    const unsigned kind = type & 0x07;
    return kind == 0 ? 0 : kind == 1 ? 1 : kind <= 4 ? 2 : 3;
}

inline void CountKind(std::int64_t (&counts)[4], unsigned char type, std::int64_t by)
{
    counts[CounterOf(type)] += by;
}

} // namespace zdxLargeRows
