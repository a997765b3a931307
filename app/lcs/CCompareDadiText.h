// The in-memory line comparer: finds the characters that differ inside a pair
// of changed lines (bytes, or 2-byte units) for the in-line highlights. Lines
// are compared by the LCS core, or position by position when asked (long lines,
// or the session's character-to-character flag). In the text modes and for the
// folder view the common prefix and suffix are trimmed first, and for lines of
// bytes the subsequence is realigned on whole words.
//
// The records of a pair (kind 'c', 'a' or 'd', 1-based positions in the
// caller's lines, side 1 the first line) end with the all-zero end record.
// One comparer serves the highlighting passes of a comparison, one after another.
#pragma once

#include "lcs/CCompareDadiLines.h"
#include "lcs/LcsMemoryLinks.h"

class CCompareDadiText : public CCompareDadiLines
{
public:
    explicit CCompareDadiText(zdxLcsHost* frame);

    // 1 when the pair was compared; 0 for a missing or empty line (nothing is
    // written) or a pair that could not be compared (the change list is then
    // cleared, never left reading as equal lines).
    int CompareLinesA(const unsigned char* lineA, std::int32_t lenA, const unsigned char* lineB,
                      std::int32_t lenB, bool byteMode);
    // Lines of 2-byte units, lengths in bytes; no trimming, no word realignment.
    int CompareLinesW2(const unsigned char* lineA, std::int32_t bytesA, const unsigned char* lineB,
                       std::int32_t bytesB, bool byteMode);

    static bool IsBreakSymbol(unsigned char symbol);

private:
    int lcs_HS_LinesA();
    int lcs_HS_LinesW2();
    // Finishes an LCS run: the records, or the handling of a failure.
    int PutRecords(DadiLcs::Outcome outcome);
    // Keeps only the pairs whose second bytes are equal.
    void CheckLCS_LinesW2();

    // Word realignment of the subsequence (lines of bytes only).
    void CorrectLCS();
    void GetNextWord(std::int32_t s, std::int32_t& endA, std::int32_t& endB) const;
    std::int32_t FindWordByLCS(const std::int32_t* lcs, const unsigned char* seq,
                               std::int32_t s) const;
    void GetSearchRange(const std::int32_t* lcs, std::int32_t s, std::int32_t end, std::int32_t len,
                        std::int32_t& from, std::int32_t& to) const;
    static std::int32_t FindWord(const unsigned char* seq, std::int32_t from, std::int32_t to,
                                 const unsigned char* word, std::int32_t length);
    static void ReplaceWord(std::int32_t* lcs, std::int32_t s, std::int32_t q, std::int32_t length);

    LcsMemoryLinks m_rowLinks{false};
    LcsMemoryLinks m_colLinks{false};
    DadiLcs m_lcs{m_rowLinks, m_colLinks};
};
