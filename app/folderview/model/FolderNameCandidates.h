// The names a folder view's name column is sized by: the longest name at each depth,
// since a deeper name starts an indent further right and measuring every row's text
// costs more than the row. Measured only when the columns are laid out.
#pragma once

#include <functional>
#include <string>
#include <vector>

class FolderNameCandidates
{
public:
    // A row's name at depth (0: a top row).
    void Keep(int depth, const wchar_t* name);
    void Clear() { m_longest.clear(); }
    // The widest of measure(name) + depth * indent; 0 without a name.
    int Widest(const std::function<int(const std::wstring&)>& measure, int indent) const;

private:
    std::vector<std::wstring> m_longest; // by depth
};
