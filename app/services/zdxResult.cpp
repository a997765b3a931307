#include "services/zdxResult.h"

#include "services/MemoryChecks.h"

#include <wx/intl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::int64_t kLargeBudget = 400LL * 1024 * 1024;
constexpr std::int64_t kCheckEvery = 65536;
constexpr std::int64_t kAskAmount = 4LL * 1024 * 1024;
constexpr std::uint64_t kProgressFrom = 1000;
// Pending renumberings make each look-up of a stale number dearer: past these many, the
// chain is numbered again.
constexpr std::size_t kMostRenumberings = 8;

change_info* NewRecord()
{
    return new (std::nothrow) change_info();
}

std::atomic<zdxResult::RecordFactory> g_recordFactory{&NewRecord};

} // namespace

void zdxResult::SetRecordFactory(RecordFactory factory)
{
    g_recordFactory.store(factory ? factory : &NewRecord);
}

zdxResult::zdxResult(zdxCompareOwner* owner) : m_owner(owner) {}

zdxResult::zdxResult(zdxResult& source) : zdxResult(source.m_owner)
{
    for (source.m_current = source.m_first; source.m_current;
         source.m_current = source.m_current->m_next) {
        if (!AddNodeToCurrent(source.m_current))
            break;
    }
    if (source.m_first)
        m_additional = source.m_additional;
}

zdxResult::~zdxResult()
{
    FreeAuxTable();
    Clear(1);
}

bool zdxResult::Reset()
{
    m_current = m_first;
    return m_current != nullptr;
}

bool zdxResult::ResetToEnd()
{
    m_current = m_last;
    return m_current != nullptr;
}

bool zdxResult::GetCurrentResult(change_info& out) const
{
    if (!m_current) {
        out.ResetFixed();
        return false;
    }
    out = *m_current;
    out.m_number = NumberOf(m_current);
    return true;
}

bool zdxResult::GetNextResult(change_info& out)
{
    if (!GetCurrentResult(out))
        return false;
    m_current = m_current->m_next;
    return true;
}

bool zdxResult::GetPrevResult(change_info& out)
{
    if (!GetCurrentResult(out))
        return false;
    m_current = m_current->m_prev;
    return true;
}

change_info* zdxResult::MoveToNext(int skip)
{
    if (!m_current)
        return nullptr;
    m_current = m_current->m_next;
    while (skip && m_current && m_current->IsIgnored())
        m_current = m_current->m_next;
    return m_current;
}

change_info* zdxResult::MoveToPrev(int skip)
{
    if (!m_current)
        return nullptr;
    m_current = m_current->m_prev;
    while (skip && m_current && m_current->IsIgnored() && m_current != m_first)
        m_current = m_current->m_prev;
    return m_current;
}

// A large known budget asks the memory service only once per 64 KiB of records.
bool zdxResult::MayAdd()
{
    bool consult = true;
    if (m_remainingBudget < 0)
        m_allocatedTotal = 0;
    else if (m_remainingBudget >= kLargeBudget)
        consult = m_allocatedTotal - m_totalAtLastCheck > kCheckEvery;
    if (!consult)
        return true;
    if (!IsEnoughMemory(0, 1, kAskAmount, &m_remainingBudget, true))
        return false;
    m_totalAtLastCheck = m_allocatedTotal;
    return true;
}

bool zdxResult::AddNodeToCurrent(const change_info* record, unsigned char** workBuffer)
{
    if (!record)
        return false;
    if (!MayAdd()) {
        m_isNotEnoughMemory = true;
        return false;
    }
    m_remainingBudget -= m_recordSize;
    change_info* node = g_recordFactory.load()();
    if (!node) {
        // The comparers pass their big work array so that it is given back at once.
        if (workBuffer && *workBuffer) {
            std::free(*workBuffer);
            *workBuffer = nullptr;
        }
        m_isNotEnoughMemory = true;
        return false;
    }
    m_allocatedTotal += m_recordSize;
    *node = *record;
    ++m_counter;
    Link(node);
    return true;
}

