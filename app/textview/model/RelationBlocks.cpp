#include "textview/model/RelationBlocks.h"

#include "services/change_info.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"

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
    std::set<int> numbers;
    BlocksOnRows(*access, slotA, topA, count, numbers);
    BlocksOnRows(*access, slotB, topB, count, numbers);
    for (int number : numbers) {
        change_info block;
        if (!result->GetResultByNum(block, number) || block.m_kind == 0 || block.IsIgnored())
            continue;
        BlockRows rows;
        rows.lastA = access->GetVirtualLineNum(slotA, static_cast<int>(block.m_last0));
        rows.lastB = access->GetVirtualLineNum(slotB, static_cast<int>(block.m_last1));
        rows.firstA = FirstRowOfBlock(
            *access, slotA, access->GetVirtualLineNum(slotA, static_cast<int>(block.m_first0)));
        rows.firstB = FirstRowOfBlock(
            *access, slotB, access->GetVirtualLineNum(slotB, static_cast<int>(block.m_first1)));
        if (block.m_kind == 'd')
            rows.firstB = rows.lastB + 1;
        else if (block.m_kind == 'a')
            rows.firstA = rows.lastA + 1;
        blocks.push_back(rows);
    }
    return blocks;
}

} // namespace textview
