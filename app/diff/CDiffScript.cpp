// The change script built from the changed marks, with its handling of ignored
// lines, and its translation into change records.
#include "diff/CDiff.h"

#include "services/change_info.h"
#include "services/zdxResult.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

// What the script walk knows of the current line of one side.
struct LineState
{
    bool changed = false;
    bool nextChanged = false;
    bool rawIgnored = false;
    bool rawBlank = false;
    bool ignored = false; // working copies
    bool blank = false;
};

} // namespace

void CDiff::AppendChange(const stChange& change)
{
    m_script.push_back(change);
    m_nTotalDeleted += static_cast<std::uint64_t>(change.deleted);
    m_nLargestBlock = std::max({m_nLargestBlock, change.deleted, change.inserted});
}

bool CDiff::BuildResult()
{
    Phase phase(*this, 0, wxTRANSLATE("Creating result, please wait..."));
    m_script.clear();
    m_nTotalDeleted = 0;
    const int count[2] = {m_file[0].hashedLines, m_file[1].hashedLines};
    const auto changed = [&](int side, int i) {
        return i >= 0 && i < count[side] && m_file[side].changed[i] != 0;
    };
    const auto read = [&](int side, int i) {
        LineState state;
        state.changed = changed(side, i);
        state.nextChanged = changed(side, i + 1);
        const auto at = static_cast<size_t>(i);
        const unsigned char flag =
            state.changed && at < m_ignore[side].Size() ? m_ignore[side].Get(at) : kCompared;
        state.ignored = state.rawIgnored = flag != kCompared;
        state.blank = state.rawBlank = flag == kBlank;
        return state;
    };
    // A blank line that ends its side's change opposite a changed line that is not
    // blank is compared after all (side 1 first, then side 2).
    const auto exchange = [&](LineState(&state)[2], const int(&at)[2]) {
        for (int s = 0; s < 2; ++s) {
            const LineState& other = state[1 - s];
            if (!state[s].nextChanged && other.changed && state[s].blank && !other.blank) {
                state[s].ignored = state[s].blank = false;
                if (!other.ignored)
                    m_ignore[s].Set(static_cast<size_t>(at[s]), kCompared);
            }
        }
    };
    const auto runEnd = [&](int side, int from) {
        while (changed(side, from))
            ++from;
        return from;
    };

    int i[2] = {0, 0};
    for (std::uint64_t step = 0; i[0] < count[0] || i[1] < count[1]; ++step) {
        if (!phase.StepLine(step)) {
            m_script.clear();
            m_pResult->Clear(1);
            return false;
        }
        if (!changed(0, i[0]) && !changed(1, i[1])) {
            ++i[0], ++i[1];
            continue;
        }
        const int s[2] = {i[0], i[1]};
        int p[2] = {s[0], s[1]};
        LineState state[2] = {read(0, p[0]), read(1, p[1])};
        exchange(state, p);
        bool scan[2] = {state[0].changed && !state[0].ignored,
                        state[1].changed && !state[1].ignored};
        while (scan[0] || scan[1]) {
            for (int side = 0; side < 2; ++side)
                if (scan[side])
                    state[side] = read(side, ++p[side]);
            exchange(state, p);
            for (int side = 0; side < 2; ++side)
                if (scan[side] && (!state[side].changed || state[side].ignored))
                    scan[side] = false;
            if (state[0].ignored || state[1].ignored)
                break;
        }
        if (!state[0].rawIgnored && !state[1].rawIgnored) {
            const int e0 = runEnd(0, s[0]);
            const int e1 = runEnd(1, s[1]);
            AppendChange({s[0], s[1], e1 - s[1], e0 - s[0], 0, 0});
            i[0] = e0 + 1;
            i[1] = e1 + 1;
            continue;
        }
        // An ignored line splits the change: the ordinary part before it, then a
        // marker for the ignored line.
        const int reach[2] = {p[0] - s[0] + 1, p[1] - s[1] + 1};
        // Ignored lines at different distances: only the nearer one is stepped
        // over now, so the changed lines before the farther one still get a record.
        if (state[0].rawIgnored && state[1].rawIgnored && reach[0] != reach[1]) {
            LineState& farther = state[reach[0] > reach[1] ? 0 : 1];
            farther.rawIgnored = farther.ignored = false;
        }
        const int k = state[0].rawIgnored ? reach[0] : reach[1];
        int e[2] = {s[0], s[1]};
        for (int side = 0; side < 2; ++side)
            if (changed(side, s[side]) && k > 1)
                e[side] = s[side] + std::min(k - 1, runEnd(side, s[side]) - s[side]);
        const unsigned char flag0 = state[0].ignored;
        const unsigned char flag1 = state[1].ignored;
        if (e[0] > s[0] || e[1] > s[1])
            AppendChange({s[0], s[1], e[1] - s[1], e[0] - s[0], flag1, flag0});
        if (!(flag0 && flag1))
            AppendChange({flag0 ? e[0] + 1 : e[0], flag1 ? e[1] + 1 : e[1], 0, 0, flag1, flag0});
        // The ignored line is stepped over on its side while the other side stays.
        i[0] = e[0] - (flag1 && !flag0 ? 1 : 0) + 1;
        i[1] = e[1] - (flag0 && !flag1 ? 1 : 0) + 1;
    }
    phase.Complete();
    return true;
}

