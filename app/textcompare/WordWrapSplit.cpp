/*
 * Cuts each row of the line tables into display rows that fit the column, then builds the pane
 * indexes from them. SplitOnWrappedBlocks takes one virtual row at a time through all slots, since
 * the slot with the most display rows decides how much padding the others get. Each slot's counter
 * starts at 0, so a row's rowIndex is also its place in the slot's list.
 */
#include "textcompare/WordWrapSplit.h"

#include "encoding/Utf8Routines.h"

#include <algorithm>
#include <new>

namespace {

void AddRow(std::vector<stWrappedBlock>& rows, int& counter, int virtualRow, int begin, int end,
            int padding, int type)
{
    rows.push_back({counter++, virtualRow, begin, end, padding, type});
}

bool InChange(int type)
{
    return type >= 1 && type <= 4;
}

// The middle pane of a 3-way comparison: each of its two slots shows the other's
// change where it has none of its own.
void MiddlePaneTypes(int& first, int& second)
{
    // Both types are read before either is written. Types 0 and 2 become 2 and 2, while 0 and -1
    // stay, because a row without a line item is no change to show.
    const int one = first;
    const int two = second;
    first = one != 0 ? one : InChange(two) ? two : 0;
    second = two != 0 || !InChange(one) ? two : one;
}

} // namespace

int SplitLineOnBlocks(std::vector<stWrappedBlock>& rows, const stWrapRow& row, int virtualRow,
                      int& counter, double columnWidth, const zdxCharWidth& width)
{
    if (row.type != 0 && row.type != 1) {
        AddRow(rows, counter, virtualRow, 0, 0, 0, row.type);
        return 1;
    }
    if (!row.text)
        return 0;
    const auto length = static_cast<int>(row.length);
    int added = 0;
    int begin = 0;
    double sum = 0;
    double lineX = 0;
    for (int at = 0; at < length;) {
        // Shortens a character broken off at the end of the text, so at does not run past length.
        const int bytes =
            std::min(GetUTF8CharCount(static_cast<unsigned char>(row.text[at])), length - at);
        const double charWidth = width ? width(row.text + at, bytes, lineX) : 0;
        // Runs on across the breaks, unlike sum, because tabs are measured from the start of the
        // whole line.
        lineX += charWidth;
        // A character that would pass the column starts the next row, so no row is
        // wider than the column unless one character alone is.
        if (charWidth > 0 && sum + charWidth > columnWidth && at > begin) {
            // With a column of 25 and five one-byte characters 10 wide, breaks fall at 2 and 4;
            // the row 4-5 follows after the loop, which makes 3.
            AddRow(rows, counter, virtualRow, begin, at, 0, row.type);
            ++added;
            begin = at;
            sum = 0;
        }
        sum += charWidth;
        at += bytes;
    }
    AddRow(rows, counter, virtualRow, begin, length, 0, row.type);
    return added + 1;
}

std::array<WrappedRowIndex, 3> SplitOnWrappedBlocks(const stWrapInput& input)
{
    const bool threeWay = input.compareMode == 4;
    std::array<std::vector<stWrappedBlock>, 4> lists;
    std::array<int, 4> counters{};
    const int last = *std::max_element(input.rows.begin(), input.rows.end());
    for (int v = 0; v < last; ++v) {
        std::array<stWrapRow, 4> rows{};
        std::array<bool, 4> taking{};
        for (int slot = 0; slot < 4; ++slot) {
            taking[static_cast<std::size_t>(slot)] = v < input.rows[static_cast<std::size_t>(slot)];
            if (taking[static_cast<std::size_t>(slot)] && input.row)
                rows[static_cast<std::size_t>(slot)] = input.row(slot, v);
        }
        // Comes before the split, because the type decides whether a row is split at all.
        if (threeWay && taking[1] && taking[2])
            MiddlePaneTypes(rows[1].type, rows[2].type);
        std::array<int, 4> made{};
        int highest = 0;
        for (std::size_t slot = 0; slot < 4; ++slot) {
            if (!taking[slot])
                continue;
            made[slot] = SplitLineOnBlocks(lists[slot], rows[slot], v, counters[slot],
                                           input.columnWidth[slot], input.width);
            highest = std::max(highest, made[slot]);
        }
        if (input.relational)
            continue;
        // If slot 0 made 3 rows and slot 1 made 1, slot 1 gets 2 padding rows, so the next virtual
        // row starts level. Padding carries the row's own type and so falls in the same match or
        // difference list.
        for (std::size_t slot = 0; slot < 4; ++slot)
            for (int pad = made[slot]; taking[slot] && pad < highest; ++pad)
                AddRow(lists[slot], counters[slot], v, 0, 0, 1, rows[slot].type);
    }

    std::array<WrappedRowIndex, 3> panes;
    const auto build = [&](std::size_t pane, std::size_t slot, int virtualRows) {
        if (!lists[slot].empty())
            panes[pane].Build(std::move(lists[slot]), virtualRows);
    };
    build(0, 0, input.rows[0]);
    // The sizes are compared before build moves a list away; a tie goes to slot 1.
    const std::size_t middle = threeWay && lists[2].size() > lists[1].size() ? 2 : 1;
    build(1, middle, std::max(input.rows[1], threeWay ? input.rows[2] : 0));
    if (threeWay)
        build(2, 3, input.rows[3]);
    return panes;
}

bool SplitOnWrappedBlocksWithin(const stWrapInput& input, std::array<WrappedRowIndex, 3>& panes)
{
    try {
        panes = SplitOnWrappedBlocks(input);
        return true;
    } catch (const std::bad_alloc&) {
        // Also clears what panes held before the call, so no index of earlier rows survives a
        // failure.
        panes = std::array<WrappedRowIndex, 3>();
        return false;
    }
}