// New records always go after the last one, wherever navigation left the
// cursor, so that no record is cut off the chain.
void zdxResult::Link(change_info* record)
{
    record->m_next = nullptr;
    record->m_prev = m_last;
    // Appended records have no entry in the table.
    m_tableWhole = false;
    if (m_last) {
        record->m_number = NumberOf(m_last) + 1;
        m_last->m_next = record;
    } else {
        record->m_number = 1;
        m_first = record;
    }
    m_current = record;
    m_last = record;
    if (m_summary.valid)
        Count(*record, 1);
    if (!record->IsIgnored()) {
        if (!m_firstReal)
            m_firstReal = record;
        m_lastReal = record;
    }
}

void zdxResult::Clear(int showProgress)
{
    const std::uint64_t count = m_counter > 0 ? static_cast<std::uint64_t>(m_counter) : 0;
    std::uint64_t total = count >= kProgressFrom ? count : 0;
    const bool folderThreads = m_owner && m_owner->RunningFolderThreads() > 0;
    if (!showProgress ||
        (m_owner && (m_owner->GetCompareMode() == 3 || m_owner->GetCompareMode() == 4 ||
                     m_owner->IsFolderPairTextCompare())))
        total = 0;
    const int display = total > 0 && !folderThreads ? showProgress : 0;
    std::unique_ptr<zdxProgressReporter> progress = m_owner ? m_owner->CreateProgress() : nullptr;
    if (progress)
        progress->SetInitData(total, _("Memory releasing"), display, m_owner->ProgressSilent());
    std::uint64_t index = 0;
    for (change_info* record = m_first; record; ++index) {
        if (progress)
            progress->setIncrement(index);
        change_info* next = record->m_next;
        delete record;
        record = next;
    }
    if (progress && !folderThreads)
        progress->SetComplete(2);
    m_first = m_current = m_last = nullptr;
    // Nothing may point into the freed records.
    m_firstReal = m_lastReal = nullptr;
    m_renumberings.clear();
    FreeAuxTable();
    ForgetSummary();
    ResetIsNotEnoughMemory();
}

void zdxResult::ResetIsNotEnoughMemory()
{
    m_remainingBudget = -1;
    m_isNotEnoughMemory = false;
    m_allocatedTotal = 0;
    m_totalAtLastCheck = 0;
}

void zdxResult::FreeAuxTable()
{
    delete[] m_auxTable;
    m_auxTable = nullptr;
    m_auxTableSize = 0;
    m_auxTableRoom = 0;
    m_tableWhole = false;
}

void zdxResult::UpdateAuxTable()
{
    Settle();
    FreeAuxTable();
    const std::uint64_t count = m_counter > 0 ? static_cast<std::uint64_t>(m_counter) : 0;
    const std::uint64_t memory = ::GetAvailablePhysicalMemory();
    if (memory < memory / 10 + 8 * count)
        return;
    m_auxTable = new (std::nothrow) change_info*[count + 3]();
    if (!m_auxTable)
        return;
    m_auxTableSize = m_auxTableRoom = static_cast<std::int64_t>(count + 3);
    std::uint64_t i = 1;
    change_info* record = m_first;
    for (; record && i <= count; record = record->m_next, ++i)
        m_auxTable[i] = record;
    m_tableWhole = record == nullptr;
}

std::int32_t zdxResult::NumberOf(const change_info* record) const
{
    if (!record)
        return 0;
    if (m_renumberings.empty() || TableRecord(record->m_number) == record)
        return record->m_number;
    // The stored number is the record's true one as it was at some renumbering (each
    // record made by a replacement is numbered truly): the table confirms which.
    for (std::size_t since = 0; since < m_renumberings.size(); ++since) {
        std::int64_t number = record->m_number;
        for (std::size_t k = since; k < m_renumberings.size(); ++k)
            if (number >= m_renumberings[k].from)
                number += m_renumberings[k].change;
        if (number > 0 && number < m_auxTableSize &&
            TableRecord(static_cast<std::int32_t>(number)) == record)
            return static_cast<std::int32_t>(number);
    }
    Settle();
    return record->m_number;
}

