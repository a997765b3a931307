#include "textmodel/EditedRef.h"

#include "textmodel/EditedData.h"

#include <atomic>
#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr unsigned kChunkBits = 16;
constexpr std::size_t kChunkSize = std::size_t(1) << kChunkBits;
constexpr std::size_t kChunks = std::size_t(1) << (32 - kChunkBits);

using Entry = std::atomic<EditedData*>;

// Chunks are made when first needed and never move, so reading a record takes no
// lock while other threads number or forget others (the clean-up workers free
// tables). Zero-initialised static storage: no page of it is touched before use.
std::atomic<Entry*> g_chunks[kChunks];

struct Numbering
{
    std::mutex lock;
    std::vector<std::uint32_t> unused; // guarded by lock
    std::uint64_t next = 1;            // guarded by lock
};

Numbering& Numbers()
{
    static Numbering* numbers = new Numbering(); // outlives the clean-up workers at exit
    return *numbers;
}

Entry& EntryOf(std::uint32_t number, Entry* chunk)
{
    return chunk[number & (kChunkSize - 1)];
}

std::uint32_t Number(EditedData* data)
{
    Numbering& numbers = Numbers();
    std::lock_guard<std::mutex> hold(numbers.lock);
    std::uint32_t number = data->number;
    if (number != 0)
        return number;
    if (!numbers.unused.empty()) {
        number = numbers.unused.back();
        numbers.unused.pop_back();
    } else if (numbers.next < (std::uint64_t(1) << 32)) {
        number = static_cast<std::uint32_t>(numbers.next++);
    } else {
        throw std::bad_alloc();
    }
    std::atomic<Entry*>& slot = g_chunks[number >> kChunkBits];
    Entry* chunk = slot.load(std::memory_order_acquire);
    if (!chunk) {
        chunk = new Entry[kChunkSize]();
        slot.store(chunk, std::memory_order_release);
    }
    EntryOf(number, chunk).store(data, std::memory_order_release);
    data->number = number;
    return number;
}

} // namespace

EditedRef::EditedRef(EditedData* data) : m_number(data ? Number(data) : 0) {}

EditedData* EditedRef::get() const
{
    if (m_number == 0)
        return nullptr;
    Entry* chunk = g_chunks[m_number >> kChunkBits].load(std::memory_order_acquire);
    return chunk ? EntryOf(m_number, chunk).load(std::memory_order_acquire) : nullptr;
}

void EditedRef::Forget(std::uint32_t number)
{
    if (number == 0)
        return;
    Numbering& numbers = Numbers();
    std::lock_guard<std::mutex> hold(numbers.lock);
    Entry* chunk = g_chunks[number >> kChunkBits].load(std::memory_order_acquire);
    if (chunk)
        EntryOf(number, chunk).store(nullptr, std::memory_order_release);
    numbers.unused.push_back(number);
}
