/*
 * Stores the rows as an ordered run of chunks, none of them empty, where each chunk's first row is
 * the sum of the sizes before it. Lookups bisect the chunks by that number. Line moves stay
 * pending on the chunks below the edit, and Settle applies them before a chunk's rows are changed,
 * cut or joined. Replace first tries to edit inside one chunk; otherwise it cuts at both ends of
 * the range, puts new chunks in, renumbers and joins small neighbours.
 */
#include "textmodel/LargeRowTable.h"

#include <algorithm>
#include <iterator>

void LargeRowTable::Clear()
{
    // Swapping with an empty vector gives the memory back, which clear() would keep as capacity.
    std::vector<Chunk>().swap(m_chunks);
    m_size = 0;
    m_hint = 0;
}

void LargeRowTable::Assign(const std::vector<unsigned char>& types,
                           const std::vector<stNewVirtToRealMapNew>& entries)
{
    Clear();
    Replace(0, 0, types,
            entries.size() == types.size() ? entries
                                           : std::vector<stNewVirtToRealMapNew>(types.size()));
}

std::size_t LargeRowTable::FindChunk(std::size_t r) const
{
    // Finds the first chunk that begins after r, so the one before it holds r. With chunks
    // beginning at 0, 4096 and 8192, row 5000 stops at index 2 and gives chunk 1. An empty table
    // has no chunk to step back to, so r must be below Size().
    const auto after =
        std::upper_bound(m_chunks.begin(), m_chunks.end(), r,
                         [](std::size_t value, const Chunk& chunk) { return value < chunk.first; });
    const std::size_t at = std::size_t(after - m_chunks.begin()) - 1;
    m_hint.store(at, std::memory_order_relaxed);
    return at;
}

std::uint32_t LargeRowTable::FirstLineIn(const Chunk& chunk, std::size_t k, std::size_t end)
{
    for (; k < end; ++k) {
        if (chunk.entries[k].line)
            return LineIn(chunk, k);
    }
    return 0;
}

std::size_t LargeRowTable::FindLineIn(const Chunk& chunk, std::size_t k, std::size_t end,
                                      std::uint32_t line) const
{
    // Bisection over the rows with a line: a probe on a row without one takes the last
    // row with a line at or before it.
    while (k < end) {
        const std::size_t mid = k + (end - k) / 2;
        // probe stays one past the row it looks at, so the unsigned index can stop at k without
        // passing below 0.
        std::size_t probe = mid + 1;
        while (probe > k && chunk.entries[probe - 1].line == 0)
            --probe;
        // No row from k to mid has a line, so only the upper half is left.
        if (probe == k) {
            k = mid + 1;
            continue;
        }
        const std::uint32_t at = LineIn(chunk, --probe);
        if (at < line)
            k = mid + 1;
        else if (at > line)
            end = probe;
        else
            return chunk.first + probe;
    }
    return m_size;
}

std::size_t LargeRowTable::FindLine(std::size_t first, std::size_t last, std::uint32_t line) const
{
    if (line == 0 || first > last || last >= m_size)
        return m_size;
    const std::size_t low = ChunkOf(first);
    const std::size_t high = ChunkOf(last);
    // Only the two outer chunks are clipped to the range asked for; those between are searched
    // whole.
    const auto begin = [&](std::size_t c) { return c == low ? first - m_chunks[c].first : 0; };
    const auto end = [&](std::size_t c) {
        return c == high ? last + 1 - m_chunks[c].first : m_chunks[c].types.size();
    };
    // The line, if shown, lies in the last chunk whose first line is at most line: chunks
    // are bisected by their first lines, skipping chunks without one, then that chunk's rows.
    std::size_t lo = low;
    std::size_t hi = high + 1;
    std::size_t holder = m_chunks.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        std::size_t probe = mid + 1;
        std::uint32_t head = 0;
        while (probe > lo &&
               (head = FirstLineIn(m_chunks[probe - 1], begin(probe - 1), end(probe - 1))) == 0)
            --probe;
        if (probe == lo) {
            lo = mid + 1;
        } else if (head <= line) {
            // The best chunk so far. Those after it up to mid have no line in the range, so the
            // search goes on above mid.
            holder = probe - 1;
            lo = mid + 1;
        } else {
            hi = probe - 1;
        }
    }
    // No chunk was taken: either no row in the range has a line, or the first one is already
    // beyond the line sought.
    if (holder == m_chunks.size())
        return m_size;
    m_hint.store(holder, std::memory_order_relaxed);
    return FindLineIn(m_chunks[holder], begin(holder), end(holder), line);
}

