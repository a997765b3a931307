/*
 * Converts rows in two stages: between the middle file's two slots, and between table rows and
 * wrapped list rows. ToTable undoes the wrapping before changing slot, while ToList changes slot
 * before wrapping, because the wrapped rows belong to the slot that is shown. Outer panes skip the
 * slot stage, and without wrapping the list rows are the shown slot's table rows.
 */
#include "textview/model/RelationRows.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/model/RowContent.h"

#include <algorithm>

namespace textview {

RelationRows::RelationRows(CTextModes& modes, int pair)
    : m_access(*modes.m_pTextWrapper), m_wrapped(nullptr), m_pair(pair),
      m_pairMiddle(pair == 1 ? 1 : 2), m_shownMiddle(m_pairMiddle)
{
    zdxTextModesHost* host = modes.HasSession() ? modes.GetTextModesHost() : nullptr;
    if (host && host->Session().wrapLongLines)
        m_wrapped = host->GetLayoutView();
    // Only slots 1 and 2 hold the middle file; for another answer the pair's own slot stays, and
    // MiddleRow then changes nothing.
    const int shown = SlotOfPane(modes, 2);
    if (shown == 1 || shown == 2)
        m_shownMiddle = static_cast<unsigned char>(shown);
}

int RelationRows::Pane(bool sideB) const
{
    return m_pair + (sideB ? 1 : 0);
}

bool RelationRows::IsMiddle(bool sideB) const
{
    // The middle pane is side B of pair 1 but side A of pair 2.
    return sideB == (m_pair == 1);
}

int RelationRows::PairSlot(bool sideB) const
{
    return (m_pair == 1 ? 0 : 2) + (sideB ? 1 : 0);
}

unsigned char RelationRows::ShownSlot(bool sideB) const
{
    if (IsMiddle(sideB))
        return m_shownMiddle;
    return static_cast<unsigned char>(m_pair == 1 ? 0 : 3);
}

int RelationRows::ListCount(bool sideB) const
{
    const int table = m_access.GetAllCount(ShownSlot(sideB));
    if (!m_wrapped)
        return table;
    const int pane = Pane(sideB);
    const int list =
        m_wrapped->GetWrappedDiffAndFakeCount(pane) + m_wrapped->GetWrappedMatchCount(pane);
    // A layout that counts no rows yet falls back to the table's count.
    return list > 0 ? list : table;
}

int RelationRows::MiddleRow(unsigned char from, unsigned char to, int row, bool end) const
{
    if (from == to || row < 1)
        return row;
    const int count = m_access.GetAllCount(from);
    // If row 5 is padding and row 6 holds the next line, a start at 5 maps to that line's row in
    // the other slot, an end to the row before it.
    for (int at = row; at <= count; ++at) {
        if (const int line = m_access.GetRealLineNum(from, at); line > 0)
            return m_access.GetVirtualLineNum(to, line) - (end && at > row ? 1 : 0);
    }
    // No line follows, so the distance to the table's end is kept: row 9 of 10 becomes row 11 of
    // 12.
    return std::max(m_access.GetAllCount(to) + row - count, 1);
}

int RelationRows::ToTable(bool sideB, int listRow) const
{
    int row = listRow;
    if (m_wrapped) {
        int kind = 0;
        m_wrapped->GetWrappedBlock(listRow, Pane(sideB), row, kind);
        if (row < 0) // past the last list row
            row = m_access.GetAllCount(ShownSlot(sideB)) + listRow - ListCount(sideB);
    }
    if (IsMiddle(sideB))
        row = MiddleRow(m_shownMiddle, m_pairMiddle, row + 1, false) - 1;
    return std::max(row, 0);
}

void RelationRows::SideToList(bool sideB, int& first, int& last) const
{
    // Noted before the conversions, which move both ends separately and could break first = last +
    // 1.
    const bool empty = first > last;
    if (IsMiddle(sideB)) {
        last = MiddleRow(m_pairMiddle, m_shownMiddle, last, true);
        first = MiddleRow(m_pairMiddle, m_shownMiddle, first, false);
    }
    if (m_wrapped) {
        const int pane = Pane(sideB);
        // The first list row of the next table row ends this one's pieces.
        const bool lastRow = last >= m_access.GetAllCount(ShownSlot(sideB));
        // last counts from 1, so as an index from 0 it names the next table row. If row 1 wraps
        // into 3 pieces, index 1 starts at list index 3, which is list row 3 counted from 1.
        last = last < 1  ? last
               : lastRow ? ListCount(sideB)
                         : m_wrapped->GetWrappedItemByLine(last, pane);
        first = first < 1 ? first : m_wrapped->GetWrappedItemByLine(first - 1, pane) + 1;
    }
    if (empty)
        first = last + 1;
}

BlockRows RelationRows::ToList(const BlockRows& table) const
{
    BlockRows list = table;
    SideToList(false, list.firstA, list.lastA);
    SideToList(true, list.firstB, list.lastB);
    return list;
}

} // namespace textview
