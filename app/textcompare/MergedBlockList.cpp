/*
 * Keeps the merged blocks of both pane pairs in one list, oldest first, and keeps their rows in
 * step with the files. SetMergedBlock works out how many rows the destination gained or lost, lets
 * MoveBelow shift the older blocks, then appends the new one. Each block remembers by list index
 * which rows it shifted, which lets PopNewest reverse exactly those. UndoMerge only arms that
 * removal: the next SetMergedBlock, or the next GetMergedBlock with marking on, carries it out, so
 * a query can change the list.
 */
#include "textcompare/MergedBlockList.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int k_noRow = -2;

void Move(int& row, int shift)
{
    if (row != k_noRow)
        row += shift;
}

bool Inside(int first, int end, int row)
{
    // Both ends are exclusive: first 4 and end 7 hold rows 5 and 6, and end = first + 1 holds
    // none.
    return first < row && row < end;
}

} // namespace

void MergedBlockList::SetMergedBlock(unsigned char pair, int firstA, int firstB, int endA, int endB,
                                     int direction, int count, unsigned char kind)
{
    // A pending undo must be settled before the new block is added, or PopNewest would take the
    // new block for the one undone.
    if (m_undoPending) {
        PopNewest(m_undoPair);
        m_undoPending = false;
    }
    // An end before its start becomes an empty range, so neither size below starts out negative.
    endA = std::max(endA, firstA);
    endB = std::max(endB, firstB);
    // An end of 0 borrows the other side's size: firstA 0, endA 0 with B 3 to 6 gives endA 3. The
    // sizes then agree, and with count 0 nothing shifts.
    if (endA == 0 && endB > firstB)
        endA = firstA + (endB - firstB);
    else if (endB == 0)
        endB = endA > firstA ? firstB + (endA - firstA) : 0;
    const int sizeA = endA - firstA;
    const int sizeB = endB - firstB;
    const int m = std::abs(count != 0 ? count : sizeA - sizeB);

    stMergedBlock block;
    block.pair = pair;
    block.direction = direction;
    block.destinationStart = direction ? firstB : firstA;
    block.kind = kind;
    block.firstA = firstA;
    block.firstB = firstB;
    if (m != 0) {
        // The destination's end moves to match the source: with A 10 to 15, B 20 to 22, count 0
        // and lines going to B, m is 3, shift is 3 and endB becomes 25.
        if (direction) {
            block.shift = sizeB <= sizeA ? m : -m;
            endB += block.shift;
        } else {
            block.shift = sizeB >= sizeA ? m : -m;
            endA += block.shift;
        }
        if (count != 0 && block.shift > 0)
            block.shift = -block.shift;
    }
    block.endA = endA;
    block.endB = endB;
    // This runs before the push so that the list holds just the older blocks and the new one
    // cannot shift itself; its moved records are filled in time to be stored with it.
    if (block.shift != 0)
        MoveBelow(block);
    m_blocks.push_back(block);
}

void MergedBlockList::MoveBelow(stMergedBlock& added)
{
    const int shift = added.shift;
    auto move = [&](stMergedBlock& block, unsigned char rows) {
        if (rows & kFirstA)
            Move(block.firstA, shift);
        if (rows & kEndA)
            Move(block.endA, shift);
        if (rows & kFirstB)
            Move(block.firstB, shift);
        if (rows & kEndB)
            Move(block.endB, shift);
        // The index comes from the block's place in the vector, so the list must not grow or
        // shrink during the loop. A row of -2 is recorded too, but Move skips it both here and on
        // undo.
        added.moved.emplace_back(static_cast<size_t>(&block - m_blocks.data()), rows);
    };
    for (stMergedBlock& block : m_blocks) {
        if (block.pair == added.pair) {
            const unsigned char first = added.direction ? kFirstB : kFirstA;
            const unsigned char end = added.direction ? kEndB : kEndA;
            const int sourceEnd = added.direction ? block.endA : block.endB;
            const int addedSourceEnd = added.direction ? added.endA : added.endB;
            // A block starting later on both sides moves whole: after a shift of 3 on side B, 40
            // to 42 becomes 43 to 45. One that merely ends later on the source side keeps its
            // start and stretches.
            if (block.firstA > added.firstA && block.firstB > added.firstB)
                move(block, first | end);
            else if (sourceEnd > addedSourceEnd)
                move(block, end);
        } else if (added.pair == 1 && added.direction) {
            // Pane 2 gained rows through pair 1: it is side A of pair 2.
            if (block.firstA > added.firstB)
                move(block, kFirstA | kEndA);
            else if (block.endA > added.endB)
                move(block, kEndA);
        } else if (added.pair == 2 && !added.direction) {
            // Pane 2 gained rows through pair 2: it is side B of pair 1.
            if (block.firstB > added.firstA)
                move(block, kFirstB | kEndB);
            else if (block.endB > added.endA)
                move(block, kEndB);
        }
    }
}

