#include "textview/model/RelationBlocks.h"

#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/RelationalScroll.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/model/RowContent.h"

#include <algorithm>
#include <set>

namespace textview {

namespace {

// The blocks of the differing rows among rows top + 1 to top + count of a slot (a
// matching row names a block too, a neighbour).
void BlocksOnRows(CMainTextWrapper& access, unsigned char slot, int top, int count,
                  std::set<int>& numbers)
{
    const int last = std::min(top + count, access.GetAllCount(slot));
    for (int row = top + 1; row <= last; ++row) {
        if (access.GetDiff(slot, row, 0) == 0)
            continue;
        if (const int number = access.GetResultNumber(slot, row, 0); number > 0)
            numbers.insert(number);
    }
}

// A side's first display row past a matching row that opens the block (the line
// before an insertion or a deletion).
int FirstRowOfBlock(CMainTextWrapper& access, unsigned char slot, int row)
{
    return row > 0 && access.GetDiff(slot, row, 0) == 0 ? row + 1 : row;
}

// A block's display rows (from 1) on both sides of the pair.
BlockRows RowsOfBlock(CMainTextWrapper& access, unsigned char slotA, unsigned char slotB,
                      const change_info& block)
{
    BlockRows rows;
    rows.lastA = access.GetVirtualLineNum(slotA, static_cast<int>(block.m_last0));
    rows.lastB = access.GetVirtualLineNum(slotB, static_cast<int>(block.m_last1));
    rows.firstA = FirstRowOfBlock(
        access, slotA, access.GetVirtualLineNum(slotA, static_cast<int>(block.m_first0)));
    rows.firstB = FirstRowOfBlock(
        access, slotB, access.GetVirtualLineNum(slotB, static_cast<int>(block.m_first1)));
    if (block.m_kind == 'd')
        rows.firstB = rows.lastB + 1;
    else if (block.m_kind == 'a')
        rows.firstA = rows.lastA + 1;
    return rows;
}

// The block a scrolled pane keeps level: the last one named on the upper half of its
// page and the middle row, else the first one named below; 0 for none. A matching row
// names the block after it; the rows after the last block name none.
int BlockInView(CMainTextWrapper& access, unsigned char slot, int top, int rowsPerPage)
{
    const int count = access.GetAllCount(slot);
    const auto numberOf = [&](int row) { return access.GetResultNumber(slot, row + 1, 0); };
    const int middle = std::min(top + rowsPerPage - rowsPerPage / 2, count - 1);
    int found = 0;
    for (int row = top; row <= middle; ++row)
        if (const int number = numberOf(row); number > 0)
            found = number;
    const int last = std::min(top + rowsPerPage - 1, count - 1);
    for (int row = middle + 1; !found && rowsPerPage > 1 && row <= last; ++row)
        found = std::max(numberOf(row), 0);
    return found;
}

// Pane 2 shows the middle file through the active pair's slot; the other pair's slot
// holds the same lines with padding of its own. Rows (from 1) of one slot convert to
// the other's by the line they show; a padding row goes to the row of the line after
// it, or as the end of a range to the row before that.
class MiddleRows
{
public:
    MiddleRows(CTextModes& modes, int pair)
        : m_access(*modes.m_pTextWrapper), m_pairSlot(pair == 1 ? 1 : 2)
    {
        const int shown = SlotOfPane(modes, 2);
        m_shownSlot = shown == 1 || shown == 2 ? static_cast<unsigned char>(shown) : m_pairSlot;
    }
    int ToShown(int row, bool end) const { return Convert(m_pairSlot, m_shownSlot, row, end); }
    // A top row, from 0.
    int TopToPair(int top) const { return Convert(m_shownSlot, m_pairSlot, top + 1, false) - 1; }

private:
    int Convert(unsigned char from, unsigned char to, int row, bool end) const
    {
        if (from == to || row < 1)
            return row;
        const int count = m_access.GetAllCount(from);
        for (int at = row; at <= count; ++at) {
            if (const int line = m_access.GetRealLineNum(from, at); line > 0)
                return m_access.GetVirtualLineNum(to, line) - (end && at > row ? 1 : 0);
        }
        return std::max(m_access.GetAllCount(to) + row - count, 1);
    }

