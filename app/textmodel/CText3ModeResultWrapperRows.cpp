// The full layout of the virtual rows: the line index and the longest lines, the
// walk over the change lists (VirtualRowLayout) and the row records it appends,
// each entered in the maps of the show modes as it comes. The slots' tables are
// scanned and their rows entered side by side.
#include "textmodel/CText3ModeResultWrapper.h"

#include "encoding/Utf8Routines.h"
#include "textmodel/CTextFile.h"
#include "textmodel/LineRoutines.h"
#include "textmodel/SideBySide.h"
#include "textmodel/VirtualRowLayout.h"
#include "textmodel/zdxTextHost.h"

#include <algorithm>

zdxRowHost* CText3ModeResultWrapper::RowHost() const
{
    return m_pFrame ? m_pFrame->GetRowHost() : nullptr;
}

// Gives -100 without a host, 0 if the layout met no difference and 1 if it did. Compare mode 4
// turns the 3-way layout on, and nothing here turns it off again.
int CText3ModeResultWrapper::Init(zdxResult* pair1, zdxResult* pair2, CTextFile* file1,
                                  CTextFile* file2, CTextFile* file3)
{
    if (!RowHost())
        return -100;
    if (!m_b3Way && m_pFrame->GetCompareMode() == 4)
        m_b3Way = 1;
    // The middle file fills slots 1 and 2, since each pair of slots holds the two sides of one
    // comparison. In a 2-way session slots 2 and 3 get no file and their total length is left as
    // it was.
    CTextFile* files[kSlots] = {file1, file2, m_b3Way ? file2 : nullptr, m_b3Way ? file3 : nullptr};
    for (int s = 0; s < kSlots; ++s) {
        if (files[s])
            m_nTotalLength[s] = files[s]->GetFileSize();
    }
    // Starts as identical; FillLineTableNew only ever clears it.
    int identical = 1;
    FillLineTableNew(pair1, pair2, identical);
    m_bInited = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (m_nRealCount[s] > 0)
            m_bInited = 1;
    }
    return identical ? 0 : 1;
}

// One walk over the table does both jobs, the index and the longest line, and either can be left
// out. It touches only the data of slot s, which lets StartRows run it for several slots at once.
void CText3ModeResultWrapper::ScanTable(int s, bool index, const LongestLineRule* measure)
{
    // Filled apart from the store: the slots' indexes share a cache line.
    std::vector<LineTableItem*> lines;
    if (index) {
        lines.swap(m_pLineIndex[s]);
        lines.clear();
        // The head and the lines: grown by doubling, the index took up to twice the room.
        lines.reserve(std::size_t(m_nRealCount[s]) + 1);
    }
    LineTableItem* head = m_pLineTable[s];
    // The head takes entry 0 so that line n is found at entry n without an offset.
    if (index && head)
        lines.push_back(head);
    const char* longestText = nullptr;
    int longestLength = -1;
    std::int64_t longestLine = 0;
    std::int64_t line = 0;
    for (LineTableItem* item = head ? head->next : nullptr; item; item = item->next) {
        ++line;
        if (index)
            lines.push_back(item);
        if (!measure)
            continue;
        int length = 0;
        const char* text = GetERLineFromItem(item, 0, &length, nullptr, 0);
        if (length > longestLength) {
            longestText = text;
            longestLength = length;
            longestLine = line;
        }
    }
    if (index) {
        lines.swap(m_pLineIndex[s]);
        m_bIndexCurrent[s] = true;
    }
    if (measure && longestLength >= 0)
        SetLongestLine(s, longestText, longestLength, *measure, longestLine);
}

// Also clears the edit data, flags and type of the head item. StartRows calls it only when a
// measure is given; the quick relayout gives none and so keeps the longest line as it was.
void CText3ModeResultWrapper::ResetLongestLine(int s)
{
    m_nMaxLineLength[s] = 0;
    m_nMaxLineWidth[s] = 0;
    m_nLongestLine[s] = 0;
    if (LineTableItem* head = m_pLineTable[s]) {
        ClearEditedData(head->edited);
        head->flags = 0;
        head->type = 2;
    }
}

// The length is in bytes, the width in characters, with each tab counted at full tab width
// wherever it stands. For 10 ASCII bytes with 2 tabs at tab width 4, tabExtra is 3 and the width
// is 2 * 3 + 10 = 16. Without widths the old width stays.
void CText3ModeResultWrapper::SetLongestLine(int s, const char* text, int length,
                                             const LongestLineRule& measure, std::int64_t line)
{
    m_nMaxLineLength[s] = static_cast<std::uint64_t>(length);
    m_nLongestLine[s] = line;
    if (!measure.widths)
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const int characters = length - GetUTFLength(bytes, length);
    m_nMaxLineWidth[s] = CountTabs(text, static_cast<std::uint64_t>(length)) * measure.tabExtra +
                         std::uint64_t(characters);
}

