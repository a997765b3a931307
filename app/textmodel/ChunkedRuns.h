// Runs kept in chunks of a few hundred, each chunk with a state its runs share (the
// shifts of its rows and whatever else moves with them): a splice rewrites the chunks
// it replaces and moves each chunk below it once, instead of moving every run below.
//
// Traits says what a run holds and how a chunk's state moves it:
//   Run, Shift (what a splice moves the runs below by) and State (what a chunk keeps;
//   value-initialised it moves nothing);
//   static Run Read(const Run& kept, const State& state): the run as it stands;
//   static void Move(std::vector<Run>& runs, State& state, const Shift& by);
//   static void Settle(std::vector<Run>& runs, State& state): folds the state into the
//   runs, leaving a state that moves nothing;
//   static void Kept(State& state, const Run& run): run was appended to a settled chunk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

template <class Traits> class ChunkedRuns
{
public:
    using Run = typename Traits::Run;
    using Shift = typename Traits::Shift;
    using State = typename Traits::State;

    // A run's place: its chunk and its index there (the chunk count at the end).
    struct At
    {
        std::size_t chunk = 0;
        std::size_t run = 0;
    };
    static constexpr std::size_t kChunk = 512;

    void Clear() { std::vector<Chunk>().swap(m_chunks); }
    bool Empty() const { return m_chunks.empty(); }
    At End() const { return {m_chunks.size(), 0}; }
    bool IsEnd(At at) const { return at.chunk >= m_chunks.size(); }
    static bool IsBegin(At at) { return at.chunk == 0 && at.run == 0; }
    // Whether at names a run (a remembered place may not any more).
    bool Holds(At at) const
    {
        return at.chunk < m_chunks.size() && at.run < m_chunks[at.chunk].runs.size();
    }

    Run Get(At at) const
    {
        const Chunk& chunk = m_chunks[at.chunk];
        return Traits::Read(chunk.runs[at.run], chunk.state);
    }
    Run Back() const { return Traits::Read(m_chunks.back().runs.back(), m_chunks.back().state); }
    At Next(At at) const
    {
        if (++at.run < m_chunks[at.chunk].runs.size())
            return at;
        return {at.chunk + 1, 0};
    }
    At Prev(At at) const
    {
        if (at.run > 0)
            return {at.chunk, at.run - 1};
        return {at.chunk - 1, m_chunks[at.chunk - 1].runs.size() - 1};
    }

    // The first run whose key (of the run as it stands) is above value: keys never fall
    // from one run to the next.
    template <class Key> At After(std::int64_t value, Key key) const
    {
        const auto chunk = std::upper_bound(
            m_chunks.begin(), m_chunks.end(), value, [&](std::int64_t v, const Chunk& c) {
                return v < key(Traits::Read(c.runs.front(), c.state));
            });
        if (chunk == m_chunks.begin())
            return {};
        const std::size_t c = std::size_t(chunk - m_chunks.begin()) - 1;
        const std::vector<Run>& runs = m_chunks[c].runs;
        const State& state = m_chunks[c].state;
        const auto run =
            std::upper_bound(runs.begin(), runs.end(), value, [&](std::int64_t v, const Run& kept) {
                return v < key(Traits::Read(kept, state));
            });
        if (run == runs.end())
            return {c + 1, 0};
        return {c, std::size_t(run - runs.begin())};
    }

    // As After, searched onwards from the run at, whose key is at most value: galloping
    // through its chunk reads runs near it only, where a search from the start would read
    // a run in each of many chunks.
    template <class Key> At AfterFrom(At at, std::int64_t value, Key key) const
    {
        const std::vector<Run>& runs = m_chunks[at.chunk].runs;
        const State& state = m_chunks[at.chunk].state;
        const auto above = [&](std::size_t k) { return value < key(Traits::Read(runs[k], state)); };
        std::size_t low = at.run; // at most value
        std::size_t step = 1;
        while (low + step < runs.size() && !above(low + step)) {
            low += step;
            step *= 2;
        }
        std::size_t high = std::min(low + step, runs.size()); // above value, or the end
        if (high == runs.size() && at.chunk + 1 < m_chunks.size() &&
            !(value < key(Get({at.chunk + 1, 0})))) {
            // On into the next chunk when value stands there, else a search from the start.
            const bool next =
                at.chunk + 2 >= m_chunks.size() || value < key(Get({at.chunk + 2, 0}));
            return next ? AfterFrom({at.chunk + 1, 0}, value, key) : After(value, key);
        }
        while (low + 1 < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (above(middle))
                high = middle;
            else
                low = middle;
        }
        if (high == runs.size())
            return {at.chunk + 1, 0};
        return {at.chunk, high};
    }

    void Append(const Run& run)
    {
        if (m_chunks.empty() || m_chunks.back().runs.size() >= kChunk)
            m_chunks.emplace_back();
        Chunk& chunk = m_chunks.back();
        if (chunk.moved)
            Settle(chunk);
        chunk.runs.push_back(run);
        Traits::Kept(chunk.state, run);
    }

    // The index of the first chunk whose runs begin at at, the chunk holding it split
    // there.
    std::size_t CutAt(At at)
    {
        if (IsEnd(at))
            return m_chunks.size();
        if (at.run == 0)
            return at.chunk;
        Chunk& chunk = m_chunks[at.chunk];
        Chunk tail;
        tail.state = chunk.state;
        tail.moved = chunk.moved;
        tail.runs.assign(chunk.runs.begin() + std::ptrdiff_t(at.run), chunk.runs.end());
        chunk.runs.resize(at.run);
        m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(at.chunk) + 1, std::move(tail));
        return at.chunk + 1;
    }

    // Takes out chunks keep up to cut (not included), moves the chunks after them by
    // below and puts the runs of middle (as they stand) in their place; gives how many
    // chunks it put in.
    std::size_t Replace(std::size_t keep, std::size_t cut, const std::vector<Run>& middle,
                        const Shift& below)
    {
        m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(keep),
                       m_chunks.begin() + std::ptrdiff_t(cut));
        for (std::size_t c = keep; c < m_chunks.size(); ++c) {
            Traits::Move(m_chunks[c].runs, m_chunks[c].state, below);
            m_chunks[c].moved = true;
        }
        std::vector<Chunk> made;
        for (std::size_t k = 0; k < middle.size(); k += kChunk) {
            Chunk chunk;
            chunk.runs.assign(middle.begin() + std::ptrdiff_t(k),
                              middle.begin() + std::ptrdiff_t(std::min(k + kChunk, middle.size())));
            Settle(chunk);
            made.push_back(std::move(chunk));
        }
        m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(keep),
                        std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
        return made.size();
    }

    // The index among all runs of the first run of chunk c.
    std::size_t IndexOf(std::size_t c) const
    {
        std::size_t index = 0;
        for (std::size_t before = 0; before < c; ++before)
            index += m_chunks[before].runs.size();
        return index;
    }

    // Takes out the run at index when joins(run before, run) says it continues the run
    // before it.
    template <class Joins> void JoinAt(std::size_t index, Joins joins)
    {
        if (index == 0)
            return;
        const At at = Locate(index);
        if (IsEnd(at) || !joins(Get(Prev(at)), Get(at)))
            return;
        std::vector<Run>& runs = m_chunks[at.chunk].runs;
        runs.erase(runs.begin() + std::ptrdiff_t(at.run));
        if (runs.empty())
            m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(at.chunk));
    }

    // Joins neighbouring chunks from lo up to hi while they fit one chunk.
    void JoinChunks(std::size_t lo, std::size_t hi)
    {
        for (std::size_t c = lo; c + 1 < m_chunks.size() && c < hi;) {
            Chunk& chunk = m_chunks[c];
            Chunk& next = m_chunks[c + 1];
            if (chunk.runs.size() + next.runs.size() > kChunk) {
                ++c;
                continue;
            }
            Settle(chunk);
            Settle(next);
            chunk.runs.insert(chunk.runs.end(), next.runs.begin(), next.runs.end());
            for (const Run& run : next.runs)
                Traits::Kept(chunk.state, run);
            m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(c) + 1);
            --hi;
        }
    }

private:
    struct Chunk
    {
        std::vector<Run> runs;
        State state{};
        bool moved = false; // whether state moves the runs
    };

    static void Settle(Chunk& chunk)
    {
        Traits::Settle(chunk.runs, chunk.state);
        chunk.moved = false;
    }

    At Locate(std::size_t index) const
    {
        At at;
        while (at.chunk < m_chunks.size() && index >= m_chunks[at.chunk].runs.size())
            index -= m_chunks[at.chunk++].runs.size();
        at.run = index;
        return at;
    }

    std::vector<Chunk> m_chunks;
};
