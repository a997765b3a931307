// Filling a highlight table from the change list of its pair: every pair of changed
// lines is compared character by character and stored, entries found again are
// replaced, entries no longer a changed pair are dropped.
#include "textaccess/CHighlightTables.h"

#include "diff/CDiffHost.h"
#include "diff/stTMSIgnoreOptions.h"
#include "lcs/CBinaryComparator.h"
#include "lcs/zdxLcsHost.h"
#include "services/zdxProgressReporter.h"
#include "services/zdxResult.h"
#include "textaccess/LongLineComparison.h"
#include "textaccess/zdxHighlightStoreView.h"
#include "textmodel/LineTableItem.h"

#include <wx/intl.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// The first and last line of the first side that the blocks with lines there cover
// (low > high when none has).
void FirstSideLines(const std::vector<change_info>& blocks, std::int64_t& low, std::int64_t& high)
{
    low = std::numeric_limits<std::int64_t>::max();
    high = std::numeric_limits<std::int64_t>::min();
    for (const change_info& r : blocks) {
        if (r.m_kind == 'a')
            continue;
        low = std::min(low, r.m_first0);
        high = std::max(high, r.m_last0);
    }
}

// Change lists above this many blocks get the counted progress and the busy window.
constexpr std::int64_t kCountedFillAbove = 0x4000;
// Lines carrying these flags have changed since the last fill.
constexpr unsigned char kChangedLine = 0x04 | zdxLineFlags::kEdited;

bool Contains(const std::int32_t* lines, std::int32_t count, std::int64_t line)
{
    return lines && count > 0 && std::find(lines, lines + count, line) != lines + count;
}

} // namespace

// The state of one fill: the line buffers it reuses, its progress and where its searches
// in the table resume. Its comparers are the tables'.
class CHighlightTables::Fill
{
public:
    Fill(CHighlightTables& owner, stHLPair& pair, int wide, zdxLcsHost& host)
        : m_owner(owner), m_pair(pair), m_wide(wide), m_host(host), m_work(&host),
          m_comparator(&host), m_comparers(owner.m_comparers)
    {
        m_comparers.Prepare(&host);
    }
    ~Fill()
    {
        FreeBlocks(m_work.GetList(0));
        m_work.ForgetList();
    }
    Fill(const Fill&) = delete;
    Fill& operator=(const Fill&) = delete;

    // False when the fill was cancelled.
    bool Run(zdxResult& list, zdxHighlightStoreView& view, bool reconverted);
    // The entries of some blocks only, stored among the others after the entry at start
    // (null: from the first).
    void RunBlocks(const std::vector<change_info>& blocks, zdxHighlightStoreView& view,
                   __zdxNode start);

private:
    bool Block(const change_info& block, zdxHighlightStoreView& view);
    PairStep Pair(int i, int j, zdxHighlightStoreView& view);
    // False when the fill was cancelled.
    bool Compare(const LineTableItem& a, const LineTableItem& b, int lineA, int lineB);
    bool CompareLong(const LineText& a, const LineText& b, int lineA, int lineB);
    void Store(int lineA, int lineB, bool mapBack);
    void Discard();

    CHighlightTables& m_owner;
    stHLPair& m_pair;
    int m_wide;
    zdxLcsHost& m_host;
    zdxResult m_work;
    CBinaryComparator m_comparator;
    HighlightComparers& m_comparers;
    std::unique_ptr<zdxProgressReporter> m_progress;
    stHLLineBuffers m_a;
    stHLLineBuffers m_b;
    __zdxNode m_confirmFrom = nullptr;
    __zdxNode m_lastStored = nullptr;
    bool m_reconverted = false;
    std::uint64_t m_row = 0; // where the fill's progress stands
};

