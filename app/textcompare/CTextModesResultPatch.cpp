// The result after a merge or its undo without comparing the whole pair again: the
// change records follow the changed lines (ResultPatcher), then the rows, highlights
// and panes are brought up to date on the user-interface thread. Where the session
// or the change does not allow it, the pair is compared again as before.
#include "textcompare/CTextModes.h"

#include "diff/CDiffHost.h"
#include "diff/LineClassCounts.h"
#include "diff/stTMSIgnoreOptions.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/ResultPatcher.h"
#include "textcompare/zdxTextModesHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/zdxRowHost.h"
#include "textmodel/zdxRowPatch.h"

#include <algorithm>
#include <limits>

// Gate asked by ShowMergedResult, UndoOfNewestMerge and ShowUndoneResult before they touch change
// records. It only reads state; on false the two Show methods run a whole Compare.
bool CTextModes::CanPatchResults() const
{
    if (!HasSession() || m_pFrame->IsCompareRunning() || !m_pTextWrapper->GetInited() ||
        m_pTextWrapper->EditedSinceLayout())
        return false;
    // Line class counts must exist and not have failed, because ResultPatcher is handed the same
    // counts along with the records.
    const auto counted = [](const std::unique_ptr<LineClassCounts>& counts) {
        return counts && !counts->Failed();
    };
    if (!m_pResult12 || !counted(m_pClassCounts[0]) || !m_bHasFile1 || !m_bHasFile2)
        return false;
    // The second pair is checked only in a three-way session; in a two-way one m_pResult23 may be
    // null and is still passed on to ResultPatcher.
    if (m_b3Way && (!m_pResult23 || !counted(m_pClassCounts[1]) || !m_bHasFile3))
        return false;
    if (m_pFrame->GetLoadedPane() != -1 || m_pFrame->Session().relationLines)
        return false;
    CDiffHost* diff = m_pFrame->GetDiffHost();
    zdxRowHost* rows = m_pFrame->GetRowHost();
    if (!diff || !rows)
        return false;
    // Rules that tie a line to its place in the whole file.
    const stTMSIgnoreOptions& options = diff->GetIgnoreOptions();
    if (options.m_ignoreFirstLines > 0 || options.m_ignoreLastLines > 0 ||
        !options.m_ignoreFromText.empty())
        return false;
    // A manual alignment in either the diff host or the row host is enough to refuse, whichever
    // pane it belongs to.
    for (int pane = 1; pane <= 3; ++pane) {
        if (diff->GetAlignmentLine(pane) > 0 || rows->GetManualAlignment(pane) > 0)
            return false;
    }
    return true;
}

// Copies a stored record and fills in the removed lines' texts, which lie back to back in the undo
// file between textStart and textEnd. On a failed read it returns false and leaves out half
// filled, so the caller must not use it then.
bool CTextModes::RecordWithTexts(const stUndoRedoData& stored, stUndoRedoData& out)
{
    out = stored;
    for (stUndoRedoSegment& segment : out.segments) {
        std::vector<unsigned char> bytes(segment.textEnd - segment.textStart);
        if (!bytes.empty() && !ReadFromUndoRedoFile(segment.textStart, bytes.size(), bytes.data()))
            return false;
        std::size_t offset = 0;
        for (stRemovedLine& line : segment.removed) {
            // Cut to the bytes still left, so a length that is too large cannot read past the
            // buffer: with 10 bytes and two lines of length 6, the first gets 6 and the second 4.
            const std::size_t length =
                std::min<std::size_t>(line.length, bytes.size() - std::min(offset, bytes.size()));
            line.text.assign(reinterpret_cast<const char*>(bytes.data()) + offset, length);
            offset += length;
        }
    }
    return true;
}

