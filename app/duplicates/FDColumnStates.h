// Which columns of the locations list are shown, with the widths they had, and the lock
// on resizing them. A hidden column is 0 pixels wide; a hidden Path column keeps a
// sliver while another column shows. The width a person gives a column is remembered,
// and the layout after a resize of the window gives it back; the others take their
// shares of the list.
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
    // widths the list is to take: the Path column takes back a hidden column's room
    // and gives a shown column its room, unless it would be narrower than its share
    // of the list at the last layout.
    std::vector<int> ShowColumn(int column, bool shown, const std::vector<int>& current);
    // A shown column resized by the person, while widths are not locked.
    void Remember(int column, int width);
    // The widths after the list became listWidth wide, the window's width having
    // changed by widthChange: each shown column gets its share of the list (Path 45 %,
    // Size 10 %, the dates 25 % each, Attributes and Version 20 % each) unless it is
    // wider already; after a nudge of 1 or 2 pixels the share, otherwise the width
    // the person gave it where there is one.
    std::vector<int> LaidOut(int listWidth, int widthChange, const std::vector<int>& current);
    bool Locked() const { return m_locked; }
    void ToggleLock() { m_locked = !m_locked; }

private:
    struct Column
    {
        bool shown;
        int width;          // kept while hidden
        int remembered = 0; // last given by the person
    };
    std::vector<Column> m_columns;
    bool m_locked = false;
    int m_minPathWidth = 0;
};
