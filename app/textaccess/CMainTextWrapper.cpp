// Store lifetime, row numbering and counts of the access layer.
#include "textaccess/CMainTextWrapper.h"

#include "textaccess/CHighlightTables.h"
#include "textaccess/zdxTextAccessHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/zdxRowHost.h"

// Answers questions about rows, lines and counts by passing them to one of two line stores, chosen
// by m_bLarge on each call. CreateWrapper sets that flag and builds the store, Init or PatchRows
// then lay out its rows, and the lookups follow. The public lookups go through Ready(), while the
// private count helpers rely on their callers having done so. Row and match counts are lowered by
// HiddenRows(), whose cached answer is tied to m_layoutVersion, the counter that Init and
// PatchRows advance. The highlight tables receive this object's pointer during construction,
// before a store exists.
CMainTextWrapper::CMainTextWrapper(zdxTextAccessHost* frame)
    : m_pFrame(frame), m_pHighlight(std::make_unique<CHighlightTables>(this))
{
}

// Defaulted here, where the store and highlight classes are complete: unique_ptr cannot delete a
// type that is only forward-declared, as in the header. Members go in reverse order of
// declaration, so the highlight tables are destroyed before the stores they read.
CMainTextWrapper::~CMainTextWrapper() = default;

bool CMainTextWrapper::Ready() const
{
    // The null test must come first, as the busy flag is read through the window.
    if (!m_pFrame || m_pFrame->TablesBusy())
        return false;
    // A store of the other kind does not count: with m_bLarge 1 and only m_pWrapper set, the
    // answer is false.
    return m_bLarge ? m_pWrapperNew != nullptr : m_pWrapper != nullptr;
}

bool CMainTextWrapper::UseWrappedView() const
{
    // Uses m_pFrame unchecked, so it may be called only after Ready() has returned true.
    return m_pFrame->HasSession() && m_pFrame->WrapLongLines();
}

// --- store lifetime

int CMainTextWrapper::CreateWrapper(int threeWay, int large)
{
    if (!m_pFrame)
        return 0;
    // Set before the store is built, since Ready() and the forwarding calls pick the store by this
    // flag. A nonzero large of whatever value becomes 1.
    m_bLarge = large ? 1 : 0;
    if (m_bLarge) {
        // Dropping the old store first keeps two large stores from existing at once; the
        // assignment alone would build the new one before destroying the old.
        m_pWrapperNew.reset();
        m_pWrapperNew =
            std::make_unique<CTextResultWrapperNew>(m_pFrame, threeWay, m_pFrame->GetWorkFolder());
        return m_pWrapperNew->CreateWrapper(threeWay, large);
    }
    m_pWrapper.reset();
    m_pWrapper = std::make_unique<CText3ModeResultWrapper>(m_pFrame, threeWay);
    return 1;
}

void CMainTextWrapper::DeleteWrapper()
{
    // m_bLarge keeps its value, so IsLarge() still names the last mode while Ready() turns false.
    m_pWrapper.reset();
    m_pWrapperNew.reset();
}

int CMainTextWrapper::IsWrapperExist() const
{
    return Ready() ? 1 : 0;
}

int CMainTextWrapper::Get3Mode() const
{
    if (!Ready())
        return 0;
    return m_bLarge ? m_pWrapperNew->IsThreeWay() : m_pWrapper->IsThreeWay();
}

unsigned CMainTextWrapper::Init(zdxResult* pair1, zdxResult* pair2, CTextFile* file1,
                                CTextFile* file2, CTextFile* file3)
{
    if (!Ready())
        return 0;
    // A full layout starts again from the change lists, so earlier line edits no longer count.
    // PatchRows leaves this flag alone.
    m_bEdited = false;
    ++m_layoutVersion;
    if (m_bLarge)
        m_pWrapperNew->Init(pair1, pair2, file1, file2, file3);
    else
        m_pWrapper->Init(pair1, pair2, file1, file2, file3);
    return GetInited();
}

bool CMainTextWrapper::PatchRows(zdxResult* pair1, zdxResult* pair2, const zdxRowPatch& patch)
{
    if (!Ready())
        return false;
    // Advanced before the outcome is known, so even a patch that fails makes HiddenRows() work its
    // answer out again.
    ++m_layoutVersion;
    return (m_bLarge ? m_pWrapperNew->PatchRows(pair1, pair2, patch)
                     : m_pWrapper->PatchRows(pair1, pair2, patch)) != 0;
}

std::int32_t CMainTextWrapper::RowOfLaidOutLine(unsigned char slot, std::int64_t line) const
{
    if (!Ready())
        return 0;
    return m_bLarge ? m_pWrapperNew->RowOfLine(slot, line)
                    : m_pWrapper->RowOfLaidOutLine(slot, line);
}

bool CMainTextWrapper::GetDifferingRows(
    unsigned char slot, std::vector<std::pair<std::int32_t, std::int32_t>>& out) const
{
    // On false the caller's vector is left as it was.
    if (!Ready() || slot >= CText3ModeResultWrapper::kSlots)
        return false;
    if (m_bLarge)
        m_pWrapperNew->GetDifferingRows(slot, out);
    else
        m_pWrapper->GetDifferingRows(slot, out);
    return true;
}

