// The in-memory link store of the LCS sweep: one growing array of records
// with per-rank first and last record numbers.
#pragma once

#include "lcs/LcsLinkStore.h"

#include <memory>

class LcsMemoryLinks : public LcsLinkStore
{
public:
    // With checked set, the host's memory check is asked before each allocation.
    explicit LcsMemoryLinks(bool checked) : m_checked(checked) {}
    ~LcsMemoryLinks() override { Close(); }

    bool Open(std::int32_t lenA, zdxLcsHost* host) override;
    bool AddLink(std::int32_t a, std::int32_t b, std::int32_t rank) override;
    bool Flush() override { return true; }
    std::int32_t FirstRecord(std::int32_t rank) const override { return m_first[rank]; }
    bool ReadRecord(std::int32_t n, std::int32_t& a, std::int32_t& b, std::int32_t& link) override;
    void Close() override;

private:
    struct Record
    {
        std::int32_t a;
        std::int32_t b;
        std::int32_t link;
    };

    bool MayAllocate(std::int64_t bytes);
    bool Grow();

    bool m_checked;
    zdxLcsHost* m_host = nullptr;
    std::int32_t m_ranks = 0;
    std::unique_ptr<std::int32_t[]> m_first;
    std::unique_ptr<std::int32_t[]> m_last;
    Record* m_records = nullptr; // malloc family, m_capacity entries; record n at n - 1
    std::int32_t m_count = 0;
    std::int32_t m_capacity = 0;
};
