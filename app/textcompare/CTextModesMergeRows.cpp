// The row queries of the merge commands: selected rows, the real lines they name,
// whether a row may be merged, the line-style operation list and the enable states.
#include "textcompare/CTextModes.h"

#include "textcompare/CMerge3Mode.h"
#include "textcompare/CMergeRows.h"
#include "textcompare/zdxMergeCommandHost.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextResultWrapperNew.h"

#include <memory>
#include <vector>

namespace {

// Takes the numeric kind from GetDiff, not the letter from GetLetter.
bool InDifference(int kind)
{
    return kind >= 1 && kind <= 4;
}

// The sides of a merge in the active pair: source and destination pane and slot.
struct MergeSides
{
    // Panes count from 1, slots from 0. Pane 1 has slot 0 and pane 3 slot 3, while pane 2 has slot
    // 1 in pair 1 and slot 2 in pair 2.
    int sourcePane;
    int sourceSlot;
    int destinationPane;
    int destinationSlot;
};

} // namespace

zdxMergeCommandHost* CTextModes::MergeHost() const
{
    return m_pFrame ? m_pFrame->GetMergeCommandHost() : nullptr;
}

// Tries the ordinary line store first and the one for large files second. Null means that no
// finished tables exist, so every caller tests the result. Each call builds a new object; a loop
// should fetch it once.
std::unique_ptr<CMergeRows> CTextModes::ReadyMergeRows()
{
    if (!HasSession())
        return nullptr;
    if (const CText3ModeResultWrapper* store = GetReadyLineStore())
        return std::make_unique<CMergeRows>(*store, *m_pFrame);
    if (CTextResultWrapperNew* store = GetReadyLargeStore())
        return std::make_unique<CMergeRows>(*store, *m_pFrame);
    return nullptr;
}

// Includes the test for the host, so code that has seen true may use MergeHost() without checking
// it.
bool CTextModes::Wrapping() const
{
    return HasSession() && m_pFrame->Session().wrapLongLines && MergeHost();
}

// Turns a list item into its line row, still counted from 0, which is why callers add 1 before
// asking CMergeRows. Without wrapping, or when the host gives a negative border, the item is
// returned unchanged.
int CTextModes::LineRowOfItem(int pane, int item) const
{
    if (!Wrapping())
        return item;
    const int border = MergeHost()->GetWrappedBlockBorder(pane, item);
    return border >= 0 ? border : item;
}

// Returns a reference because callers also store through it. Any pair other than 2 means the line
// of pair 1.
int& CTextModes::ActiveLineOfPair(int pair)
{
    return pair == 2 ? m_nActiveLine23 : m_nActiveLine12;
}

int CTextModes::GetLineNumMergeFrom(int row, unsigned char slot, unsigned char pane, int& previous)
{
    const std::unique_ptr<CMergeRows> rows = ReadyMergeRows();
    if (!rows)
        return 0;
    int virtualRow = row + 1;
    if (Wrapping()) {
        const int wrapped = MergeHost()->GetWrappedLineByItem(pane, row);
        if (wrapped > 0)
            virtualRow = wrapped;
    }
    const int line = rows->GetRealLineNum(slot, virtualRow);
    const int result = line == previous ? 0 : line;
    previous = line;
    return result;
}

int CTextModes::GetLineNumMergeInto(int& pad, int row, unsigned char slot, unsigned char pane,
                                    int& line)
{
    const std::unique_ptr<CMergeRows> rows = ReadyMergeRows();
    if (!rows)
        return -3;
    if (row < 0)
        return -4;
    line = -1;
    int virtualRow = row + 1;
    if (Wrapping()) {
        const int wrapped = MergeHost()->GetWrappedLineByItem(pane, row);
        if (wrapped >= 0)
            virtualRow = wrapped;
    }
    for (; virtualRow > 0; --virtualRow) {
        const int real = rows->GetRealLineNum(slot, virtualRow);
        if (real > 0) {
            line = real;
            return real;
        }
        // Only ever set here, never cleared, so the caller zeroes pad before each search.
        pad = 1;
    }
    line = 0;
    return 0;
}

