/*
 * Finds the class of second-side lines by comparing them with the next few first-side lines. The
 * constructor records how many classes were founded before each block of lines; Follow uses that
 * to move the cursor behind a founding line after a table lookup. Match advances the cursor on a
 * hit and counts misses, which pause the matching until Resume.
 */
#include "diff/FirstSideCursor.h"

#include "diff/CDiffLineFilter.h"
#include "diff/detail/ComparedText.h"

#include <algorithm>

FirstSideCursor::FirstSideCursor(CDiffLineFilter& filter, const LineTableItem* first, int lines,
                                 const CMemoryToDiskArray<int>& classes)
    : m_filter(filter), m_classes(classes), m_item(first), m_end(lines - 1)
{
    m_foundedBefore.reserve(static_cast<size_t>(std::max(0, lines)) / kBlock + 2);
    int founded = 0;
    for (int line = 0; line < lines; ++line) {
        if (line % kBlock == 0)
            m_foundedBefore.push_back(founded);
        // Classes are numbered in founding order, so the highest number seen is also their count.
        founded = std::max(founded, m_classes.Get(static_cast<size_t>(line)));
    }
    m_foundedBefore.push_back(founded);
}

int FirstSideCursor::FounderOf(int klass) const
{
    // The last block before whose start fewer than klass classes were founded.
    const auto after = std::lower_bound(m_foundedBefore.begin(), m_foundedBefore.end(), klass);
    int line = static_cast<int>(after - m_foundedBefore.begin() - 1) * kBlock;
    while (m_classes.Get(static_cast<size_t>(line)) != klass)
        ++line;
    return line;
}

int FirstSideCursor::Match(const char* text, std::size_t length, bool crOnly)
{
    const LineTableItem* item = m_item;
    for (int next = m_next; item && next < m_end && next < m_next + kAhead;
         ++next, item = item->next) {
        int candidateLength = 0;
        const char* candidate = zdDiffDetail::ComparedText(item, candidateLength);
        if (!candidate)
            break;
        if (m_filter.Same(candidate, static_cast<std::size_t>(candidateLength),
                          IsCROnly(item->flags), text, length, crOnly)) {
            m_item = item->next;
            m_next = next + 1;
            m_misses = 0;
            return m_classes.Get(static_cast<std::size_t>(next));
        }
    }
    ++m_misses;
    return 0;
}

void FirstSideCursor::Follow(int klass, const LineTableItem* item)
{
    // A number above the last count was founded by the second side, so the cursor has no place for
    // it.
    if (klass <= 0 || klass > m_foundedBefore.back() || !item)
        return;
    const int founder = FounderOf(klass);
    if (founder >= m_end)
        return;
    m_item = item->next;
    m_next = founder + 1;
}

void FirstSideCursor::Resume()
{
    // Leaves room for one miss before the next pause.
    m_misses = std::min(m_misses, kMisses - 1);
}
