#include "textview/model/RelationBlocks.h"

#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/RelationBlock.h"
#include "textcompare/RelationalScroll.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/model/RelationRows.h"

#include <algorithm>
#include <set>

namespace textview {

namespace {

// The blocks of the differing rows among the table rows that list rows top to
// top + count - 1 of a side show (a matching row names a block too, a neighbour).
void BlocksOnRows(CMainTextWrapper& access, const RelationRows& rows, bool sideB, int top,
                  int count, std::set<int>& numbers)
{
    const auto slot = static_cast<unsigned char>(rows.PairSlot(sideB));
    const int last = std::min(rows.ToTable(sideB, top + count - 1) + 1, access.GetAllCount(slot));
    for (int row = rows.ToTable(sideB, top) + 1; row <= last; ++row) {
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
// Rows here are a side's list rows.
int BlockInView(CMainTextWrapper& access, const RelationRows& rows, bool sideB, int top,
                int rowsPerPage)
{
    const int count = rows.ListCount(sideB);
    const auto slot = static_cast<unsigned char>(rows.PairSlot(sideB));
    const auto numberOf = [&](int row) {
        return access.GetResultNumber(slot, rows.ToTable(sideB, row) + 1, 0);
    };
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

// Whether a pair's both files are loaded, its result there and the rows shown as its
// relational lines: the pair's result, else null.
zdxResult* RelationResult(CTextModes& modes, int pair)
{
    zdxTextModesHost* host = modes.GetTextModesHost();
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (!host || !modes.HasSession() || !host->Session().relationLines ||
        host->GetShowMode() != 0 || !access || !access->GetInited())
        return nullptr;
    const bool hasFiles = pair == 1 ? modes.m_bHasFile1 && modes.m_bHasFile2
                                    : modes.m_b3Way && modes.m_bHasFile2 && modes.m_bHasFile3;
    return hasFiles ? modes.GetPairResult(pair) : nullptr;
}

// The borders of one side of a pair that a list row carries: its own block's, and the
// top of a block whose side without lines stands just after the row above (or, on the
// first row, before every row).
void AddBorders(CTextModes& modes, int pair, bool sideB, int listRow, RowBorders& borders)
{
    const RelationRows rows(modes, pair);
    CMainTextWrapper& access = *modes.m_pTextWrapper;
    const auto slot = static_cast<unsigned char>(rows.PairSlot(sideB));
    const auto numberOf = [&](int row) {
        return row < 0 || row >= rows.ListCount(sideB)
                   ? 0
                   : access.GetResultNumber(slot, rows.ToTable(sideB, row) + 1, 0);
    };
    const int own = numberOf(listRow);
    for (const int number : {own, listRow == 0 ? 1 : numberOf(listRow - 1)}) {
        const std::optional<BlockRows> block =
            number > 0 ? GetBlocksBorders(modes, pair, number) : std::nullopt;
        if (!block)
            continue;
        const int first = sideB ? block->firstB : block->firstA;
        const int last = sideB ? block->lastB : block->lastA;
        borders.top = borders.top || first == listRow + 1;
        borders.bottom = borders.bottom || (number == own && last == listRow + 1);
    }
}

} // namespace

std::optional<BlockRows> GetBlocksBorders(CTextModes& modes, int pair, int number)
{
    zdxResult* result = RelationResult(modes, pair);
    change_info block;
    if (!result || !result->GetResultByNum(block, number) || block.m_kind == 0 || block.IsIgnored())
        return std::nullopt;
    const auto slotA = static_cast<unsigned char>(pair == 1 ? 0 : 2);
    const auto slotB = static_cast<unsigned char>(pair == 1 ? 1 : 3);
    return RelationRows(modes, pair)
        .ToList(RowsOfBlock(*modes.m_pTextWrapper, slotA, slotB, block));
}

int GetHLine(CTextModes& modes, int row, int slot, int& typeA, int& typeB, int kind,
             int& partnerSlot, int pair)
{
    zdxTextModesHost* host = modes.GetTextModesHost();
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    const int mode = modes.GetCompareMode();
    if (!host || !modes.HasSession() || (mode != 3 && mode != 4) ||
        !host->Session().relationLines || !access || !access->GetInited())
        return 0;
    const auto first = static_cast<unsigned char>(pair == 2 ? 2 : 0);
    const auto second = static_cast<unsigned char>(first + 1);
    if (typeA < 0 && typeB < 0) {
        typeA = access->GetDiff(first, row + 1, kind);
        typeB = access->GetDiff(second, row + 1, kind);
    }
    const bool shorter = access->GetAllCount(first) < access->GetAllCount(second);
    const bool paintsSecond = slot == second;
    stRelationBlock found;
    if (!FindRelationBlock(modes, pair, paintsSecond, row + 1, false, found) ||
        (paintsSecond ? typeB : typeA) != 1)
        return row;
    const change_info& b = found.block;
    const auto unpaired = [](const std::int32_t* lines, int count, int line) {
        return lines && std::find(lines, lines + count, line) != lines + count;
    };
    int result = row;
    if (paintsSecond) {
        typeA = 0;
        partnerSlot = first;
        auto d = static_cast<int>(row + 1 - b.m_first1 + b.m_first0 - found.offset2);
        if (d <= b.m_last0 + b.m_count0 + found.offset2) {
            result = shorter ? d - 1 : row;
            if (unpaired(b.m_lines0, b.m_count0, d)) {
                typeA = 2;
                return result;
            }
            if (b.m_lines0)
                d = std::min(d, static_cast<int>(b.m_last0));
            typeA = access->GetDiff(first, d, 1, 1);
        }
        return result;
    }
    typeB = 0;
    partnerSlot = second;
    auto d = static_cast<int>(row + 1 - b.m_first0 + b.m_first1 - found.offset1);
    if (d <= b.m_last1 + b.m_count1 + found.offset1) {
        result = shorter ? row : d - 1;
        if (unpaired(b.m_lines1, b.m_count1, d)) {
            typeB = 3;
            return result;
        }
        if (b.m_lines1)
            d = std::min(d, static_cast<int>(b.m_last1));
        typeB = access->GetDiff(second, d, 1, 1);
    }
    return result;
}

RowBorders BordersOfRow(CTextModes& modes, int pane, int listRow, bool activeFramesOnly)
{
    RowBorders borders;
    if (pane == 1 || pane == 3) {
        if (RelationResult(modes, pane == 1 ? 1 : 2))
            AddBorders(modes, pane == 1 ? 1 : 2, pane == 3, listRow, borders);
        return borders;
    }
    if (pane != 2)
        return borders;
    const int active = modes.m_b3Way && modes.m_nActivePair == 2 ? 2 : 1;
    for (const int pair : {1, 2}) {
        const bool shown = pair == active || (!activeFramesOnly && modes.m_b3Way);
        if (shown && RelationResult(modes, pair))
            AddBorders(modes, pair, pair == 1, listRow, borders);
    }
    return borders;
}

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
    const RelationRows rows(modes, pair);
    std::set<int> numbers;
    BlocksOnRows(*access, rows, false, topA, count, numbers);
    BlocksOnRows(*access, rows, true, topB, count, numbers);
    for (int number : numbers) {
        change_info block;
        if (!result->GetResultByNum(block, number) || block.m_kind == 0 || block.IsIgnored())
            continue;
        blocks.push_back(rows.ToList(RowsOfBlock(*access, slotA, slotB, block)));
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
    // Blocks and numbers are the pair's own; the level is kept on the rows the panes
    // show.
    const RelationRows shown(modes, pair);
    // Without a block in view (the rows after the last one) the partner moves as far
    // as the pane, keeping the last block's level.
    const int number = BlockInView(*access, shown, sideB, top, rowsPerPage);
    change_info block;
    if (number <= 0 || !result->GetResultByNum(block, number))
        return std::max(partnerTop + step, 0);
    const BlockRows rows = shown.ToList(RowsOfBlock(*access, slotA, slotB, block));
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
