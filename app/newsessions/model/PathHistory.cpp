/*
 * Keeps a plain vector that is scanned from the front on each add, so the first of several equal
 * paths is the one that stays.
 */
#include "newsessions/model/PathHistory.h"

#include <algorithm>

void PathHistory::CopyPathHistoryData(const PathHistory& other)
{
    if (this != &other)
        m_pathList = other.m_pathList;
}

void PathHistory::AddItemToHistory(const PathObject& entry)
{
    if (!IsPathInHistory(entry))
        m_pathList.push_back(entry);
}

bool PathHistory::IsPathInHistory(const PathObject& entry) const
{
    return std::any_of(m_pathList.begin(), m_pathList.end(),
                       [&entry](const PathObject& held) { return held.IsPathEqual(entry); });
}

void PathHistory::ClearHistory()
{
    m_pathList.clear();
}

void PathHistory::SetHistoryList(const std::vector<PathObject>* list)
{
    // Given its own list, the clear below would empty the source before it was copied.
    if (list == &m_pathList)
        return;
    m_pathList.clear();
    if (list)
        m_pathList = *list;
}