// Decides whether a merge between the two rows would have something to do. It first finds a kind
// for the row, then demands files on both sides, show mode 0 and usable rows.
int CTextModes::IsPairDifferent(int lineMode, unsigned char activeSlot, unsigned char otherSlot,
                                unsigned char activePane, unsigned char otherPane, int rowA,
                                int rowB, int activeHasFile, int otherHasFile, int leftToRight)
{
    const std::unique_ptr<CMergeRows> ready = ReadyMergeRows();
    if (!ready)
        return 0;
    const CMergeRows& rows = *ready;
    const int lineA = LineRowOfItem(activePane, rowA) + 1;
    const int lineB = LineRowOfItem(otherPane, rowB) + 1;
    const bool relation = m_pFrame->Session().relationLines;
    char kind = 0;
    if (lineMode && relation) {
        // Relation lines allow any two rows to be merged line by line, so only the conditions at
        // the end count.
        kind = 'c';
    } else if (lineMode) {
        // The row of the source side of the direction decides.
        const bool activeIsSource =
            leftToRight ? activeSlot == 0 || activeSlot == 2 : activeSlot == 1 || activeSlot == 3;
        // Slots 0 and 2 are the left sides of their pairs, 1 and 3 the right ones. For a merge to
        // the right with slot 1 active, the source is the other slot, so slot 0 and lineB are
        // examined.
        const int slot = activeIsSource ? activeSlot : otherSlot;
        const int line = activeIsSource ? lineA : lineB;
        if (line >= 0)
            kind = InDifference(rows.GetDiff(slot, line)) ? 'c' : rows.GetLetter(slot, line);
    } else if (lineA >= 1) {
        // In 3-way a line of the third pane alone pads both panes of the pair: such a
        // row is no difference of the pair, and a merge there would change nothing.
        const bool pairHoldsLine =
            rows.GetRealLineNum(activeSlot, lineA) > 0 || rows.GetRealLineNum(otherSlot, lineB) > 0;
        kind = relation ? rows.GetLetter(activeSlot, lineA)
               : InDifference(rows.GetDiff(activeSlot, lineA)) && pairHoldsLine ? 'c'
                                                                                : 0;
    }
    return activeHasFile && otherHasFile && m_pFrame->GetShowMode() == 0 && lineA >= 0 &&
                   lineB >= 0 && kind != 0 && kind != 'f' && kind != 'g'
               ? 1
               : 0;
}

// Besides returning the last selected row it stores that row as the active line of the pair, so a
// call is not a mere query. Pane 0 stands for the active pane, and -1 means that nothing is
// selected or not everything is loaded.
int CTextModes::GetSelectedLine(int pane)
{
    if (!AllIsHere(1))
        return -1;
    if (pane == 0)
        pane = m_nActivePane;
    if ((pane == 3 && !m_b3Way) || (pane == 2 && m_nActivePair != 1 && !m_b3Way) || pane < 1 ||
        pane > 3)
        return 0;
    // Pane 2 is the partner of both outer panes; its own partner depends on the active pair.
    const int partner = pane != 2 ? 2 : m_nActivePair == 1 ? 1 : 3;
    zdxTextPaneList* list = m_pFrame->GetPaneList(pane);
    zdxTextPaneList* partnerList = m_pFrame->GetPaneList(partner);
    if (!list || !partnerList)
        return 0;
    std::vector<int> selected = list->GetSelectedRows();
    // A selection in the partner pane stands in when this pane has none.
    if (selected.empty())
        selected = partnerList->GetSelectedRows();
    if (selected.empty())
        return -1;
    const int row = selected.back();
    if (row >= 0)
        ActiveLineOfPair(pane == 1 ? 1 : pane == 3 ? 2 : m_nActivePair) = row;
    return row;
}

void CTextModes::DeselectAll()
{
    if (!m_pFrame)
        return;
    for (int pane = 1; pane <= (m_b3Way ? 3 : 2); ++pane)
        if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane))
            list->DeselectAll();
}

