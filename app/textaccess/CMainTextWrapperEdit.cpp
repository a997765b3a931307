// The comparison driver, conversion, closing and line-table edits of the access layer.
#include "textaccess/CMainTextWrapper.h"

#include "diff/CDiff.h"
#include "diff/CDiffNew.h"
#include "diff/CDiffNewLarge.h"
#include "diff/LineClassCounts.h"
#include "services/zdxList.h"
#include "services/zdxResult.h"
#include "textaccess/CHighlightTables.h"
#include "textaccess/zdxTextAccessHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/LineTableItem.h"

#include <memory>

namespace {

// Upper bound for slot numbers, tested before a slot is used as an index such as
// m_bConvertToUTF8[slot].
constexpr unsigned char k_editSlots = CText3ModeResultWrapper::kSlots;
// Reloads the current window block after it was written back.
constexpr int k_reloadBlock = 4;

// Bridges the large store's list type to the vector that callers pass. Texts go behind those
// already in the vector, in list order.
void AppendTexts(zdxList<std::string>& from, std::vector<std::string>& to)
{
    for (__zdxNode at = from.HeadPosition(); at; at = from.NextPosition(at))
        to.push_back(from.ElementAt(at));
}

} // namespace

// --- comparing

int CMainTextWrapper::Compare(unsigned char slotA, unsigned char slotB, zdxResult* list, int& error,
                              bool huge, LineClassCounts* counts)
{
    // Both exits up to the head test give 0 without touching error, so a caller can tell "nothing
    // to compare" from an engine failure only if it set error beforehand.
    if (!Ready() || !list)
        return 0;
    const int countA = GetRealCount(slotA);
    const int countB = GetRealCount(slotB);
    LineTableItem* headA = GetLineTableNew(slotA, 0);
    LineTableItem* headB = GetLineTableNew(slotB, 0);
    // Tested before the display-only case below, so a pair with an empty side gives 0 even while a
    // pane is loaded for display only.
    if (countA == 0 || countB == 0 || !headA || !headB)
        return 0;
    // A pane loaded for display only shows its lines without a comparison.
    if (m_pFrame->GetLoadedPane() != -1)
        return 1;
    CDiffHost* host = m_pFrame->GetDiffHost();
    if (!host)
        return 0;
    const CDiffSettings settings = m_pFrame->GetDiffSettings();
    int code = 0;
    if (!m_bLarge) {
        CDiff diff(host, settings);
        diff.SetResult(list);
        diff.SetClassCounts(counts);
        // The head is not a line itself; the first real line is the item after it. CompareRegion
        // passes line items directly and so takes no such step.
        diff.SetLineTables(headA->next, headB->next);
        diff.SetLineCounts(countA, countB);
        code = diff.TestFiles(slotA, slotB);
    } else if (huge) {
        CDiffNewLarge diff(host, m_pWrapperNew.get(), m_pFrame->GetWorkFolder(), settings);
        // The counts of files larger than memory stay beside their store.
        if (counts)
            counts->PlaceOnDisk(m_pFrame->GetWorkFolder());
        diff.SetResult(list);
        diff.SetClassCounts(counts);
        diff.SetLineCounts(countA, countB);
        code = diff.TestFiles(slotA, slotB);
    } else {
        CDiffNew diff(host, m_pWrapperNew.get(), settings);
        diff.SetResult(list);
        diff.SetClassCounts(counts);
        diff.SetLineCounts(countA, countB);
        code = diff.TestFiles(slotA, slotB);
    }
    if (code != 0) {
        // error is written only here, when an engine ran and returned a nonzero code. On success
        // the caller's value stays.
        error = code;
        return 0;
    }
    return 1;
}

