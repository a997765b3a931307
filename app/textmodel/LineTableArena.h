// Line items of decoded tables cut from large blocks, items from the bottom of a
// block and their texts, packed, from its top, in place of two heap allocations per
// line. A block frees itself when
// the last of its items is released, so a table made this way may be freed item by
// item, in parts, or whole by a clean-up worker, in any order and on any thread.
// Items that editing adds come from the heap as before; LineTableItem::pooled tells
// the two kinds apart, and LineItemRelease and FreeItemText free either.
#pragma once

#include "textmodel/LineTableItem.h"

#include <cstddef>
#include <cstdint>

class LineTableArena
{
public:
    LineTableArena() = default;
    ~LineTableArena();
    LineTableArena(const LineTableArena&) = delete;
    LineTableArena& operator=(const LineTableArena&) = delete;

    // A new item holding a copy of length bytes of source (not followed by a zero
    // byte: texts are read by their length), or no text when source is null. A line too long to
    // share a block gets a heap item and a heap text. Throws std::bad_alloc like new.
    LineTableItem* NewItem(const char* source, std::uint64_t length);

    // Freed blocks stay mapped for the next tables, up to a bound; this gives them
    // back to the system.
    static void ReleaseKeptBlocks();
    // The most bytes the kept blocks may come to.
    static std::uint64_t KeptBytesBound();

    // Blocks in use in the whole program. The leak checker cannot see into blocks
    // taken from the system, so the tests count them.
    static std::size_t LiveBlocks();

private:
    struct Block;
    friend class LineItemRelease;
    friend bool HasInlineText(const LineTableItem& item);
    void Retire();

    Block* m_block = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
};

// Whether the item's text is room in its own block.
bool HasInlineText(const LineTableItem& item);

// Whether a text of length bytes fits the room that the item's own text takes in
// its block now.
bool FitsInlineText(const LineTableItem& item, std::uint64_t length);

// Frees the item's own text (a heap text, or the room behind an arena item) and
// leaves it without one; the edit record stays. The room of an arena item's text is
// sized by its length, so an item's text and length change together.
void FreeItemText(LineTableItem& item);

// Releases items themselves (their texts and edit records are the caller's
// business), handing a block back all the items of a run from it at once.
class LineItemRelease
{
public:
    LineItemRelease() = default;
    ~LineItemRelease();
    LineItemRelease(const LineItemRelease&) = delete;
    LineItemRelease& operator=(const LineItemRelease&) = delete;

    void operator()(LineTableItem* item);

private:
    void Flush();

    LineTableArena::Block* m_block = nullptr;
    std::uint32_t m_count = 0;
};