void LargeRowTable::MoveRows(Chunk& chunk, std::size_t from, std::int64_t delta) const
{
    for (std::size_t k = from; k < chunk.entries.size(); ++k) {
        stNewVirtToRealMapNew& entry = chunk.entries[k];
        if (entry.line)
            entry.line = std::uint32_t(entry.line + delta);
        // Entry applies the same rule when it reads a chunk whose move is pending; the two must
        // agree, or a record would change when its chunk is settled.
        if (chunk.types[k] & m_followsLine)
            entry.record = entry.line;
    }
}

void LargeRowTable::Settle(Chunk& chunk) const
{
    // The flag is tested, not the shift: moves of +3 and -3 add up to 0, but the records that
    // follow their line must still be set to it.
    if (!chunk.moved)
        return;
    MoveRows(chunk, 0, chunk.shift);
    chunk.shift = 0;
    chunk.moved = false;
}

void LargeRowTable::SetType(std::size_t r, unsigned char type)
{
    // Settled first: the pending move applies to the row as it was.
    Chunk& chunk = m_chunks[ChunkOf(r)];
    Settle(chunk);
    chunk.types[r - chunk.first] = type;
}

void LargeRowTable::SetEntry(std::size_t r, const stNewVirtToRealMapNew& entry)
{
    Chunk& chunk = m_chunks[ChunkOf(r)];
    Settle(chunk);
    chunk.entries[r - chunk.first] = entry;
}

void LargeRowTable::MoveLines(std::size_t from, std::int64_t delta)
{
    if (from >= m_size)
        return;
    const std::size_t at = ChunkOf(from);
    Chunk& chunk = m_chunks[at];
    Settle(chunk);
    // Only this chunk's rows from the starting row on are rewritten. With chunks at 0, 4096 and
    // 8192, a move from row 5000 rewrites chunk 1 from its row 904 and leaves chunk 2 a pending
    // shift.
    MoveRows(chunk, from - chunk.first, delta);
    for (std::size_t c = at + 1; c < m_chunks.size(); ++c) {
        // Shifts add up, so repeated edits above a chunk cost it one pass over its rows when it is
        // next settled.
        m_chunks[c].shift += delta;
        m_chunks[c].moved = true;
    }
}

std::size_t LargeRowTable::CutAt(std::size_t r)
{
    if (r >= m_size)
        return m_chunks.size();
    const std::size_t at = ChunkOf(r);
    if (m_chunks[at].first == r)
        return at;
    Chunk& chunk = m_chunks[at];
    // The tail starts with no pending move, so its rows must have theirs applied before they are
    // copied out.
    Settle(chunk);
    const std::size_t k = r - chunk.first;
    Chunk tail;
    tail.first = r;
    tail.types.assign(chunk.types.begin() + std::ptrdiff_t(k), chunk.types.end());
    tail.entries.assign(chunk.entries.begin() + std::ptrdiff_t(k), chunk.entries.end());
    chunk.types.resize(k);
    chunk.entries.resize(k);
    // The insertion may reallocate the chunks, so the reference to the shortened chunk must not be
    // used after it.
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(at) + 1, std::move(tail));
    return at + 1;
}

void LargeRowTable::Renumber(std::size_t from)
{
    // Relies on the chunk before being numbered correctly; callers pass the first index whose
    // number may be out of date.
    std::size_t first = from > 0 ? m_chunks[from - 1].first + m_chunks[from - 1].types.size() : 0;
    for (std::size_t c = from; c < m_chunks.size(); ++c) {
        m_chunks[c].first = first;
        first += m_chunks[c].types.size();
    }
}