// The rows the walk hands out, kept per slot and entered into the slots' rows side
// by side whenever a batch is full and at the end: entering a row writes to its
// line, and the slots' lines lie apart in memory.
class CText3ModeResultWrapper::RowScript : public zdxRowSink
{
public:
    RowScript(CText3ModeResultWrapper& store, RowBuild (&builds)[kSlots])
        : m_store(store), m_builds(builds)
    {
    }
    void AppendRow(int slot, std::int64_t line, const zdxRowSide& side,
                   std::int32_t result) override
    {
        Keep(slot, Step{line, 0, result, side});
    }
    // Keeps a whole run as one step, which Enter spreads out into rows again. The count must be at
    // least 1, because Enter makes one row of a 0.
    void AppendMatchingRows(int slot, std::int64_t line, std::int64_t count,
                            std::int32_t result) override
    {
        Keep(slot, Step{line, count, result, zdxRowSide{}});
    }
    // Each job enters the steps of one slot into that slot's own build, in the order the walk gave
    // them, so row numbers do not depend on which job runs first. The steps may be cleared only
    // once the jobs are done.
    void Flush()
    {
        std::vector<std::function<void()>> jobs;
        for (int s = 0; s < kSlots; ++s) {
            if (!m_steps[s].empty())
                jobs.emplace_back([this, s] { Enter(s); });
        }
        RunSideBySide(jobs);
        for (std::vector<Step>& steps : m_steps)
            steps.clear();
        m_kept = 0;
    }

private:
    // One row, or count matching rows from line on.
    struct Step
    {
        std::int64_t line;
        std::int64_t count;
        std::int32_t result;
        zdxRowSide side;
    };
    // Counts the steps of all slots together, 131072 in a batch. It bounds the memory the steps
    // take, and a run of matching rows is one step however long it is.
    static constexpr std::size_t kBatch = 1u << 17;

    void Keep(int slot, const Step& step)
    {
        m_steps[slot].push_back(step);
        if (++m_kept >= kBatch)
            Flush();
    }
    void Enter(int s)
    {
        RowBuild& rows = m_builds[s];
        for (const Step& step : m_steps[s]) {
            const std::int64_t end = step.line + std::max<std::int64_t>(step.count, 1);
            for (std::int64_t line = step.line; line < end; ++line) {
                LineTableItem* item =
                    line > 0 ? m_store.GetLineItem(s, static_cast<unsigned>(line)) : nullptr;
                m_store.AddLineToVirtualTable(s, rows, line, item, step.side,
                                              static_cast<std::uint32_t>(std::max(step.result, 0)));
            }
        }
    }

    CText3ModeResultWrapper& m_store;
    RowBuild (&m_builds)[kSlots];
    std::vector<Step> m_steps[kSlots];
    std::size_t m_kept = 0;
};

// Needs a host, which Init has checked before. The steps are StartRows, the walk, Flush and
// FinishRows, and identical is only cleared, so the caller must set it beforehand.
void CText3ModeResultWrapper::FillLineTableNew(zdxResult* pair1, zdxResult* pair2, int& identical)
{
    zdxRowHost& host = *RowHost();
    const zdxLayoutInput input = MakeLayoutInput(host, m_b3Way != 0, pair1, pair2, m_nRealCount);
    // The widths of the longest lines are measured only for a session with a text
    // controller.
    LongestLineRule measure;
    measure.widths = host.HasTextController();
    measure.tabExtra =
        measure.widths && host.GetTabWidth() > 1 ? std::uint64_t(host.GetTabWidth() - 1) : 0;

    RowBuild builds[kSlots];
    StartRows(input.plan.capacity, input.plan.built, input.relationLines, &measure, builds);
    RowScript script(*this, builds);
    if (LayOutRows(input, script))
        identical = 0;
    // The last batch is seldom full; without this its rows would be missing when FinishRows takes
    // over the builds.
    script.Flush();
    FinishRows(input.plan.built, builds);
}

// Drops the old rows, then scans the tables and hands each built slot's empty row table to its
// build. The caller must give the builds back through FinishRows, since the store's own tables are
// moved out until then.
void CText3ModeResultWrapper::StartRows(std::uint32_t capacity, const bool built[kSlots],
                                        bool relationLines, const LongestLineRule* measure,
                                        RowBuild (&builds)[kSlots])
{
    m_bRelationRows = relationLines;
    std::vector<std::function<void()>> jobs;
    for (int s = 0; s < kSlots; ++s) {
        DropRows(s);
        // Here, not beside the others: the heads of slots 1 and 2 may share an edit record.
        if (measure)
            ResetLongestLine(s);
        // A slot that gets no rows is still scanned if it has lines to measure, but without an
        // index.
        if (!built[s] && !(measure && m_pLineTable[s]))
            continue;
        jobs.emplace_back([this, s, built, capacity, measure, &builds] {
            ScanTable(s, built[s], measure);
            if (!built[s])
                return;
            // The extra one makes up for the one CreateVirtToRealTable takes off, so the slot can
            // hold exactly the planned number of rows.
            CreateVirtToRealTable(s, std::int64_t(capacity) + 1);
            RowBuild& rows = builds[s];
            rows.table = std::move(m_pVirtToReal[s]);
            rows.capacity = m_nRowCapacity[s];
        });
    }
    RunSideBySide(jobs);
}