bool CMainTextWrapper::KeepsDifferingRuns(unsigned char slot) const
{
    if (!Ready() || slot >= CText3ModeResultWrapper::kSlots)
        return false;
    // The in-memory store answers yes for every valid slot; the large one decides for itself.
    return !m_bLarge || m_pWrapperNew->KeepsDifferingRuns(slot);
}

bool CMainTextWrapper::DifferingRunFrom(unsigned char slot, std::int32_t r, std::int32_t& first,
                                        std::int32_t& last) const
{
    // This call also covers the Ready() and slot range tests. When it fails, first and last are
    // not written.
    if (!KeepsDifferingRuns(slot))
        return false;
    return m_bLarge ? m_pWrapperNew->DifferingRunFrom(slot, r, first, last)
                    : m_pWrapper->DifferingRunFrom(slot, r, first, last);
}

unsigned CMainTextWrapper::GetInited() const
{
    if (!Ready())
        return 0;
    return static_cast<unsigned>(m_bLarge ? m_pWrapperNew->GetInited() : m_pWrapper->GetInited());
}

void CMainTextWrapper::SetFST(int first, int second, int third)
{
    if (!m_pFrame || !m_pFrame->HasSession())
        return;
    // The && binds tighter than the ?:, so the flag becomes 1 only if it was set and its pane
    // holds a file. The third flag is passed on as given.
    first = first && m_pFrame->PaneHasFile(1) ? 1 : 0;
    second = second && m_pFrame->PaneHasFile(2) ? 1 : 0;
    // The in-memory store keeps no such flags.
    if (ReadyLarge())
        m_pWrapperNew->SetFST(first, second, third);
}

CText3ModeResultWrapper* CMainTextWrapper::GetMemoryStore() const
{
    return ReadyMemory() ? m_pWrapper.get() : nullptr;
}

CTextResultWrapperNew* CMainTextWrapper::GetLargeStore() const
{
    return ReadyLarge() ? m_pWrapperNew.get() : nullptr;
}

// --- row numbering

int CMainTextWrapper::GetRealLineNum(unsigned char slot, int row) const
{
    if (!Ready() || row < 1)
        return 0;
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetRealLineNum(slot, row))
                    : m_pWrapper->GetRealLineNum(slot, row);
}

int CMainTextWrapper::GetVirtualLineNum(unsigned char slot, int line, int* record, int useCache)
{
    if (!Ready() || line < 1)
        return 0;
    // record is written only in this branch. In-memory mode and the early return leave the
    // caller's value, so a caller that reads it must set it beforehand.
    if (m_bLarge) {
        unsigned swapRecord = 0;
        const unsigned row = m_pWrapperNew->GetVirtualLineNum(
            slot, CTextResultWrapperNew::GetFrameFromNum(slot), static_cast<unsigned>(line),
            &swapRecord, nullptr, useCache);
        if (record)
            *record = static_cast<int>(swapRecord);
        return static_cast<int>(row);
    }
    return m_pWrapper->GetVirtualLineNum(slot, static_cast<unsigned>(line));
}

int CMainTextWrapper::GetMatchNumByVirtLineNum(unsigned char slot, int row)
{
    if (!Ready())
        return 0;
    // With long lines wrapped, the number comes from the window's wrapped-row lists and not from
    // the store. Slots 0 and 1 share list 1.
    if (UseWrappedView())
        return m_pFrame->GetWrappedMatchNumByVirtLineNum(GetWrapFileNum(slot), row);
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetMatchNumByVirtLineNum(slot, row))
                    : m_pWrapper->GetMatchNumByVirtLineNum(slot, row);
}

int CMainTextWrapper::GetDiffAndFakeNumByVirtLineNum(unsigned char slot, int row)
{
    if (!Ready())
        return 0;
    if (UseWrappedView())
        return m_pFrame->GetWrappedDiffAndFakeNumByVirtLineNum(GetWrapFileNum(slot), row);
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetDiffAndFakeNumByVirtLineNum(slot, row))
                    : m_pWrapper->GetDiffAndFakeNumByVirtLineNum(slot, row);
}

int CMainTextWrapper::GetVirtLineNumByMatchNum(unsigned char slot, int n) const
{
    if (!Ready())
        return 0;
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetVirtLineNumByMatchNum(slot, n))
                    : m_pWrapper->GetVirtLineNumByMatchNum(slot, n);
}

int CMainTextWrapper::GetVirtLineNumByDiffAndFakeNum(unsigned char slot, int n) const
{
    if (!Ready())
        return 0;
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetVirtLineNumByDiffAndFakeNum(slot, n))
                    : m_pWrapper->GetVirtLineNumByDiffAndFakeNum(slot, n);
}

unsigned char CMainTextWrapper::GetWrapFileNum(unsigned char slot)
{
    return slot <= 1 ? 1 : slot <= 3 ? slot : 0;
}

