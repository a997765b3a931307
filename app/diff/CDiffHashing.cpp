// Hashing of the compared lines under the ignore options into equivalence classes
// shared by both sides, with the ignore flag of each line.
#include "diff/CDiff.h"

#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "textmodel/LineRoutines.h"

#include <wx/intl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

namespace {

bool StartsWith(const char* text, std::size_t length, const std::string& pattern)
{
    return !pattern.empty() && length >= pattern.size() &&
           std::memcmp(text, pattern.data(), pattern.size()) == 0;
}

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

} // namespace

void CDiff::LoadLineRules()
{
    const stTMSIgnoreOptions& options = m_pFrame->GetIgnoreOptions();
    const std::string patterns[5] = {Utf8(options.m_linesStartingWith),
                                     Utf8(options.m_linesContaining),
                                     Utf8(options.m_linesEndingWith),
                                     Utf8(options.m_ignoreFromText), Utf8(options.m_ignoreToText)};
    std::copy(std::begin(patterns), std::end(patterns), m_patterns);
    m_bLineRules = !patterns[0].empty() || !patterns[1].empty() || !patterns[2].empty();
    m_bIgnoreBlank = options.m_ignoreBlankLines != 0;
}

int CDiff::HashAllLines(stFileData& side1, stFileData& side2)
{
    LoadLineRules();
    int code = 0;
    try {
        const long long capacity =
            static_cast<long long>(side1.allocatedLines) + side2.allocatedLines + 1;
        m_classes.Start(static_cast<size_t>(capacity));
        m_classes.Resize(1); // class 0 is never used
        // Two versions of a file share most lines: room for the longer side's lines
        // and a quarter more keeps the table small; a pair sharing little grows it.
        const long long distinct =
            std::max(side1.allocatedLines, side2.allocatedLines) * 5LL / 4 + 1;
        m_classSlots.Start(static_cast<size_t>(distinct));
        m_apartSlots.Start(2);
        code = HashSideBySide(side1, side2);
        side1.classCount = side2.classCount = static_cast<int>(m_classes.Size());
    } catch (const std::bad_alloc&) {
        code = kDiffOutOfMemory;
    }
    m_classes.Release();
    m_classSlots.Release();
    m_apartSlots.Release();
    return code;
}

namespace {

// The longest a waiting thread sleeps before it looks for a stop.
constexpr std::chrono::milliseconds kWaitSlice(2);

// Tells the reader of a ring that no more comes, however the scope ends.
template <class Ring> struct CloseOnExit
{
    Ring& ring;
    ~CloseOnExit() { ring.Close(); }
};

// Tells a thread to abandon its work and joins it, however the scope ends.
struct JoinOnExit
{
    std::atomic<bool>& abandon;
    std::thread& thread;
    ~JoinOnExit()
    {
        abandon.store(true, std::memory_order_relaxed);
        thread.join();
    }
};

// Calls visit(index, text, length, crOnly) for the compared lines of data in
// order until it answers false. Answers the number of lines visited (a line
// without text ends the walk), or -1 when visit stopped the walk.
template <typename Visit> int VisitComparedLines(const stFileData& data, Visit&& visit)
{
    const int count = std::max(0, data.lineCount - data.prefix - data.endCount);
    int visited = 0;
    for (const LineTableItem* item = data.firstCompared; item && visited < count;
         item = item->next, ++visited) {
        int length = 0;
        const char* text = GetERLineFromItem(item, 0, &length, nullptr, 0);
        if (!text)
            break;
        if (!visit(visited, text, static_cast<std::size_t>(length), IsCROnly(item->flags)))
            return -1;
    }
    return visited;
}

} // namespace