// Walks the selections of both panes in step and pairs first with first, second with second.
// Returns 0 only if at least one operation was recorded. On a nonzero result the list may already
// hold entries, which LineModeMerge then resets.
int CTextModes::FillLineMergeList(int leftToRight, CMerge3Mode* list, unsigned char kind)
{
    MergeSides sides{};
    if (m_nActivePair == 1)
        sides = leftToRight ? MergeSides{1, 0, 2, 1} : MergeSides{2, 1, 1, 0};
    else if (m_nActivePair == 2 && m_b3Way)
        sides = leftToRight ? MergeSides{2, 2, 3, 3} : MergeSides{3, 3, 2, 2};
    else
        return -1;
    zdxTextPaneList* sourceList = m_pFrame->GetPaneList(sides.sourcePane);
    zdxTextPaneList* destinationList = m_pFrame->GetPaneList(sides.destinationPane);
    if (!list || !sourceList || !destinationList || !ReadyMergeRows())
        return -3;
    const std::vector<int> source = sourceList->GetSelectedRows();
    const std::vector<int> destination = destinationList->GetSelectedRows();
    // A line-style merge needs a selection on both sides, since the destination row tells where
    // the lines go.
    if (source.empty() || destination.empty())
        return -1;
    const auto srcSlot = static_cast<unsigned char>(sides.sourceSlot);
    const auto srcPane = static_cast<unsigned char>(sides.sourcePane);
    const auto dstSlot = static_cast<unsigned char>(sides.destinationSlot);
    const auto dstPane = static_cast<unsigned char>(sides.destinationPane);

    std::size_t s = 0;
    std::size_t d = 0;
    int srcFirst = 0, srcLast = 0, dstFirst = 0, dstLast = 0;
    int srcRow = -1, dstRow = -1;
    int previous = 0;
    int pad = 0;
    int line = -1;
    bool recorded = false;
    while (s < source.size() || d < destination.size()) {
        const bool srcActive = s < source.size();
        const bool dstActive = d < destination.size();
        // A side that has run out keeps its last row and line numbers. With source rows 2, 3 and 9
        // and destination row 7, the first round takes 2 and 3 together and the second sends 9 to
        // the same destination.
        if (srcActive && (srcRow = source[s++]) < 0)
            return -4;
        if (dstActive && (dstRow = destination[d++]) < 0)
            return -4;
        if (srcActive)
            srcFirst = GetLineNumMergeFrom(srcRow, srcSlot, srcPane, previous);
        if (dstActive) {
            pad = 0;
            dstFirst = GetLineNumMergeInto(pad, dstRow, dstSlot, dstPane, line);
        }
        srcLast = srcFirst;
        dstLast = dstFirst;
        const bool srcMore = s < source.size();
        const bool dstMore = d < destination.size();
        // True when the destination is at its last row while more source rows follow.
        if (srcMore && !dstMore) {
            // A run of rows directly below each other goes with the one destination.
            for (int below = srcRow; s < source.size() && source[s] == below + 1; ++s) {
                below = source[s];
                srcLast = GetLineNumMergeFrom(below, srcSlot, srcPane, previous);
            }
        } else if (dstMore && !srcMore) {
            pad = 0;
            int reached = dstFirst;
            for (int below = dstRow; d < destination.size() && destination[d] == below + 1; ++d) {
                below = destination[d];
                reached = GetLineNumMergeInto(pad, below, dstSlot, dstPane, line);
            }
            if (kind == MergeOperation::kAfter)
                dstFirst = dstLast = reached;
            else if (kind == MergeOperation::kReplace)
                dstLast = reached;
        }
        // A step is dropped if an end of its range has no real line, for example a destination row
        // with nothing but padding up to the top.
        if ((!srcActive || (srcFirst > 0 && srcLast > 0)) &&
            (!dstActive || (dstFirst > 0 && dstLast > 0))) {
            const unsigned char opKind = kind == MergeOperation::kAfter ? kind
                                         : pad                          ? MergeOperation::kAfter
                                                                        : kind;
            list->AddSourceLines(opKind, srcFirst, srcLast, dstFirst, dstLast, dstRow, 0,
                                 std::string(), 0, 0);
            recorded = true;
        }
    }
    if (!recorded)
        return -4;
    // Done only on success, so the rows stay selected when nothing could be recorded.
    DeselectAll();
    return 0;
}

// False without a session, so callers test the session separately.
bool CTextModes::MergesIntoReadOnlyPane(int leftToRight) const
{
    const bool pair1 = m_nActivePair == 1;
    const int destination = leftToRight ? (pair1 ? 2 : 3) : (pair1 ? 1 : 2);
    return HasSession() && destination == m_pFrame->GetReadOnlyPane();
}