void LargeRowTable::Join(std::size_t lo, std::size_t hi)
{
    for (std::size_t c = lo; c + 1 < m_chunks.size() && c < hi;) {
        Chunk& chunk = m_chunks[c];
        Chunk& next = m_chunks[c + 1];
        if (chunk.types.size() + next.types.size() > kChunk) {
            ++c;
            continue;
        }
        // The two may have different shifts pending, and the joined chunk can hold only one.
        Settle(chunk);
        Settle(next);
        chunk.types.insert(chunk.types.end(), next.types.begin(), next.types.end());
        chunk.entries.insert(chunk.entries.end(), next.entries.begin(), next.entries.end());
        // The index stays, so the grown chunk is tried against its next neighbour, and hi drops
        // with the indices above. Sizes 1000, 2000 and 3000 give 3000 and 3000, as 6000 exceeds
        // 4096.
        m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(c) + 1);
        --hi;
    }
}

void LargeRowTable::Replace(std::size_t at, std::size_t count,
                            const std::vector<unsigned char>& types,
                            const std::vector<stNewVirtToRealMapNew>& entries)
{
    // A position past the end appends, and a count past the end stops at the last row.
    at = std::min(at, m_size);
    count = std::min(count, m_size - at);
    if (ReplaceInChunk(at, count, types, entries))
        return;
    // The replaced rows become whole chunks, which give way to chunks of the new rows.
    const std::size_t begin = CutAt(at);
    // Cut second: this position is not below the first, so a split here leaves the index in begin
    // valid. In the other order, a split at the start would push end up by one.
    const std::size_t end = CutAt(at + count);
    std::vector<Chunk> made;
    for (std::size_t k = 0; k < types.size(); k += kChunk) {
        const std::size_t n = std::min(kChunk, types.size() - k);
        Chunk chunk;
        chunk.types.assign(types.begin() + std::ptrdiff_t(k),
                           types.begin() + std::ptrdiff_t(k + n));
        chunk.entries.assign(entries.begin() + std::ptrdiff_t(k),
                             entries.begin() + std::ptrdiff_t(k + n));
        made.push_back(std::move(chunk));
    }
    m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(begin),
                   m_chunks.begin() + std::ptrdiff_t(end));
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(begin), std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
    m_size = m_size - count + types.size();
    // The chunks around the change join where they fit one: edits must not leave the
    // table in ever smaller pieces.
    const std::size_t lo = begin > 0 ? begin - 1 : 0;
    // The new chunks still have 0 as their first row, so no row may be looked up before this.
    Renumber(lo);
    Join(lo, begin + made.size());
    m_hint = 0;
}

bool LargeRowTable::ReplaceInChunk(std::size_t at, std::size_t count,
                                   const std::vector<unsigned char>& types,
                                   const std::vector<stNewVirtToRealMapNew>& entries)
{
    if (m_chunks.empty() || types.size() > kChunk)
        return false;
    // Rows added at the very end go into the last chunk.
    const std::size_t c = at < m_size ? ChunkOf(at) : m_chunks.size() - 1;
    Chunk& chunk = m_chunks[c];
    const std::size_t k = at - chunk.first;
    // The range runs on into the next chunk, which is left to the cutting path in Replace.
    if (k + count > chunk.types.size())
        return false;
    Settle(chunk);
    const auto typeAt = chunk.types.begin() + std::ptrdiff_t(k);
    chunk.types.insert(chunk.types.erase(typeAt, typeAt + std::ptrdiff_t(count)), types.begin(),
                       types.end());
    const auto entryAt = chunk.entries.begin() + std::ptrdiff_t(k);
    chunk.entries.insert(chunk.entries.erase(entryAt, entryAt + std::ptrdiff_t(count)),
                         entries.begin(), entries.end());
    m_size = m_size - count + types.size();
    // Noted before the erase below, after which index c means the following chunk, or none.
    const bool emptied = chunk.types.empty();
    if (emptied)
        m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(c));
    Renumber(c);
    m_hint = 0;
    // A chunk grown to twice its size is cut in two.
    if (!emptied && m_chunks[c].types.size() > 2 * kChunk)
        CutAt(m_chunks[c].first + m_chunks[c].types.size() / 2);
    return true;
}