int CDiff::HashSideBySide(stFileData& side1, stFileData& side2)
{
    // A second thread reads and hashes the lines, both sides in turn, a bounded
    // distance ahead of this one, which finds their classes in the same order as
    // ever: the lines it reaches are still in the cache the reader loaded them into.
    if (!StartLineArrays(0, side1) || !StartLineArrays(1, side2))
        return kDiffOutOfMemory;
    auto ring = std::make_unique<BatchRing>();
    std::atomic<bool> abandon{false};
    std::packaged_task<bool()> task([&] {
        const CloseOnExit<BatchRing> close{*ring};
        return HashAhead(0, side1, *ring, abandon) && HashAhead(1, side2, *ring, abandon);
    });
    std::future<bool> ahead = task.get_future();
    std::thread thread;
    try {
        thread = std::thread(std::move(task));
    } catch (const std::system_error&) {
        return kDiffOutOfMemory;
    }
    const JoinOnExit join{abandon, thread};
    if (ClassLines(0, side1, *ring, ahead) != 0 || ClassLines(1, side2, *ring, ahead) != 0)
        return kDiffOutOfMemory;
    return 0;
}

bool CDiff::HashAhead(int side, const stFileData& data, BatchRing& ring,
                      const std::atomic<bool>& abandon)
{
    LineBatch* batch = nullptr;
    // The next batch to fill; null once abandoned.
    const auto take = [&]() -> LineBatch* {
        LineBatch* slot = ring.Back();
        if (!slot) {
            // Waiting until half is free, not for one batch, keeps two threads
            // sharing a processor from taking turns at every batch.
            const auto roomOrAbandoned = [&] {
                return abandon.load(std::memory_order_relaxed) ||
                       ring.Waiting() <= BatchRing::kSize / 2;
            };
            while (!roomOrAbandoned())
                ring.WaitFor(kWaitSlice, roomOrAbandoned);
            if (abandon.load(std::memory_order_relaxed))
                return nullptr;
            slot = ring.Back();
        }
        slot->count = 0;
        slot->visited = -1;
        return slot;
    };
    const auto handOver = [&] {
        HashBatch(batch->lines, batch->count);
        ring.Push();
    };
    const bool anyRule = m_bIgnoreBlank || m_bLineRules || !m_patterns[3].empty();
    bool blockOpen = false;
    const int visited = VisitComparedLines(data, [&](int index, const char* text,
                                                     std::size_t length, bool crOnly) {
        if (!batch && !(batch = take()))
            return false;
        m_ignore[side].Set(static_cast<size_t>(index),
                           anyRule ? LineIgnoreFlag(text, length, crOnly, blockOpen) : kCompared);
        HashedLine& line = batch->lines[batch->count++];
        line.text = text;
        line.length = length;
        line.crOnly = crOnly;
        // An unterminated last line matches only another one.
        line.apart = data.prefix + index + 1 == data.lineCount &&
                     (length == 0 || text[length - 1] != '\n') &&
                     !m_filter.IgnoresLineTerminators() && !m_filter.ColumnRule();
        if (batch->count == LineBatch::kSize) {
            handOver();
            batch = nullptr;
        }
        return true;
    });
    if (visited < 0 || (!batch && !(batch = take())))
        return false;
    batch->visited = visited; // the side's last batch
    handOver();
    return true;
}

int CDiff::ClassLines(int side, stFileData& data, BatchRing& ring, std::future<bool>& ahead)
{
    Phase phase(*this, 0,
                side == 0 ? _("Build hash table for left file.")
                          : _("Build hash table for right file."));
    for (std::uint64_t classed = 0;;) {
        // The stop test once every 64 lines, as a loop over the lines has it.
        if ((classed & 63) == 0 && !phase.Step(classed))
            return kDiffOutOfMemory;
        LineBatch* batch = NextBatch(ring, ahead, phase, classed);
        if (!batch)
            return kDiffOutOfMemory;
        for (int i = 0; i < batch->count; ++i)
            (batch->lines[i].apart ? m_apartSlots : m_classSlots).Prefetch(batch->lines[i].hash);
        for (int i = 0; i < batch->count; ++i)
            data.classes.PushBack(ClassOf(batch->lines[i]));
        classed += static_cast<std::uint64_t>(batch->count);
        const int visited = batch->visited;
        ring.Pop();
        if (visited >= 0) {
            data.hashedLines = visited;
            phase.Complete();
            return 0;
        }
    }
}

