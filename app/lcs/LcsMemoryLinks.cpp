/*
 * Keeps the links in one growing block of records, chained per rank by record number. m_first and
 * m_last hold the two ends of each chain, so appending needs no walk. Open must come before
 * AddLink, and Close frees everything, also after a failed Open or Grow.
 */
#include "lcs/LcsMemoryLinks.h"

#include "lcs/zdxLcsHost.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace {
constexpr std::int32_t kFirstCapacity = 1024;
}

bool LcsMemoryLinks::MayAllocate(std::int64_t bytes)
{
    return !m_checked || !m_host || m_host->IsEnoughMemory(bytes);
}

bool LcsMemoryLinks::Open(std::int32_t lenA, zdxLcsHost* host)
{
    Close();
    ResetFailure();
    m_host = host;
    const std::size_t entries = static_cast<std::size_t>(lenA) + 1;
    if (!MayAllocate(static_cast<std::int64_t>(2 * sizeof(std::int32_t) * entries)))
        return Fail(LcsFailure::Memory);
    m_first.reset(new (std::nothrow) std::int32_t[entries]);
    m_last.reset(new (std::nothrow) std::int32_t[entries]);
    if (!m_first || !m_last)
        return Fail(LcsFailure::Memory);
    std::fill(m_first.get(), m_first.get() + entries, -1);
    std::fill(m_last.get(), m_last.get() + entries, -1);
    // Set last: after a failed Open m_ranks is still 0, so AddLink refuses every rank.
    m_ranks = lenA;
    return true;
}

bool LcsMemoryLinks::Grow()
{
    // Doubling 2^30 would overflow the 32-bit capacity, so growth ends there.
    if (m_capacity > std::numeric_limits<std::int32_t>::max() / 2)
        return Fail(LcsFailure::Memory);
    const std::int32_t capacity = m_capacity ? 2 * m_capacity : kFirstCapacity;
    const std::int64_t bytes = static_cast<std::int64_t>(capacity) * sizeof(Record);
    if (!MayAllocate(bytes))
        return Fail(LcsFailure::Memory);
    // When realloc fails the old block stays valid, and m_records keeps it for Close. Chains hold
    // numbers, not addresses, so a moved block breaks none.
    void* grown = std::realloc(m_records, static_cast<std::size_t>(bytes));
    if (!grown)
        return Fail(LcsFailure::Memory);
    m_records = static_cast<Record*>(grown);
    m_capacity = capacity;
    return true;
}

bool LcsMemoryLinks::AddLink(std::int32_t a, std::int32_t b, std::int32_t rank)
{
    if (rank < 1 || rank > m_ranks)
        return Fail(LcsFailure::Memory);
    if (m_count == m_capacity && !Grow())
        return false;
    const std::int32_t n = ++m_count;
    m_records[n - 1] = Record{a, b, 0};
    // Numbers start at 1, array indexes at 0. After links of ranks 1, 2 and 1, m_first[1] is 1,
    // record 1 links to 3 and m_last[1] is 3.
    if (m_last[rank] > 0)
        m_records[m_last[rank] - 1].link = n;
    else
        m_first[rank] = n;
    m_last[rank] = n;
    return true;
}

bool LcsMemoryLinks::ReadRecord(std::int32_t n, std::int32_t& a, std::int32_t& b,
                                std::int32_t& link)
{
    if (n < 1 || n > m_count)
        return false;
    const Record& record = m_records[n - 1];
    a = record.a;
    b = record.b;
    link = record.link;
    return true;
}

void LcsMemoryLinks::Close()
{
    std::free(m_records);
    m_records = nullptr;
    m_count = m_capacity = 0;
    m_first.reset();
    m_last.reset();
    m_ranks = 0;
}
