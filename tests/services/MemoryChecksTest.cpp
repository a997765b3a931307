#include "services/MemoryChecks.h"

#include "services/zdxCompareOwnerFake.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

struct MemoryCase
{
    std::uint64_t available;
    std::uint64_t physical;
    std::uint64_t answer;
};

TEST(MemoryChecks, AvailableMemoryFallsBackToPhysicalThenSixteenMiB)
{
    const MemoryCase cases[] = {
        {5000, 9000, 5000},
        {0, 9000, 9000},
        {0, 0, 16777216},
    };
    for (const MemoryCase& c : cases) {
        ScopedMemoryInfo memory(c.available, c.physical);
        EXPECT_EQ(GetAvailablePhysicalMemory(), c.answer);
    }
}

TEST(MemoryChecks, EnoughMemoryAlwaysAndBudgetUntouched)
{
    std::int64_t budget = 12345;
    EXPECT_TRUE(IsEnoughMemory(0, 1, 1LL << 60, &budget, true));
    EXPECT_EQ(budget, 12345);
    EXPECT_TRUE(SimpleFreeMemTest(0));
}

TEST(MemoryChecks, GlobalMemStatusNeedsItsSize)
{
    MEMSTATUS status;
    std::memset(&status, 0xAB, sizeof status);
    status.m_length = 64;
    ASSERT_TRUE(GlobalMemStatus(&status));
    EXPECT_EQ(status.m_memoryLoad, 0u);
    EXPECT_EQ(status.m_totalPhys, 16777216u);
    EXPECT_EQ(status.m_availPhys, 16777216u);
    EXPECT_EQ(status.m_totalPageFile, 33554432u);
    EXPECT_EQ(status.m_availPageFile, 33554432u);

    status.m_length = 32;
    status.m_totalPhys = 1;
    EXPECT_FALSE(GlobalMemStatus(&status));
    EXPECT_EQ(status.m_totalPhys, 1u);
    EXPECT_FALSE(GlobalMemStatus(nullptr));
}

TEST(MemoryChecks, ReallocMemNeverAnswersNullForZero)
{
    void* block = ReallocMem(nullptr, 0);
    ASSERT_NE(block, nullptr);
    static_cast<char*>(block)[0] = 'z';
    block = ReallocMem(block, 4096);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<char*>(block)[0], 'z');
    block = ReallocMem(block, 0);
    EXPECT_NE(block, nullptr);
    std::free(block);
}

} // namespace
