// What the LCS comparer family shares: the compare window, the change list
// (owned or not), the 4 MiB emergency reserve handed to the change list, the
// order of the two inputs (A the shorter), the trimmed common prefix and
// suffix, and the handling of a pair that could not be compared.
//
// The change list of this program has no prefix field: the trimmed prefix is
// kept here and added to the positions as the records are written (see
// LcsRecords), which is what the change list would do in the text modes and in
// smart binary mode.
//
// A comparer belongs to one worker thread.
#pragma once

#include "lcs/DadiLcs.h"
#include "lcs/LcsRecords.h"

#include <cstdint>

class zdxLcsHost;
class zdxResult;

class CCompareDadiBase
{
public:
    static constexpr std::size_t kReserveBytes = 4 * 1024 * 1024;

    explicit CCompareDadiBase(zdxLcsHost* frame);
    virtual ~CCompareDadiBase();
    CCompareDadiBase(const CCompareDadiBase&) = delete;
    CCompareDadiBase& operator=(const CCompareDadiBase&) = delete;

    // Deletes the current list when owned; the given one is not owned.
    void SetResult(zdxResult* result);
    zdxResult* GetResult() const { return m_pResult; }
    // Before a new pair: L and the equal count to 0.
    void ResetLinesData();

    std::int64_t GetPrefixLength() const { return m_prefix; }
    std::int64_t GetSuffixLength() const { return m_suffix; }
    std::int32_t GetLcsLength() const { return m_lcsLength; }
    bool HoldsReserve() const { return m_pReserve != nullptr; }

protected:
    // A := the shorter input; equal lengths keep the caller's order.
    void Order(const unsigned char*& a, std::int64_t& lenA, const unsigned char*& b,
               std::int64_t& lenB);
    // Trims both inputs (both present) and keeps prefix and suffix.
    void Trim(const unsigned char*& a, std::int64_t& lenA, const unsigned char*& b,
              std::int64_t& lenB);
    void NoTrim() { m_prefix = m_suffix = 0; }
    LcsRecords Records() { return LcsRecords(m_pResult, &m_pReserve, m_bSwapped, m_prefix); }

    // The records of the subsequence found; false when an append was refused.
    bool WriteLcs(DadiLcs& lcs, std::int64_t lenA, std::int64_t lenB);
    // A pair that could not be compared: the reserve is given up, the message
    // shown when memory ran out, the change list cleared; answers 0.
    int PairFailed(bool outOfMemory);
    // Out of memory (or a failed swap file) in a byte comparison: the message
    // of the kind, the final progress state, the pause; answers 0.
    int OutOfVirtualMemory(LcsFailure kind);
    bool ChangeListOutOfMemory() const;
    void FreeReserve();
    int CompareMode() const;
    bool IsFolderView() const;

    bool m_bOwnsResult = false;
    zdxLcsHost* m_pFrame;
    std::int32_t m_lcsLength = 0;
    std::int64_t m_equalCount = 0;
    bool m_bSwapped = false;
    unsigned char* m_pReserve = nullptr; // malloc family; the change list may free it
    zdxResult* m_pResult = nullptr;
    std::int64_t m_prefix = 0;
    std::int64_t m_suffix = 0;
};