// records is the undo record count from before the merge. An equal count means no new record, so
// the panes are only refreshed with an empty patch; one more means the newest record describes the
// change; any other count leads to a whole compare.
void CTextModes::ShowMergedResult(int records)
{
    const int now = m_pUndoRedo ? m_pUndoRedo->Count() : 0;
    stUndoRedoData* newest = m_pUndoRedo ? m_pUndoRedo->NewestElement() : nullptr;
    bool shown = false;
    if (CanPatchResults() && (now == records || (now == records + 1 && newest))) {
        stResultPatch patch;
        bool prepared = true;
        if (now == records + 1) {
            stUndoRedoData record;
            ResultPatcher patcher(
                *m_pTextWrapper,
                {{m_pResult12, m_pResult23}, {m_pClassCounts[0].get(), m_pClassCounts[1].get()}},
                m_b3Way != 0, *m_pFrame->GetDiffHost());
            // The order matters: the texts must be loaded before Prepare compares the lines, and
            // Apply changes the records only once Prepare has succeeded.
            prepared = RecordWithTexts(*newest, record) && patcher.Prepare(record, patch) &&
                       patcher.Apply(patch);
            if (prepared) {
                ShowPatchedResult(patch, &record);
                // Kept with the undo record so that an undo can put the replaced records back. The
                // move comes after ShowPatchedResult, which still reads the patch.
                newest->patch = std::make_shared<stResultPatch>(std::move(patch));
                shown = true;
            }
        } else {
            ShowPatchedResult(patch, nullptr);
            shown = true;
        }
    }
    if (!shown)
        Compare(0, 0, false, false);
}

// Builds the record of the undo as if it were a merge: lines the merge inserted become the removed
// ones, and the count it removed becomes the inserted count. It must run while the merged lines
// are still in the line table, as their texts are read from there.
bool CTextModes::UndoOfNewestMerge(stUndoRedoData& undo)
{
    const stUndoRedoData* merge = PeekUndoRedo();
    if (!merge || merge->kind == 0 || !CanPatchResults())
        return false;
    undo = stUndoRedoData();
    undo.kind = merge->kind;
    undo.slot = merge->slot;
    std::int64_t shift = 0;
    for (const stUndoRedoSegment& done : merge->segments) {
        stUndoRedoSegment segment;
        // The stored positions count lines as they were before the merge, so the growth of earlier
        // segments is added. If the first segment replaced 2 lines by 5, shift is 3 and a second
        // one at lower 20 is found at 23, its first line being 24.
        segment.lower = static_cast<std::uint64_t>(static_cast<std::int64_t>(done.lower) + shift);
        segment.inserted = done.removed.size();
        for (std::uint64_t k = 1; k <= done.inserted; ++k) {
            const LineTableItem* item = m_pTextWrapper->GetLineDataUsingIndex(
                merge->slot, static_cast<unsigned long>(segment.lower + k));
            if (!item)
                return false;
            stRemovedLine line;
            line.text = ItemText(*item);
            line.length = line.text.size();
            line.flags = item->flags;
            segment.removed.push_back(std::move(line));
        }
        shift += static_cast<std::int64_t>(done.inserted) -
                 static_cast<std::int64_t>(done.removed.size());
        undo.segments.push_back(std::move(segment));
    }
    return true;
}

// Either argument may be null. With both null, or when neither way of patching succeeds, the pair
// is compared again.
void CTextModes::ShowUndoneResult(const std::shared_ptr<const stResultPatch>& merged,
                                  const stUndoRedoData* undo)
{
    bool shown = false;
    if ((merged || undo) && CanPatchResults()) {
        ResultPatcher patcher(
            *m_pTextWrapper,
            {{m_pResult12, m_pResult23}, {m_pClassCounts[0].get(), m_pClassCounts[1].get()}},
            m_b3Way != 0, *m_pFrame->GetDiffHost());
        stResultPatch patch;
        // The records the merge replaced, when they are still those it left; else the
        // undo's change compared as a merge's would be.
        shown = (merged && patcher.PrepareUndo(*merged, patch) && patcher.Apply(patch)) ||
                (undo && patcher.Prepare(*undo, patch) && patcher.Apply(patch));
        if (shown)
            ShowPatchedResult(patch, undo);
    }
    if (!shown)
        Compare(0, 0, false, false);
}