namespace {

// Copies of lines of the large store, chained as an in-memory table. The texts go
// into one buffer: a stretch compared after a merge is copied and freed each time.
class CopiedLines
{
public:
    // Copies lines from..to, both included, in two passes: the first collects texts and items, the
    // second sets the pointers. An empty range gives no items and still counts as complete. The
    // items point into this object's own buffer and vector, so it must stay in place and outlive
    // the comparison that reads them.
    CopiedLines(CTextResultWrapperNew& store, unsigned char slot, std::int64_t from,
                std::int64_t to)
    {
        std::vector<std::size_t> starts;
        for (std::int64_t n = from; n <= to; ++n) {
            const LineTableItem* item =
                store.GetLineDataUsingIndex(slot, static_cast<unsigned long>(n), 0);
            if (!item) {
                // Leaves before the second pass, so the items gathered so far have no text or next
                // pointers. Test Complete() before using First().
                m_complete = false;
                return;
            }
            // Offsets are kept instead of pointers because a later append may move the buffer. For
            // the texts "ab" and "c" the starts are 0 and 4, as "ab" takes 2 bytes plus 2 zero
            // bytes.
            starts.push_back(m_texts.size());
            if (item->text)
                m_texts.append(item->text, item->length);
            // Each text ends in two zero bytes, as the store's own do.
            m_texts.append(2, '\0');
            LineTableItem copy;
            // The copy carries one plain text and no pending edit, so the edited flag must not go
            // with it.
            copy.flags = item->flags & static_cast<unsigned char>(~zdxLineFlags::kEdited);
            // A line without text gets length 0 and points at its two zero bytes, so the engine
            // never meets a null text pointer here.
            copy.length = item->text ? item->length : 0;
            m_items.push_back(copy);
        }
        // The buffer no longer moves.
        for (std::size_t k = 0; k < m_items.size(); ++k) {
            m_items[k].text = m_texts.data() + starts[k];
            // The vector has its final size by now, so the addresses of its elements hold. The
            // last item ends the chain with null.
            m_items[k].next = k + 1 < m_items.size() ? &m_items[k + 1] : nullptr;
        }
    }
    bool Complete() const { return m_complete; }
    LineTableItem* First() { return m_items.empty() ? nullptr : &m_items.front(); }

private:
    std::string m_texts;
    std::vector<LineTableItem> m_items;
    bool m_complete = true;
};

// mirrored: the missing lines stand on the other sides (they are those of the
// mirrored list the records become).
void MoveRecord(change_info& record, std::int64_t by0, std::int64_t by1, bool mirrored)
{
    record.m_first0 += by0;
    record.m_last0 += by0;
    record.m_first1 += by1;
    record.m_last1 += by1;
    // In the mirrored case the entries of m_lines0 number lines of side 1 and need its shift: with
    // by0 10 and by1 20, an entry 2 in m_lines0 becomes 22, not 12.
    const std::int64_t lines0 = mirrored ? by1 : by0;
    const std::int64_t lines1 = mirrored ? by0 : by1;
    // The array may be null whatever the count says, so the pointer is tested in the loop
    // condition.
    for (std::int32_t i = 0; record.m_lines0 && i < record.m_count0; ++i)
        record.m_lines0[i] += static_cast<std::int32_t>(lines0);
    for (std::int32_t i = 0; record.m_lines1 && i < record.m_count1; ++i)
        record.m_lines1[i] += static_cast<std::int32_t>(lines1);
}

} // namespace

