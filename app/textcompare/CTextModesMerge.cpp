// The merge commands of the text-mode controller: block merges (replace, before,
// after, typed text, line deletion) and line-style merges of the selected rows. Each
// records operations in the active pair's list, has the list applied to the
// destination table and shows the result of the changed tables.
#include "textcompare/CTextModes.h"

#include "Config/zdConfig.h"
#include "services/PromptService.h"
#include "services/change_info.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/CMergeRows.h"
#include "textcompare/CUndoRedo.h"
#include "textcompare/PromptOnMerge.h"
#include "textcompare/zdxMergeCommandHost.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <wx/intl.h>

#include <memory>
#include <vector>

namespace {

// Kinds 1 to 4 belong to a difference; 0 and anything from 5 up end a block.
bool InMergeDifference(int kind)
{
    return kind >= 1 && kind <= 4;
}

// The rows around `row` that belong to its difference block on one slot.
void ScanBlock(const CMergeRows& rows, int slot, int count, int row, int& first, int& last)
{
    // Rows count from 1. With kinds 0, 2, 2, 1, 0 in rows 1 to 5 and row 3 given, last moves to 4
    // and first to 2. A row outside a difference gives a block of that row alone.
    last = row;
    if (InMergeDifference(rows.GetDiff(slot, row)) && row <= count)
        while (InMergeDifference(rows.GetDiff(slot, last + 1)) && last < count)
            ++last;
    first = row;
    if (row >= 1 && InMergeDifference(rows.GetDiff(slot, row)))
        while (InMergeDifference(rows.GetDiff(slot, first - 1)) && first > 1)
            --first;
}

} // namespace

// The two directions differ only in the first argument of BlockMerge: 1 writes into the right pane
// of the active pair, 0 into the left. The unnamed parameter is ignored.
void CTextModes::MergeLeftToRight(int kind, int typed, std::string text, unsigned value, int,
                                  int extra)
{
    BlockMerge(1, kind, typed, text, value, extra);
}

void CTextModes::MergeRightToLeft(int kind, int typed, std::string text, unsigned value, int,
                                  int extra)
{
    BlockMerge(0, kind, typed, text, value, extra);
}

void CTextModes::MergeLeftToRight_LineMode(int variant)
{
    LineModeMerge(1, variant);
}

void CTextModes::MergeRightToLeft_LineMode(int variant)
{
    LineModeMerge(0, variant);
}

// The prompt state goes into the message box and is then passed to UpdatePromptOnMerge whatever
// the answer was, so a choice about future prompts is kept even after a No.
bool CTextModes::ConfirmMerge()
{
    zdConfig* settings = zdConfig::Instance();
    unsigned state = static_cast<unsigned>(settings->m_promptOnMerge);
    const wxString question = _("Are you sure you want to merge the differences ?");
    const unsigned answer = ZDxMessageBoxEx(question.wc_str(), 0, state, zdxBoxStyle::kYesNo,
                                            zdxBoxStyle::kIconQuestion, nullptr, nullptr, 1);
    UpdatePromptOnMerge(static_cast<int>(state));
    return answer == zdxANSWER_YES;
}

// Checks whether a merge is allowed, records it as row operations and then applies them. The
// checks come before the list is touched, so a refused merge changes neither the list nor the
// tables.
void CTextModes::BlockMerge(int leftToRight, int kind, int typed, const std::string& text,
                            unsigned value, int extra)
{
    const int mode = GetCompareMode();
    if (!HasSession() || (mode != 3 && mode != 4) || MergesIntoReadOnlyPane(leftToRight))
        return;
    // No kind of merge while a comparison is prepared or runs: the worker owns the
    // line tables then.
    if (m_pFrame->IsCompareRunning() || !ReadyMergeRows())
        return;
    // A line edited in place is written whether or not it differs from its partner.
    if (kind != MergeOperation::kDelete && !typed && !GetUpdateMergeEnabled(leftToRight))
        return;
    // Typed text and line deletion go ahead without a question; the other kinds need a Yes.
    if (kind != MergeOperation::kDelete && !typed && !ConfirmMerge())
        return;
    SetNavigator(mode, m_nActivePair);
    SetMerge3Mode();
    CMerge3Mode* list = GetMerge3Mode(0);
    if (!list)
        return;
    // An item index counted from 0. Typed text without an active line goes to the first row.
    int row = ActiveLineOfPair(m_nActivePair);
    if (typed && row < 0)
        row = 0;
    // Pair 1 joins panes 1 and 2, pair 2 joins panes 2 and 3. To the right in pair 2 therefore
    // writes into pane 3, to the left into pane 2.
    const bool pair1 = m_nActivePair == 1;
    const int destinationPane = leftToRight ? (pair1 ? 2 : 3) : (pair1 ? 1 : 2);
    if (destinationPane == 2)
        m_pFrame->SetSavedSinceLastMerge(false);
    // Leftovers of an earlier command would otherwise be applied together with this one.
    list->reset();
    if (!RecordBlockMerge(leftToRight, *list, kind, typed, text, value, extra, row)) {
        list->reset();
        return;
    }
    ApplyBlockMerge(leftToRight, *list, kind, row);
}