// Moves the tables and maps back and takes over the counts. The rows that held a caret mark are
// reported to the host only here, one slot after another, and counted from 0: row 1 is passed as
// 0.
void CText3ModeResultWrapper::FinishRows(const bool built[kSlots], RowBuild (&builds)[kSlots])
{
    zdxRowHost* host = RowHost();
    for (int s = 0; s < kSlots; ++s) {
        if (!built[s]) {
            DropRows(s);
            continue;
        }
        RowBuild& rows = builds[s];
        m_pVirtToReal[s] = std::move(rows.table);
        m_nVirtCount[s] = rows.count;
        m_nMatchCount[s] = rows.match;
        m_nMatchFakedCount[s] = rows.matchFaked;
        m_nDiffCount[s] = rows.differ;
        m_nDiffFakedCount[s] = rows.differFaked;
        m_diffRows[s] = std::move(rows.differing);
        m_matchRows[s] = std::move(rows.matching);
        if (host) {
            for (const std::int32_t row : rows.marked)
                host->SetCurrentRow(row - 1);
        }
    }
}

void CText3ModeResultWrapper::AddLineToVirtualTable(int s, RowBuild& rows, std::int64_t line,
                                                    LineTableItem* item, const zdxRowSide& side,
                                                    std::uint32_t result)
{
    // The relation-lines view leaves out ignored padding, and other padding too unless the side is
    // marked unpaired.
    if (m_bRelationRows) {
        if (side.letter == 'f' || side.letter == 'g')
            return;
        if (side.kind >= 2 && !side.unpaired)
            return;
    }
    std::int32_t shown = 0;
    if (line > 0 && item && side.kind < 2 && line <= std::int64_t(m_nRealCount[s])) {
        item->type = side.kind;
        item->symbol = side.letter;
        item->flags &= static_cast<unsigned char>(~zdxLineFlags::kQuickDiffer);
        shown = static_cast<std::int32_t>(line);
    }
    // The capacity is the row count the layout planned; rows beyond it are dropped.
    if (rows.count >= rows.capacity)
        return;
    PlaceRow(rows, shown, side.kind, shown > 0 ? item : nullptr, shown > 0 ? result : 0);
}

// Rows count from 1. The caller must have checked the capacity, as this adds the row without
// looking.
void CText3ModeResultWrapper::PlaceRow(RowBuild& rows, std::int32_t line, unsigned char kind,
                                       LineTableItem* item, std::uint32_t result)
{
    const std::int32_t r = ++rows.count;
    rows.table.Add(stVirtRow{line, kind}, result);
    // Only rows that exist are counted, so the show-mode counts match the maps.
    SetCounters(rows, kind);
    if (item) {
        // Lets LaidOutLineOf search for this item beyond its expected place; an item without the
        // mark is given up after one look.
        item->mark |= zdxLineMarks::kHadRow;
        if (item->mark & zdxLineMarks::kCaret) {
            rows.marked.push_back(r);
            // Taken off once noted, so the next layout does not report the same caret again.
            item->mark &= static_cast<unsigned char>(~zdxLineMarks::kCaret);
        }
    }
    if (zdxRowKind::IsDifference(kind))
        rows.differing.Add(r);
    else if ((kind == zdxRowKind::kMatch && line > 0) || zdxRowKind::IsMatchPadding(kind))
        rows.matching.Add(r);
}

// The exact kinds are tested before the groups, so what reaches the group tests is padding and
// counts as faked. PatchRows also uses this to count the rows it replaces and subtract them.
void CText3ModeResultWrapper::SetCounters(RowBuild& rows, unsigned char kind)
{
    if (kind == zdxRowKind::kMatch)
        ++rows.match;
    else if (kind == zdxRowKind::kDiffer)
        ++rows.differ;
    else if (zdxRowKind::IsMatchPadding(kind))
        ++rows.matchFaked;
    else if (zdxRowKind::IsDifference(kind))
        ++rows.differFaked;
}

// Forgets the layout but keeps the lines and their index. The swap with an empty vector gives the
// memory back, which clear() would not do.
void CText3ModeResultWrapper::DropRows(int s)
{
    m_pVirtToReal[s].Clear();
    std::vector<LineTableItem*>().swap(m_rowItems[s]);
    m_bRowItemsApart[s] = false;
    m_diffRows[s].Clear();
    m_matchRows[s].Clear();
    m_nVirtCount[s] = 0;
    m_nRowCapacity[s] = 0;
    m_nMatchCount[s] = 0;
    m_nMatchFakedCount[s] = 0;
    m_nDiffCount[s] = 0;
    m_nDiffFakedCount[s] = 0;
}

// A negative s means every slot; otherwise the loop runs once for that slot, and not at all for an
// s of kSlots or more.
void CText3ModeResultWrapper::ResetMaps(int s, bool deleteLines)
{
    for (int slot = s < 0 ? 0 : s; slot < kSlots && (s < 0 || slot == s); ++slot) {
        if (deleteLines && m_pLineTable[slot])
            DeleteLineTable(slot, true, nullptr);
        DropRows(slot);
    }
}
