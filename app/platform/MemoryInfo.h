// The machine's memory as the large-mode decision and the change list see it:
// what is still available to programs and how much is installed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zdPlatform {

struct MemoryInfo
{
    std::uint64_t available = 0; // bytes programs can still take without swapping
    std::uint64_t physical = 0;  // installed bytes
};

// The current answer: the system's, unless a test has put a provider in place.
// 0 in a field means the system could not tell. A number of bytes in the environment
// variable ZANDOLIN_MEMORY_LIMIT caps the system's figures, so that the program runs
// as on a machine with that much memory.
MemoryInfo QueryMemoryInfo();

// The bytes a memory limit's text names: decimal digits only; 0 for none or any other
// text.
std::uint64_t ParseMemoryLimit(const char* text);

// Replaces the system as the source of QueryMemoryInfo; an empty provider
// restores the system. Meant for tests, which must not depend on the machine.
void SetMemoryInfoProvider(std::function<MemoryInfo()> provider);

// Reads "MemAvailable:" and "MemTotal:" (kB) from the text of /proc/meminfo;
// a missing or unreadable field stays 0.
MemoryInfo ParseProcMeminfo(const std::string& text);

} // namespace zdPlatform
