// A comparison of a stretch of two line tables made to give, inside the stretch, what
// a comparison of the whole tables gives there: the part of the stretch that lies in
// the whole pair's common prefix is left out as that comparison leaves it out, lines
// are discarded by the whole pair's class counts and thresholds, the search keeps its
// least cost limit (the caller makes sure the whole pair's limit is that one), and
// changed blocks are paired only when the whole comparison would pair them.
//
// What the engine reports back lets the caller see where the stretch was too small:
// a line at an end of a side that may be discarded can belong to a run of discarded
// lines that goes on beyond it.
#pragma once

#include <cstdint>
#include <vector>

class LineClassCounts;

struct stDiffRegion
{
    // --- given
    int prefix = 0; // lines at the start of both sides inside the whole pair's prefix
    const LineClassCounts* counts = nullptr; // the whole pair's classes
    int largestElsewhere = 0; // the largest block of the whole pair outside the stretch

    // --- reported
    // [side][0 first, 1 last] line of the compared stretch is not kept for the search.
    bool edgeMarked[2][2] = {{false, false}, {false, false}};
    int largest = 0; // the largest block inside the stretch
    // Each class of the stretch with its lines on each side there.
    struct Tally
    {
        std::uint64_t key = 0;
        std::int32_t lines[2] = {0, 0};
    };
    std::vector<Tally> tallies;
};