// Fills the list with rows as displayed, counted from 1; ConvertToReal turns them into real lines
// later. False means there is nothing to merge from, while true can also come with an empty list.
bool CTextModes::RecordBlockMerge(int leftToRight, CMerge3Mode& list, int kind, int typed,
                                  const std::string& text, unsigned value, int extra, int row)
{
    const std::unique_ptr<CMergeRows> ready = ReadyMergeRows();
    if (!ready)
        return false;
    const CMergeRows& rows = *ready;
    const bool pair1 = m_nActivePair == 1;
    const int destinationPane = leftToRight ? (pair1 ? 2 : 3) : (pair1 ? 1 : 2);
    const int destinationSlot = leftToRight ? list.GetRightSlot() : list.GetLeftSlot();
    const int activeSlot = ActiveSlot() < 0 ? 0 : ActiveSlot();
    const int lineRow = LineRowOfItem(destinationPane, row);
    // Kinds 2 to 4 mark destination rows without a line of their own. Row kinds 1 and 5 pass this
    // test, kind 3 does not, and such a row gets no delete or typed operation.
    const auto holdsLine = [&](int r) {
        const int k = rows.GetDiff(destinationSlot, r);
        return k < 2 || k > 4;
    };

    const change_info* block = nullptr;
    int offsetA = 0;
    int offsetB = 0;
    // With relation lines the two sides need not stand on the same row, so the block comes from
    // the host together with an offset for each side. No block at the active row ends the merge.
    if (m_pFrame->Session().relationLines) {
        zdxMergeCommandHost* host = MergeHost();
        const int activeRow = LineRowOfItem(m_nActivePane, row) + 1;
        block = host ? host->GetBlockByRow(m_nActivePair, activeRow,
                                           activeSlot == list.GetRightSlot(), offsetA, offsetB)
                     : nullptr;
        if (!block)
            return false;
    }

    if (kind == MergeOperation::kDelete && !typed) {
        zdxTextPaneList* pane =
            m_nActivePane == 3 && !m_b3Way ? nullptr : m_pFrame->GetPaneList(m_nActivePane);
        if (!pane)
            return true;
        const std::vector<int> selected = pane->GetSelectedRows();
        // Each selected row becomes an operation of its own, so the selection may have gaps.
        for (int item : selected) {
            const int r = LineRowOfItem(m_nActivePane, item) + 1;
            if (holdsLine(r))
                list.AddSourceLines(MergeOperation::kDelete, r, r, r, r, row, 0, std::string(), 0,
                                    0);
        }
        pane->DeselectAll();
        // Leaves one row selected, the last of the former selection, or the first row when nothing
        // was selected.
        pane->SelectRow(selected.empty() ? 0 : selected.back(), true);
    } else if (typed) {
        int edited = row;
        if (Wrapping()) {
            edited = lineRow;
        } else if (zdxMergeCommandHost* host = MergeHost(); host && host->GetEditedRow() >= 0) {
            // The row under edit may differ from the active one, so the active line is moved to it
            // as well.
            edited = host->GetEditedRow();
            ActiveLineOfPair(m_nActivePair) = edited;
        }
        if (edited < -1)
            return true;
        const int r = edited + 1;
        if (holdsLine(r))
            list.AddSourceLines(static_cast<unsigned char>(kind), r, r, r, r, row, 1, text, value,
                                extra);
        if (zdxTextPaneList* pane = m_pFrame->GetPaneList(destinationPane))
            pane->SelectRow(edited, true);
    } else if (block) {
        list.AddSourceLines(static_cast<unsigned char>(kind),
                            static_cast<int>(block->m_first1) + offsetB,
                            static_cast<int>(block->m_last1) + offsetB + block->m_count0,
                            static_cast<int>(block->m_first0) + offsetA,
                            static_cast<int>(block->m_last0) + offsetA + block->m_count1, row, 0,
                            std::string(), 0, 0);
    } else {
        // Without relation lines both sides share the row. The block is measured on each slot
        // separately, since it can be longer on one side; the left bounds come from the active
        // slot, the right ones from the other.
        const int r = lineRow + 1;
        const int otherSlot =
            activeSlot == list.GetLeftSlot() ? list.GetRightSlot() : list.GetLeftSlot();
        int leftFirst = r, leftLast = r, rightFirst = r, rightLast = r;
        ScanBlock(rows, activeSlot, rows.GetAllCount(list.GetLeftSlot()), r, leftFirst, leftLast);
        ScanBlock(rows, otherSlot, rows.GetAllCount(list.GetRightSlot()), r, rightFirst, rightLast);
        list.AddSourceLines(static_cast<unsigned char>(kind), rightFirst, rightLast, leftFirst,
                            leftLast, row, 0, std::string(), 0, 0);
    }
    return true;
}

