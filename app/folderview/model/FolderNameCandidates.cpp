/*
 * Remembers the longest name by character count at each depth, so that Widest measures one text
 * per depth instead of one per row.
 */
#include "folderview/model/FolderNameCandidates.h"

#include <algorithm>
#include <cwchar>

void FolderNameCandidates::Keep(int depth, const wchar_t* name)
{
    if (depth < 0 || !name)
        return;
    const size_t at = static_cast<size_t>(depth);
    // Depths skipped so far become empty strings, which Widest passes over.
    if (at >= m_longest.size())
        m_longest.resize(at + 1);
    if (std::wcslen(name) > m_longest[at].size())
        m_longest[at] = name;
}

// With an indent of 20, a name of 90 at depth 2 counts 130 and beats one of 100 at depth 0.
int FolderNameCandidates::Widest(const std::function<int(const std::wstring&)>& measure,
                                 int indent) const
{
    int widest = 0;
    for (size_t depth = 0; depth < m_longest.size(); ++depth)
        if (!m_longest[depth].empty())
            widest = std::max(widest, measure(m_longest[depth]) + static_cast<int>(depth) * indent);
    return widest;
}
