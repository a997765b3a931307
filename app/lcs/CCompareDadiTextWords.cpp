// Word realignment of the common subsequence of two lines of bytes: where a
// word of one line is matched only in part by a run of the other line, the
// whole word is looked for between the neighbouring matched elements, and the
// subsequence is pointed at that occurrence, so whole words show as equal
// rather than scattered letters.
#include "lcs/CCompareDadiText.h"

#include <cstring>

namespace {
// The asterisk stands in it twice, as it always has.
const char kBreakSymbolsText[] = " .,:;!?_-+=*/\\`~@#$%^&*()[]{}\"'<>|";
} // namespace

bool CCompareDadiText::IsBreakSymbol(unsigned char symbol)
{
    return symbol == 0 || std::memchr(kBreakSymbolsText, symbol, sizeof kBreakSymbolsText - 1);
}

void CCompareDadiText::CorrectLCS()
{
    const std::int32_t length = m_lcs.Length();
    std::int32_t* lcsA = m_lcs.LcsA();
    std::int32_t* lcsB = m_lcs.LcsB();
    if (length < 2 || lcsA[0] == 0)
        return;
    std::int32_t s = 0;
    while (s + 1 < length) {
        std::int32_t endA = 0;
        std::int32_t endB = 0;
        GetNextWord(s, endA, endB);
        const std::int32_t la = endA - s + 1;
        const std::int32_t lb = endB - s + 1;
        if (la == lb) {
            s = endA + 1;
            continue;
        }
        // The longer run is the word; it is looked for whole on the other side.
        const bool wordInB = la < lb;
        std::int32_t* other = wordInB ? lcsA : lcsB;
        const std::int32_t end = wordInB ? endB : endA;
        const std::int32_t wordLength = wordInB ? lb : la;
        const unsigned char* word = wordInB ? m_seqB + lcsB[s] : m_seqA + lcsA[s];
        const unsigned char* seq = wordInB ? m_seqA : m_seqB;
        std::int32_t from = 0;
        std::int32_t to = 0;
        GetSearchRange(other, s, end, wordInB ? m_lenA : m_lenB, from, to);
        const std::int32_t q = FindWord(seq, from, to, word, wordLength);
        if (q)
            ReplaceWord(other, s, q, wordLength);
        s = end + 1;
    }
}

void CCompareDadiText::GetNextWord(std::int32_t s, std::int32_t& endA, std::int32_t& endB) const
{
    endA = FindWordByLCS(m_lcs.LcsA(), m_seqA, s);
    endB = FindWordByLCS(m_lcs.LcsB(), m_seqB, s);
}

// The last index of the run that starts at s: consecutive positions whose
// bytes are no break symbols; a run that starts on a break symbol is that one.
std::int32_t CCompareDadiText::FindWordByLCS(const std::int32_t* lcs, const unsigned char* seq,
                                             std::int32_t s) const
{
    if (IsBreakSymbol(seq[lcs[s]]))
        return s;
    std::int32_t e = s;
    while (e + 1 < m_lcs.Length() && lcs[e + 1] == lcs[e] + 1 && !IsBreakSymbol(seq[lcs[e + 1]]))
        ++e;
    return e;
}

// Between the matched elements around indexes s..end on the other side.
void CCompareDadiText::GetSearchRange(const std::int32_t* lcs, std::int32_t s, std::int32_t end,
                                      std::int32_t len, std::int32_t& from, std::int32_t& to) const
{
    from = s == 0 ? 1 : lcs[s - 1] + 1;
    to = end == m_lcs.Length() - 1 ? len : lcs[end + 1] - 1;
    if (to < 1)
        to = 1;
    if (to > len)
        to = len;
}

std::int32_t CCompareDadiText::FindWord(const unsigned char* seq, std::int32_t from,
                                        std::int32_t to, const unsigned char* word,
                                        std::int32_t length)
{
    for (std::int32_t q = from; q + length - 1 <= to; ++q) {
        if (std::memcmp(seq + q, word, static_cast<std::size_t>(length)) == 0)
            return q;
    }
    return 0;
}

void CCompareDadiText::ReplaceWord(std::int32_t* lcs, std::int32_t s, std::int32_t q,
                                   std::int32_t length)
{
    for (std::int32_t t = 0; t < length; ++t)
        lcs[s + t] = q + t;
}
