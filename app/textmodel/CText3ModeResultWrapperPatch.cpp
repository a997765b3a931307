// The rows after a merge, laid out again only where the change records changed: the
// walk starts from the state the old rows recorded at the first row the change can
// touch and runs until its state is that of an old row moved by what the change gave
// each slot; from there the old rows follow, moved.
#include "textmodel/CText3ModeResultWrapper.h"

#include "textmodel/LineRoutines.h"
#include "textmodel/VirtualRowLayout.h"
#include "textmodel/zdxRowHost.h"
#include "textmodel/zdxRowPatch.h"

#include <algorithm>
#include <limits>

// Hands the rows of the walk to the builds, as the full layout enters them.
class CText3ModeResultWrapper::PatchRowSink : public zdxRowSink
{
public:
    PatchRowSink(CText3ModeResultWrapper& store, RowBuild (&builds)[kSlots])
        : m_store(store), m_builds(builds)
    {
    }
    void AppendRow(int slot, std::int64_t line, const zdxRowSide& side,
                   std::int32_t result) override
    {
        LineTableItem* item =
            line > 0 ? m_store.GetLineItem(slot, static_cast<unsigned>(line)) : nullptr;
        m_store.AddLineToVirtualTable(slot, m_builds[slot], line, item, side,
                                      static_cast<std::uint32_t>(std::max(result, 0)));
    }

private:
    CText3ModeResultWrapper& m_store;
    RowBuild (&m_builds)[kSlots];
};

int CText3ModeResultWrapper::PatchRows(zdxResult* pair1, zdxResult* pair2, const zdxRowPatch& patch)
{
    zdxRowHost* host = RowHost();
    if (!host || host->IsRelationLinesMode() || patch.from < 1)
        return 0;
    const zdxLayoutInput input = MakeLayoutInput(*host, m_b3Way != 0, pair1, pair2, m_nRealCount);
    // A slot's rows are patched only where they were laid out, and the old rows must
    // run to the first row to lay out again.
    int key = -1;
    for (int s = 0; s < kSlots; ++s) {
        if (input.plan.built[s] != (m_nVirtCount[s] > 0) ||
            (input.plan.built[s] && patch.from > m_nVirtCount[s] + 1))
            return 0;
        if (input.plan.built[s] && patch.lineShift[s] == 0 && key < 0)
            key = s;
    }
    if (key < 0)
        return 0;

    zdxWalkState state;
    RowBuild builds[kSlots];
    for (int s = 0; s < kSlots; ++s) {
        if (!input.plan.built[s])
            continue;
        state.next[s] = m_pVirtToReal[s].NextLineAt(patch.from);
        builds[s].table.StartAt(static_cast<std::int32_t>(state.next[s]));
        builds[s].count = patch.from - 1;
        builds[s].capacity = std::numeric_limits<std::int64_t>::max();
    }
    for (int p = 0; p < 2; ++p) {
        if (input.plan.usePair[p] && input.lists[p])
            state.record[p] = RecordUnderCursor(*input.lists[p], patch.near[p], state.next[2 * p],
                                                state.next[2 * p + 1]);
    }

    // The old row whose state, moved, is the walk's: among the rows that stood at the
    // key slot's next line.
    std::int32_t met = 0;
    const auto meets = [&](const std::int64_t next[4]) {
        for (int s = 0; s < kSlots; ++s) {
            if (input.plan.built[s] && next[s] < patch.pass[s])
                return false;
        }
        const RowTable& rows = m_pVirtToReal[key];
        const std::int32_t shown = rows.RowOfLine(next[key]);
        for (std::int32_t r = shown > 0 ? shown : m_nVirtCount[key] + 1; r >= patch.from; --r) {
            if (rows.NextLineAt(r) != next[key])
                break;
            bool same = true;
            for (int s = 0; s < kSlots && same; ++s)
                same = !input.plan.built[s] ||
                       m_pVirtToReal[s].NextLineAt(r) + patch.lineShift[s] == next[s];
            if (same) {
                met = r;
                return true;
            }
        }
        return false;
    };
    PatchRowSink sink(*this, builds);
    if (!LayOutRowsFrom(input, state, sink, meets, std::uint64_t(input.plan.capacity) + 1))
        return 0;
    for (int s = 0; s < kSlots && met == 0; ++s) {
        if (input.plan.built[s])
            met = m_nVirtCount[s] + 1; // the walk ran to the end of the lines
    }
    for (int s = 0; s < kSlots; ++s) {
        if (input.plan.built[s] && std::int64_t(m_nVirtCount[s]) - (met - patch.from) +
                                           (builds[s].count - patch.from + 1) >
                                       std::int64_t(input.plan.capacity))
            return 0;
    }

    for (int s = 0; s < kSlots; ++s) {
        if (!input.plan.built[s])
            continue;
        RowBuild& made = builds[s];
        RowBuild gone;
        for (std::int32_t r = patch.from; r < met; ++r)
            SetCounters(gone, m_pVirtToReal[s].At(r)->kind);
        const std::int32_t shift = (made.count - patch.from + 1) - (met - patch.from);
        m_pVirtToReal[s].Splice(patch.from, met - patch.from, made.table, patch.lineShift[s],
                                patch.resultShift[s / 2]);
        m_diffRows[s].Splice(patch.from, met, made.differing, shift);
        m_matchRows[s].Splice(patch.from, met, made.matching, shift);
        m_nVirtCount[s] += shift;
        m_nMatchCount[s] += made.match - gone.match;
        m_nMatchFakedCount[s] += made.matchFaked - gone.matchFaked;
        m_nDiffCount[s] += made.differ - gone.differ;
        m_nDiffFakedCount[s] += made.differFaked - gone.differFaked;
        m_nRowCapacity[s] = input.plan.capacity;
        // The rows stand on the lines as they are now.
        std::vector<LineTableItem*>().swap(m_rowItems[s]);
        m_bRowItemsApart[s] = false;
        for (const std::int32_t row : made.marked)
            host->SetCurrentRow(row - 1);
    }
    LongestLineRule measure;
    measure.widths = host->HasTextController();
    measure.tabExtra =
        measure.widths && host->GetTabWidth() > 1 ? std::uint64_t(host->GetTabWidth() - 1) : 0;
    for (int s = 0; s < kSlots; ++s)
        KeepLongestLine(s, patch, measure);
    m_bInited = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (m_nRealCount[s] > 0)
            m_bInited = 1;
    }
    return 1;
}