void zdxResult::Renumbered(const Renumbering& renumbering, std::int64_t gone)
{
    // An undo right after its merge moves the records back as the merge moved them and
    // takes away the records the merge made, whose numbers the first move did not stand
    // for: the two cancel out.
    const bool undoes =
        m_lastRenumbered && !m_renumberings.empty() &&
        m_renumberings.back().change == -renumbering.change &&
        m_renumberings.back().from + m_renumberings.back().change == renumbering.from &&
        gone >= m_renumberings.back().made;
    if (undoes)
        m_renumberings.pop_back();
    else
        m_renumberings.push_back(renumbering);
    m_lastRenumbered = !undoes;
    if (m_renumberings.size() > kMostRenumberings)
        Settle();
}

void zdxResult::Settle() const
{
    if (m_renumberings.empty())
        return;
    // The table holds each record under its number, and its loads do not wait on one
    // another as a walk of the links does.
    if (m_auxTable && m_tableWhole) {
        for (std::int64_t i = 1; i < m_auxTableSize && m_auxTable[i]; ++i)
            m_auxTable[i]->m_number = static_cast<std::int32_t>(i);
    } else {
        std::int32_t number = 0;
        for (change_info* record = m_first; record; record = record->m_next)
            record->m_number = ++number;
    }
    m_renumberings.clear();
    m_lastRenumbered = false;
}

bool zdxResult::MayDeferNumbers(const change_info* end, std::int64_t newCount) const
{
    return end && m_auxTable && m_tableWhole && newCount + 3 <= m_auxTableRoom;
}

// The table answers only for numbers it covers; records added after it was
// built are found by walking.
change_info* zdxResult::FindByNumber(int number) const
{
    if (m_auxTable && number <= m_counter && number < m_auxTableSize && m_auxTable[number])
        return m_auxTable[number];
    Settle();
    for (change_info* record = m_first; record; record = record->m_next) {
        if (record->m_number == number)
            return record;
        if (record->m_number > number)
            return nullptr;
    }
    return nullptr;
}

bool zdxResult::GetResultByNum(change_info& out, int number, int* sum1, int* sum2)
{
    out.ResetFixed();
    if (number < 0)
        return false;
    const change_info* record = FindByNumber(number);
    if (!record)
        return false;
    out = *record;
    out.m_number = number;
    if (sum1 && sum2) {
        for (const change_info* before = record->m_prev; before; before = before->m_prev) {
            *sum1 += before->m_count1;
            *sum2 += before->m_count0;
        }
    }
    return true;
}

namespace {

void MoveSide(change_info& record, int side, std::int64_t delta)
{
    std::int64_t& from = side == 0 ? record.m_first0 : record.m_first1;
    std::int64_t& to = side == 0 ? record.m_last0 : record.m_last1;
    from += delta;
    to += delta;
    std::int32_t* lines = side == 0 ? record.m_lines0 : record.m_lines1;
    const std::int32_t count = side == 0 ? record.m_count0 : record.m_count1;
    for (std::int32_t i = 0; lines && i < count; ++i)
        lines[i] += static_cast<std::int32_t>(delta);
}

} // namespace