int CMainTextWrapper::CompareRegion(unsigned char slotA, std::int64_t fromA, std::int64_t toA,
                                    unsigned char slotB, std::int64_t fromB, std::int64_t toB,
                                    stDiffRegion& region, zdxResult* list)
{
    if (!Ready() || !list || slotA >= k_editSlots || slotB >= k_editSlots || fromA < 1 || fromB < 1)
        return 0;
    const std::int64_t countA = std::max<std::int64_t>(0, toA - fromA + 1);
    const std::int64_t countB = std::max<std::int64_t>(0, toB - fromB + 1);
    // Besides keeping the range inside the slot, this bounds both counts by an int, which the
    // casts for SetLineCounts further down depend on.
    if (toA > GetRealCount(slotA) || toB > GetRealCount(slotB))
        return 0;
    CDiffHost* host = m_pFrame->GetDiffHost();
    if (!host)
        return 0;
    LineTableItem* first[2] = {};
    // Declared ahead of the engine, so the copied lines are destroyed after it and its table
    // pointers stay valid throughout.
    std::unique_ptr<CopiedLines> copies[2];
    const unsigned char slots[2] = {slotA, slotB};
    const std::int64_t from[2] = {fromA, fromB};
    const std::int64_t to[2] = {toA, toB};
    for (int side = 0; side < 2; ++side) {
        if (from[side] > to[side])
            continue;
        // The engine used here walks chained items. The large store's lines are therefore copied
        // into such a chain, while the in-memory items are used where they stand.
        if (m_bLarge) {
            copies[side] =
                std::make_unique<CopiedLines>(*m_pWrapperNew, slots[side], from[side], to[side]);
            if (!copies[side]->Complete())
                return 0;
            first[side] = copies[side]->First();
        } else {
            // This chain runs on past the end of the stretch; the count given to the engine is
            // what marks the end.
            first[side] = m_pWrapper->GetLineItem(slots[side], static_cast<unsigned>(from[side]));
            if (!first[side])
                return 0;
        }
    }
    CDiff diff(host, m_pFrame->GetDiffSettings());
    diff.SetRegion(&region);
    diff.SetResult(list);
    diff.SetLineTables(first[0], first[1]);
    diff.SetLineCounts(static_cast<int>(countA), static_cast<int>(countB));
    if (diff.TestFiles(slotA, slotB) != 0)
        return 0;
    const bool mirrored = CDiff::StoresMissingLinesMirrored(slotA, slotB);
    for (change_info* record = list->GetList(0); record; record = record->m_next)
        MoveRecord(*record, fromA - 1, fromB - 1, mirrored);
    list->Reset();
    return 1;
}

void CMainTextWrapper::CountLineData(unsigned char slot, unsigned long long& count) const
{
    // Adds to count without clearing it, so a caller can sum several slots. In large mode the
    // table is null and nothing is added.
    for (const LineTableItem* item = GetLineTable(slot); item; item = item->next)
        ++count;
}

void CMainTextWrapper::CloneData(unsigned char from, unsigned char to, int deep,
                                 std::vector<std::string>& texts, int central)
{
    if (!Ready() || from >= k_editSlots || to >= k_editSlots)
        return;
    if (!m_bLarge) {
        m_pWrapper->CloneData(from, to, deep != 0, texts);
        return;
    }
    // The central rebuild takes no slots and gives back no texts: from, to and deep are ignored
    // and the caller's vector stays as it is. In-memory mode ignores central instead.
    if (central) {
        m_pWrapperNew->CloneCentralData();
        return;
    }
    zdxList<std::string> replaced;
    m_pWrapperNew->CloneData(from, to, deep, replaced);
    AppendTexts(replaced, texts);
}

// --- conversion and closing

int CMainTextWrapper::UTF8_Convertor(unsigned char slot, CTextFile* file, const void* parameter)
{
    if (!Ready())
        return -1;
    return m_bLarge ? m_pWrapperNew->UTF8_Convertor(slot, file, parameter)
                    : m_pWrapper->UTF8_Convertor(slot, file, parameter);
}

int CMainTextWrapper::FromUTF8_Convertor(CTextFile* file, const wchar_t* path, int encoding,
                                         int lineEnd)
{
    if (!file || !path || !Ready())
        return 0;
    return m_bLarge ? m_pWrapperNew->FromUTF8_Convertor(file, path, encoding, lineEnd)
                    : m_pWrapper->FromUTF8_Convertor(file, path, encoding, lineEnd);
}

void CMainTextWrapper::ResetConvertToUTF8(unsigned char slot)
{
    if (!Ready() || slot >= k_editSlots)
        return;
    if (m_bLarge)
        m_pWrapperNew->ResetConvertToUTF8(slot);
    else
        m_pWrapper->m_bConvertToUTF8[slot] = 1;
    // Reached in both modes, so the highlight tables learn of the change whichever store holds the
    // flag.
    m_pHighlight->SetReconverted();
}

unsigned char CMainTextWrapper::GetConvertToUTF8(unsigned char slot) const
{
    // Answers 1, the value ResetConvertToUTF8 sets, so a missing store reads as "still needs
    // conversion".
    if (!Ready() || slot >= k_editSlots)
        return 1;
    return m_bLarge ? static_cast<unsigned char>(m_pWrapperNew->GetConvertToUTF8(slot))
                    : m_pWrapper->m_bConvertToUTF8[slot];
}

