/*
 * Gives each compared line of two large-mode slots the number of its equivalence class, so that
 * lines can be matched as integers instead of texts. FindEqualBeginEnd first sets aside the common
 * prefix; HashAllLines then sets up one class table, runs HashLines on both sides against it and
 * frees it. For each line ClassOfRef looks for a class with the same hash, and SameAsClass
 * confirms it against the founding line read back by ReadFoundingLine. Items are fetched by number
 * through LineOf, because an item pointer is good only while its window holds it.
 */
#include "diff/CDiffNew.h"

#include "diff/CDiffHost.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/LineRoutines.h"
#include "textmodel/LineTableItem.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kNewDiffCodeStopped = -1;
constexpr std::size_t kChunkBytes = 65536;

} // namespace

CDiffNew::CDiffNew(CDiffHost* frame, CTextResultWrapperNew* store) : CDiff(frame), m_pStore(store)
{
}

CDiffNew::CDiffNew(CDiffHost* frame, CTextResultWrapperNew* store, const CDiffSettings& settings)
    : CDiff(frame, settings), m_pStore(store)
{
}

CDiffNew::~CDiffNew() = default;

LargeLineItem* CDiffNew::LineOf(unsigned char slot, int n)
{
    return n > 0 ? m_pStore->GetLineDataUsingIndex(slot, static_cast<unsigned long>(n), 0)
                 : nullptr;
}

void CDiffNew::LastLineItems(const LineTableItem* last[2])
{
    // The two slots have windows of their own, so both items stay valid.
    for (int side = 0; side < 2; ++side)
        last[side] = LineOf(m_file[side].slot, m_file[side].lineCount);
}

void CDiffNew::FindEqualBeginEnd(stFileData& side1, stFileData& side2)
{
    const PrefixLimits limits = ReadPrefixLimits(side1, side2);
    // The two slots have windows of their own, so both items stay valid.
    int walked = 0;
    for (; walked < side1.lineCount && walked < side2.lineCount; ++walked) {
        const LineTableItem* item1 = LineOf(side1.slot, walked + 1);
        const LineTableItem* item2 = LineOf(side2.slot, walked + 1);
        if (!item1 || !item2 || limits.EndsAt(walked, item1, item2))
            break;
    }
    stFileData* sides[2] = {&side1, &side2};
    // A side starts at its alignment line when that lies further on than the walk, but never past
    // its own end: walked 2, alignment 5 and 4 lines give a prefix of 4. The two sides can thus
    // start at different lines.
    for (int s = 0; s < 2; ++s) {
        // walked never passes a line count.
        const int prefix = std::min(std::max(walked, limits.alignment[s]), sides[s]->lineCount);
        StartComparedAt(*sides[s], prefix, nullptr, limits.endCount);
    }
}

// At least 509 buckets and at most 2^30 + 1, which still fits an int. A capacity of 900 gives 509;
// 6,001 gives 2,000, made 2,001 by the low bit.
int CDiffNew::BucketCountFor(long long capacity)
{
    // Any count gives the same classes; about three lines per bucket, odd.
    const long long count = std::min<long long>(std::max<long long>(509, capacity / 3), 1 << 30);
    return static_cast<int>(count | 1);
}

int CDiffNew::HashAllLines(stFileData& side1, stFileData& side2)
{
    LoadLineRules();
    int code = 0;
    try {
        const long long capacity =
            static_cast<long long>(side1.allocatedLines) + side2.allocatedLines + 1;
        if (ChainsClasses()) {
            m_refBuckets.assign(static_cast<size_t>(BucketCountFor(capacity)) + 1, 0);
        } else {
            m_refSlots.Start(static_cast<size_t>(capacity));
        }
        // Side 0 goes first and side 1 meets the classes it founded, which is how equal lines of
        // both sides get the same number. The short circuit ends the work at the first failure.
        if (!StartClasses(capacity) || HashLines(0, side1) != 0 || HashLines(1, side2) != 0)
            code = kNewDiffCodeStopped;
        // Read before EndClasses empties the table. The total counts class 0 as well, so three
        // different lines give 4 and every class number is below classCount.
        side1.classCount = side2.classCount = ClassTotal();
    } catch (const std::bad_alloc&) {
        code = kNewDiffCodeStopped;
    }
    EndClasses();
    m_refBuckets = std::vector<int>();
    m_refSlots.Release();
    m_buffer = std::vector<char>();
    for (auto& chunks : m_chunks) {
        for (TextChunk& chunk : chunks)
            chunk = TextChunk();
    }
    return code;
}

