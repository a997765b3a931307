/*
 * Answers memory questions largely with fixed values, asking the platform only for the available
 * amount.
 */
#include "services/MemoryChecks.h"

#include "platform/MemoryInfo.h"

#include <cstdlib>

namespace {
constexpr std::uint64_t kMiB = 1024 * 1024;
}

static_assert(sizeof(MEMSTATUS) == 64, "callers fill the size field with 64");

std::uint64_t GetAvailablePhysicalMemory()
{
    const zdPlatform::MemoryInfo info = zdPlatform::QueryMemoryInfo();
    if (info.available)
        return info.available;
    if (info.physical)
        return info.physical;
    return 16 * kMiB;
}

bool IsEnoughMemory(int, int, std::int64_t, std::int64_t*, bool)
{
    return true;
}

bool SimpleFreeMemTest(int)
{
    return true;
}

// A refused record is left unwritten; on success the two virtual-memory fields keep their old
// values.
bool GlobalMemStatus(MEMSTATUS* status)
{
    if (!status || status->m_length != sizeof(MEMSTATUS))
        return false;
    status->m_memoryLoad = 0;
    status->m_totalPhys = 16 * kMiB;
    status->m_availPhys = 16 * kMiB;
    status->m_totalPageFile = 32 * kMiB;
    status->m_availPageFile = 32 * kMiB;
    return true;
}

void GetTotalAndAvailablePhysicalMemory(std::uint64_t&, std::uint64_t&, std::uint64_t&,
                                        std::uint64_t&)
{
}

void* ReallocMem(void* block, std::uint64_t size)
{
    // realloc with size 0 may free the block and return null, which would look like a failure. On
    // a real failure the old block stays valid.
    return std::realloc(block, size ? size : 1);
}
