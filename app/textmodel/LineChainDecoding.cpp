/*
 * Builds the chain by having TextDecoder call back for each line: a call takes the item after the
 * tail, or cuts a new one when there is none, and moves the tail on to it. Lines decoded before a
 * failure stay in the chain for the caller to free. MappedSteps serves input read from a mapping,
 * fetching pages ahead of the position reached and dropping those behind it.
 */
#include "textmodel/LineChainDecoding.h"

#include "platform/PageMemory.h"
#include "textmodel/LineEndKinds.h"
#include "textmodel/LineTableArena.h"

#include <algorithm>

namespace {

// How far decoding runs ahead before the mapped pages behind it are given back.
constexpr std::uint64_t kDropStep = 256u << 10;

} // namespace

TextDecoder::Result DecodeLineChain(unsigned encoding, std::uint64_t size,
                                    const TextDecoder::ChunkSource& source,
                                    const TextDecoder::MayContinue& mayContinue,
                                    const LineRefill& refill, LineChain& chain)
{
    LineTableItem* tail = chain.head;
    LineTableArena arena;
    // Once set this stays set: later lines are ignored, the decoder is told to stop, and its
    // result becomes kFailed.
    bool tooLong = false;
    TextDecoder decoder(encoding, [&](std::string_view text, unsigned char flags, std::uint64_t) {
        tooLong = tooLong || text.size() > kLongestLine;
        if (tooLong)
            return;
        LineTableItem* item = tail ? tail->next : nullptr;
        if (item)
            refill(*item, text);
        else
            item = arena.NewItem(text.data(), text.size());
        item->flags = flags;
        chain.lineEnds |= LineEndKindBit(flags);
        if (!tail) {
            chain.head = new LineTableItem();
            tail = chain.head;
        }
        // A reused item is already linked after the tail, so only a new one is linked in here.
        if (tail->next != item) {
            item->next = tail->next;
            tail->next = item;
        }
        tail = item;
        ++chain.count;
    });
    TextDecoder::Result result = decoder.Decode(
        size, source, [&](std::uint64_t position) { return !tooLong && mayContinue(position); });
    if (tooLong)
        result = TextDecoder::kFailed;
    chain.tail = tail;
    chain.bom = decoder.HadBOM();
    return result;
}

MappedSteps::MappedSteps(const unsigned char* first, std::uint64_t length)
    : m_first(first), m_length(first ? length : 0)
{
}

void MappedSteps::Prefetch(std::uint64_t from)
{
    if (from < m_length)
        zdPlatform::PrefetchFilePages(
            m_first + from, static_cast<std::size_t>(std::min(kDropStep, m_length - from)));
}

void MappedSteps::Reached(std::uint64_t position)
{
    // With a step of 262144 bytes, a first call at 200000 does nothing, while one at 300000 drops
    // bytes 0 to 299999. Positions must not go back, because the difference is unsigned.
    if (position > m_length || position - m_dropped < kDropStep)
        return;
    zdPlatform::DropFilePages(m_first + m_dropped, static_cast<std::size_t>(position - m_dropped));
    m_dropped = position;
    Prefetch(position);
}