// Works out which rows must be laid out anew and how lines and records below them shift. The
// records must already be patched, since near is looked up in the new list, while the rows must
// still be the old layout, since RowOfLaidOutLine is asked for old positions.
bool CTextModes::RowPatchOf(const stResultPatch& patch, const stUndoRedoData* change,
                            zdxRowPatch& rows) const
{
    const CMainTextWrapper* store = m_pTextWrapper.get();
    rows = zdxRowPatch();
    // The maximum stands for no changed pair; it is tested after the loop.
    std::int64_t from = std::numeric_limits<std::int64_t>::max();
    zdxResult* results[2] = {m_pResult12, m_pResult23};
    for (const stPairPatch& one : patch.pairs) {
        if (one.number < 0)
            continue;
        const int d = one.side;
        // Pair 1 uses slots 0 and 1, pair 2 slots 2 and 3, so the middle file has a slot in each
        // pair.
        const unsigned char slots[2] = {static_cast<unsigned char>(one.pair == 2 ? 2 : 0),
                                        static_cast<unsigned char>(one.pair == 2 ? 3 : 1)};
        // The first row the change can touch: after the line above the changed lines, and
        // at the first line of each record replaced or put in (on the changed side only
        // above the change, where the numbering stands).
        from = std::min<std::int64_t>(
            from, one.first > 1 ? store->RowOfLaidOutLine(slots[d], one.first - 1) + 1 : 1);
        std::int64_t end[2] = {0, one.last + one.delta};
        // Last changed line in the new numbering: with last 12 and delta 2 it is 14. The other
        // side starts at 0 and grows only through the records.
        end[d] = one.last + one.delta;
        end[1 - d] = 0;
        const auto take = [&](const change_info& r, bool before) {
            for (int side = 0; side < 2; ++side) {
                const std::int64_t firstLine = side == 0 ? r.m_first0 : r.m_first1;
                std::int64_t lastLine = side == 0 ? r.m_last0 : r.m_last1;
                if (side != d || firstLine < one.first) {
                    const std::int32_t row =
                        firstLine >= 1 ? store->RowOfLaidOutLine(slots[side], firstLine) : 1;
                    // A line without a row gives no usable position and must not pull the start
                    // down to zero.
                    if (row > 0)
                        from = std::min<std::int64_t>(from, row);
                }
                // Replaced records still carry old line numbers on the changed side: with last 12
                // and delta 2, one ending at 15 now ends at 17. Records put in are already in the
                // new numbering.
                if (before && side == d && lastLine > one.last)
                    lastLine += one.delta;
                end[side] = std::max(end[side], lastLine);
            }
        };
        for (const change_info& r : one.before)
            take(r, true);
        for (const change_info& r : one.after)
            take(r, false);
        // One past the last line touched on each side, so an end of 14 gives 15.
        for (int side = 0; side < 2; ++side)
            rows.pass[slots[side]] = std::max(rows.pass[slots[side]], end[side] + 1);
        rows.lineShift[slots[d]] = one.delta;
        // Three records replaced by one give -2, the shift for the numbers of later records.
        rows.resultShift[one.pair - 1] = static_cast<std::int32_t>(one.after.size()) -
                                         static_cast<std::int32_t>(one.before.size());
        rows.near[one.pair - 1] = results[one.pair - 1]->FindRecord(one.number);
        rows.changedFirst[slots[d]] = one.first;
        // Both counts come from the same range: first 10, last 12, delta 2 give 3 removed and 5
        // inserted. A pure insertion has last one below first, which gives 0 removed.
        rows.removedCount[slots[d]] = std::max<std::int64_t>(0, one.last - one.first + 1);
        rows.insertedCount[slots[d]] =
            std::max<std::int64_t>(0, one.last + one.delta - one.first + 1);
    }
    if (from == std::numeric_limits<std::int64_t>::max())
        return true; // nothing changed
    // A row only the other pair shows a line in may join the first row of a record
    // laid out anew below it.
    const auto alone = [store](std::int64_t row) {
        // Real line number 0 on both sides of a pair means that pair shows no line in the row.
        const int r = static_cast<int>(row);
        return (store->GetRealLineNum(0, r) == 0 && store->GetRealLineNum(1, r) == 0) ||
               (store->GetRealLineNum(2, r) == 0 && store->GetRealLineNum(3, r) == 0);
    };
    // Steps up over a whole run of such rows: with from at 8 and rows 7 and 6 alone, it ends at 6.
    while (m_b3Way && from > 1 && alone(from - 1))
        --from;
    rows.from = static_cast<std::int32_t>(std::max<std::int64_t>(1, from));
    return true;
}