CDiff::LineBatch* CDiff::NextBatch(BatchRing& ring, std::future<bool>& ahead, Phase& phase,
                                   std::uint64_t classed)
{
    for (;;) {
        if (LineBatch* batch = ring.Front())
            return batch;
        // Everything the reader handed over comes before its end.
        if (!ahead.valid())
            return nullptr;
        if (ring.Closed()) {
            ahead.get(); // rethrows what the reader threw
            continue;
        }
        if (!phase.Step(classed))
            return nullptr;
        // As the reader does, this side waits for a run of batches, not for one.
        ring.WaitFor(kWaitSlice,
                     [&] { return ring.Closed() || ring.Waiting() >= BatchRing::kSize / 8; });
    }
}

bool CDiff::StartLineArrays(int side, stFileData& data)
{
    const auto expected = static_cast<size_t>(std::max(0, data.allocatedLines));
    return data.classes.Start(m_arrayPlace, expected) &&
           m_ignore[side].Start(m_arrayPlace, expected);
}

unsigned char CDiff::LineIgnoreFlag(const char* text, std::size_t length, bool crOnly,
                                    bool& blockOpen) const
{
    const bool blank = m_bIgnoreBlank && m_filter.IsBlank(text, length, crOnly);
    bool inBlock = false;
    if (blockOpen) {
        inBlock = true;
        if (StartsWith(text, length, m_patterns[4]))
            blockOpen = false;
    } else if (StartsWith(text, length, m_patterns[3])) {
        // Without an end pattern the block runs to the end of the compared region.
        blockOpen = inBlock = true;
    }
    if (blank)
        return kBlank;
    if (inBlock)
        return kIgnored;
    if (!m_bLineRules)
        return kCompared;
    for (unsigned char type = 1; type <= 3; ++type) {
        const std::string& pattern = m_patterns[type - 1];
        if (IgnoreWholeLine(type, pattern.data(), pattern.size(), text, length))
            return kIgnored;
    }
    return kCompared;
}

void CDiff::HashBatch(HashedLine* lines, int count) const
{
    for (int at = 0; at < count;) {
        const bool four = at + 4 <= count && m_filter.Plain() &&
                          std::none_of(lines + at, lines + at + 4,
                                       [](const HashedLine& line) { return line.crOnly; });
        if (four) {
            const char* texts[4];
            std::size_t lengths[4];
            std::uint32_t hashes[4];
            for (int i = 0; i < 4; ++i) {
                texts[i] = lines[at + i].text;
                lengths[i] = lines[at + i].length;
            }
            CDiffLineFilter::HashFour(texts, lengths, hashes);
            for (int i = 0; i < 4; ++i) {
                lines[at + i].hash = hashes[i];
                lines[at + i].hashed = lengths[i];
            }
        } else {
            HashedLine& line = lines[at];
            line.hash = m_filter.Hash(line.text, line.length, line.crOnly, line.hashed);
        }
        at += four ? 4 : 1;
    }
}

int CDiff::ClassOf(const HashedLine& line)
{
    const int fresh = static_cast<int>(m_classes.Size());
    const int found =
        (line.apart ? m_apartSlots : m_classSlots).FindOrAdd(line.hash, fresh, [&](int index) {
            const stEqvClass& candidate = m_classes[static_cast<size_t>(index)];
            // Most lines: their bytes are what is compared, without a call for it.
            if (m_filter.Plain() && !candidate.crOnly && !line.crOnly)
                return candidate.length == line.length &&
                       std::memcmp(candidate.text, line.text, line.length) == 0;
            return m_filter.GetTextCompareIgnore(candidate.text, line.text, candidate.hashed,
                                                 line.hashed, candidate.length, line.length,
                                                 candidate.crOnly, line.crOnly);
        });
    if (found == fresh) {
        stEqvClass founder{};
        founder.text = line.text;
        founder.hashed = static_cast<std::uint32_t>(line.hashed);
        founder.length = static_cast<std::uint32_t>(line.length);
        founder.crOnly = line.crOnly;
        m_classes.PushBack(founder);
    }
    return found;
}
