// The rows of one slot of the large store: each row's type byte and the line and swap
// record it shows, kept in chunks of a few thousand rows. Rows put in or taken out move
// only the rows of their chunk, and moving the lines of every row below a point costs
// one offset per chunk, so an edit in a table of millions of rows stays cheap.
//
// No lock: a table belongs to its line store, which one thread at a time uses (see
// CTextResultWrapperNew); only the read hint is shared, as a guess.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// Line and swap record shown in one virtual row (0 for rows without a line).
struct stNewVirtToRealMapNew
{
    std::uint32_t line = 0;
    std::uint32_t record = 0;
};

class LargeRowTable
{
public:
    // Rows whose type has one of the followsLine bits take their line as their
    // record whenever their lines move (their items live in a list keyed by line).
    explicit LargeRowTable(unsigned char followsLine) : m_followsLine(followsLine) {}
    LargeRowTable(const LargeRowTable&) = delete;
    LargeRowTable& operator=(const LargeRowTable&) = delete;

    void Clear();
    // The rows of types, with entries (as many, or none: every entry 0).
    void Assign(const std::vector<unsigned char>& types,
                const std::vector<stNewVirtToRealMapNew>& entries);
    bool Empty() const { return m_size == 0; }
    std::size_t Size() const { return m_size; }

    // Row r (below Size()).
    unsigned char Type(std::size_t r) const
    {
        const Chunk& chunk = m_chunks[ChunkOf(r)];
        return chunk.types[r - chunk.first];
    }
    void SetType(std::size_t r, unsigned char type);
    stNewVirtToRealMapNew Entry(std::size_t r) const
    {
        const Chunk& chunk = m_chunks[ChunkOf(r)];
        const std::size_t k = r - chunk.first;
        stNewVirtToRealMapNew entry = chunk.entries[k];
        if (chunk.moved) {
            entry.line = LineIn(chunk, k);
            if (chunk.types[k] & m_followsLine)
                entry.record = entry.line;
        }
        return entry;
    }
    std::uint32_t Line(std::size_t r) const { return Entry(r).line; }
    // The row from first to last (both included, below Size()) that shows line, or Size()
    // when none does. The rows with a line must carry increasing lines.
    std::size_t FindLine(std::size_t first, std::size_t last, std::uint32_t line) const;
    void SetEntry(std::size_t r, const stNewVirtToRealMapNew& entry);

    // Rows at .. at + count - 1 replaced by types and their entries (as many).
    void Replace(std::size_t at, std::size_t count, const std::vector<unsigned char>& types,
                 const std::vector<stNewVirtToRealMapNew>& entries);
    // The lines of the rows from `from` on move by delta (rows without a line keep 0); no
    // line moves below 1 (the lines below a deletion come after it).
    void MoveLines(std::size_t from, std::int64_t delta);

private:
    struct Chunk
    {
        std::size_t first = 0; // its first row
        // Lines still to be moved by shift (moved: a move is pending, even of 0).
        std::int64_t shift = 0;
        bool moved = false;
        std::vector<unsigned char> types;
        std::vector<stNewVirtToRealMapNew> entries;
    };
    static constexpr std::size_t kChunk = 4096;

    // Rows are mostly read in order: the chunk last read is tried first.
    std::size_t ChunkOf(std::size_t r) const
    {
        const std::size_t hint = m_hint.load(std::memory_order_relaxed);
        if (hint < m_chunks.size() && m_chunks[hint].first <= r &&
            r < m_chunks[hint].first + m_chunks[hint].types.size())
            return hint;
        return FindChunk(r);
    }
    std::size_t FindChunk(std::size_t r) const;
    // The line of the chunk's row k, its pending move applied.
    static std::uint32_t LineIn(const Chunk& chunk, std::size_t k)
    {
        const std::uint32_t line = chunk.entries[k].line;
        return line && chunk.moved ? std::uint32_t(line + chunk.shift) : line;
    }
    // The first line among the chunk's rows from k to end (not included); 0 when none.
    static std::uint32_t FirstLineIn(const Chunk& chunk, std::size_t k, std::size_t end);
    // The row from k to end in the chunk that shows line, or Size() when none does.
    std::size_t FindLineIn(const Chunk& chunk, std::size_t k, std::size_t end,
                           std::uint32_t line) const;
    // Applies the chunk's pending move to its rows.
    void Settle(Chunk& chunk) const;
    void MoveRows(Chunk& chunk, std::size_t from, std::int64_t delta) const;
    // The index of the chunk that begins at row r (split there if needed; the count of
    // chunks when r is Size()).
    std::size_t CutAt(std::size_t r);
    void Renumber(std::size_t from);
    // Replace where the rows replaced lie in one chunk: false, nothing done, elsewhere.
    bool ReplaceInChunk(std::size_t at, std::size_t count, const std::vector<unsigned char>& types,
                        const std::vector<stNewVirtToRealMapNew>& entries);
    // Joins neighbouring chunks from lo up to hi while they fit one chunk.
    void Join(std::size_t lo, std::size_t hi);

    unsigned char m_followsLine;
    std::vector<Chunk> m_chunks;
    std::size_t m_size = 0;
    // The chunk last read: rows are mostly read in order. Only a guess, checked.
    mutable std::atomic<std::size_t> m_hint{0};
};
