#include "diff/FirstSideCursor.h"

#include "diff/CDiffLineFilter.h"
#include "diff/detail/ComparedText.h"

#include <algorithm>

FirstSideCursor::FirstSideCursor(CDiffLineFilter& filter, const LineTableItem* first, int lines,
                                 const CMemoryToDiskArray<int>& classes)
    : m_filter(filter), m_classes(classes), m_item(first), m_end(lines - 1)
{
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

void FirstSideCursor::Follow(int founder, const LineTableItem* item)
{
    if (founder < 0 || founder >= m_end || !item)
        return;
    m_item = item->next;
    m_next = founder + 1;
}

void FirstSideCursor::Resume()
{
    m_misses = std::min(m_misses, kMisses - 1);
}
