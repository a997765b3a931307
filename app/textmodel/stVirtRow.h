// One virtual row of a pane: the real line it shows (0 for a padding row) and its
// row kind. Rows are numbered from 1. The line's item is the store's to give
// (GetVirtRowItem): a row holds no pointer of its own, so a row takes 8 bytes.
//
// Row kinds (the same in both line stores): 0 a line outside any difference (also
// inside an ignored region), 1 a line of a difference, 2 and 3 padding on the first
// and second side of a pair, 5 and 6 padding inside an ignored region; 4 and 7 are
// never laid out. Kinds with bit 0x02 or 0x04 hold no line of their slot.
#pragma once

#include <cstdint>

namespace zdxRowKind {
constexpr unsigned char kMatch = 0;
constexpr unsigned char kDiffer = 1;
constexpr unsigned char kPadFirst = 2;
constexpr unsigned char kPadSecond = 3;
constexpr unsigned char kIgnoredPadFirst = 5;
constexpr unsigned char kIgnoredPadSecond = 6;

inline bool IsDifference(unsigned char kind)
{
    return kind >= 1 && kind <= 4;
}
inline bool IsMatchPadding(unsigned char kind)
{
    return kind >= 5 && kind <= 7;
}
} // namespace zdxRowKind

struct stVirtRow
{
    std::int32_t line = 0;
    unsigned char kind = 0;
};

// What the last row of a slot shows (TrailingRow of the stores): the empty line a table
// keeps after a final line end (not edited), no line in a row outside every
// difference, anything else, or the slot has no rows of its own.
enum class zdxTrailingRow
{
    kOther,
    kNoLine,
    kEmptyLineAfterEnd,
    kNoRows
};
