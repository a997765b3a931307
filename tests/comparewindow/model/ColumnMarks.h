// What a column rule leaves out, as a line of marks the tests compare.
#pragma once

#include "comparewindow/model/ColumnRule.h"

#include <string>

// "x" for each of the positions 0-9 left out, "." for each one kept.
inline std::string LeftOut(const ColumnRule& rule)
{
    std::string marks;
    for (int position = 0; position < 10; ++position)
        marks += rule.LeavesOut(position) ? 'x' : '.';
    return marks;
}