void CText3ModeResultWrapper::KeepLongestLine(int s, const zdxRowPatch& patch,
                                              const LongestLineRule& measure)
{
    if (patch.insertedCount[s] == 0 && patch.removedCount[s] == 0)
        return;
    // The longest line is the first of the longest: it moves with the lines above it,
    // and a line put in before it as long as it takes its place.
    const std::int64_t first = patch.changedFirst[s];
    std::int64_t longest = m_nLongestLine[s];
    if (longest >= first && longest < first + patch.removedCount[s])
        longest = 0;
    if (longest == 0 && m_nMaxLineLength[s] > 0) {
        m_nMaxLineLength[s] = 0;
        m_nMaxLineWidth[s] = 0;
        ScanTable(s, false, &measure);
        return;
    }
    if (longest >= first + patch.removedCount[s])
        longest += patch.insertedCount[s] - patch.removedCount[s];
    m_nLongestLine[s] = longest;
    for (std::int64_t n = first; n < first + patch.insertedCount[s]; ++n) {
        const LineTableItem* item = GetLineItem(s, static_cast<unsigned>(n));
        if (!item)
            continue;
        int length = 0;
        const char* text = GetERLineFromItem(item, 0, &length, nullptr, 0);
        const std::uint64_t bytes = std::uint64_t(length);
        if (bytes > m_nMaxLineLength[s] || (bytes == m_nMaxLineLength[s] && n < longest))
            SetLongestLine(s, text, length, measure, n);
        longest = m_nLongestLine[s];
    }
}
