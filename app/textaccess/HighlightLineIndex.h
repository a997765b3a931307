// The sorted index of a highlight table: one item per entry, in the table's order (that
// of both lines), for binary search by either line. A merge moves the lines of every
// entry below it, so the items are kept in chunks of a few hundred, each with a pending
// move per side: a move adds to the pending moves of the chunks below and touches only
// the items of the chunk holding its start. An item and its table entry hold the same
// lines; their true lines are those plus their chunk's pending moves, written into both
// when the chunk is settled.
#pragma once

#include "services/zdxList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct stHLdata;

// One entry of the sorted index: the table node and copies of its two lines.
struct stHLAuxItem
{
    __zdxNode node = nullptr;
    int first = 0;
    int second = 0;
};

class HighlightLineIndex
{
public:
    using Table = zdxList<stHLdata>;

    // Items per chunk once built; a chunk rebuilt after a change gets about as many.
    static constexpr std::size_t kChunk = 256;

    // Where an item stands; past the last item, chunk is the number of chunks.
    struct Spot
    {
        std::size_t chunk = 0;
        std::size_t at = 0;
    };

    // Indexes every entry of table, whose lines are true.
    void Build(const Table& table);
    void Clear();
    std::size_t Size() const { return m_size; }

    // The first item whose true line on side (0 first, 1 second) is at least line.
    Spot LowerBound(int side, std::int64_t line) const;
    // The item with that true line on the side, its lines true; false when none has it.
    bool Find(int side, int line, stHLAuxItem& out) const;
    // The node of the item at spot, and that of the item before it; null past the ends.
    __zdxNode NodeAt(Spot spot) const;
    __zdxNode NodeBefore(Spot spot) const;

    // Moves by delta the side's line of the item at from and of every item after it,
    // with their table entries.
    void Shift(Table& table, Spot from, int side, std::int64_t delta);
    // Makes the lines true in the table entries of the items from the one before first
    // up to the one at last (the chunks a Replace of the same spots rebuilds).
    void Settle(Table& table, Spot first, Spot last);
    void SettleAll(Table& table);
    // Replaces the items from first up to last (not included) by made, in order, whose
    // lines are true; the replaced items' nodes come back.
    std::vector<__zdxNode> Replace(Table& table, Spot first, Spot last,
                                   const std::vector<stHLAuxItem>& made);

private:
    struct Chunk
    {
        std::vector<stHLAuxItem> items;
        std::int64_t pending[2] = {0, 0};
    };

    static int Line(const stHLAuxItem& item, int side) { return side ? item.second : item.first; }
    // The chunks a change between first and last rebuilds: from that of the item before
    // first to that of last, both clamped to the chunks there are.
    void Region(Spot first, Spot last, std::size_t& low, std::size_t& high) const;
    static void SettleChunk(Table& table, Chunk& chunk);
    // Cuts items into chunks of about kChunk.
    static std::vector<Chunk> Chunked(std::vector<stHLAuxItem>& items);

    std::vector<Chunk> m_chunks;
    std::size_t m_size = 0;
};