int CDiff::TranslLineNum(int side, int index)
{
    return m_file[side].prefix + index + 1;
}

void CDiff::AnalizeBlock(const stChange& change, int& first0, int& last0, int& first1, int& last1,
                         int& deleted, int& inserted)
{
    first0 = change.line0;
    first1 = change.line1;
    deleted = change.deleted;
    inserted = change.inserted;
    last0 = first0 + deleted - 1;
    last1 = first1 + inserted - 1;
}

// An empty range names the line after which the block stands (0: before line 1).
void CDiff::NumberRangeToResult(change_info& record, const stFileData&, int first, int last,
                                int side)
{
    const int from = TranslLineNum(side, first - 1) + 1;
    const int to = TranslLineNum(side, last + 1) - 1;
    const std::int64_t lower = to > from ? from : to;
    if (side == 0) {
        record.m_first0 = lower;
        record.m_last0 = to;
    } else {
        record.m_first1 = lower;
        record.m_last1 = to;
    }
}

int CDiff::BlockToResult(const stChange& change)
{
    int first0, last0, first1, last1, deleted, inserted;
    AnalizeBlock(change, first0, last0, first1, last1, deleted, inserted);
    if (deleted == 0 && inserted == 0 && !change.ignored0 && !change.ignored1)
        return 0;
    change_info record;
    NumberRangeToResult(record, m_file[0], first0, last0, 0);
    NumberRangeToResult(record, m_file[1], first1, last1, 1);
    if (deleted && inserted)
        record.m_kind = 'c';
    else if (inserted)
        record.m_kind = 'a';
    else if (deleted)
        record.m_kind = 'd';
    else
        record.m_kind = change.ignored1 ? 'g' : 'f';
    // A stretch pairs as the whole pair does: by the largest block of the pair.
    const int largest = std::max(m_nLargestBlock, m_region ? m_region->largestElsewhere : 0);
    if (record.m_kind == 'c' && largest <= kNoPairing && !(deleted == 1 && inserted == 1))
        return BlockByLCS(record);
    return m_pResult->AddNodeToCurrent(&record) ? 0 : kDiffOutOfMemory;
}

int CDiff::FillResultEx(unsigned char slot1, unsigned char slot2)
{
    m_pResult->Clear(1);
    m_pairingPhase = std::make_unique<Phase>(*this, m_nTotalDeleted, wxTRANSLATE("Comparing line"));
    m_nPairedLines = 0;
    InitLineTables(slot1, slot2);
    for (const stChange& change : m_script) {
        if (const int code = BlockToResult(change); code != 0) {
            // A part of the records must not pass for the result.
            m_pResult->Clear(1);
            return code;
        }
    }
    m_pResult->Reset();
    m_pairingPhase->Complete();
    if (m_region)
        m_region->largest = m_nLargestBlock;
    return 0;
}