void MergedBlockList::PopNewest(unsigned char pair)
{
    // The search runs from the back because blocks of the other pair may have been added since.
    auto newest = std::find_if(m_blocks.rbegin(), m_blocks.rend(),
                               [pair](const stMergedBlock& b) { return b.pair == pair; });
    if (newest == m_blocks.rend())
        return;
    // base() of a reverse iterator points one past its element, hence the 1 taken off.
    const size_t gone = static_cast<size_t>(std::distance(m_blocks.begin(), newest.base()) - 1);
    // The copy is needed because the erase below destroys the element, and its moved list and
    // shift are still to be read.
    const stMergedBlock undone = m_blocks[gone];
    m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(gone));
    // A block records only blocks older than itself, so these indexes lie below the erased place
    // and still fit after the erase.
    for (const auto& [index, rows] : undone.moved) {
        stMergedBlock& block = m_blocks[index];
        for (const auto& [bit, row] : {std::pair<unsigned char, int*>{kFirstA, &block.firstA},
                                       {kEndA, &block.endA},
                                       {kFirstB, &block.firstB},
                                       {kEndB, &block.endB}})
            if (rows & bit)
                Move(*row, -undone.shift);
    }
    // The later blocks' records of what they moved follow the blocks' new places.
    for (stMergedBlock& block : m_blocks) {
        auto& moved = block.moved;
        // With gone 2, an entry for block 2 is dropped and one for block 5 becomes 4; otherwise a
        // later undo would shift the wrong block.
        moved.erase(std::remove_if(moved.begin(), moved.end(),
                                   [gone](const auto& entry) { return entry.first == gone; }),
                    moved.end());
        for (auto& entry : moved)
            if (entry.first > gone)
                --entry.first;
    }
}

int MergedBlockList::GetMergedBlock(unsigned char pair, unsigned char pane, int row,
                                    bool markMerged)
{
    if (!markMerged)
        return 0;
    // Pane 2 is side B of pair 1 but side A of pair 2. A pane outside the pair, such as pane 3
    // with pair 1, matches neither side and gives 0.
    const bool sideA = (pair == 1 && pane == 1) || (pair == 2 && pane == 2);
    const bool sideB = (pair == 1 && pane == 2) || (pair == 2 && pane == 3);
    const bool hit = std::any_of(m_blocks.begin(), m_blocks.end(), [&](const stMergedBlock& b) {
        return b.pair == pair && ((sideA && Inside(b.firstA, b.endA, row)) ||
                                  (sideB && Inside(b.firstB, b.endB, row)));
    });
    if (m_undoPending) {
        PopNewest(m_undoPair);
        m_undoPending = false;
        return 0;
    }
    return hit ? 1 : 0;
}

void MergedBlockList::ChopMergedBlock(unsigned char pair)
{
    const stMergedBlock* moved = nullptr;
    stMergedBlock remembered;
    while (!m_blocks.empty() && m_blocks.back().pair == pair && m_blocks.back().kind != 0) {
        if (m_blocks.back().shift != 0) {
            // pop_back destroys the element, so the pointer refers to this copy.
            remembered = m_blocks.back();
            moved = &remembered;
        }
        m_blocks.pop_back();
    }
    if (!moved)
        return;
    for (stMergedBlock& block : m_blocks) {
        if (block.pair != pair)
            continue;
        int& first = moved->direction ? block.firstB : block.firstA;
        int& end = moved->direction ? block.endB : block.endA;
        // Rows at or above the destination's start stay: with start 20 and shift 3, row 25 returns
        // to 22 and row 20 is left alone.
        for (int* row : {&first, &end})
            if (*row != k_noRow && *row > moved->destinationStart)
                *row -= moved->shift;
    }
}

void MergedBlockList::UndoMerge(unsigned char pair)
{
    // The chop ends at the first block from the back that belongs to the other pair or has kind 0;
    // the flag then costs the pair one more block later.
    ChopMergedBlock(pair);
    m_undoPending = true;
    m_undoPair = pair;
}
