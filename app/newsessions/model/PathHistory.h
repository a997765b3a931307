// The ordered list of paths behind one address bar's drop-down. Filled through
// AddItemToHistory it holds no two equal entries (PathObject::IsPathEqual) and keeps
// the order in which they were first seen; SetHistoryList and copies take a list as it is.
#pragma once

#include "newsessions/model/PathObject.h"

#include <vector>

class PathHistory
{
public:
    PathHistory() = default;
    PathHistory(const PathHistory& other) = default;
    PathHistory& operator=(const PathHistory& other) = default;

    void CopyPathHistoryData(const PathHistory& other);
    // Appends a copy unless an equal entry is there already.
    void AddItemToHistory(const PathObject& entry);
    bool IsPathInHistory(const PathObject& entry) const;
    void ClearHistory();
    // Replaces the entries by copies of list's (none for null).
    void SetHistoryList(const std::vector<PathObject>* list);

    std::vector<PathObject> m_pathList;
};
