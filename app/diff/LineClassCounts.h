// How many lines of each equivalence class each side of a compared pair holds, over
// the lines the engine hashed (those after the common prefix), with that prefix and
// the hashed counts: what the discarding of confusing lines reads of the whole pair.
// A comparison of the whole pair fills it; merges keep it up to date, so that a
// comparison of a stretch of the pair discards as the whole comparison would.
//
// A class is known by its key: the line's hash under the ignore options, its count of
// compared bytes and whether it is an unterminated last line (which matches only
// another). Two classes of equal key share their counts, which a comparison of the
// whole pair never confuses; the chance is that of a 32-bit hash among lines of one
// length. User-interface thread, or the worker that fills it before handing it over.
//
// The table is held in memory, or for pairs larger than memory in a mapped work file
// the system may write out and drop (PlaceOnDisk). A file that cannot be had empties
// the table and marks it failed: its counts are then no use until it is filled anew.
#pragma once

#include "textmodel/LargeWorkFile.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CDiffLineFilter;

class LineClassCounts
{
public:
    static std::uint64_t Key(std::uint32_t hash, std::uint64_t hashed, bool apart);
    // The key of a line's text (its line end included) as the engine hashes it.
    static std::uint64_t KeyOf(const CDiffLineFilter& filter, const char* text, std::size_t length,
                               bool crOnly);
    // The discarding's threshold for a side of this many hashed lines: a class with more
    // lines than this on the other side is discarded inside runs of unmatched lines.
    static int Many(int hashed);

    // From the next Reserve or growth on, the table goes to a work file in folder
    // (empty: this run's private temporary folder).
    void PlaceOnDisk(const wxString& folder);
    bool OnDisk() const { return m_onDisk; }
    // Whether a table lost its file: counts read as none and adds are dropped.
    bool Failed() const { return m_failed; }

    // Empties the table, and clears a failure.
    void Clear();
    // Room for that many classes before the table grows.
    void Reserve(std::size_t classes);
    // Adds delta lines of the class to a side (0 or 1); a class whose counts both reach
    // 0 stays, counted as none.
    void Add(std::uint64_t key, int side, std::int32_t delta);
    std::int32_t Count(std::uint64_t key, int side) const;
    // Has a table on disk read back the slots of these keys ahead of counting them: a
    // stretch's lines fall on slots all over the table.
    void WillNeed(const std::vector<std::uint64_t>& keys) const;
    std::size_t Classes() const { return m_used; }

    // The common prefix of the pair (lines of each side not hashed) and the hashed
    // lines of each side.
    int prefix = 0;
    int hashed[2] = {0, 0};

private:
    struct Slot
    {
        std::uint64_t key = 0; // 0 for a free slot
        std::int32_t count[2] = {0, 0};
    };
    static constexpr std::uint64_t kUsed = 1ULL << 62;
    std::size_t Find(std::uint64_t stored) const;
    void Grow();
    // An empty table of size slots in place of the current one, holding its classes.
    void Rehash(std::size_t size);
    // The slots of a new empty table of size slots, in memory or file; null when the
    // file cannot be had.
    Slot* Take(std::size_t size, std::vector<Slot>& memory, LargeWorkFile& file) const;
    void Fail();

    Slot* m_slots = nullptr;
    std::size_t m_size = 0;
    std::vector<Slot> m_memory;
    LargeWorkFile m_file;
    bool m_onDisk = false;
    wxString m_folder;
    bool m_failed = false;
    std::size_t m_used = 0;
};
