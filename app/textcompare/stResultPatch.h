// What a merge changed in the change records of the pane pairs it touched, kept with
// its undo record so that undoing the merge puts the records (and the class counts
// they were compared by) back as they were.
#pragma once

#include "services/change_info.h"

#include <cstdint>
#include <vector>

// A change of the lines of one class on one side of a pair's class counts.
struct stClassDelta
{
    std::uint64_t key = 0;
    int side = 0; // the side of the counts (the engine's order of the pair)
    std::int32_t lines = 0;
};

struct stPairPatch
{
    int pair = 0; // 1 or 2
    int side = 0; // the side of the records whose lines changed
    // Its lines first..last (numbered before the change; last = first - 1 when lines
    // were only put in) became last - first + 1 + delta lines.
    std::int64_t first = 1;
    std::int64_t last = 0;
    std::int64_t delta = 0;
    int number = 0; // the number of the first record replaced or put in
    std::vector<change_info> before;
    std::vector<change_info> after;
    // The class counts: their changes, and the prefix and hashed lines before and after.
    std::vector<stClassDelta> counts;
    int prefix[2] = {0, 0};
    int hashed[2][2] = {{0, 0}, {0, 0}};
};

struct stResultPatch
{
    std::vector<stPairPatch> pairs;
};
