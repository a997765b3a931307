// Memory services the comparers and the change list call (application-wide
// helpers): the available physical memory, the "enough memory" test, which on
// this platform always answers yes, and a heap resize that never answers null
// on success.
#pragma once

#include <cstdint>

// What the system reports as still available to programs; the installed memory
// when that is 0; 16 MiB when both are 0.
std::uint64_t GetAvailablePhysicalMemory();

// Always true here; the budget is left unchanged.
bool IsEnoughMemory(int, int, std::int64_t amount, std::int64_t* budget, bool);
bool SimpleFreeMemTest(int);

// The leading field must hold the record's size (64); nothing else is read.
struct MEMSTATUS
{
    std::uint64_t m_length;
    std::uint64_t m_memoryLoad;
    std::uint64_t m_totalPhys;
    std::uint64_t m_availPhys;
    std::uint64_t m_totalPageFile;
    std::uint64_t m_availPageFile;
    std::uint64_t m_totalVirtual;
    std::uint64_t m_availVirtual;
};

// Fixed figures: load 0, 16 MiB physical total and free, 32 MiB page file
// total and free. False for a null record or a wrong size field.
bool GlobalMemStatus(MEMSTATUS* status);
// Leaves all four values as they are.
void GetTotalAndAvailablePhysicalMemory(std::uint64_t& totalPhys, std::uint64_t& availPhys,
                                        std::uint64_t& totalVirtual, std::uint64_t& availVirtual);

// realloc, with a size of 0 taken as 1.
void* ReallocMem(void* block, std::uint64_t size);
