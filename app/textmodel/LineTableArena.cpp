#include "textmodel/LineTableArena.h"

#include "platform/PageMemory.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZD_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define ZD_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define ZD_POISON(at, size) ((void)(at), (void)(size))
#define ZD_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace {

// Blocks start at a multiple of their size: an item finds its block's header by
// rounding its own address down.
constexpr std::size_t kBlockSize = std::size_t(2) << 20;
constexpr std::size_t kHeader = 64;
// Longer lines go to the heap: a block never wastes more than this at its end.
constexpr std::uint64_t kLongestPooled = 64 * 1024;

// Freed blocks kept, resident, for the next table: memory the system hands out
// afresh, or may have taken back, costs many times more to write than memory in use.
constexpr std::size_t kKeptBlocks = 128;

std::atomic<std::size_t> g_liveBlocks{0};

struct KeptBlocks
{
    KeptBlocks() { blocks.reserve(kKeptBlocks); } // keeping one never allocates
    std::mutex lock;
    std::vector<void*> blocks; // guarded by lock
};

KeptBlocks& KeptArenaBlocks()
{
    static KeptBlocks* kept = new KeptBlocks(); // outlives the clean-up workers at exit
    return *kept;
}

// A block is filled at once: one fault for all of it.
void* FreshBlock()
{
    void* block = zdPlatform::MapAlignedBlock(kBlockSize);
    zdPlatform::AdviseHugePages(block, kBlockSize);
    return block;
}

void* TakeBlock()
{
    {
        KeptBlocks& kept = KeptArenaBlocks();
        std::lock_guard<std::mutex> hold(kept.lock);
        if (!kept.blocks.empty()) {
            void* block = kept.blocks.back();
            kept.blocks.pop_back();
            return block;
        }
    }
    return FreshBlock();
}

void GiveBackBlock(void* block)
{
    ZD_UNPOISON(block, kBlockSize);
    {
        KeptBlocks& kept = KeptArenaBlocks();
        std::lock_guard<std::mutex> hold(kept.lock);
        if (kept.blocks.size() < kKeptBlocks) {
            ZD_POISON(block, kBlockSize);
            kept.blocks.push_back(block);
            return;
        }
    }
    zdPlatform::UnmapAlignedBlock(block, kBlockSize);
}

// The room a text of length bytes takes at the top of its block. Texts are read by
// their length, so they are packed end to end with no zero byte after them, which
// saves a byte per line. An empty text keeps one byte, so that it points into
// room of its own block.
std::size_t TextRoom(std::uint64_t length)
{
    return static_cast<std::size_t>(length > 0 ? length : 1);
}

} // namespace

// At the start of every block. Counts the block's items not yet released, plus one
// while an arena still cuts from it.
struct LineTableArena::Block
{
    std::atomic<std::uint32_t> live{1};

    static Block* Of(const void* inside)
    {
        return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(inside) &
                                        ~static_cast<std::uintptr_t>(kBlockSize - 1));
    }

    void Drop(std::uint32_t items = 1)
    {
        if (live.fetch_sub(items, std::memory_order_acq_rel) != items)
            return;
        this->~Block();
        g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
        GiveBackBlock(this);
    }
};

static_assert(sizeof(LineTableItem) % alignof(LineTableItem) == 0,
              "items follow each other aligned");
static_assert(sizeof(LineTableItem) <= 32, "one item per line of every file open");

LineTableArena::~LineTableArena()
{
    Retire();
}

void LineTableArena::Retire()
{
    // The room between the items and the texts is never cut once the arena moves
    // on; a table's last block would otherwise keep most of a huge page resident.
    if (m_block)
        zdPlatform::DropAnonymousPages(m_next, static_cast<std::size_t>(m_end - m_next));
    if (m_block)
        m_block->Drop();
    m_block = nullptr;
    m_next = m_end = nullptr;
}

LineTableItem* LineTableArena::NewItem(const char* source, std::uint64_t length)
{
    if (source && length > kLongestPooled) {
        auto* item = new LineTableItem();
        item->text = CopyLineText(source, length);
        item->length = length;
        return item;
    }
    const std::size_t textRoom = source ? TextRoom(length) : 0;
    if (static_cast<std::size_t>(m_end - m_next) < sizeof(LineTableItem) + textRoom) {
        Retire();
        void* memory = TakeBlock();
        if (!memory)
            throw std::bad_alloc();
        g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
        ZD_UNPOISON(memory, kHeader);
        m_block = new (memory) Block();
        m_next = static_cast<char*>(memory) + kHeader;
        m_end = static_cast<char*>(memory) + kBlockSize;
        ZD_POISON(m_next, static_cast<std::size_t>(m_end - m_next));
    }
    // Items from the bottom of the block, texts from the top.
    char* at = m_next;
    m_next += sizeof(LineTableItem);
    ZD_UNPOISON(at, sizeof(LineTableItem));
    m_block->live.fetch_add(1, std::memory_order_relaxed);
    auto* item = new (at) LineTableItem();
    item->pooled = 1;
    if (source) {
        m_end -= textRoom;
        ZD_UNPOISON(m_end, textRoom);
        item->text = m_end;
        std::memcpy(item->text, source, static_cast<std::size_t>(length));
        if (length == 0)
            item->text[0] = 0;
        item->length = static_cast<std::uint32_t>(length);
    }
    return item;
}

void LineTableArena::ReleaseKeptBlocks()
{
    std::vector<void*> blocks;
    {
        KeptBlocks& kept = KeptArenaBlocks();
        std::lock_guard<std::mutex> hold(kept.lock);
        blocks = kept.blocks;
        kept.blocks.clear(); // keeps its room
    }
    for (void* block : blocks) {
        ZD_UNPOISON(block, kBlockSize);
        zdPlatform::UnmapAlignedBlock(block, kBlockSize);
    }
}

std::size_t LineTableArena::LiveBlocks()
{
    return g_liveBlocks.load(std::memory_order_relaxed);
}

bool HasInlineText(const LineTableItem& item)
{
    // Heap texts never lie in a block, and texts an item borrows (slot 2) lie in
    // another table's blocks.
    return item.pooled && item.text &&
           LineTableArena::Block::Of(item.text) == LineTableArena::Block::Of(&item);
}

bool FitsInlineText(const LineTableItem& item, std::uint64_t length)
{
    return HasInlineText(item) && TextRoom(length) <= TextRoom(item.length);
}

void FreeItemText(LineTableItem& item)
{
    if (HasInlineText(item))
        ZD_POISON(item.text, TextRoom(item.length));
    else
        delete[] item.text;
    item.text = nullptr;
}

LineItemRelease::~LineItemRelease()
{
    Flush();
}

void LineItemRelease::Flush()
{
    if (m_block)
        m_block->Drop(m_count);
    m_block = nullptr;
    m_count = 0;
}

void LineItemRelease::operator()(LineTableItem* item)
{
    if (!item || !item->pooled) {
        delete item;
        return;
    }
    LineTableArena::Block* block = LineTableArena::Block::Of(item);
    if (HasInlineText(*item))
        ZD_POISON(item->text, TextRoom(item->length));
    item->~LineTableItem();
    ZD_POISON(item, sizeof(LineTableItem));
    if (block != m_block)
        Flush();
    m_block = block;
    ++m_count;
}

std::uint64_t LineTableArena::KeptBytesBound()
{
    return std::uint64_t(kKeptBlocks) * kBlockSize;
}
