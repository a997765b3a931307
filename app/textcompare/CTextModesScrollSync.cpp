// Keeping the panes of the active pair scrolled in step vertically: the same top row
// in the aligned display, the corresponding lines through the change lists in
// relation mode.
#include "textcompare/CTextModes.h"

#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <algorithm>

namespace {

// One side of a pair's change list as a pane sees it.
struct BlockSides
{
    std::int64_t first;
    std::int64_t last;
    std::int64_t otherFirst;
    std::int64_t otherLast;
};

BlockSides SidesOf(const change_info& block, bool sideA)
{
    if (sideA)
        return {block.m_first0, block.m_last0, block.m_first1, block.m_last1};
    return {block.m_first1, block.m_last1, block.m_first0, block.m_last0};
}

// Where a line of one side stands on the other side of a change list: the other
// side's first line of the block that holds it, or the line at the same distance
// after the block it follows (before the next block). own receives the line the
// pane itself is to show. False when no block places the line.
bool Correspond(const zdxResult* list, bool sideA, std::int64_t line, std::int64_t& own,
                std::int64_t& other)
{
    for (const change_info* block = list ? list->GetList(0) : nullptr; block && block->m_kind;
         block = block->m_next) {
        const BlockSides sides = SidesOf(*block, sideA);
        if (sides.first <= line && line <= sides.last) {
            own = sides.first;
            other = sides.otherFirst;
            return true;
        }
        const change_info* next = block->m_next;
        if (next && next->m_kind && line > sides.last && line < SidesOf(*next, sideA).first) {
            own = line;
            other = sides.otherLast + (line - sides.last);
            return true;
        }
    }
    return false;
}

} // namespace

int CTextModes::ItemOfLine(int pane, std::int64_t line) const
{
    zdxTextLayoutView* view = LayoutView();
    if (LongLinesWrapped() && view)
        return view->GetWrappedItemByLine(static_cast<int>(std::max<std::int64_t>(line - 1, 0)),
                                          pane);
    return static_cast<int>(std::max<std::int64_t>(line - 1, 0));
}

void CTextModes::OnSync(int ensure, int row)
{
    if (!HasSession())
        return;
    const bool pair2 = m_b3Way && m_nActivePair == 2;
    const int active = m_nActivePane;
    const int partner = active == 2 ? (pair2 ? 3 : 1) : 2;
    zdxTextPaneList* activeList = ViewList(active);
    zdxTextPaneList* partnerList = ViewList(partner);
    if (!activeList || !partnerList || (active == 3 && !pair2) || (active == 1 && pair2))
        return;
    if (!RelationLines())
        partnerList->ScrollToRow(activeList->GetTopRow());
    else
        SyncRelation(active, partner, ensure, row);
    Redraw_list3_page_bounds3Mode(1, 1);
    if (m_b3Way)
        Redraw_list3_page_bounds3Mode(2, 1);
    UpdateRelPanes(false);
}

void CTextModes::SyncRelation(int active, int partner, int, int row)
{
    const int pair = m_b3Way && m_nActivePair == 2 ? 2 : 1;
    const bool sideA = active == (pair == 1 ? 1 : 2);
    const std::int64_t line = BottomLineOf(active);
    std::int64_t own = 0;
    std::int64_t other = 0;
    const bool placed = Correspond(GetPairResult(pair), sideA, line, own, other);
    if (placed) {
        ViewList(active)->EnsureVisible(ItemOfLine(active, own));
        ViewList(partner)->EnsureVisible(ItemOfLine(partner, other));
    } else if (row >= 0) {
        ViewList(partner)->EnsureVisible(row);
    }
    if (!m_b3Way)
        return;
    // The third pane follows pane 2 through the other pair's list.
    if (active == 2)
        FollowOtherPair(pair == 1 ? 2 : 1, own ? own : line);
    else if (placed)
        FollowOtherPair(pair == 1 ? 2 : 1, other);
}

void CTextModes::FollowOtherPair(int pair, std::int64_t middleLine)
{
    const int third = pair == 2 ? 3 : 1;
    zdxTextPaneList* list = ViewList(third);
    std::int64_t own = 0;
    std::int64_t other = 0;
    // Pane 2 is side A of pair 2-3 and side B of pair 1-2.
    if (list && Correspond(GetPairResult(pair), pair == 2, middleLine, own, other))
        list->EnsureVisible(ItemOfLine(third, other));
}
