// The common prefix of the two tables: the begin count, equal lines and the manual
// alignment decide where the compared regions start. There is no suffix search;
// the end count is taken from the ignore options.
#include "CDiff.h"

#include "CDiffHost.h"
#include "LineRoutines.h"
#include "stTMSIgnoreOptions.h"

#include <algorithm>
#include <cstring>

int CDiff::PaneOfSlot(unsigned char slot)
{
    return slot == 0 ? 1 : slot == 3 ? 3 : 2;
}

// A lone CR is held as CR LF, so the texts alone do not tell it from a CR LF.
bool CDiff::SameText(const LineTableItem* a, const LineTableItem* b)
{
    if (IsCROnly(a->flags) != IsCROnly(b->flags))
        return false;
    int lengthA = 0, lengthB = 0;
    const char* textA = GetERLineFromItem(a, 0, &lengthA, nullptr, 0);
    const char* textB = GetERLineFromItem(b, 0, &lengthB, nullptr, 0);
    return textA && textB && lengthA == lengthB && std::memcmp(textA, textB, lengthA) == 0;
}

void CDiff::FindEqualBeginEnd(stFileData& side1, stFileData& side2)
{
    int align1 = m_pFrame->GetAlignmentLine(PaneOfSlot(side1.slot)) - 1;
    int align2 = m_pFrame->GetAlignmentLine(PaneOfSlot(side2.slot)) - 1;
    const bool aligned = align1 >= 0 && align2 >= 0;
    if (!aligned)
        align1 = align2 = 0;
    const int limit = std::min(align1, align2);

    const stTMSIgnoreOptions& options = m_pFrame->GetIgnoreOptions();
    const int beginCount = options.m_ignoreFirstLines;
    const bool blockPattern = !options.m_ignoreFromText.empty();

    LineTableItem* item1 = side1.firstItem;
    LineTableItem* item2 = side2.firstItem;
    int walked = 0;
    for (; item1 && item2 && walked < side1.lineCount && walked < side2.lineCount; ++walked) {
        if (walked >= beginCount) {
            if (blockPattern || (aligned && beginCount <= 0 && walked == limit))
                break;
            if (!SameText(item1, item2))
                break;
        }
        item1 = item1->next;
        item2 = item2->next;
    }
    stFileData* sides[2] = {&side1, &side2};
    const int alignment[2] = {align1, align2};
    LineTableItem* items[2] = {item1, item2};
    for (int s = 0; s < 2; ++s) {
        stFileData& data = *sides[s];
        int prefix = walked;
        LineTableItem* item = items[s];
        while (prefix < alignment[s] && prefix < data.lineCount && item) {
            item = item->next;
            ++prefix;
        }
        data.prefix = prefix;
        data.firstCompared = item;
        data.base = -prefix;
        data.allocatedLines = data.lineCount - prefix;
        data.endCount = std::max(0, options.m_ignoreLastLines);
    }
}