change_info* zdxResult::ReplaceRecords(change_info* first, change_info* end,
                                       const std::vector<change_info>& fresh, int side,
                                       std::int64_t delta, std::vector<change_info>* removed,
                                       bool& ok)
{
    // The copies are made first, so that running out of memory leaves the chain as it was.
    std::vector<change_info*> made;
    made.reserve(fresh.size());
    for (const change_info& record : fresh) {
        change_info* node = g_recordFactory.load()();
        if (!node) {
            for (change_info* undone : made)
                delete undone;
            ok = false;
            return nullptr;
        }
        *node = record;
        made.push_back(node);
    }
    ok = true;
    change_info* before = first ? first->m_prev : end ? end->m_prev : m_last;
    // The numbers as they stand before the chain changes.
    std::int32_t number = NumberOf(before);
    const std::int32_t oldEnd = NumberOf(end);
    const std::int32_t oldLast = end ? NumberOf(m_last) : 0;
    std::int64_t gone = 0;
    bool cursorGone = false;
    for (change_info* record = first; record && record != end;) {
        change_info* next = record->m_next;
        cursorGone = cursorGone || record == m_current;
        if (m_summary.valid)
            Count(*record, -1);
        if (removed) {
            removed->push_back(*record);
            removed->back().m_next = removed->back().m_prev = nullptr;
            removed->back().m_number = static_cast<std::int32_t>(number + 1 + gone);
        }
        delete record;
        record = next;
        ++gone;
    }
    change_info* link = before;
    for (change_info* node : made) {
        if (m_summary.valid)
            Count(*node, 1);
        node->m_prev = link;
        if (link)
            link->m_next = node;
        else
            m_first = node;
        link = node;
    }
    if (link)
        link->m_next = end;
    else
        m_first = end;
    if (end)
        end->m_prev = link;
    else
        m_last = link;
    m_counter += static_cast<std::int64_t>(made.size()) - gone;
    const bool hadTable = m_auxTable != nullptr;
    const std::int64_t oldSize = m_auxTableSize;
    // Where no line moves below, the records there keep their stored numbers and the
    // table alone says them anew: a merge then writes no record below it.
    const bool defer = delta == 0 && MayDeferNumbers(end, m_counter);
    if (hadTable)
        ResizeAuxTable();
    const std::int32_t newEnd = number + static_cast<std::int32_t>(made.size()) + 1;
    const std::int32_t moved =
        end ? MoveTableRun(oldEnd, oldSize, newEnd, oldLast, side, delta, !defer) : 0;
    for (change_info* node : made)
        NumberAndIndex(*node, ++number);
    if (moved)
        number = moved;
    for (change_info* record = moved ? m_auxTable[moved]->m_next : end; record;
         record = record->m_next) {
        NumberAndIndex(*record, ++number);
        if (delta != 0)
            MoveSide(*record, side, delta);
    }
    for (std::int64_t i = number + 1; i < m_auxTableSize; ++i)
        m_auxTable[i] = nullptr;
    if (defer && moved && newEnd != oldEnd)
        Renumbered({oldEnd, newEnd - oldEnd, static_cast<std::int64_t>(made.size())}, gone);
    else
        m_lastRenumbered = false;
    if (cursorGone)
        m_current = end;
    FindRealEnds();
    // Later look-ups in a patched list go by the table: one walk builds it once.
    if (!hadTable)
        UpdateAuxTable();
    return made.empty() ? end : made.front();
}

std::int32_t zdxResult::MoveTableRun(std::int32_t oldEnd, std::int64_t oldSize, std::int32_t newEnd,
                                     std::int32_t oldLast, int side, std::int64_t delta,
                                     bool number)
{
    if (!m_auxTable || oldEnd <= 0 || oldEnd >= oldSize)
        return 0;
    const std::int64_t count = std::min<std::int64_t>(oldLast, oldSize - 1) - oldEnd + 1;
    if (count <= 0 || newEnd + count > m_auxTableSize)
        return 0;
    // The table holds the records below the change under their old numbers, in order:
    // they move as one block, and each record is numbered through the table, whose
    // loads do not wait on one another as a walk of the links does.
    std::memmove(m_auxTable + newEnd, m_auxTable + oldEnd,
                 static_cast<std::size_t>(count) * sizeof(change_info*));
    // Left unnumbered, the records have no line to move either.
    if (!number)
        return static_cast<std::int32_t>(newEnd + count - 1);
    std::int32_t last = 0;
    for (std::int64_t k = 0; k < count; ++k) {
        change_info* record = m_auxTable[newEnd + k];
        // Records added after the table was built have no entry: the walk takes them.
        if (!record)
            break;
        record->m_number = static_cast<std::int32_t>(newEnd + k);
        if (delta != 0)
            MoveSide(*record, side, delta);
        last = static_cast<std::int32_t>(newEnd + k);
    }
    return last;
}

