// The rows of a pair's two panes in relational lines mode, between the pair's own
// line-table rows, which its blocks and result numbers refer to, and the list rows
// the panes show: pane 2 shows the middle file through the active pair's slot, whose
// padding may differ from the other pair's, and with long lines wrapped one table row
// shows as several list rows. Display-free.
#pragma once

#include "textview/model/RelationLink.h"

class CMainTextWrapper;
class CTextModes;
class zdxTextLayoutView;

namespace textview {

class RelationRows
{
public:
    // Pair 1 (panes 1 and 2) or 2 (panes 2 and 3).
    RelationRows(CTextModes& modes, int pair);

    // The pair slot's table row (from 0) that a list row (from 0) of a side shows.
    int ToTable(bool sideB, int listRow) const;
    // A block's table rows (from 1) as list rows (from 1): a line's first piece starts
    // a side, its last piece ends it; a side without lines stays just after its end.
    BlockRows ToList(const BlockRows& table) const;
    // The list rows of a side's pane.
    int ListCount(bool sideB) const;
    // The line-table slot of a side in the pair's own rows.
    int PairSlot(bool sideB) const;

private:
    int Pane(bool sideB) const;
    bool IsMiddle(bool sideB) const;
    unsigned char ShownSlot(bool sideB) const;
    // Table rows (from 1) of the middle file between its two slots, by the line they
    // show; a padding row goes to the line after it, as the end of a range to the row
    // before that line.
    int MiddleRow(unsigned char from, unsigned char to, int row, bool end) const;
    void SideToList(bool sideB, int& first, int& last) const;

    CMainTextWrapper& m_access;
    zdxTextLayoutView* m_wrapped; // null unless long lines are wrapped
    int m_pair;
    unsigned char m_pairMiddle;
    unsigned char m_shownMiddle;
};

} // namespace textview