int CDiffNew::HashLines(int side, stFileData& data)
{
    Phase phase(*this, static_cast<std::uint64_t>(std::max(0, data.lineCount)),
                side == 0 ? wxTRANSLATE("Build hash table for left file.")
                          : wxTRANSLATE("Build hash table for right file."));
    const int count = std::max(0, data.lineCount - data.prefix - data.endCount);
    if (!StartLineArrays(side, data))
        return kNewDiffCodeStopped;
    bool blockOpen = false;
    const bool anyRule = AnyLineRule();
    int visited = 0;
    for (; visited < count; ++visited) {
        if (!phase.StepLine(visited))
            return kNewDiffCodeStopped;
        const int line = data.prefix + visited + 1;
        const LargeLineItem* item = LineOf(data.slot, line);
        // A line that cannot be had ends the loop without failing the hashing; hashedLines then
        // holds the number of lines that did get a class, the same as were added to classes.
        if (!item)
            break;
        int length = 0;
        const char* text = GetERLineFromItem(item, 0, &length, nullptr, 0);
        if (!text)
            break;
        const bool crOnly = IsCROnly(item->flags);
        const bool last = line == data.lineCount;
        if (anyRule)
            m_ignore[side].Set(static_cast<size_t>(visited),
                               LineIgnoreFlag(text, length, crOnly, blockOpen));
        const int index = ClassOfRef(data.slot, line, *item, text, length, crOnly, last);
        if (index <= 0)
            return kNewDiffCodeStopped;
        data.classes.PushBack(index);
    }
    data.hashedLines = visited;
    phase.Complete();
    return 0;
}

CDiffNew::stEqvClassRef CDiffNew::RefOf(unsigned char slot, int n, const LargeLineItem& item,
                                        std::uint32_t hash, std::uint64_t hashed) const
{
    stEqvClassRef ref;
    ref.hash = hash;
    ref.length = item.length;
    ref.hashed = hashed;
    ref.location = static_cast<std::uint8_t>(CTextResultWrapperNew::GetFrameFromNum(slot));
    if (item.flags &
        (zdxLineFlags::kInserted | zdxLineFlags::kQuickDiffer | zdxLineFlags::kPartner))
        ref.location |= kLowFlags;
    if (item.flags & zdxLineFlags::kEdited)
        ref.location |= kEditedLine;
    if (IsCROnly(item.flags))
        ref.location |= kLoneCR;
    // An edited line is found in the pane's edited-line list by its number.
    ref.offset =
        ref.location & (kLowFlags | kEditedLine) ? static_cast<std::uint64_t>(n) : item.position;
    return ref;
}

bool CDiffNew::ReadFoundingLine(const stEqvClassRef& ref)
{
    if (m_buffer.size() < ref.length + 1)
        m_buffer.resize(ref.length + 1);
    m_buffer[ref.length] = 0;
    // An empty line has no bytes to read.
    if (ref.length == 0)
        return true;
    const int pane = ref.location & kPaneBits;
    const bool edited = (ref.location & (kLowFlags | kEditedLine)) != 0;
    // Bypasses the chunks for lines known by number, for panes that have no element in m_chunks,
    // and for lines longer than a chunk can hold.
    if (edited || pane >= 3 || ref.length > kChunkBytes)
        return m_pStore->GetLineFromFile(pane, m_buffer.data(), ref.offset,
                                         static_cast<unsigned long>(ref.length), edited) != 0;
    const TextChunk* chunk = ChunkWith(pane, ref.offset, ref.length);
    if (!chunk)
        return false;
    std::memcpy(m_buffer.data(), chunk->bytes.data() + (ref.offset - chunk->offset), ref.length);
    return true;
}

const CDiffNew::TextChunk* CDiffNew::ChunkWith(int pane, std::uint64_t offset, std::uint64_t length)
{
    TextChunk* oldest = &m_chunks[pane][0];
    for (TextChunk& chunk : m_chunks[pane]) {
        // The line must lie in the chunk completely. A chunk of 65,536 bytes from 1,000 ends at
        // 66,536, so a line of 50 bytes at 66,500 misses it, and the least recently used chunk is
        // refilled from 66,500.
        if (offset >= chunk.offset && offset + length <= chunk.offset + chunk.bytes.size()) {
            chunk.stamp = ++m_chunkClock;
            return &chunk;
        }
        if (chunk.stamp < oldest->stamp)
            oldest = &chunk;
    }
    oldest->bytes.resize(kChunkBytes);
    const long long read =
        m_pStore->ReadConvertedText(pane, offset, oldest->bytes.data(), kChunkBytes);
    oldest->offset = offset;
    oldest->stamp = ++m_chunkClock;
    oldest->bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return length <= oldest->bytes.size() ? oldest : nullptr;
}