// Expects records that are already patched. Rows come first, then highlights, then the panes; each
// step that cannot be patched falls back to building that part whole.
void CTextModes::ShowPatchedResult(const stResultPatch& patch, const stUndoRedoData* change)
{
    zdxRowPatch rows;
    // A pair with a negative number has no change; if that holds for both, the rows stay as they
    // are and PatchRows is skipped.
    const bool changed = std::any_of(patch.pairs.begin(), patch.pairs.end(),
                                     [](const stPairPatch& one) { return one.number >= 0; });
    bool laidOut = !changed || (RowPatchOf(patch, change, rows) &&
                                m_pTextWrapper->PatchRows(m_pResult12, m_pResult23, rows));
    // Where the large store cannot patch its rows it lays them out again whole; its
    // highlights still follow the change.
    if (!laidOut && m_pTextWrapper->IsLarge())
        laidOut = m_pTextWrapper->Init(m_pResult12, m_pResult23, m_pFile1, m_pFile2, m_pFile3) != 0;
    // With the rows rebuilt from nothing, the highlights of each pair are rebuilt whole too.
    if (!laidOut) {
        m_pTextWrapper->Init(m_pResult12, m_pResult23, m_pFile1, m_pFile2, m_pFile3);
        m_pTextWrapper->InitHL(12, m_pResult12);
        if (m_b3Way && m_bHasFile2 && m_bHasFile3)
            m_pTextWrapper->InitHL(23, m_pResult23);
    } else {
        zdxResult* results[2] = {m_pResult12, m_pResult23};
        for (const stPairPatch& one : patch.pairs) {
            const unsigned char code = one.pair == 1 ? 12 : 23;
            if (one.number < 0 || (one.pair == 2 && !(m_bHasFile2 && m_bHasFile3)))
                continue;
            // The records put in, with the records beside them.
            std::vector<change_info> refill;
            const change_info* first = results[one.pair - 1]->FindRecord(one.number);
            // No record at that number means the change left nothing from there on, so the list's
            // end supplies the neighbour before it.
            const change_info* before =
                first ? first->m_prev : results[one.pair - 1]->GetListEnd(0);
            if (before)
                refill.push_back(*before);
            refill.insert(refill.end(), one.after.begin(), one.after.end());
            const change_info* next = first;
            // Steps over the records put in: with number 4 and two of them, next ends at record 6.
            // If none were put in, next is record 4 itself.
            for (std::size_t k = 0; k < one.after.size() && next; ++k)
                next = next->m_next;
            if (next)
                refill.push_back(*next);
            // A failure here costs only this pair a full highlight rebuild; the other pair keeps
            // its patched one.
            if (!m_pTextWrapper->PatchHL(code, one.before, refill, one.side, one.last, one.delta))
                m_pTextWrapper->InitHL(code, results[one.pair - 1]);
        }
    }
    // Reached on every path, an empty patch included, so the panes and the frame are refreshed
    // even when no row changed.
    m_bReconvert = 1;
    InitAll(nullptr);
    m_pFrame->ResultUpdated();
}
