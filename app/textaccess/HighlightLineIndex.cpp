#include "textaccess/HighlightLineIndex.h"

#include "textaccess/CHighlightTables.h"

#include <algorithm>
#include <iterator>

namespace {

bool Before(HighlightLineIndex::Spot a, HighlightLineIndex::Spot b)
{
    return a.chunk < b.chunk || (a.chunk == b.chunk && a.at < b.at);
}

} // namespace

void HighlightLineIndex::Build(const Table& table)
{
    std::vector<stHLAuxItem> items;
    items.reserve(static_cast<std::size_t>(table.Count()));
    for (__zdxNode at = table.HeadPosition(); at; at = table.NextPosition(at)) {
        const stHLdata& entry = table.ElementAt(at);
        items.push_back({at, entry.first, entry.second});
    }
    m_size = items.size();
    m_chunks = Chunked(items);
}

void HighlightLineIndex::Clear()
{
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_size = 0;
}

std::vector<HighlightLineIndex::Chunk> HighlightLineIndex::Chunked(std::vector<stHLAuxItem>& items)
{
    std::vector<Chunk> chunks((items.size() + kChunk - 1) / kChunk);
    std::size_t from = 0;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        // Pieces of equal size, so that no chunk stays much smaller than the others.
        const std::size_t to = items.size() * (c + 1) / chunks.size();
        chunks[c].items.assign(items.begin() + std::ptrdiff_t(from),
                               items.begin() + std::ptrdiff_t(to));
        from = to;
    }
    return chunks;
}

HighlightLineIndex::Spot HighlightLineIndex::LowerBound(int side, std::int64_t line) const
{
    const auto chunk = std::partition_point(m_chunks.begin(), m_chunks.end(), [&](const Chunk& c) {
        return Line(c.items.back(), side) + c.pending[side] < line;
    });
    if (chunk == m_chunks.end())
        return {m_chunks.size(), 0};
    const std::int64_t stored = line - chunk->pending[side];
    const auto item =
        std::partition_point(chunk->items.begin(), chunk->items.end(),
                             [&](const stHLAuxItem& i) { return Line(i, side) < stored; });
    return {std::size_t(chunk - m_chunks.begin()), std::size_t(item - chunk->items.begin())};
}

bool HighlightLineIndex::Find(int side, int line, stHLAuxItem& out) const
{
    const Spot spot = LowerBound(side, line);
    if (spot.chunk >= m_chunks.size())
        return false;
    const Chunk& chunk = m_chunks[spot.chunk];
    const stHLAuxItem& item = chunk.items[spot.at];
    out = {item.node, static_cast<int>(item.first + chunk.pending[0]),
           static_cast<int>(item.second + chunk.pending[1])};
    return Line(out, side) == line;
}

__zdxNode HighlightLineIndex::NodeAt(Spot spot) const
{
    return spot.chunk < m_chunks.size() ? m_chunks[spot.chunk].items[spot.at].node : nullptr;
}

__zdxNode HighlightLineIndex::NodeBefore(Spot spot) const
{
    if (spot.at > 0)
        return m_chunks[spot.chunk].items[spot.at - 1].node;
    return spot.chunk > 0 ? m_chunks[spot.chunk - 1].items.back().node : nullptr;
}

void HighlightLineIndex::Shift(Table& table, Spot from, int side, std::int64_t delta)
{
    if (from.chunk >= m_chunks.size() || delta == 0)
        return;
    std::vector<stHLAuxItem>& items = m_chunks[from.chunk].items;
    for (std::size_t at = from.at; at < items.size(); ++at) {
        int& item = side ? items[at].second : items[at].first;
        item = static_cast<int>(item + delta);
        stHLdata& entry = table.ElementAt(items[at].node);
        (side ? entry.second : entry.first) = item;
    }
    for (std::size_t c = from.chunk + 1; c < m_chunks.size(); ++c)
        m_chunks[c].pending[side] += delta;
}

void HighlightLineIndex::Region(Spot first, Spot last, std::size_t& low, std::size_t& high) const
{
    low = std::min(first.chunk > 0 ? first.chunk - 1 : 0, m_chunks.size());
    high = std::min(last.chunk + 1, m_chunks.size());
}

void HighlightLineIndex::SettleChunk(Table& table, Chunk& chunk)
{
    if (chunk.pending[0] == 0 && chunk.pending[1] == 0)
        return;
    for (stHLAuxItem& item : chunk.items) {
        item.first = static_cast<int>(item.first + chunk.pending[0]);
        item.second = static_cast<int>(item.second + chunk.pending[1]);
        stHLdata& entry = table.ElementAt(item.node);
        entry.first = item.first;
        entry.second = item.second;
    }
    chunk.pending[0] = chunk.pending[1] = 0;
}

void HighlightLineIndex::Settle(Table& table, Spot first, Spot last)
{
    std::size_t low = 0;
    std::size_t high = 0;
    Region(first, last, low, high);
    for (std::size_t c = low; c < high; ++c)
        SettleChunk(table, m_chunks[c]);
}

void HighlightLineIndex::SettleAll(Table& table)
{
    for (Chunk& chunk : m_chunks)
        SettleChunk(table, chunk);
}

std::vector<__zdxNode> HighlightLineIndex::Replace(Table& table, Spot first, Spot last,
                                                   const std::vector<stHLAuxItem>& made)
{
    std::size_t low = 0;
    std::size_t high = 0;
    Region(first, last, low, high);
    std::vector<stHLAuxItem> items;
    std::vector<__zdxNode> removed;
    bool placed = false;
    for (std::size_t c = low; c < high; ++c) {
        SettleChunk(table, m_chunks[c]);
        const std::vector<stHLAuxItem>& chunk = m_chunks[c].items;
        for (std::size_t at = 0; at < chunk.size(); ++at) {
            const Spot spot{c, at};
            if (!placed && !Before(spot, first)) {
                items.insert(items.end(), made.begin(), made.end());
                placed = true;
            }
            if (Before(spot, first) || !Before(spot, last))
                items.push_back(chunk[at]);
            else
                removed.push_back(chunk[at].node);
        }
    }
    if (!placed)
        items.insert(items.end(), made.begin(), made.end());
    std::vector<Chunk> rebuilt = Chunked(items);
    m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(low), m_chunks.begin() + std::ptrdiff_t(high));
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(low),
                    std::make_move_iterator(rebuilt.begin()),
                    std::make_move_iterator(rebuilt.end()));
    m_size = m_size + made.size() - removed.size();
    return removed;
}
