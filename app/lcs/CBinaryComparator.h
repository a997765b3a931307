// The line chooser of the in-line highlights: for each pair of opposite
// changed lines it picks the comparer and the mode. Lines over 16,384 bytes or
// units are compared position by position; a line of 87,040 or more goes to
// the long-line comparer; with the session's character-to-character flag every
// pair is compared position by position by the in-memory comparer.
//
// The caller keeps the two comparer slots for its whole pass (null at first;
// a comparer is created on first need) and deletes both when the pass ends.
#pragma once

#include <cstdint>

class CCompareDadiText;
class CCompareDadiTextNew;
class zdxLcsHost;
class zdxResult;

class CBinaryComparator
{
public:
    static constexpr std::int64_t kPositionModeAbove = 16384;
    static constexpr std::int64_t kLongLineFrom = 87040;

    explicit CBinaryComparator(zdxLcsHost* frame) : m_pFrame(frame) {}

    // True when the pair was compared; false without a compare window or
    // session record, or when the comparer answered 0.
    bool CompareLinesA(const unsigned char* lineA, std::uint64_t lenA, const unsigned char* lineB,
                       std::uint64_t lenB, zdxResult* result, bool byteMode,
                       CCompareDadiText*& textSlot, CCompareDadiTextNew*& textNewSlot);
    // Lines of 2-byte units (first byte at the even offset); lengths in units.
    bool CompareLinesW2(const unsigned char* lineA, std::uint64_t lenA, const unsigned char* lineB,
                        std::uint64_t lenB, zdxResult* result, bool byteMode,
                        CCompareDadiText*& textSlot, CCompareDadiTextNew*& textNewSlot);

private:
    bool Compare(bool units, const unsigned char* lineA, std::uint64_t lenA,
                 const unsigned char* lineB, std::uint64_t lenB, zdxResult* result, bool byteMode,
                 CCompareDadiText*& textSlot, CCompareDadiTextNew*& textNewSlot);

    zdxLcsHost* m_pFrame;
};