bool CHighlightTables::Fill::Run(zdxResult& list, zdxHighlightStoreView& view, bool reconverted)
{
    m_reconverted = reconverted;
    const unsigned char first = m_owner.m_nHLFirst;
    const unsigned char second = m_owner.m_nHLSecond;
    const bool counted = list.GetCounter() > kCountedFillAbove || view.IsLarge();
    m_progress = m_host.CreateProgress();
    if (m_progress && counted) {
        const int rows = std::max(view.GetAllCount(first), view.GetAllCount(second));
        m_progress->SetInitData(static_cast<std::uint64_t>(std::max(rows, 0)),
                                _("Creating Highlighting."), 1, m_host.ProgressSilent());
    } else if (m_progress) {
        m_progress->SetInitDataReqursive(_("Creating Highlighting. Please wait..."), 1,
                                         m_host.GetCompareMode(), m_host.ProgressStopToggle(),
                                         m_host.ProgressSilent());
    }
    for (const change_info* block = list.GetList(0); block; block = block->m_next) {
        if (block->m_kind != 'a' && !Block(*block, view)) {
            if (m_progress)
                m_progress->SetAborted(5);
            return false;
        }
    }
    RemoveNotUpdated(m_pair.table);
    m_pair.index.Build(m_pair.table);
    if (m_progress)
        m_progress->SetComplete(2);
    return true;
}

void CHighlightTables::Fill::RunBlocks(const std::vector<change_info>& blocks,
                                       zdxHighlightStoreView& view, __zdxNode start)
{
    // Each comparison is made anew: the entries of these lines were dropped.
    m_reconverted = true;
    m_lastStored = start;
    for (const change_info& block : blocks) {
        if (block.m_kind != 'a')
            Block(block, view);
    }
}

// Walks the paired lines of one block; false on cancel.
bool CHighlightTables::Fill::Block(const change_info& block, zdxHighlightStoreView& view)
{
    const std::int64_t limit = (block.m_last0 - block.m_first0 + 1) + std::max(block.m_count1, 0);
    std::int64_t i = block.m_first0;
    std::int64_t j = block.m_first1;
    for (std::int64_t steps = 0; j <= block.m_last1 && steps < limit; ++steps) {
        if (Contains(block.m_lines0, block.m_count0, i)) {
            ++i;
        } else if (Contains(block.m_lines1, block.m_count1, j)) {
            ++j;
        } else {
            const PairStep step = Pair(static_cast<int>(i), static_cast<int>(j), view);
            if (step == PairStep::Cancel)
                return false;
            if (step == PairStep::LeaveBlock)
                return true;
            ++i;
            ++j;
        }
        if (i > block.m_last0)
            break;
    }
    return true;
}

CHighlightTables::PairStep CHighlightTables::Fill::Pair(int i, int j, zdxHighlightStoreView& view)
{
    const unsigned char first = m_owner.m_nHLFirst;
    const unsigned char second = m_owner.m_nHLSecond;
    const int rowA = view.GetVirtualLineNum(first, i, nullptr, 0);
    const int rowB = view.GetVirtualLineNum(second, j, nullptr, 0);
    m_row = static_cast<std::uint64_t>(std::max({rowA, rowB, 0}));
    if (m_progress && !m_progress->setIncrement(m_row))
        return PairStep::Cancel;
    if (rowA < 1 || rowB < 1)
        return PairStep::LeaveBlock;
    unsigned char typeA = 0;
    unsigned char typeB = 0;
    unsigned lineA = 0;
    unsigned lineB = 0;
    const LineTableItem* a = view.GetLineData(first, rowA, 0, 0, &typeA, &lineA, nullptr);
    const LineTableItem* b = view.GetLineData(second, rowB, 0, 0, &typeB, &lineB, nullptr);
    if (!a || !b || (typeA & 7) != 1 || (typeB & 7) != 1)
        return PairStep::Next;
    // The pairs come in order of both lines, so each search goes on from where the last
    // one stopped: from the last match only, a fill that confirms nothing walked the
    // whole table for every pair.
    if (!m_reconverted && !(a->flags & kChangedLine) && !(b->flags & kChangedLine))
        UpdateHLDataState(m_pair.table, m_confirmFrom, static_cast<int>(lineA),
                          static_cast<int>(lineB), &m_confirmFrom);
    if (!Compare(*a, *b, static_cast<int>(lineA), static_cast<int>(lineB)))
        return PairStep::Cancel;
    return PairStep::Next;
}

