// What the remote side's benchmarks share: the count of files of their trees
// (ZD_BENCH_REMOTE_FILES, 3,000 by default) and their times in seconds.
#pragma once

#include <chrono>
#include <cstdlib>

inline int RemoteBenchFiles()
{
    const char* given = std::getenv("ZD_BENCH_REMOTE_FILES");
    return given ? std::atoi(given) : 3000;
}

inline double RemoteBenchSeconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}
