// The difference bits of a smart binary comparison: one bit per byte of each
// side's file, byte k in bit 0x80 >> (k % 8) of bitmap byte k / 8. Built
// completely before it is published and never changed afterwards, so a view
// that holds it may read it while a new comparison builds the next one.
#pragma once

#include <cstdint>
#include <vector>

struct zdxBinaryMarks
{
    std::vector<unsigned char> bits[2]; // side 1, side 2
    bool present[2] = {false, false};   // false: that side has no markers

    // Marks bytes first..first + count - 1 of a side (byte index from 0).
    void SetRun(int side, std::uint64_t first, std::uint64_t count);
    bool IsSet(int side, std::uint64_t byte) const;
};
