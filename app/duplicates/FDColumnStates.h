// Which columns of the locations list are shown, with the widths they had, and the lock
// on resizing them. A hidden column is 0 pixels wide; a hidden Path column keeps a
// sliver while another column shows.
#pragma once

#include <vector>

class FDColumnStates
{
public:
    static constexpr int kHiddenPathWidth = 22;

    // One per column, in column order.
    void Add(bool shown, int width) { m_columns.push_back({shown, width}); }
    int Count() const { return static_cast<int>(m_columns.size()); }
    bool IsColumnVisible(int column) const;
    bool IsAnyColumnVisible() const;
    // Shows or hides column; current is the widths the list has now. Answers the
    // widths the list is to take.
    std::vector<int> ShowColumn(int column, bool shown, const std::vector<int>& current);
    void Remember(int column, int width);
    bool Locked() const { return m_locked; }
    void ToggleLock() { m_locked = !m_locked; }

private:
    struct Column
    {
        bool shown;
        int width; // remembered while hidden
    };
    std::vector<Column> m_columns;
    bool m_locked = false;
};
