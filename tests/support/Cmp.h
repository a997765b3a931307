// GNU cmp as an outside oracle on two files: the offsets of the differing bytes of
// their common length (cmp -l) and where the first difference is (cmp).
#pragma once

#include "platform/Process.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// 0-based offsets, ascending.
inline std::vector<std::int64_t> CmpOffsets(const std::string& a, const std::string& b)
{
    std::vector<std::int64_t> offsets;
    for (const std::string& line : zdPlatform::RunProcess({"/usr/bin/cmp", "-l", a, b}).out) {
        long long offset = 0;
        if (std::sscanf(line.c_str(), "%lld", &offset) == 1)
            offsets.push_back(offset - 1);
    }
    return offsets;
}

// The 0-based offset of the first byte that differs or that only the longer file has;
// -1 for equal files.
inline std::int64_t CmpFirstDifference(const std::string& a, const std::string& b)
{
    const zdPlatform::ProcessOutput cmp = zdPlatform::RunProcess({"/usr/bin/cmp", a, b});
    long long byte = 0;
    for (const std::string& line : cmp.out) {
        const size_t at = line.find(" byte ");
        if (at != std::string::npos && std::sscanf(line.c_str() + at + 6, "%lld", &byte) == 1)
            return byte - 1;
    }
    for (const std::string& line : cmp.err) {
        // "cmp: EOF on b after byte 5000, ..." or "cmp: EOF on b which is empty"
        const size_t at = line.find("after byte ");
        if (at != std::string::npos && std::sscanf(line.c_str() + at + 11, "%lld", &byte) == 1)
            return byte;
        if (line.find("EOF on") != std::string::npos)
            return 0;
    }
    return -1;
}