// A pair for which either string cannot be built (an empty or undecodable line) gets
// no entry.
bool CHighlightTables::Fill::Compare(const LineTableItem& a, const LineTableItem& b, int lineA,
                                     int lineB)
{
    const LineText textA = ComparedText(&a);
    const LineText textB = ComparedText(&b);
    if (std::max(textA.length, textB.length) >= m_owner.m_nLongLineFrom)
        return CompareLong(textA, textB, lineA, lineB);
    if (!m_owner.GetStingForLCS(m_wide, &a, m_a) || !m_owner.GetStingForLCS(m_wide, &b, m_b))
        return true;
    const bool compared =
        m_wide ? m_comparator.CompareLinesW2(
                     reinterpret_cast<const unsigned char*>(m_a.units.data()), m_a.units.size(),
                     reinterpret_cast<const unsigned char*>(m_b.units.data()), m_b.units.size(),
                     &m_work, false, m_comparers.text, m_comparers.textNew)
               : m_comparator.CompareLinesA(
                     reinterpret_cast<const unsigned char*>(m_a.bytes.data()), m_a.bytes.size(),
                     reinterpret_cast<const unsigned char*>(m_b.bytes.data()), m_b.bytes.size(),
                     &m_work, false, m_comparers.text, m_comparers.textNew);
    // Blocks of a failed comparison must not reach the next pair's entry.
    if (!compared) {
        Discard();
        return true;
    }
    Store(lineA, lineB, true);
    return true;
}

// A pair of very long lines is compared without its compared strings, with a progress
// of its own and the fill's stop.
bool CHighlightTables::Fill::CompareLong(const LineText& a, const LineText& b, int lineA, int lineB)
{
    LongLineRules rules;
    rules.wide = m_wide != 0;
    rules.ignoreCase = m_owner.m_filters.ignoreCase;
    rules.lineEnds = m_owner.m_filters.lineEnds;
    if (m_owner.HidesCharacters())
        rules.hides = [this](std::int64_t position, wchar_t c) {
            return m_owner.HidesCharacter(position, c);
        };
    std::unique_ptr<zdxProgressReporter> progress = m_host.CreateProgress();
    if (progress)
        progress->SetInitData(a.length + b.length,
                              wxString::Format(_("Comparing the characters of line %d."), lineA), 1,
                              m_host.ProgressSilent());
    LongLineComparison comparison(rules, [&](std::uint64_t done) {
        return (!progress || progress->setIncrement(done)) &&
               (!m_progress || m_progress->setIncrement(m_row));
    });
    const LongLineOutcome outcome = comparison.Compare(a.text, a.length, b.text, b.length, m_work);
    if (progress) {
        if (outcome == LongLineOutcome::kStopped)
            progress->SetAborted(5);
        else
            progress->SetComplete(2);
    }
    if (outcome == LongLineOutcome::kStopped) {
        Discard();
        return false;
    }
    if (outcome != LongLineOutcome::kCompared) {
        Discard();
        return true;
    }
    m_pair.cutPairs += comparison.Cut() ? 1 : 0;
    Store(lineA, lineB, false);
    return true;
}

void CHighlightTables::Fill::Discard()
{
    change_info* blocks = nullptr;
    change_info* last = nullptr;
    m_work.ExportListAndForget(blocks, last);
    FreeBlocks(blocks);
}

// Stores the pair's blocks, taken from the working list; the comparers count
// positions in compared units, which mapBack turns into characters of the lines.
void CHighlightTables::Fill::Store(int lineA, int lineB, bool mapBack)
{
    change_info* blocks = nullptr;
    change_info* last = nullptr;
    const auto count = static_cast<int>(m_work.GetCounter() + 1);
    m_work.ExportListAndForget(blocks, last);
    if (mapBack)
        m_owner.MapPositionsBack(blocks, m_a, m_b, m_wide);
    stHLdata entry;
    entry.blocks = blocks;
    entry.first = lineA;
    entry.second = lineB;
    entry.count = count;
    m_lastStored = AddHLData(m_pair.table, m_lastStored, entry);
}

bool CHighlightTables::LoadFilters()
{
    CDiffHost* session = m_pView ? m_pView->GetDiffHost() : nullptr;
    if (!session)
        return false;
    const stTMSIgnoreOptions& options = session->GetIgnoreOptions();
    m_filters.ignoreCase = options.m_ignoreCase != 0;
    m_filters.whiteSpace = options.m_ignoreWhiteSpace != 0;
    m_filters.tabs = options.m_ignoreWhiteSpace != 0;
    m_filters.lineEnds = options.m_ignoreLineTerminators != 0;
    m_filters.columns = session->IsTextCompareIgnore();
    m_pColumns = session;
    return true;
}