// Converts the recorded rows to real lines, sorts them, changes the destination and shows the
// result. A failed conversion or merge empties the list and leaves the display alone.
bool CTextModes::ApplyBlockMerge(int leftToRight, CMerge3Mode& list, int kind, int row)
{
    const std::unique_ptr<CMergeRows> rows = ReadyMergeRows();
    if (!rows)
        return false;
    list.SetLeftToRight(leftToRight);
    if (!list.ConvertToReal(kind, *rows)) {
        list.reset();
        return false;
    }
    // Has to follow ConvertToReal, so that the order is made from the converted entries.
    list.sort();
    // Counted before MergeFiles so that ShowMergedResult knows how many undo records existed
    // before this merge.
    const int records = m_pUndoRedo ? m_pUndoRedo->Count() : 0;
    if (!list.MergeFiles(static_cast<unsigned char>(kind))) {
        list.reset();
        return false;
    }
    // When the view is not to move to the next difference, the slot and row are saved as the place
    // to stay at.
    if (!zdConfig::Instance()->m_moveToNextDifferenceAfterCompare) {
        m_nActiveSlot = static_cast<unsigned char>(ActiveSlot() < 0 ? 0 : ActiveSlot());
        m_nSavedActiveLine = row;
    }
    list.SetToOrigin(1);
    SetNeedScrollData(false);
    list.reset();
    if (zdxMergeCommandHost* host = MergeHost()) {
        host->SetMergeNavigation(1);
        host->SetNavigateRequests(0, 1);
    }
    m_bReconvert = 0;
    m_nMergedRow = row;
    m_bMoveOnAfterMerge = zdConfig::Instance()->m_moveToNextDifferenceAfterCompare;
    ShowMergedResult(records);
    return true;
}

// Works on the selected rows instead of the block around the active line. Readiness of the line
// tables is not tested here; FillLineMergeList reports it with a nonzero result.
void CTextModes::LineModeMerge(int leftToRight, int variant)
{
    const int mode = GetCompareMode();
    if (!HasSession() || (mode != 3 && mode != 4) || MergesIntoReadOnlyPane(leftToRight))
        return;
    if (m_pFrame->IsCompareRunning() || !ConfirmMerge())
        return;
    SetNavigator(mode, 1);
    SetMerge3Mode();
    CMerge3Mode* list = GetMerge3Mode(0);
    // Variant 0 replaces, 1 inserts before and any other value inserts after.
    const unsigned char kind = variant == 0   ? MergeOperation::kReplace
                               : variant == 1 ? MergeOperation::kBefore
                                              : MergeOperation::kAfter;
    // A nonzero result also covers a null list, so the code after this block can use list without
    // another test.
    if (FillLineMergeList(leftToRight, list, kind) != 0) {
        if (list)
            list->reset();
        return;
    }
    list->SetLeftToRight(leftToRight);
    const int records = m_pUndoRedo ? m_pUndoRedo->Count() : 0;
    const int applied = list->MergeFiles_LineMode();
    const bool pair1 = m_nActivePair == 1;
    // True in the two cases that write into pane 2: to the right in pair 1, or to the left in pair
    // 2 of a 3-way comparison.
    if ((leftToRight && pair1) || (!leftToRight && !pair1 && m_b3Way))
        m_pFrame->SetSavedSinceLastMerge(false);
    list->reset();
    // If nothing was applied the display and the merge navigation stay as they are.
    if (!applied)
        return;
    list->SetToOrigin(1);
    SetNeedScrollData(false);
    if (zdxMergeCommandHost* host = MergeHost())
        host->SetMergeNavigation(1);
    m_bReconvert = 0;
    // A line-style merge sets no after-merge request: the view keeps its place.
    m_nMergedRow = ActiveLineOfPair(m_nActivePair);
    m_bMoveOnAfterMerge = false;
    ShowMergedResult(records);
}