void CMainTextWrapper::SaveAndValidateChanges(unsigned char slot)
{
    if (!Ready() || slot >= k_editSlots)
        return;
    if (m_bLarge)
        m_pWrapperNew->SaveAndValidateChanges(slot);
    else
        m_pWrapper->SaveAndValidateChanges(slot);
}

void CMainTextWrapper::CloseFileData(unsigned char slot, bool freeLines)
{
    if (!Ready() || slot >= k_editSlots)
        return;
    // The highlights describe lines of this slot, so they go before the store lets the lines go.
    // freeLines matters to the in-memory store only.
    m_pHighlight->ClearHLList(slot);
    if (m_bLarge)
        m_pWrapperNew->CloseFileData(slot);
    else
        m_pWrapper->CloseFileData(slot, freeLines);
}

void CMainTextWrapper::CloseAllFileData()
{
    // Each slot goes through the guards of CloseFileData, so without a ready store the loop
    // changes nothing.
    for (unsigned char slot = 0; slot < k_editSlots; ++slot)
        CloseFileData(slot, false);
}

// --- line-table edits

LineTableItem* CMainTextWrapper::InsertItemToLineTable(unsigned char slot,
                                                       const LineTableItem* item,
                                                       LineTableItem* after, LineTableItem*& out,
                                                       int shift, unsigned line, bool mark)
{
    if (!ReadyMemory())
        return nullptr;
    // Set before the outcome is known, so EditedSinceLayout() turns true even if the store refuses
    // the item. The other edit methods below do the same.
    m_bEdited = true;
    LineTableItem* inserted = m_pWrapper->InsertItemToLineTable(slot, item, after, out, mark);
    if (inserted && shift && line)
        m_pHighlight->UpdateHLLines(slot, line, 1, true);
    return inserted;
}

LineTableItem* CMainTextWrapper::DeleteItemFromTable(unsigned char slot, unsigned line,
                                                     LineTableItem* after, int shift, bool mark)
{
    if (!ReadyMemory())
        return nullptr;
    m_bEdited = true;
    LineTableItem* before = m_pWrapper->DeleteItemFromTable(slot, line, after, mark);
    // The highlights follow only when the store returned an item and the caller asked for the
    // shift.
    if (before && shift)
        m_pHighlight->UpdateHLLines(slot, line, 1, false);
    return before;
}

int CMainTextWrapper::InsertItemToLineTableNew(unsigned char slot, const LineTableItem* items,
                                               int after, unsigned count, int flush, int shift,
                                               bool mark)
{
    if (!ReadyLarge())
        return 0;
    m_bEdited = true;
    const int inserted = m_pWrapperNew->E_InsertItemToLineTable(slot, items, after, count, mark);
    // The reload depends on flush alone, not on whether something was inserted.
    if (flush)
        m_pWrapperNew->GetWindowBlock(slot, k_reloadBlock);
    if (inserted && shift)
        m_pHighlight->UpdateHLLines(slot, static_cast<unsigned>(after) + 1, count, true);
    return inserted;
}

int CMainTextWrapper::DeleteItemFromTableNew(unsigned char slot, unsigned from, unsigned to,
                                             zdxList<std::string>* texts, int flush, int shift,
                                             bool mark)
{
    if (!ReadyLarge())
        return 0;
    m_bEdited = true;
    const int deleted = m_pWrapperNew->E_DeleteItemFromTable(slot, from, to, texts, mark);
    if (flush)
        m_pWrapperNew->GetWindowBlock(slot, k_reloadBlock);
    if (deleted && shift && to >= from + 2)
        m_pHighlight->UpdateHLLines(slot, from + 1, to - from - 1, false);
    return deleted;
}

int CMainTextWrapper::SetEditedLine(unsigned char slot, int line, int byReal, unsigned char set,
                                    char* text, int length)
{
    // Ownership of text passes to this method on every path, so refusals must free it too and the
    // caller must not use it afterwards.
    if (!Ready() || line <= 0 || length < 0) {
        delete[] text;
        return 0;
    }
    m_bEdited = true;
    if (m_bLarge) {
        // The large store keeps a copy; the text is ours either way.
        m_pWrapperNew->E_SetEditedLine(slot, line, byReal, set, text, length);
        delete[] text;
        return 1;
    }
    // The in-memory store is addressed by real line, so a row is translated first. A row without a
    // line gives 0, and the text is freed below.
    const int real = byReal ? line : GetRealLineNum(slot, line);
    if (real <= 0) {
        delete[] text;
        return 0;
    }
    // From here the store owns text, so there is no delete[] as in the large branch.
    m_pWrapper->SetEditedLine(slot, static_cast<unsigned>(real), 1, set != 0, text,
                              static_cast<std::uint64_t>(length));
    return 1;
}

