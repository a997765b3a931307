// The character comparison of a pair of very long changed lines for the in-line
// highlights. Lines of over 16,384 compared units are compared position by position
// (CBinaryComparator); this does the same over the decoded texts themselves, in one
// walk of both lines in step, without the compared strings the short path builds
// (a wide copy, its units and its filtered copy: some fifteen bytes for each byte of
// a line). Equal stretches of ASCII are passed over a block at a time.
//
// The records are those the short path gives after mapping its positions back:
// runs of differing units as 'c' records, the longer line's tail as an 'a' or 'd'
// record (or joined to a run still open), then the all-zero end record; positions
// count the characters of the decoded lines from 1. Time grows with the lines, the
// memory with the records alone: after kMostRuns runs the rest of both lines is one
// last run. Runs on the comparison's worker; keepGoing is asked as the walk goes on
// and a false answer stops it.
#pragma once

#include <cstdint>
#include <functional>

class zdxResult;

struct LongLineRules
{
    bool wide = true;        // UTF-16 units; else the Windows-1252 bytes of the characters
    bool ignoreCase = false; // ASCII letters compared folded
    bool lineEnds = false;   // the line end at the tail is left out
    // Whether the character at 0-based position of the decoded line is left out
    // (blanks, tabs, ignored columns); null when none is.
    std::function<bool(std::int64_t position, wchar_t character)> hides;
};

enum class LongLineOutcome
{
    kCompared,
    kNoEntry, // a line does not decode, or leaves nothing to compare
    kStopped,
    kNoMemory // the change list refused a record
};

class LongLineComparison
{
public:
    static constexpr std::int64_t kMostRuns = 4096;
    // Bytes walked between two questions to keepGoing.
    static constexpr std::uint64_t kStopCheckBytes = 1u << 20;

    LongLineComparison(const LongLineRules& rules, std::function<bool(std::uint64_t)> keepGoing);

    // Clears out and writes the pair's records into it.
    LongLineOutcome Compare(const char* first, std::uint64_t firstLength, const char* second,
                            std::uint64_t secondLength, zdxResult& out);
    // Whether the last pair reached kMostRuns, so that its last run stands for the
    // rest of both lines.
    bool Cut() const { return m_cut; }

private:
    class Cursor;
    class Runs;

    LongLineRules m_rules;
    std::function<bool(std::uint64_t)> m_keepGoing;
    bool m_cut = false;
};
