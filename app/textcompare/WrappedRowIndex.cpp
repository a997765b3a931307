/*
 * Translates between virtual rows, display rows and positions in the match and difference lists.
 * Build fills all tables in one pass, and the queries only read them. The lists hold rowIndex
 * values that serve as positions in m_rows, so Build needs rows whose rowIndex counts up from 0
 * without gaps.
 */
#include "textcompare/WrappedRowIndex.h"

#include <algorithm>
#include <utility>

void WrappedRowIndex::Reset()
{
    m_rows.clear();
    m_matches.clear();
    m_differences.clear();
    m_lineMap.clear();
}

void WrappedRowIndex::Build(std::vector<stWrappedBlock> rows, int virtualRows)
{
    Reset();
    m_rows = std::move(rows);
    m_lineMap.assign(static_cast<std::size_t>(virtualRows > 0 ? virtualRows : 0), -1);
    int previous = -1;
    for (const stWrappedBlock& row : m_rows) {
        (row.rowType == 0 ? m_matches : m_differences).push_back(row.rowIndex);
        // Only the first display row of a run with the same virtual row is entered: virtual rows
        // 0, 0, 0, 1 give the map 0, 3.
        if (row.virtualRow >= 0 && row.virtualRow != previous &&
            row.virtualRow < static_cast<int>(m_lineMap.size()))
            m_lineMap[static_cast<std::size_t>(row.virtualRow)] = row.rowIndex;
        previous = row.virtualRow;
    }
}

int WrappedRowIndex::GetWrappedBlockIndex(int value, bool byLine) const
{
    if (value < 0)
        return -1;
    if (!byLine)
        return value < GetWrappedAllCount() ? value : -1;
    return value < static_cast<int>(m_lineMap.size()) ? m_lineMap[static_cast<std::size_t>(value)]
                                                      : -1;
}

int WrappedRowIndex::GetWrappedBlockIndex_DiffAndFake(int k) const
{
    return k >= 0 && k < GetWrappedDiffAndFakeCount() ? m_differences[static_cast<std::size_t>(k)]
                                                      : -1;
}

int WrappedRowIndex::GetWrappedBlockIndex_Mutch(int k) const
{
    return k >= 0 && k < GetWrappedMatchCount() ? m_matches[static_cast<std::size_t>(k)] : -1;
}

int WrappedRowIndex::NthOfKind(const std::vector<int>& list, int k, bool match,
                               bool wantVirtual) const
{
    if (k < 0 || m_rows.empty())
        return -1;
    const auto answer = [&](const stWrappedBlock& row) {
        return wantVirtual ? row.virtualRow : row.rowIndex;
    };
    if (k < static_cast<int>(list.size()))
        return answer(m_rows[static_cast<std::size_t>(list[static_cast<std::size_t>(k)])]);
    int seen = 0;
    for (const stWrappedBlock& row : m_rows)
        if ((row.rowType == 0) == match && seen++ == k)
            return answer(row);
    return -1;
}

int WrappedRowIndex::GetWrappedVirtLineNumByDiffAndFakeNum(int k, bool wantVirtual) const
{
    return NthOfKind(m_differences, k, false, wantVirtual);
}

int WrappedRowIndex::GetWrappedVirtLineNumByMatchNum(int k, bool wantVirtual) const
{
    return NthOfKind(m_matches, k, true, wantVirtual);
}

int WrappedRowIndex::NumberByVirtualRow(int virtualRow, bool match) const
{
    if (virtualRow < 0 || m_rows.empty())
        return 0;
    int count = 0;
    for (const stWrappedBlock& row : m_rows) {
        // Counted before the row is compared, so the position includes the row itself if it is of
        // the kind. For a match, two differences and a match showing virtual rows 0, 1, 1, 2,
        // virtual row 1 is difference 1 and virtual row 2 is match 2.
        count += (row.rowType == 0) == match;
        if (row.virtualRow == virtualRow)
            return count;
    }
    return count;
}

int WrappedRowIndex::GetWrappedDiffAndFakeNumByVirtLineNum(int virtualRow) const
{
    return NumberByVirtualRow(virtualRow, false);
}

int WrappedRowIndex::GetWrappedMatchNumByVirtLineNum(int virtualRow) const
{
    return NumberByVirtualRow(virtualRow, true);
}

int WrappedRowIndex::ShownRowOf(int displayRow, int showMode) const
{
    const std::vector<int>& shown = showMode == 2 ? m_matches : m_differences;
    // The search relies on Build adding rowIndex values in rising order. With differences 2, 3, 7,
    // display row 7 gives 2 and display row 5 gives -1.
    const auto at = std::lower_bound(shown.begin(), shown.end(), displayRow);
    return at != shown.end() && *at == displayRow ? static_cast<int>(at - shown.begin()) : -1;
}

int WrappedRowIndex::GetWrappedItemByLine(int virtualRow) const
{
    const int row = m_rows.empty() ? -1 : GetWrappedBlockIndex(virtualRow, true);
    return row >= 0 ? row : virtualRow;
}

int WrappedRowIndex::GetWrappedLineByItem(int displayRow) const
{
    const int row = m_rows.empty() ? -1 : GetWrappedBlockIndex(displayRow, false);
    // The 1 is added only for a row found in the table; otherwise the input goes back unchanged.
    return row >= 0 ? m_rows[static_cast<std::size_t>(row)].virtualRow + 1 : displayRow;
}

void WrappedRowIndex::GetLinesBeforeAfter(int displayRow, int& before, int& after, int mode,
                                          int wordStart, int wordEnd) const
{
    // before and after are added to, not set, and stay as they are when displayRow does not exist.
    const int at = GetWrappedBlockIndex(displayRow, false);
    if (at < 0)
        return;
    const bool word = mode == 2;
    for (int i = at; i >= 0; --i) {
        const stWrappedBlock& row = m_rows[static_cast<std::size_t>(i)];
        // The row holding wordStart ends the walk uncounted: for a word from 8 to 25 in rows 0-10,
        // 10-20 and 20-30, display row 2 gives before 2.
        if (word && (row.endOffset < wordStart ||
                     (row.beginOffset <= wordStart && wordStart < row.endOffset)))
            break;
        // Offset 0 marks the first display row of a virtual row. The walk starts at displayRow
        // itself and stops here uncounted, so with rows beginning at 0, 10, 20, 30, display row 2
        // gives before 2 and after 1.
        if (row.beginOffset == 0)
            break;
        ++before;
    }
    for (std::size_t i = static_cast<std::size_t>(at) + 1; i < m_rows.size(); ++i) {
        const stWrappedBlock& row = m_rows[i];
        // Padding rows also begin at 0, so they end the walk too.
        if (row.beginOffset == 0 || (word && row.beginOffset > wordEnd))
            break;
        ++after;
    }
}
