// What the program benchmarks share: the first start that writes the user's files
// into a settings sandbox, and a process's peak resident memory.
#pragma once

#include "mainframe/ProgramChild.h"

#include <cstdlib>
#include <fstream>
#include <string>

// VmHWM of a process in MiB; 0 when unknown.
inline double PeakMemoryMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Starts the program once and ends it; false when it did not become ready.
inline bool StartOnceForUserFiles()
{
    ProgramChild first({});
    if (!first.WaitReady())
        return false;
    first.Terminate();
    first.Wait();
    return true;
}