int CHighlightTables::PatchHL(unsigned char pairCode, const std::vector<change_info>& removed,
                              const std::vector<change_info>& refill, int side, std::int64_t after,
                              std::int64_t delta)
{
    if (pairCode != 12 && pairCode != 23)
        return 0;
    if (m_pView && m_pView->IsCharacterHighlightingDisabled())
        return 1;
    zdxLcsHost* host = m_pView ? m_pView->GetLcsHost() : nullptr;
    if (!host || !m_pView->HasSession() || !LoadFilters())
        return 0;
    stHLPair& pair = pairCode == 12 ? m_HL12 : m_HL23;
    Table& table = pair.table;
    HighlightLineIndex& index = pair.index;
    if (index.Size() != static_cast<std::size_t>(table.Count()))
        index.Build(table);
    // A block's entries pair the lines of its first side (with the line before a block
    // without lines there) with lines of the second: those of the removed blocks stand
    // together, in the order of both lines.
    std::int64_t from = 0;
    std::int64_t to = 0;
    FirstSideLines(removed, from, to);
    if (from <= to) {
        for (const __zdxNode gone :
             index.Replace(table, index.LowerBound(0, from), index.LowerBound(0, to + 1), {})) {
            FreeBlocks(table.ElementAt(gone).blocks);
            table.RemoveAt(gone);
        }
    }
    index.Shift(table, index.LowerBound(side, after + 1), side, delta);

    // The blocks to fill again (those put in and their neighbours, whose entries may
    // pair the same lines) store their entries between those kept around them, whose
    // lines must be true for the fill's search.
    std::int64_t low = 0;
    std::int64_t high = 0;
    FirstSideLines(refill, low, high);
    if (low > high)
        return 1;
    const HighlightLineIndex::Spot first = index.LowerBound(0, low);
    const HighlightLineIndex::Spot last = index.LowerBound(0, high + 1);
    index.Settle(table, first, last);
    const __zdxNode start = index.NodeBefore(first);
    const __zdxNode stop = index.NodeAt(last);
    m_nHLFirst = pairCode == 12 ? 0 : 2;
    m_nHLSecond = pairCode == 12 ? 1 : 3;
    {
        Fill fill(*this, pair, WideOf(pairCode), *host);
        fill.RunBlocks(refill, *m_pView, start);
    }
    m_pColumns = nullptr;
    std::vector<stHLAuxItem> made;
    for (__zdxNode at = start ? table.NextPosition(start) : table.HeadPosition(); at && at != stop;
         at = table.NextPosition(at)) {
        const stHLdata& entry = table.ElementAt(at);
        made.push_back({at, entry.first, entry.second});
    }
    index.Replace(table, first, last, made);
    return 1;
}

int CHighlightTables::FillHLTable(int wide, zdxResult* list)
{
    if (!m_pView || !list || !m_pView->HasSession() || !m_pView->GetInited() ||
        !m_pView->IsWrapperExist())
        return 0;
    const bool pair12 = m_nHLFirst == 0 && m_nHLSecond == 1;
    const bool pair23 = m_nHLFirst == 2 && m_nHLSecond == 3;
    zdxLcsHost* host = m_pView->GetLcsHost();
    if ((!pair12 && !pair23) || !host || !LoadFilters())
        return 0;
    stHLPair& pair = pair12 ? m_HL12 : m_HL23;
    pair.index.SettleAll(pair.table);

    for (__zdxNode at = pair.table.HeadPosition(); at; at = pair.table.NextPosition(at))
        pair.table.ElementAt(at).updated = 0;
    pair.cutPairs = 0;
    const bool reconverted = m_bReconverted != 0;
    m_bReconverted = 0;

    const bool busy = list->GetCounter() > kCountedFillAbove || m_pView->IsLarge();
    if (busy)
        m_pView->SetHighlightBusy(true);
    bool finished = false;
    {
        Fill fill(*this, pair, wide, *host);
        finished = fill.Run(*list, *m_pView, reconverted);
    }
    if (!finished)
        ClearHLList(pair);
    m_pColumns = nullptr;
    if (busy)
        m_pView->SetHighlightBusy(false);
    return 1;
}
