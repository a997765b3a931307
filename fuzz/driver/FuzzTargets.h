// The fuzz targets the corpus replayer holds, each under its source's name. The build
// writes the table.
#pragma once

#include <cstddef>
#include <cstdint>

struct FuzzTarget
{
    const char* name;
    int (*testOneInput)(const std::uint8_t* data, std::size_t size);
};

extern const FuzzTarget kFuzzTargets[];
extern const std::size_t kFuzzTargetCount;