void zdxResult::ResizeAuxTable()
{
    const std::int64_t size = (m_counter > 0 ? m_counter : 0) + 3;
    // Room to spare, so that merges and undos changing the count by a few records do not
    // copy the table each time.
    if (size > m_auxTableRoom) {
        const std::int64_t room = size + size / 8;
        change_info** table = new (std::nothrow) change_info*[room]();
        if (!table) {
            FreeAuxTable();
            return;
        }
        std::copy(m_auxTable, m_auxTable + m_auxTableSize, table);
        delete[] m_auxTable;
        m_auxTable = table;
        m_auxTableRoom = room;
    } else if (size > m_auxTableSize) {
        std::fill(m_auxTable + m_auxTableSize, m_auxTable + size, nullptr);
    }
    m_auxTableSize = size;
}

void zdxResult::NumberAndIndex(change_info& record, std::int32_t number)
{
    record.m_number = number;
    if (number < m_auxTableSize)
        m_auxTable[number] = &record;
}

void zdxResult::FindRealEnds()
{
    m_firstReal = m_lastReal = nullptr;
    for (change_info* record = m_first; record && !m_firstReal; record = record->m_next)
        if (!record->IsIgnored())
            m_firstReal = record;
    for (change_info* record = m_last; record && !m_lastReal; record = record->m_prev)
        if (!record->IsIgnored())
            m_lastReal = record;
}

void zdxResult::ExportList(change_info*& first, change_info*& last) const
{
    Settle();
    first = m_first;
    last = m_last;
}

void zdxResult::ForgetList()
{
    Settle();
    m_first = m_current = m_last = nullptr;
    FreeAuxTable();
    ForgetSummary();
}

void zdxResult::ExportListAndForget(change_info*& first, change_info*& last)
{
    ExportList(first, last);
    ForgetList();
}

void zdxResult::ImportList(change_info* first, change_info* last)
{
    m_current = m_first = first;
    m_last = last;
    m_renumberings.clear();
    FreeAuxTable();
    ForgetSummary();
}

void zdxResult::Count(const change_info& record, int sign) const
{
    if (!record.IsIgnored()) {
        m_summary.tally.blocks += sign;
        for (int side = 0; side < 2; ++side)
            m_summary.tally.lines[side] += sign * record.LinesOf(side);
    }
    const std::int64_t height = std::max(record.LinesOf(0), record.LinesOf(1));
    std::int64_t& records = m_summary.heights[height];
    records += sign;
    if (records == 0)
        m_summary.heights.erase(height);
}

void zdxResult::ForgetSummary() const
{
    m_summary = Summary();
}

const zdxResult::Summary& zdxResult::Summarised() const
{
    if (!m_summary.valid) {
        m_summary = Summary();
        for (const change_info* record = m_first; record; record = record->m_next)
            Count(*record, 1);
        m_summary.valid = true;
    }
    return m_summary;
}

const zdxResult::Tally& zdxResult::GetTally() const
{
    return Summarised().tally;
}

void zdxResult::LargestBlocks(const change_info* first, const change_info* end,
                              std::int64_t& outside, std::int64_t& inside) const
{
    std::map<std::int64_t, std::int64_t> within;
    inside = 0;
    for (const change_info* record = first; record && record != end; record = record->m_next) {
        const std::int64_t height = std::max(record->LinesOf(0), record->LinesOf(1));
        ++within[height];
        inside = std::max(inside, height);
    }
    outside = 0;
    const std::map<std::int64_t, std::int64_t>& heights = Summarised().heights;
    for (auto at = heights.rbegin(); at != heights.rend(); ++at) {
        const auto taken = within.find(at->first);
        if (taken == within.end() || taken->second < at->second) {
            outside = at->first;
            return;
        }
    }
}

std::uint64_t zdxResult::GetAvailablePhysicalMemory()
{
    m_availableMemory = 16ULL * 1024 * 1024;
    return m_availableMemory;
}
