// One pane's display rows with word wrapping on: each row of the line table (a virtual
// row) shown as one or more display rows, with the lists of match and difference rows
// and the map from virtual rows to their first display row that the views, the
// navigation and the selection translate through. Virtual rows count from 0 unless
// said otherwise.
#pragma once

#include <vector>

struct stWrappedBlock
{
    int rowIndex = 0;    // the display row, from 0
    int virtualRow = 0;  // the virtual row whose text it shows
    int beginOffset = 0; // byte offsets of the row's part of the text, end excluded
    int endOffset = 0;
    int isPadding = 0; // a row added to keep the panes aligned
    int rowType = 0;   // 0 matching, 1 changed, 2 and 3 unpaired, -1 no line item
};

class WrappedRowIndex
{
public:
    // The display rows in order (rowIndex counting from 0) of a slot with virtualRows rows.
    void Build(std::vector<stWrappedBlock> rows, int virtualRows);
    void Reset();
    bool HasTable() const { return !m_rows.empty(); }
    const std::vector<stWrappedBlock>& Rows() const { return m_rows; }

    int GetWrappedAllCount() const { return static_cast<int>(m_rows.size()); }
    int GetWrappedDiffAndFakeCount() const { return static_cast<int>(m_differences.size()); }
    int GetWrappedMatchCount() const { return static_cast<int>(m_matches.size()); }

    // byLine 0: value is a display row, answered when it exists; else value is a virtual
    // row and its first display row is answered. -1 when there is none.
    int GetWrappedBlockIndex(int value, bool byLine) const;
    // The k-th difference (or padding) row and the k-th match row; -1 past the list.
    int GetWrappedBlockIndex_DiffAndFake(int k) const;
    int GetWrappedBlockIndex_Mutch(int k) const;
    // The virtual row (wantVirtual) or display row of the k-th difference / match row.
    int GetWrappedVirtLineNumByDiffAndFakeNum(int k, bool wantVirtual) const;
    int GetWrappedVirtLineNumByMatchNum(int k, bool wantVirtual) const;
    // The 1-based position of the virtual row's first display row among the difference
    // / match rows (the whole count when the row does not occur); 0 without a table.
    int GetWrappedDiffAndFakeNumByVirtLineNum(int virtualRow) const;
    int GetWrappedMatchNumByVirtLineNum(int virtualRow) const;
    // The list row of displayRow in show mode 1 (differences and padding) or 2
    // (matches); -1 when that mode does not show it.
    int ShownRowOf(int displayRow, int showMode) const;
    // The first display row of a virtual row, and the 1-based virtual row of a display
    // row; each answers its input without a table or when it does not occur.
    int GetWrappedItemByLine(int virtualRow) const;
    int GetWrappedLineByItem(int displayRow) const;
    // Adds the display rows of the same virtual row before and after displayRow; in
    // word mode (2) only those of the word [wordStart, wordEnd] (byte offsets).
    void GetLinesBeforeAfter(int displayRow, int& before, int& after, int mode, int wordStart,
                             int wordEnd) const;

private:
    int NthOfKind(const std::vector<int>& list, int k, bool match, bool wantVirtual) const;
    int NumberByVirtualRow(int virtualRow, bool match) const;

    std::vector<stWrappedBlock> m_rows;
    std::vector<int> m_matches;     // rowIndex of every row of type 0
    std::vector<int> m_differences; // rowIndex of every other row
    std::vector<int> m_lineMap;     // first display row of each virtual row, -1 none
};