    CMainTextWrapper& m_access;
    unsigned char m_pairSlot;
    unsigned char m_shownSlot;
};

// A block's rows as the panes show them.
BlockRows ShownRowsOfBlock(CMainTextWrapper& access, int pair, const MiddleRows& middle,
                           const change_info& block)
{
    BlockRows rows = RowsOfBlock(access, pair == 1 ? 0 : 2, pair == 1 ? 1 : 3, block);
    int& first = pair == 1 ? rows.firstB : rows.firstA;
    int& last = pair == 1 ? rows.lastB : rows.lastA;
    // A side without lines keeps its place just after its last row.
    const bool empty = first > last;
    last = middle.ToShown(last, true);
    first = empty ? last + 1 : middle.ToShown(first, false);
    return rows;
}

} // namespace

std::vector<BlockRows> VisibleRelationBlocks(CTextModes& modes, int pair, int topA, int topB,
                                             int count)
{
    std::vector<BlockRows> blocks;
    zdxTextModesHost* host = modes.GetTextModesHost();
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (!host || !modes.HasSession() || !host->Session().relationLines ||
        host->GetShowMode() != 0 || !access || !access->GetInited())
        return blocks;
    const bool hasFiles = pair == 1 ? modes.m_bHasFile1 && modes.m_bHasFile2
                                    : modes.m_b3Way && modes.m_bHasFile2 && modes.m_bHasFile3;
    zdxResult* result = hasFiles ? modes.GetPairResult(pair) : nullptr;
    if (!result)
        return blocks;
    const auto slotA = static_cast<unsigned char>(pair == 1 ? 0 : 2);
    const auto slotB = static_cast<unsigned char>(pair == 1 ? 1 : 3);
    const MiddleRows middle(modes, pair);
    std::set<int> numbers;
    BlocksOnRows(*access, slotA, pair == 2 ? middle.TopToPair(topA) : topA, count, numbers);
    BlocksOnRows(*access, slotB, pair == 1 ? middle.TopToPair(topB) : topB, count, numbers);
    for (int number : numbers) {
        change_info block;
        if (!result->GetResultByNum(block, number) || block.m_kind == 0 || block.IsIgnored())
            continue;
        blocks.push_back(ShownRowsOfBlock(*access, pair, middle, block));
    }
    return blocks;
}

std::optional<int> RelationalPartnerTop(CTextModes& modes, int pair, bool sideB, int top,
                                        int partnerTop, int rowsPerPage, int step)
{
    zdxTextModesHost* host = modes.GetTextModesHost();
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    zdxResult* result = modes.HasSession() ? modes.GetPairResult(pair) : nullptr;
    if (!host || !host->Session().relationLines || !access || !access->GetInited() || !result)
        return std::nullopt;
    const auto slotA = static_cast<unsigned char>(pair == 1 ? 0 : 2);
    const auto slotB = static_cast<unsigned char>(pair == 1 ? 1 : 3);
    const unsigned char slot = sideB ? slotB : slotA;
    // The block in view is looked up on the pair's own rows; its level is kept on the
    // rows the panes show.
    const MiddleRows middle(modes, pair);
    const bool movedIsMiddle = (pair == 1) == sideB;
    // Without a block in view (the rows after the last one) the partner moves as far
    // as the pane, keeping the last block's level.
    const int number =
        BlockInView(*access, slot, movedIsMiddle ? middle.TopToPair(top) : top, rowsPerPage);
    change_info block;
    if (number <= 0 || !result->GetResultByNum(block, number))
        return std::max(partnerTop + step, 0);
    const BlockRows rows = ShownRowsOfBlock(*access, pair, middle, block);
    stRelationalBlock level;
    level.a1 = rows.firstA;
    level.a2 = rows.lastA;
    level.b1 = rows.firstB;
    level.b2 = rows.lastB;
    level.first = number == 1;
    level.changed = block.m_kind != 0 && !block.IsIgnored();
    const int t1 = sideB ? partnerTop : top;
    const int t2 = sideB ? top : partnerTop;
    int a = 0;
    int b = 0;
    if (!RelationalScrollAmounts(slot, level, t1, t2, rowsPerPage, step, a, b))
        return std::nullopt;
    return std::max(partnerTop + (sideB ? a : b), 0);
}

} // namespace textview
