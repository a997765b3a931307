// The rules that turn a pair's change records into rows, shared by the line stores
// (in memory and large mode): the kind and letter of each side of a row, the
// manual alignment, the 3-way reconciliation that keeps the middle file on the
// same rows in both pairs, whether a row consumes a line of its slot, and when
// the walk has passed a record.
//
// Row letters: 'a' a line added on the second side; 'b' on the first side, the
// line before an added block and the padding opposite it; 'c' a line or padding
// of a changed block; 'd' a line deleted from the first side; 'e' on the second
// side, the line before a deleted block and the padding opposite it; 'f' and 'g'
// the first and second side of an ignored region; 0 outside every block.
#pragma once

#include "services/change_info.h"

#include <cstdint>

struct zdxRowSide
{
    unsigned char kind = 0;
    char letter = 0;
    // The padding stands opposite an unpaired line of a changed block: it is kept
    // even in the relation-lines view.
    bool unpaired = false;
};

struct zdxRowPair
{
    zdxRowSide first;
    zdxRowSide second;
};

// The manual alignment of a pair: the aligned line of each side minus one, both
// -1 when either side has none.
struct zdxPairAlignment
{
    int first = -1;
    int second = -1;
};
zdxPairAlignment MakePairAlignment(int firstLine, int secondLine);

// Kinds and letters of one row from the record under the pair's cursor, a and b
// being the next lines of the first and second side; the manual alignment is
// applied after the record's rules.
zdxRowPair GetVirtualLineType(const change_info& record, std::int64_t a, std::int64_t b,
                              bool relationLines, const zdxPairAlignment& alignment);

// Keeps the middle file (second side of pair 1, first side of pair 2) on the same
// rows in both pairs.
void ReconcileThreeWay(zdxRowPair& pair1, zdxRowPair& pair2);

// Whether the row consumes a line of its slot.
bool ConsumesLine(bool firstSide, const zdxRowSide& side);

// Whether the walk, now at lines a and b, has passed the record.
bool MoveResultToNext(const change_info& record, std::int64_t a, std::int64_t b);

// The lines of the first and second side below which the record under a pair's
// cursor and the pair's manual alignment give both sides a plain matching row
// (kind 0, no letter) and the walk does not pass the record: the stretch before
// a record can be laid out without asking the rules row by row.
struct zdxQuietLines
{
    std::int64_t first = 0;
    std::int64_t second = 0;
};
zdxQuietLines GetQuietLines(const change_info& record, const zdxPairAlignment& alignment);

// Whether line is listed in a record's missing-line array.
bool IsMissingLine(const std::int32_t* lines, std::int32_t count, std::int64_t line);