// --- counts

int CMainTextWrapper::StoreRowCount(unsigned char slot) const
{
    // The raw count, hidden row included, with no guard: the current store must exist.
    // HiddenRows() needs this unreduced number to compare slots.
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetAllCount(slot))
                    : m_pWrapper->GetAllCount(slot);
}

zdxTrailingRow CMainTextWrapper::TrailingRow(unsigned char slot) const
{
    return m_bLarge ? m_pWrapperNew->TrailingRow(slot) : m_pWrapper->TrailingRow(slot);
}

// Checks the last row of the slot and of the slots with the same row count, stopping at the first
// that rules hiding out. Say two slots have 3 rows: if one ends in the empty line after its end
// and the other in a row without a line, hides and shown are both true and the answer is 1. If
// both end in rows without a line, shown stays false and the answer is 0.
int CMainTextWrapper::HiddenRows(unsigned char slot) const
{
    constexpr int kSlots = CText3ModeResultWrapper::kSlots;
    const int rows = slot < kSlots ? StoreRowCount(slot) : 0;
    if (rows <= 0)
        return 0;
    const int lines = GetRealCount(slot);
    HiddenRowsCache& cache = m_hidden[slot];
    // The version alone is not enough: line edits can change the counts without advancing it, so
    // rows and lines must match too.
    if (cache.version == m_layoutVersion && cache.rows == rows && cache.lines == lines)
        return cache.hidden;
    zdxRowHost* host = m_pFrame->GetRowHost();
    const bool alone = host && host->IsRelationLinesMode();
    bool shown = false;
    bool hides = true;
    for (int s = 0; s < kSlots && hides; ++s) {
        const auto other = static_cast<unsigned char>(s);
        if (other != slot && (alone || StoreRowCount(other) != rows))
            continue;
        const zdxTrailingRow trailing = TrailingRow(other);
        // Another slot without rows has no say. If the asked slot itself reports kNoRows, it goes
        // on to the next test, which makes hides false.
        if (trailing == zdxTrailingRow::kNoRows && other != slot)
            continue;
        hides =
            trailing == zdxTrailingRow::kNoLine || trailing == zdxTrailingRow::kEmptyLineAfterEnd;
        shown = shown || trailing == zdxTrailingRow::kEmptyLineAfterEnd;
    }
    cache = HiddenRowsCache{m_layoutVersion, rows, lines, hides && shown ? 1 : 0};
    return cache.hidden;
}

int CMainTextWrapper::GetShownLineCount(unsigned char slot) const
{
    const int lines = GetRealCount(slot);
    // A count above 0 also proves that Ready() held, which HiddenRows() relies on.
    if (lines <= 0 || HiddenRows(slot) == 0)
        return lines;
    // The hidden row may hold no line of this slot, and then its count stays whole. Of two slots
    // with 3 lines each, one that ends in the empty line gives 2.
    return TrailingRow(slot) == zdxTrailingRow::kEmptyLineAfterEnd ? lines - 1 : lines;
}

int CMainTextWrapper::GetFileLineCount(unsigned char slot)
{
    const int lines = GetRealCount(slot);
    const LineTableItem* last =
        lines > 0 ? GetLineDataUsingIndex(slot, static_cast<unsigned long>(lines)) : nullptr;
    // A file of "a" and "b", both with line ends, has the real lines a, b and an empty one, so 3
    // becomes 2. Without the final line end it has 2 lines, the last of length 1, and keeps both.
    return last && last->length == 0 ? lines - 1 : lines;
}

int CMainTextWrapper::GetAllCount(unsigned char slot) const
{
    if (!Ready())
        return 0;
    return StoreRowCount(slot) - HiddenRows(slot);
}

int CMainTextWrapper::GetRealCount(unsigned char slot) const
{
    if (!Ready() || slot >= CText3ModeResultWrapper::kSlots)
        return 0;
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetRealCount(slot))
                    : static_cast<int>(m_pWrapper->GetRealCount(slot));
}

int CMainTextWrapper::GetDiffCount(unsigned char slot) const
{
    if (!Ready())
        return 0;
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetDiffCount(slot))
                    : m_pWrapper->GetDiffCount(slot);
}

int CMainTextWrapper::GetDiffAndFakeCount(unsigned char slot) const
{
    if (!Ready())
        return 0;
    // The in-memory store counts the two kinds apart, so they are added here. HiddenRows() is not
    // taken off, because that row counts as a matching one.
    return m_bLarge ? static_cast<int>(m_pWrapperNew->GetDiffAndFakeCount(slot))
                    : m_pWrapper->GetDiffCount(slot) + m_pWrapper->GetDiffFakedCount(slot);
}

int CMainTextWrapper::GetMatchCount(unsigned char slot) const
{
    if (!Ready())
        return 0;
    const int count = m_bLarge ? static_cast<int>(m_pWrapperNew->GetMatchCount(slot))
                               : m_pWrapper->GetMatchCount(slot);
    // The hidden row is a matching one.
    return count - HiddenRows(slot);
}
