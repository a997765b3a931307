// Printed rows whose text wraps onto several lines, laid on pages of a fixed number of
// lines: a row starts on a fresh page when the rest of the page cannot hold it, and only
// a row taller than a whole page runs on over the pages that follow.
#pragma once

#include <cstdint>
#include <vector>

// One printed line: line `piece` (from 0) of row `row` (from 0).
struct stPrintedLine
{
    std::int64_t row = 0;
    int piece = 0;
    bool operator==(const stPrintedLine& o) const { return row == o.row && piece == o.piece; }
};

class WrappedPages
{
public:
    WrappedPages() = default;
    // heights: the printed lines of each row (a row takes at least one); perPage at
    // least 1.
    WrappedPages(const std::vector<int>& heights, int perPage);

    int PageCount() const { return static_cast<int>(m_starts.size()); }
    // The lines of 1-based page, top to bottom; empty past the last page.
    std::vector<stPrintedLine> LinesOfPage(int page) const;

private:
    std::vector<int> m_heights;
    int m_perPage = 1;
    std::vector<stPrintedLine> m_starts;
};