// Works out whether a merge in this direction is possible at the active line or, in line mode, at
// the selected rows. BlockMerge uses the same answer before it changes anything.
int CTextModes::GetUpdateMergeEnabled(int leftToRight)
{
    if (!HasSession() || m_pFrame->IsCompareRunning() || MergesIntoReadOnlyPane(leftToRight))
        return 0;
    int activePane = m_nActivePane;
    int otherPane = 0;
    // The active pane must belong to the active pair. Pane 2 belongs to either, so its counterpart
    // is pane 1 in pair 1 and pane 3 in pair 2.
    if (m_nActivePair == 2 && m_b3Way && (activePane == 2 || activePane == 3))
        otherPane = activePane == 3 ? 2 : 3;
    else if (m_nActivePair == 1 && (activePane == 1 || activePane == 2))
        otherPane = activePane == 1 ? 2 : 1;
    else
        return 0;
    // For pane 2 the slot number equals the pair number: 1 in pair 1, 2 in pair 2.
    const auto slotOf = [this](int pane) { return pane == 1 ? 0 : pane == 3 ? 3 : m_nActivePair; };
    const int activeSlot = slotOf(activePane);
    const int otherSlot = slotOf(otherPane);

    int row = ActiveLineOfPair(m_nActivePair);
    const std::unique_ptr<CMergeRows> rows = ReadyMergeRows();
    const int count = Wrapping() ? MergeHost()->GetWrappedAllCount(activePane)
                      : rows     ? rows->GetAllCount(activeSlot)
                                 : 0;
    // Without wrapping and without ready tables count is 0, so any row from 0 up is refused here.
    // A row of -1 passes and is looked up from the selection.
    if (row >= count)
        return 0;
    // This call also stores the row it finds, so asking for the enable state can set the active
    // line.
    if (row == -1)
        row = GetSelectedLine(0);
    int rowA = row;
    int rowB = row;
    const bool lineMode = m_pFrame->Session().lineModeMerge;
    if (lineMode) {
        zdxTextPaneList* active = m_pFrame->GetPaneList(activePane);
        zdxTextPaneList* other = m_pFrame->GetPaneList(otherPane);
        const std::vector<int> activeRows = active ? active->GetSelectedRows() : std::vector<int>();
        const std::vector<int> otherRows = other ? other->GetSelectedRows() : std::vector<int>();
        if (activeRows.empty() || otherRows.empty())
            return 0;
        // Only the first selected row of each pane is compared, even when more are selected.
        rowA = activeRows.front();
        rowB = otherRows.front();
    }
    const int mode = GetCompareMode();
    return IsPairDifferent(lineMode ? 1 : 0, static_cast<unsigned char>(activeSlot),
                           static_cast<unsigned char>(otherSlot),
                           static_cast<unsigned char>(activePane),
                           static_cast<unsigned char>(otherPane), rowA, rowB,
                           HasFile(activePane) ? 1 : 0, HasFile(otherPane) ? 1 : 0, leftToRight) &&
                   (mode == 3 || mode == 4) && !m_pFrame->IsCompareRunning() &&
                   m_pFrame->ToolsEnabled()
               ? 1
               : 0;
}

int CTextModes::UpdateMergeCommand(MergeCommand command, int leftToRight, bool buttonsInLineMode)
{
    if (!HasSession())
        return 0;
    int state = 0;
    if (m_nActivePair == 1 || (m_nActivePair == 2 && m_b3Way)) {
        state = GetUpdateMergeEnabled(leftToRight);
        // The state is kept for each command and pair, with pair 1 at index 0. Pair 2 outside a
        // 3-way comparison stores nothing and yields 0.
        m_nMergeEnabled[command][m_nActivePair - 1] = state;
    }
    // Both groups of commands are updated but share the split buttons. Only the group that matches
    // the current merge mode may set them; otherwise the other group would overwrite its state.
    if (m_pFrame->Session().lineModeMerge == buttonsInLineMode)
        if (zdxMergeCommandHost* host = MergeHost())
            host->EnableSplitButtons(state, leftToRight);
    return state;
}

int CTextModes::UpdateMergeLeftToRight()
{
    return UpdateMergeCommand(kMergeLeftToRight, 1, false);
}

int CTextModes::UpdateMergeRightToLeft()
{
    return UpdateMergeCommand(kMergeRightToLeft, 0, false);
}

// The before and after commands pass true and so control the split buttons in line mode, while the
// plain merges pass false and control them outside it.
int CTextModes::UpdateMergeLeftToRightBefore()
{
    return UpdateMergeCommand(kMergeLeftToRightBefore, 1, true);
}

int CTextModes::UpdateMergeLeftToRightAfter()
{
    return UpdateMergeCommand(kMergeLeftToRightAfter, 1, true);
}

int CTextModes::UpdateMergeRightToLeftBefore()
{
    return UpdateMergeCommand(kMergeRightToLeftBefore, 0, true);
}

int CTextModes::UpdateMergeRightToLeftAfter()
{
    return UpdateMergeCommand(kMergeRightToLeftAfter, 0, true);
}
