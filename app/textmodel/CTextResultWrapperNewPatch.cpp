// The large store's rows after a merge, laid out again only where the change records
// changed: the walk starts from the rows above the change and runs until its state
// is that of a laid-out row, moved by what the edits gave each slot; from there the
// rows follow unwritten. Their lines keep their stamped record numbers, read moved by
// a result shift, so nothing below the change is written.
#include "textmodel/CTextResultWrapperNew.h"

#include "textmodel/VirtualRowLayout.h"
#include "textmodel/detail/LargeRowTypes.h"
#include "textmodel/zdxRowHost.h"
#include "textmodel/zdxRowPatch.h"
#include "textmodel/zdxTextHost.h"

#include <algorithm>
#include <iterator>
#include <vector>

unsigned char CTextResultWrapperNew::StampRow(unsigned char s, std::int64_t line,
                                              const zdxRowSide& side, std::int32_t result,
                                              bool& kept)
{
    unsigned char type = side.kind;
    LargeLineItem* item = line > 0 && side.kind < 2 && line <= std::int64_t(PaneOf(s).real)
                              ? GetLineDataUsingIndex(s, static_cast<unsigned long>(line), 1)
                              : nullptr;
    if (!item)
        return side.kind < 2 ? static_cast<unsigned char>(type | kRowNoLine) : type;
    item->type = side.kind;
    item->symbol = side.letter;
    // Stored as the shifts of the points at or before the line read it back.
    const std::int64_t stored = result > 0 ? result - m_slots[s].resultShifts.At(line) : 0;
    kept = kept && (result <= 0 || (stored > 0 && stored <= std::int64_t(zdxSwapRecord::kLimit)));
    item->result = result > 0 && stored > 0 ? static_cast<std::uint32_t>(stored) : 0;
    if (item->flags & zdxLineFlags::kEdited)
        type |= kRowEdited;
    if (item->flags & zdxLineFlags::kPartner)
        type |= kRowInserted;
    return type;
}

void CTextResultWrapperNew::NoteEditedRows(unsigned char s, unsigned first, std::int64_t count)
{
    Slot& slot = m_slots[s];
    if (slot.editTo == 0) {
        slot.editFrom = first;
        slot.editTo = first + static_cast<unsigned>(std::max<std::int64_t>(count, 0));
        return;
    }
    const std::int64_t to = slot.editTo;
    std::int64_t end = to;
    if (count > 0 && to > first)
        end = to + count;
    else if (count < 0)
        end = to > first - count ? to + count : std::min<std::int64_t>(to, first);
    end = std::max<std::int64_t>(end, first + std::max<std::int64_t>(count, 0));
    slot.editFrom = std::min(slot.editFrom, first);
    slot.editTo = static_cast<unsigned>(end);
}

std::int64_t CTextResultWrapperNew::NextLineAt(unsigned char s, std::int64_t r) const
{
    const Slot& slot = m_slots[s];
    const std::int64_t rows =
        std::min<std::int64_t>(PaneOf(s).rows, static_cast<std::int64_t>(slot.rows.Size()) - 1);
    if (r >= 1 && r <= rows && slot.rows.Line(std::size_t(r)) != 0)
        return slot.rows.Line(std::size_t(r));
    for (std::int64_t q = std::min(r - 1, rows); q >= 1; --q) {
        if (slot.rows.Line(std::size_t(q)) != 0)
            return std::int64_t(slot.rows.Line(std::size_t(q))) + 1;
    }
    return 1;
}

std::int32_t CTextResultWrapperNew::RowOfLine(unsigned char s, std::int64_t line) const
{
    if (Busy() || s >= kSlots || !HasTables(s) || line < 1 || line > PaneOf(s).real)
        return 0;
    return static_cast<std::int32_t>(FindRowByBisection(s, static_cast<unsigned>(line)));
}

