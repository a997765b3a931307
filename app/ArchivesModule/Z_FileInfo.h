// Counts of what was added to the zip archive being written.
#pragma once

#include <cstdint>

struct Z_FileInfo
{
    int filesAdded = 0;
    std::uint64_t bytesAdded = 0;
};
