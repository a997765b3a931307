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
    return first < row && row < end;
}

} // namespace

void MergedBlockList::SetMergedBlock(unsigned char pair, int firstA, int firstB, int endA, int endB,
                                     int direction, int count, unsigned char kind)
{
    endA = std::max(endA, firstA);
    endB = std::max(endB, firstB);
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
    if (block.shift != 0)
        MoveBelow(block);
    m_blocks.push_back(block);
}

void MergedBlockList::MoveBelow(const stMergedBlock& added)
{
    const int shift = added.shift;
    for (stMergedBlock& block : m_blocks) {
        if (block.pair == added.pair) {
            int& first = added.direction ? block.firstB : block.firstA;
            int& end = added.direction ? block.endB : block.endA;
            const int sourceEnd = added.direction ? block.endA : block.endB;
            const int addedSourceEnd = added.direction ? added.endA : added.endB;
            if (block.firstA > added.firstA && block.firstB > added.firstB) {
                Move(first, shift);
                Move(end, shift);
            } else if (sourceEnd > addedSourceEnd) {
                Move(end, shift);
            }
        } else if (added.pair == 1 && added.direction) {
            // Pane 2 gained rows through pair 1: it is side A of pair 2.
            if (block.firstA > added.firstB) {
                Move(block.firstA, shift);
                Move(block.endA, shift);
            } else if (block.endA > added.endB) {
                Move(block.endA, shift);
            }
        } else if (added.pair == 2 && !added.direction) {
            // Pane 2 gained rows through pair 2: it is side B of pair 1.
            if (block.firstB > added.firstA) {
                Move(block.firstB, shift);
                Move(block.endB, shift);
            } else if (block.endB > added.endA) {
                Move(block.endB, shift);
            }
        }
    }
}

int MergedBlockList::GetMergedBlock(unsigned char pair, unsigned char pane, int row,
                                    bool markMerged)
{
    if (!markMerged)
        return 0;
    const bool sideA = (pair == 1 && pane == 1) || (pair == 2 && pane == 2);
    const bool sideB = (pair == 1 && pane == 2) || (pair == 2 && pane == 3);
    const bool hit = std::any_of(m_blocks.begin(), m_blocks.end(), [&](const stMergedBlock& b) {
        return b.pair == pair && ((sideA && Inside(b.firstA, b.endA, row)) ||
                                  (sideB && Inside(b.firstB, b.endB, row)));
    });
    if (m_undoPending) {
        if (!m_blocks.empty())
            m_blocks.pop_back();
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
        for (int* row : {&first, &end})
            if (*row != k_noRow && *row > moved->destinationStart)
                *row -= moved->shift;
    }
}

void MergedBlockList::UndoMerge(unsigned char pair)
{
    ChopMergedBlock(pair);
    m_undoPending = true;
}
