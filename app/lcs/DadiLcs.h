// The LCS core of the character and byte comparers: the dominant matches of
// each rank are found by a row sweep and a column sweep that advance together
// along the diagonal (closest-occurrence lookups through DadiMatchCursors,
// links kept in two LcsLinkStores), then the subsequence is traced back
// through the links. Every lookup finds the closest occurrence (see
// DadiMatchCursors), so the subsequence is a longest common one.
//
// One object serves one pair at a time on one thread.
#pragma once

#include "lcs/DadiMatchCursors.h"
#include "lcs/LcsLinkStore.h"

#include <cstdint>
#include <memory>

class zdxLcsHost;
class zdxProgressReporter;

class DadiLcs
{
public:
    enum class Outcome
    {
        Done,
        Stopped, // the session's stop was requested
        Failed   // memory, a swap file or a store ran out; Failure() says which
    };

    struct Options
    {
        zdxLcsHost* host = nullptr; // memory checks, progress, stops, swap files
        bool checked = false;       // ask the host's memory check before allocating
        bool progress = false;      // progress reports, which also poll the stop request
        bool stopQueries = false;   // ask the session's stop state between the steps
    };

    DadiLcs(LcsLinkStore& rows, LcsLinkStore& cols) : m_rows(rows), m_cols(cols) {}

    // a and b are 1-based, 1 <= lenA <= lenB. The subsequence stays available
    // until the next run or Release.
    Outcome Run(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                std::int32_t lenB, const Options& options);
    void Release();

    std::int32_t Length() const { return m_length; }
    std::int32_t* LcsA() { return m_lcsA.get(); }
    std::int32_t* LcsB() { return m_lcsB.get(); }
    const std::int32_t* LcsA() const { return m_lcsA.get(); }
    const std::int32_t* LcsB() const { return m_lcsB.get(); }
    // Keeps only the first count elements (after a filter moved them down).
    void Shorten(std::int32_t count);
    LcsFailure Failure() const { return m_failure; }

private:
    Outcome Sweep();
    bool RowSweep(std::int32_t i, std::int32_t& k0);
    bool ColumnSweep(std::int32_t i, std::int32_t& k0);
    Outcome TraceBack();
    // The first link of the rank's chain below (ca, cb); 0 in *found for none.
    bool FindClosestPair(LcsLinkStore& store, std::int32_t rank, std::int32_t ca, std::int32_t cb,
                         std::int32_t& a, std::int32_t& b, bool& found);
    bool Allocate(std::unique_ptr<std::int32_t[]>& array, std::int32_t entries);
    Outcome Fail(LcsFailure kind);
    Outcome FailFromStores();
    bool Stopped();
    // Whether the run is to stop at step of a long loop: the progress's answer, or
    // without one the host's every kStopPollSteps steps.
    static constexpr std::int64_t kStopPollSteps = 1024;
    bool StepStopped(zdxProgressReporter* progress, std::int64_t step);
    std::unique_ptr<zdxProgressReporter> StartProgress(std::uint64_t total, const char* text);
    void ReleaseWork();

    LcsLinkStore& m_rows;
    LcsLinkStore& m_cols;
    DadiMatchCursors m_cursors;
    Options m_options;
    const unsigned char* m_a = nullptr;
    const unsigned char* m_b = nullptr;
    std::int32_t m_lenA = 0;
    std::int32_t m_lenB = 0;
    std::unique_ptr<std::int32_t[]> m_rowKK;
    std::unique_ptr<std::int32_t[]> m_colKK;
    std::unique_ptr<std::int32_t[]> m_lcsA;
    std::unique_ptr<std::int32_t[]> m_lcsB;
    std::int32_t m_length = 0;
    LcsFailure m_failure = LcsFailure::None;
};
