// The column rule of a text session as the line engines ask it: which byte positions
// of a line are left out of the comparison. Built from the session's rule mode and
// its up to four 1-based column ranges; a plain value, copied into the compare host
// before a comparison starts, so workers read it unchanged.
#pragma once

#include "sessions/stSessionSettings.h"

#include <vector>

class ColumnRule
{
public:
    ColumnRule() = default;
    // use: 0 no rule, 1 compare only the ranges, 2 ignore the ranges.
    explicit ColumnRule(const stSessionSettings& session);

    // Whether the rule is in force: a mode is set and its ranges mark a column.
    bool IsActive() const;
    // Whether the 0-based position is left out.
    bool LeavesOut(int position) const;

private:
    int m_use = 0;
    // One byte per column; column c is byte c - 1, one byte past the highest column.
    std::vector<unsigned char> m_marked;
};
