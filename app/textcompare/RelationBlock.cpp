/*
 * Maps a line to a result number through the text wrapper, then fetches that block and its offsets
 * from the pair's result. A block of kind 0 counts as not found.
 */
#include "textcompare/RelationBlock.h"

#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"

bool FindRelationBlock(CTextModes& modes, int pair, bool rightSide, int line, bool byReal,
                       stRelationBlock& found)
{
    CMainTextWrapper* access = modes.m_pTextWrapper.get();
    if (line < 1 || !modes.HasSession() || !access || !access->GetInited() ||
        (pair == 2 && !modes.m_b3Way) || (pair != 1 && pair != 2))
        return false;
    zdxResult* result = modes.GetPairResult(pair);
    if (!result)
        return false;
    // Slots run 0 and 1 for pair 1, 2 and 3 for pair 2: the right side of pair 2 is slot 3.
    const auto slot = static_cast<unsigned char>((pair == 1 ? 0 : 2) + (rightSide ? 1 : 0));
    const int number = access->GetResultNumber(slot, line, byReal ? 1 : 0);
    found.offset1 = 0;
    found.offset2 = 0;
    // The first side gains a row for each unpaired line of the second side, and back.
    return result->GetResultByNum(found.block, number, &found.offset1, &found.offset2) &&
           found.block.m_kind != 0;
}
