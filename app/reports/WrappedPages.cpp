#include "reports/WrappedPages.h"

#include <algorithm>

WrappedPages::WrappedPages(const std::vector<int>& heights, int perPage)
    : m_heights(heights), m_perPage(std::max(1, perPage))
{
    int used = m_perPage; // the first row opens the first page
    for (size_t row = 0; row < m_heights.size(); ++row) {
        int& height = m_heights[row];
        height = std::max(1, height);
        if (used + std::min(height, m_perPage) > m_perPage)
            used = m_perPage;
        for (int piece = 0; piece < height; ++piece, ++used)
            if (used == m_perPage) {
                m_starts.push_back(stPrintedLine{static_cast<std::int64_t>(row), piece});
                used = 0;
            }
    }
}

std::vector<stPrintedLine> WrappedPages::LinesOfPage(int page) const
{
    std::vector<stPrintedLine> lines;
    if (page < 1 || page > PageCount())
        return lines;
    const auto rows = static_cast<std::int64_t>(m_heights.size());
    const stPrintedLine end =
        page < PageCount() ? m_starts[static_cast<size_t>(page)] : stPrintedLine{rows, 0};
    for (stPrintedLine at = m_starts[static_cast<size_t>(page - 1)]; !(at == end);) {
        lines.push_back(at);
        if (++at.piece >= m_heights[static_cast<size_t>(at.row)]) {
            ++at.row;
            at.piece = 0;
        }
    }
    return lines;
}