int CMainTextWrapper::IsEditedLine(unsigned char slot, int line, int byReal, char*& text,
                                   int* length)
{
    if (!Ready() || line <= 0)
        return 0;
    if (m_bLarge)
        return m_pWrapperNew->E_IsEditedLine(slot, line, byReal, text, length);
    const int real = byReal ? line : GetRealLineNum(slot, line);
    std::uint64_t bytes = 0;
    // On this exit length is not written. On success it is filled only if the caller passed a
    // pointer.
    if (real <= 0 || !m_pWrapper->IsEditedLine(slot, static_cast<unsigned>(real), 1, text, bytes))
        return 0;
    if (length)
        *length = static_cast<int>(bytes);
    return 1;
}

void CMainTextWrapper::UpdateMaps(unsigned extra)
{
    if (!Ready())
        return;
    m_bEdited = true;
    // Set in both modes: the highlights must be filled again even where no rows are laid out here,
    // as in large mode.
    m_pHighlight->SetForceToRefill();
    if (!m_bLarge)
        m_pWrapper->UpdateMaps(extra);
}

void CMainTextWrapper::UpdateRealLineCount(unsigned char slot)
{
    if (ReadyMemory() && slot < k_editSlots)
        m_pWrapper->UpdateRealLineCount(slot);
}

// --- highlight tables

int CMainTextWrapper::InitHL(unsigned char pair, zdxResult* list)
{
    // Unlike GetHLSize below, this does not ask Ready(), so a fill is not turned away while the
    // tables-busy flag is set. PatchHL and FillHLTable behave alike.
    return m_pHighlight->InitHL(pair, list);
}

bool CMainTextWrapper::PatchHL(unsigned char pair, const std::vector<change_info>& removed,
                               const std::vector<change_info>& added, int side, std::int64_t after,
                               std::int64_t delta)
{
    return m_pHighlight->PatchHL(pair, removed, added, side, after, delta) != 0;
}

int CMainTextWrapper::FillHLTable(int wide, zdxResult* list)
{
    return m_pHighlight->FillHLTable(wide, list);
}

int CMainTextWrapper::GetHLSize(unsigned char slot) const
{
    return Ready() ? m_pHighlight->GetHLSize(slot) : 0;
}

int CMainTextWrapper::GetResultForLines(unsigned char slot, CHighlightResult* cursor, int row,
                                        unsigned* count, int byReal)
{
    return Ready() ? m_pHighlight->GetResultForLines(slot, cursor, row, count, byReal) : 0;
}

unsigned char CMainTextWrapper::GetForceToRefill(bool clear)
{
    // Under the guards the flag is neither read nor cleared, so a pending refill is still there
    // once the store is ready again.
    return Ready() ? m_pHighlight->GetForceToRefill(clear) : 0;
}

// --- what the highlight tables read of the window

bool CMainTextWrapper::HasSession() const
{
    // This and the methods below test the window alone and not Ready(), so the highlight tables
    // get their answers while the tables are busy too. Without a window they give false or null,
    // and SetHighlightBusy does nothing.
    return m_pFrame && m_pFrame->HasSession();
}

CDiffHost* CMainTextWrapper::GetDiffHost()
{
    return m_pFrame ? m_pFrame->GetDiffHost() : nullptr;
}

zdxLcsHost* CMainTextWrapper::GetLcsHost()
{
    return m_pFrame ? m_pFrame->GetLcsHost() : nullptr;
}

bool CMainTextWrapper::IsCharacterHighlightingDisabled() const
{
    return m_pFrame && m_pFrame->IsCharacterHighlightingDisabled();
}

void CMainTextWrapper::SetHighlightBusy(bool busy)
{
    if (m_pFrame)
        m_pFrame->SetHighlightBusy(busy);
}