int CDiffNew::ClassOfRef(unsigned char slot, int n, const LargeLineItem& item, const char* text,
                         std::size_t length, bool crOnly, bool lastOfTable)
{
    std::uint64_t hashed = 0;
    const std::uint32_t hash = m_filter.Hash(text, length, crOnly, hashed);
    // An unterminated last line matches only another one.
    const bool apart = lastOfTable && (length == 0 || text[length - 1] != '\n') &&
                       !m_filter.IgnoresLineTerminators() && !m_filter.ColumnRule();
    const int fresh = ClassTotal();
    const auto founded = [&] {
        stEqvClassRef ref = RefOf(slot, n, item, hash, hashed);
        if (apart)
            ref.location |= kApartLine;
        KeepClassKey(hash, hashed, apart);
        return ref;
    };
    if (!ChainsClasses()) {
        bool failed = false;
        const int found = m_refSlots.FindOrAdd(
            hash, fresh,
            [&](int index) {
                const int same = SameAsClass(index, text, length, hashed, crOnly, apart);
                // An unreadable class is passed off as a match to end the search, and failed then
                // turns the result into 0.
                failed = same < 0;
                return same != 0;
            },
            [this](int index) { return m_refs[static_cast<size_t>(index)].hash; });
        if (failed)
            return 0;
        return found != fresh || AppendClass(founded()) ? found : 0;
    }
    // Element 0 is set apart for unterminated last lines, so the hash is reduced by one less than
    // the vector's size: with 510 elements, hash 1,000 leaves 491 and lands in element 492.
    const int usable = static_cast<int>(m_refBuckets.size()) - 1;
    int& bucket = m_refBuckets[apart ? 0 : 1 + static_cast<int>(hash % usable)];
    for (int index = bucket; index != 0; index = NextClass(index)) {
        if (!IsCandidate(index, hash))
            continue;
        const int same = SameAsClass(index, text, length, hashed, crOnly, apart);
        if (same != 0)
            return same > 0 ? index : 0;
    }
    stEqvClassRef ref = founded();
    // The new class goes in front of the chain, and the bucket is changed only after the record is
    // stored, so it never points to a class that does not exist.
    ref.next = bucket;
    if (!AppendClass(ref))
        return 0;
    bucket = fresh;
    return bucket;
}

// The record's own hash is not consulted, because a derived table may give back only part of it;
// matching hashes is left to the search that calls this.
int CDiffNew::SameAsClass(int index, const char* text, std::size_t length, std::uint64_t hashed,
                          bool crOnly, bool apart)
{
    stEqvClassRef candidate;
    if (!ReadClass(index, candidate))
        return -1;
    // A founding line that cannot be read counts as different, so the search goes on and the line
    // may found a class of its own.
    if (((candidate.location & kApartLine) != 0) != apart || !ReadFoundingLine(candidate))
        return 0;
    return m_filter.GetTextCompareIgnore(m_buffer.data(), text, candidate.hashed, hashed,
                                         candidate.length, length,
                                         (candidate.location & kLoneCR) != 0, crOnly)
               ? 1
               : 0;
}

bool CDiffNew::StartClasses(long long capacity)
{
    m_refs.clear();
    m_refs.reserve(static_cast<size_t>(capacity));
    m_refs.emplace_back(); // class 0 is never used
    return true;
}

int CDiffNew::ClassTotal() const
{
    return static_cast<int>(m_refs.size());
}

bool CDiffNew::ReadClass(int index, stEqvClassRef& out)
{
    out = m_refs[static_cast<size_t>(index)];
    return true;
}

int CDiffNew::NextClass(int index) const
{
    return m_refs[static_cast<size_t>(index)].next;
}

bool CDiffNew::IsCandidate(int index, std::uint32_t hash) const
{
    return m_refs[static_cast<size_t>(index)].hash == hash;
}

bool CDiffNew::AppendClass(const stEqvClassRef& ref)
{
    m_refs.push_back(ref);
    return true;
}

void CDiffNew::EndClasses()
{
    m_refs = std::vector<stEqvClassRef>();
}

void CDiffNew::InitLineTables(unsigned char, unsigned char)
{
    for (int side = 0; side < 2; ++side) {
        m_cursor[side] = nullptr;
        m_cursorLine[side] = 1;
    }
}

LineTableItem* CDiffNew::GetLineTable(int line, int side, unsigned char, unsigned char)
{
    m_cursor[side] = LineOf(m_slot[side], line);
    m_cursorLine[side] = line;
    return m_cursor[side];
}

// Looks the line up by number and ignores the item passed in, since stepping a pointer back could
// leave the window.
LineTableItem* CDiffNew::ReturnToPrevItem(unsigned char slot, int line, LineTableItem*)
{
    return LineOf(slot, line);
}
