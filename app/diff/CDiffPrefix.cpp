// The common prefix of the two tables: the begin count, equal lines and the manual
// alignment decide where the compared regions start. There is no suffix search;
// the end count is taken from the ignore options.
#include "diff/CDiff.h"

#include "diff/CDiffHost.h"
#include "diff/detail/ComparedText.h"
#include "diff/stTMSIgnoreOptions.h"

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
    const char* textA = zdDiffDetail::ComparedText(a, lengthA);
    const char* textB = zdDiffDetail::ComparedText(b, lengthB);
    return textA && textB && lengthA == lengthB && std::memcmp(textA, textB, lengthA) == 0;
}

void CDiff::LastLineItems(const LineTableItem* last[2])
{
    int lines[2];
    for (int side = 0; side < 2; ++side) {
        last[side] = m_file[side].lineCount > 0 ? m_file[side].firstItem : nullptr;
        lines[side] = 1;
    }
    // Both chains a step at a time: the loads of one overlap those of the other.
    while (last[0] && last[1] && lines[0] < m_file[0].lineCount && lines[1] < m_file[1].lineCount) {
        last[0] = last[0]->next;
        last[1] = last[1]->next;
        ++lines[0];
        ++lines[1];
    }
    for (int side = 0; side < 2; ++side) {
        for (; last[side] && lines[side] < m_file[side].lineCount; ++lines[side])
            last[side] = last[side]->next;
    }
}

bool CDiff::IsEmptyLine(const LineTableItem* last)
{
    if (!last)
        return false;
    int length = 0;
    zdDiffDetail::ComparedText(last, length);
    return length == 0;
}

CDiff::PrefixLimits CDiff::ReadPrefixLimits(const stFileData& side1, const stFileData& side2) const
{
    PrefixLimits limits;
    const int align1 = m_pFrame->GetAlignmentLine(PaneOfSlot(side1.slot)) - 1;
    const int align2 = m_pFrame->GetAlignmentLine(PaneOfSlot(side2.slot)) - 1;
    limits.aligned = align1 >= 0 && align2 >= 0;
    if (limits.aligned) {
        limits.alignment[0] = align1;
        limits.alignment[1] = align2;
    }
    const stTMSIgnoreOptions& options = m_pFrame->GetIgnoreOptions();
    limits.beginCount = options.m_ignoreFirstLines;
    limits.blockPattern = !options.m_ignoreFromText.empty();
    limits.endCount = std::max(0, options.m_ignoreLastLines);
    return limits;
}

bool CDiff::PrefixLimits::EndsAt(int walked, const LineTableItem* a, const LineTableItem* b) const
{
    if (walked < beginCount)
        return false;
    const int limit = std::min(alignment[0], alignment[1]);
    if (blockPattern || (aligned && beginCount <= 0 && walked == limit))
        return true;
    return !SameText(a, b);
}

void CDiff::StartComparedAt(stFileData& data, int prefix, LineTableItem* first, int endCount)
{
    data.prefix = prefix;
    data.firstCompared = first;
    data.base = -prefix;
    data.allocatedLines = data.lineCount - prefix;
    data.endCount = endCount;
}

void CDiff::FindEqualBeginEnd(stFileData& side1, stFileData& side2)
{
    const PrefixLimits limits = ReadPrefixLimits(side1, side2);
    LineTableItem* item1 = side1.firstItem;
    LineTableItem* item2 = side2.firstItem;
    int walked = 0;
    for (; item1 && item2 && walked < side1.lineCount && walked < side2.lineCount; ++walked) {
        if (limits.EndsAt(walked, item1, item2))
            break;
        item1 = item1->next;
        item2 = item2->next;
    }
    stFileData* sides[2] = {&side1, &side2};
    LineTableItem* items[2] = {item1, item2};
    for (int s = 0; s < 2; ++s) {
        stFileData& data = *sides[s];
        int prefix = walked;
        LineTableItem* item = items[s];
        while (prefix < limits.alignment[s] && prefix < data.lineCount && item) {
            item = item->next;
            ++prefix;
        }
        StartComparedAt(data, prefix, item, limits.endCount);
    }
}
