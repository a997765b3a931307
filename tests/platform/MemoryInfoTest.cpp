/*
 * Tests the machine's memory figures in bytes: reading them from /proc/meminfo text, parsing a
 * limit, and the query that reports them. The parsing cases use literal text and do not depend on
 * the machine. The query tests touch process-wide state, a replaceable provider and an environment
 * variable, so the provider test puts the system back before it looks at real figures.
 */
#include "platform/MemoryInfo.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    // The text counts in kB and the result in bytes: 1000 kB gives 1000 * 1024 = 1024000. A
    // missing or unreadable field gives 0 without spoiling the other one: beside the malformed
    // total, 5 kB still comes back as 5120.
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

TEST(MemoryInfo, ParsesAMemoryLimit)
{
    // The largest 64-bit value still parses; one more would overflow and gives 0, as does text
    // that is not digits from first to last.
    const struct
    {
        const char* text;
        std::uint64_t bytes;
    } cases[] = {
        {"67108864", 67108864},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", 0},
        {"64M", 0},
        {"-1", 0},
        {" 5", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        EXPECT_EQ(zdPlatform::ParseMemoryLimit(c.text), c.bytes);
    }
}

// The limit makes the machine look smaller, never larger; a limit that is no number
// changes nothing.
TEST(MemoryInfo, ALimitInTheEnvironmentOnlyLowersTheSystemsFigures)
{
    const std::uint64_t installed = zdPlatform::QueryMemoryInfo().physical;
    ASSERT_GT(installed, 0u);
    const std::uint64_t limit = 64ull << 20;
    {
        ScopedEnv variable("ZANDOLIN_MEMORY_LIMIT", std::to_string(limit).c_str());
        const zdPlatform::MemoryInfo info = zdPlatform::QueryMemoryInfo();
        EXPECT_EQ(info.physical, std::min(installed, limit));
        EXPECT_GT(info.available, 0u);
        EXPECT_LE(info.available, limit);
    }
    // The first is larger than any installed memory; the second parses to 0, which must not be
    // taken for a limit of no bytes.
    for (const char* text : {"18446744073709551615", "64M"}) {
        SCOPED_TRACE(text);
        ScopedEnv variable("ZANDOLIN_MEMORY_LIMIT", text);
        EXPECT_EQ(zdPlatform::QueryMemoryInfo().physical, installed);
    }
}

} // namespace
