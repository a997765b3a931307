#include "platform/MemoryInfo.h"

#include <gtest/gtest.h>

namespace {

struct MeminfoCase
{
    const char* name;
    const char* text;
    std::uint64_t available;
    std::uint64_t physical;
};

TEST(MemoryInfo, ParsesProcMeminfo)
{
    const MeminfoCase cases[] = {
        {"both",
         "MemTotal:       16318480 kB\nMemFree:          512 kB\nMemAvailable:   8000000 kB\n",
         8000000ULL * 1024, 16318480ULL * 1024},
        {"no_available", "MemTotal: 1000 kB\nMemFree: 10 kB\n", 0, 1024000},
        {"malformed_number", "MemTotal: lots kB\nMemAvailable: 5 kB\n", 5120, 0},
        {"wrong_unit", "MemTotal: 1000 MB\n", 0, 0},
        {"prefix_is_not_the_field", "MemAvailableX: 7 kB\n", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const MeminfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        const zdPlatform::MemoryInfo info = zdPlatform::ParseProcMeminfo(c.text);
        EXPECT_EQ(info.available, c.available);
        EXPECT_EQ(info.physical, c.physical);
    }
}

TEST(MemoryInfo, ProviderReplacesTheSystemUntilReset)
{
    zdPlatform::SetMemoryInfoProvider([] {
        zdPlatform::MemoryInfo info;
        info.available = 11;
        info.physical = 22;
        return info;
    });
    EXPECT_EQ(zdPlatform::QueryMemoryInfo().available, 11u);
    EXPECT_EQ(zdPlatform::QueryMemoryInfo().physical, 22u);
    zdPlatform::SetMemoryInfoProvider(nullptr);
    const zdPlatform::MemoryInfo system = zdPlatform::QueryMemoryInfo();
    EXPECT_GT(system.physical, 0u);
    EXPECT_GT(system.available, 0u);
    EXPECT_LE(system.available, system.physical);
}

} // namespace