bool CTextResultWrapperNew::SpliceRows(unsigned char s, unsigned from, unsigned end,
                                       const std::vector<unsigned char>& types)
{
    Slot& slot = m_slots[s];
    const std::size_t rows = std::min<std::size_t>(PaneOf(s).rows + 1ULL, slot.rows.Size());
    if (end > rows || from > end)
        return false;
    // Rows freed past the last one go first.
    slot.rows.Replace(rows, slot.rows.Size() - rows, {}, {});
    std::vector<stNewVirtToRealMapNew> shown;
    for (unsigned r = from; r < end; ++r) {
        if (slot.rows.Line(r) != 0)
            shown.push_back(slot.rows.Entry(r));
    }
    std::vector<stNewVirtToRealMapNew> entries(types.size());
    std::size_t next = 0;
    for (std::size_t k = 0; k < types.size(); ++k) {
        if (zdxLargeRows::WithoutLine(types[k]))
            continue;
        if (next == shown.size())
            return false;
        entries[k] = shown[next++];
    }
    if (next != shown.size())
        return false;
    slot.rows.Replace(from, end - from, types, entries);
    return true;
}

int CTextResultWrapperNew::PatchRows(zdxResult* pair1, zdxResult* pair2, const zdxRowPatch& patch)
{
    zdxRowHost* host = m_pFrame ? m_pFrame->GetRowHost() : nullptr;
    if (!host || Busy() || !m_bReady || host->IsRelationLinesMode() || patch.from < 1)
        return 0;
    std::uint32_t lines[kSlots];
    for (unsigned char s = 0; s < kSlots; ++s)
        lines[s] = PaneOf(s).real;
    const zdxLayoutInput input = MakeLayoutInput(*host, m_b3Way != 0, pair1, pair2, lines);

    // The slot whose lines the change left stands as laid out: its row count is the
    // layout's, and the edits moved the other slots' rows below them by the difference.
    int key = -1;
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (input.plan.built[s] != HasTables(s))
            return 0;
        if (input.plan.built[s] && patch.lineShift[s] == 0 && m_slots[s].editTo == 0 && key < 0)
            key = s;
    }
    if (key < 0)
        return 0;
    const auto keySlot = static_cast<unsigned char>(key);
    const std::int64_t laid = PaneOf(keySlot).rows;
    std::int64_t moved[kSlots] = {};
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (!input.plan.built[s])
            continue;
        moved[s] = std::int64_t(PaneOf(s).rows) - laid;
        const Slot& slot = m_slots[s];
        if (patch.from > laid + 1 || patch.from > std::int64_t(PaneOf(s).rows) + 1 ||
            (slot.editTo != 0 && slot.editFrom < unsigned(patch.from)))
            return 0;
    }

    zdxWalkState state;
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (input.plan.built[s])
            state.next[s] = NextLineAt(s, patch.from);
    }
    for (int p = 0; p < 2; ++p) {
        if (input.plan.usePair[p] && input.lists[p])
            state.record[p] = RecordUnderCursor(*input.lists[p], patch.near[p], state.next[2 * p],
                                                state.next[2 * p + 1]);
    }

    // The laid-out row whose state, moved, is the walk's: among the rows that stood at
    // the key slot's next line, past every row the edits touched.
    std::int64_t met = 0;
    const auto meets = [&](const std::int64_t next[4]) {
        for (unsigned char s = 0; s < kSlots; ++s) {
            if (input.plan.built[s] && next[s] < patch.pass[s])
                return false;
        }
        const std::int32_t shown = RowOfLine(keySlot, next[key]);
        for (std::int64_t r = shown > 0 ? shown : laid + 1; r >= patch.from; --r) {
            if (NextLineAt(keySlot, r) != next[key])
                break;
            bool same = true;
            for (unsigned char s = 0; s < kSlots && same; ++s) {
                const Slot& slot = m_slots[s];
                same = !input.plan.built[s] || ((slot.editTo == 0 || r + moved[s] >= slot.editTo) &&
                                                NextLineAt(s, r + moved[s]) == next[s]);
            }
            if (same) {
                met = r;
                return true;
            }
        }
        return false;
    };
    class Sink : public zdxRowSink
    {
    public:
        explicit Sink(CTextResultWrapperNew& store) : m_store(store) {}
        void AppendRow(int slot, std::int64_t line, const zdxRowSide& side,
                       std::int32_t result) override
        {
            const auto s = static_cast<unsigned char>(slot);
            types[s].push_back(m_store.StampRow(s, line, side, result, kept));
        }
        std::vector<unsigned char> types[kSlots];
        bool kept = true;

    private:
        CTextResultWrapperNew& m_store;
    } sink(*this);
    if (!LayOutRowsFrom(input, state, sink, meets, std::uint64_t(input.plan.capacity) + 1) ||
        !sink.kept)
        return 0;
    if (met == 0)
        met = laid + 1; // the walk ran to the end of the lines
    const auto made = static_cast<std::int64_t>(sink.types[key].size());
    const std::int64_t rows = laid - (met - patch.from) + made;
    if (rows > std::int64_t(input.plan.capacity) || rows + 1 > std::int64_t(zdxSwapRecord::kLimit))
        return 0;

    // Every window goes back by the rows it was read by before the rows change.
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (m_slots[s].loaded)
            FlushWindowBlock(s, 1, 0, 0);
    }
    const auto from = static_cast<unsigned>(patch.from);
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (!input.plan.built[s])
            continue;
        const auto end = static_cast<unsigned>(met + moved[s]);
        Slot& slot = m_slots[s];
        // The counters move by what the edits and the rows laid out anew changed.
        std::int64_t(&changed)[4] = slot.editedKinds;
        for (unsigned r = from; r < end && r < slot.rows.Size(); ++r)
            zdxLargeRows::CountKind(changed, slot.rows.Type(r), -1);
        for (const unsigned char type : sink.types[s])
            zdxLargeRows::CountKind(changed, type, 1);
        if (std::int64_t(sink.types[s].size()) != made || !SpliceRows(s, from, end, sink.types[s]))
            return 0;
    }
    for (unsigned char s = 0; s < kSlots; ++s) {
        if (!input.plan.built[s])
            continue;
        Slot& slot = m_slots[s];
        PaneOf(s).rows = static_cast<unsigned>(rows);
        // The maps still number the rows as laid out.
        RowRuns differing;
        RowRuns matching;
        std::swap(differing, slot.differing);
        std::swap(matching, slot.matching);
        const unsigned end = from + static_cast<unsigned>(made);
        for (unsigned r = from; r < end; ++r)
            MapRow(slot, r, slot.rows.Type(r), slot.rows.Entry(r));
        const auto shift = static_cast<std::int32_t>(made - (met - patch.from));
        differing.Splice(std::int32_t(from), std::int32_t(met), slot.differing, shift);
        matching.Splice(std::int32_t(from), std::int32_t(met), slot.matching, shift);
        std::swap(differing, slot.differing);
        std::swap(matching, slot.matching);
        slot.matchRows = static_cast<unsigned>(slot.matchRows + slot.editedKinds[0]);
        slot.diffRows = static_cast<unsigned>(slot.diffRows + slot.editedKinds[1]);
        slot.fakeRows = static_cast<unsigned>(slot.fakeRows + slot.editedKinds[2]);
        slot.matchFakeRows = static_cast<unsigned>(slot.matchFakeRows + slot.editedKinds[3]);
        std::fill(std::begin(slot.editedKinds), std::end(slot.editedKinds), 0);
        // The lines below keep the record numbers they were stamped with.
        const std::int32_t resultShift = patch.resultShift[s / 2];
        if (resultShift != 0 && met <= laid)
            slot.resultShifts.Add(static_cast<std::uint32_t>(state.next[s]), resultShift);
        slot.editFrom = slot.editTo = 0;
        slot.cacheLine = slot.cacheRow = 0;
        slot.loaded = false;
    }
    for (unsigned char s = 0; s < kSlots; ++s)
        GetWindowBlock(s, 0);
    return 1;
}
