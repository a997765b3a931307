// Where the LCS sweep keeps its links: per rank, a chain of records (A
// position, B position) in the order they were appended, numbered from 1 in
// one numbering per store. The sweep keeps one store for row links and one
// for column links; the trace-back walks the chains.
#pragma once

#include <cstdint>

class zdxLcsHost;

// Why a store operation failed; the comparer's out-of-memory procedure shows
// the message of the kind.
enum class LcsFailure
{
    None,
    Memory, // the memory check said no, or an allocation failed
    Disk    // the check before a swap-file write said no, or a swap file failed
};

class LcsLinkStore
{
public:
    virtual ~LcsLinkStore() = default;
    // Empty chains for ranks 0 to lenA. host (may be null) answers the memory
    // checks and names swap files.
    virtual bool Open(std::int32_t lenA, zdxLcsHost* host) = 0;
    virtual bool AddLink(std::int32_t a, std::int32_t b, std::int32_t rank) = 0;
    // Makes every appended record readable.
    virtual bool Flush() = 0;
    // The number of the rank's first record, -1 when it has none.
    virtual std::int32_t FirstRecord(std::int32_t rank) const = 0;
    // Record n: its positions and the number of the next record of its rank (0
    // for none).
    virtual bool ReadRecord(std::int32_t n, std::int32_t& a, std::int32_t& b,
                            std::int32_t& link) = 0;
    // Frees everything; safe to call twice.
    virtual void Close() = 0;

    LcsFailure Failure() const { return m_failure; }

protected:
    bool Fail(LcsFailure kind)
    {
        if (m_failure == LcsFailure::None)
            m_failure = kind;
        return false;
    }
    void ResetFailure() { m_failure = LcsFailure::None; }

private:
    LcsFailure m_failure = LcsFailure::None;
};
