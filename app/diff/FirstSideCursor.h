// While the second side's lines are hashed: they mostly repeat the first side's in
// the same order, so a line equal under the filter to one of the next lines of the
// first side takes that line's class, without a hash or a table lookup. Equal lines
// share one class, so it is the class the lookup would have given.
//
// Use: one cursor per comparison, over the first side once it is hashed.
//     FirstSideCursor cursor(filter, first.firstCompared, first.hashedLines, first.classes);
//     int klass = cursor.Trying() ? cursor.Match(text, length, crOnly) : 0;
//     if (!klass) { klass = <the table's class>; cursor.Follow(klass, <its founding line>); }
#pragma once

#include "diff/CMemoryToDiskArray.h"

#include <cstddef>
#include <vector>

class CDiffLineFilter;
struct LineTableItem;

class FirstSideCursor
{
public:
    // lines compared lines from first, whose classes are classes. The last of them
    // can be an unterminated last line, a class of its own, so it is never matched.
    FirstSideCursor(CDiffLineFilter& filter, const LineTableItem* first, int lines,
                    const CMemoryToDiskArray<int>& classes);

    // Whether a match is worth trying: not once several lines in a row found none,
    // until Resume.
    bool Trying() const { return m_misses < kMisses && m_next < m_end; }
    // The class of one of the next first-side lines equal to this line, the cursor
    // then after that line; 0 when none is.
    int Match(const char* text, std::size_t length, bool crOnly);
    // A line was found through the table in class klass, whose founding line is
    // item: when the first side founded it, the cursor moves after that line.
    void Follow(int klass, const LineTableItem* item);
    // After a batch of lines found through the table while it paused: one match is
    // tried again.
    void Resume();

private:
    static constexpr int kMisses = 4; // lines in a row without a match before pausing
    static constexpr int kAhead = 2;  // lines tried: the next one, and one more past a change
    static constexpr int kBlock = 64; // first-side lines per entry of m_foundedBefore

    // The first-side line that founded class klass, which the first side founded.
    int FounderOf(int klass) const;

    CDiffLineFilter& m_filter;
    const CMemoryToDiskArray<int>& m_classes;
    const LineTableItem* m_item; // first-side line m_next
    int m_next = 0;
    int m_end;
    int m_misses = 0;
    // Classes are numbered in the order their founding lines come: element b holds
    // the classes founded before first-side line b * kBlock, the last element all
    // of the first side's.
    std::vector<int> m_foundedBefore;
};
