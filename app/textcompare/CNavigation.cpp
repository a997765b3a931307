/*
 * Moves from one difference block to the next or previous one in the pane pair of the view mode
 * and shows it in the panes. A step gathers its pair, moves the cursor of that pair's result list,
 * finds its place again after a click or an accept-all, turns the block's first lines into display
 * rows and then updates the views. The list cursor, the last shown rows and the click and
 * first-step flags outlive a step and decide where the following one starts. Frame, panes and
 * results must be set first, since a step without them returns silently.
 */
#include "textcompare/CNavigation.h"

#include "services/PromptService.h"
#include "services/zdxResult.h"
#include "textcompare/zdxNavigationHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <wx/intl.h>

#include <algorithm>
#include <vector>

namespace {

bool HasSelection(const zdxTextPaneList* pane)
{
    return pane && !pane->GetSelectedRows().empty();
}

} // namespace

// What one step works on: the pair of the view mode with its list, panes and slots.
struct CNavigation::Step
{
    // Pane numbers count from 1 and side B is always sidePaneA + 1, while slots count from 0.
    int pair = 1;
    zdxResult* list = nullptr;
    zdxTextPaneList* paneA = nullptr;
    zdxTextPaneList* paneB = nullptr;
    zdxTextPaneList* other = nullptr;
    zdxTextPaneList* active = nullptr;
    unsigned char slotA = 0;
    unsigned char slotB = 1;
    int sidePaneA = 1;
    bool activeIsA = true;
    // This and the three values below are copies taken when the step begins. The step goes on
    // testing them after the members behind them have been reset or overwritten.
    int click = 0;
    int firstNext = 0;
    int oldA = -1;
    int oldB = -1;
};

CNavigation::CNavigation(zdxNavigationHost* frame, int compareMode)
    : m_frame(frame), m_compareMode(compareMode)
{
}

// --- accessors

void CNavigation::SetClick3Mode(int chosen)
{
    // The test is needed because ClickOf treats any pair other than 2 as pair 1; another view mode
    // would otherwise change pair 1's flag.
    if (m_viewMode == 1 || m_viewMode == 2)
        ClickOf(m_viewMode) = chosen;
}

int CNavigation::GetClick3Mode() const
{
    return m_viewMode == 2 ? m_click23 : m_viewMode == 1 ? m_click12 : 0;
}

// A which of 1 sets pair 1 only, 2 sets pair 2 only, and any other value sets both.
void CNavigation::SetFirstNext3Mode(int first12, int first23, int which)
{
    if (which != 2)
        m_firstNext12 = first12;
    if (which != 1)
        m_firstNext23 = first23;
}

void CNavigation::SetFrames(zdxTextPaneList* pane1, zdxTextPaneList* pane2, zdxTextPaneList* pane3)
{
    m_pane1 = pane1;
    m_pane2 = pane2;
    m_pane3 = pane3;
}

// A null list keeps the one already set, so one pair can be replaced alone; ForgetResults is the
// way to drop them.
void CNavigation::SetResults(zdxResult* result12, zdxResult* result23)
{
    if (result12)
        m_result12 = result12;
    if (result23)
        m_result23 = result23;
}

void CNavigation::ForgetResults()
{
    m_result12 = nullptr;
    m_result23 = nullptr;
}

zdxResult* CNavigation::GetResult(int which) const
{
    return which == 3 ? m_result23 : which == 2 ? m_result12 : nullptr;
}

// Sets count from 1 to 3 and others are ignored; the getters answer -1 for them. The steps
// themselves use set 1 for pair 1 and set 2 for pair 2.
void CNavigation::SetDiffPos1(int value, int set)
{
    if (set >= 1 && set <= 3)
        m_diffPosA[set - 1] = value;
}

void CNavigation::SetDiffPos2(int value, int set)
{
    if (set >= 1 && set <= 3)
        m_diffPosB[set - 1] = value;
}

int CNavigation::GetDiffPos1(int set) const
{
    return set >= 1 && set <= 3 ? m_diffPosA[set - 1] : -1;
}

int CNavigation::GetDiffPos2(int set) const
{
    return set >= 1 && set <= 3 ? m_diffPosB[set - 1] : -1;
}

void CNavigation::SetMergeLeftRight(int a, int b)
{
    m_mergeLeftRight[0] = a;
    m_mergeLeftRight[1] = b;
}

void CNavigation::GetMergeLeftRight(int& a, int& b) const
{
    a = m_mergeLeftRight[0];
    b = m_mergeLeftRight[1];
}

void CNavigation::SetMergeRightLeft(int a, int b)
{
    m_mergeRightLeft[0] = a;
    m_mergeRightLeft[1] = b;
}

void CNavigation::GetMergeRightLeft(int& a, int& b) const
{
    a = m_mergeRightLeft[0];
    b = m_mergeRightLeft[1];
}

void CNavigation::SetMergeLeftRightBeforeAfter(int a, int b, int c, int d)
{
    const int values[4] = {a, b, c, d};
    std::copy(values, values + 4, m_mergeLeftRightBeforeAfter);
}

void CNavigation::GetMergeLeftRightBeforeAfter(int& a, int& b, int& c, int& d) const
{
    a = m_mergeLeftRightBeforeAfter[0];
    b = m_mergeLeftRightBeforeAfter[1];
    c = m_mergeLeftRightBeforeAfter[2];
    d = m_mergeLeftRightBeforeAfter[3];
}

void CNavigation::SetMergeRightLeftBeforeAfter(int a, int b, int c, int d)
{
    const int values[4] = {a, b, c, d};
    std::copy(values, values + 4, m_mergeRightLeftBeforeAfter);
}

void CNavigation::GetMergeRightLeftBeforeAfter(int& a, int& b, int& c, int& d) const
{
    a = m_mergeRightLeftBeforeAfter[0];
    b = m_mergeRightLeftBeforeAfter[1];
    c = m_mergeRightLeftBeforeAfter[2];
    d = m_mergeRightLeftBeforeAfter[3];
}

void CNavigation::ResetLast()
{
    m_lastFirstA = -1;
    m_lastFirstB = -1;
}

// Setting both first-step flags makes the next forward step of either pair start at the head of
// its list. The stored rows and the last block's lines stay as they are; ResetLast clears the
// latter.
void CNavigation::InitVariables()
{
    std::fill(std::begin(m_mergeLeftRight), std::end(m_mergeLeftRight), 0);
    std::fill(std::begin(m_mergeRightLeft), std::end(m_mergeRightLeft), 0);
    std::fill(std::begin(m_mergeLeftRightBeforeAfter), std::end(m_mergeLeftRightBeforeAfter), 0);
    std::fill(std::begin(m_mergeRightLeftBeforeAfter), std::end(m_mergeRightLeftBeforeAfter), 0);
    m_firstNext12 = 1;
    m_firstNext23 = 1;
}

void CNavigation::EnableGotoNext(int enable)
{
    m_canGoNext = enable;
    if (m_frame)
        m_frame->EnableGotoNext(enable != 0);
}

void CNavigation::EnableGotoPrev(int enable)
{
    m_canGoPrev = enable;
    if (m_frame)
        m_frame->EnableGotoPrev(enable != 0);
}

int& CNavigation::ClickOf(int pair)
{
    return pair == 2 ? m_click23 : m_click12;
}

int& CNavigation::FirstNextOf(int pair)
{
    return pair == 2 ? m_firstNext23 : m_firstNext12;
}

// --- rows

int CNavigation::GetValidVirtualLine(unsigned char slot, int line, int& atPadding, int*)
{
    atPadding = 0;
    if (!m_frame || !m_frame->CanNavigate())
        return 0;
    int row = m_frame->GetVirtualLineNum(slot, line);
    const int count = m_frame->GetAllCount(slot);
    // The last row has no row after it whose type could be examined, so it is returned with the
    // flag at 0.
    if (row >= count)
        return row;
    // The type of the row after the line: an insertion on the other side shows there,
    // after any padding rows of ignored lines or manual alignment.
    const int next = m_frame->GetDiff(slot, row + 1);
    // With the line on row 7, types 5 on rows 8 and 9 and type 2 on row 10, the loop ends on row
    // 10. It stops at the last row at the latest.
    if (next >= 5) {
        ++row;
        while (row < count && m_frame->GetDiff(slot, row) > 4)
            ++row;
    }
    // The type in next is still that of the row right after the line, so the flag stays 0 when
    // rows were skipped above: row has then already moved past them. Otherwise the flag tells the
    // caller to go on to row + 1.
    atPadding = next >= 2 && next <= 4 && m_frame->GetDiff(slot, row) == 0 ? 1 : 0;
    return row;
}

// Line 0 stands before the first line: the block shows on the first (padding) row.
int CNavigation::BlockRow(const Step& step, const change_info& block)
{
    const bool sideA = step.activeIsA;
    const unsigned char slot = sideA ? step.slotA : step.slotB;
    const int line = static_cast<int>(sideA ? block.m_first0 : block.m_first1);
    if (line == 0)
        return PastPairPadding(slot, 1);
    int atPadding = 0;
    const int row = GetValidVirtualLine(slot, line, atPadding);
    return atPadding ? PastPairPadding(slot, row + 1) : row;
}

// In 3-way a line of the third pane alone pads both panes of a pair; the other side's
// insertion shows on the first row past such rows.
int CNavigation::PastPairPadding(unsigned char slot, int row)
{
    // Kinds 0 and 1 have neither of these bits and count as holding a line; 2 to 7 have at least
    // one.
    const auto holdsNoLine = [](int kind) { return (kind & 0x06) != 0; };
    // Flipping the lowest bit gives the other slot of the same pair: 0 and 1, or 2 and 3. A row is
    // skipped only if both slots hold no line there.
    const unsigned char partner = slot ^ 1;
    const int count = m_frame->GetAllCount(slot);
    while (row < count && holdsNoLine(m_frame->GetDiff(slot, row)) &&
           holdsNoLine(m_frame->GetDiff(partner, row)))
        ++row;
    return row;
}

int CNavigation::ActiveListRow(const Step& step, const change_info& block)
{
    const int pane = step.activeIsA ? step.sidePaneA : step.sidePaneA + 1;
    // Block rows count from 1 and the row handed to ListRow from 0, hence the subtraction. The
    // result can be compared with the pane's selected rows.
    return m_frame->ListRow(pane, BlockRow(step, block) - 1);
}

int CNavigation::ActiveFirstLine(const Step& step, const change_info& block) const
{
    return static_cast<int>(step.activeIsA ? block.m_first0 : block.m_first1);
}

void CNavigation::TakeBlock(const Step& step, const change_info& block, int& posA, int& posB)
{
    // BlockRow picks the side from activeIsA, so two copies of the step give the rows of both
    // sides. The first lines are kept as well, because the search after an accept-all starts from
    // them.
    Step sideA = step;
    sideA.activeIsA = true;
    Step sideB = step;
    sideB.activeIsA = false;
    posA = BlockRow(sideA, block);
    posB = BlockRow(sideB, block);
    m_lastFirstA = static_cast<int>(block.m_first0);
    m_lastFirstB = static_cast<int>(block.m_first1);
}

// Fills the step or returns false, in which case the caller must not use it. Pair 2 exists only in
// compare mode 4, and the active view must be one of the pair's two panes. Only the list and the
// active pane are checked for the pair itself; the views skip a null pane on the other side.
bool CNavigation::BeginStep(Step& step)
{
    if (!m_frame || !m_frame->CanNavigate() || !m_pane2)
        return false;
    step.pair = m_viewMode;
    if (m_viewMode == 1) {
        step.list = m_result12;
        step.paneA = m_pane1;
        step.paneB = m_pane2;
        step.other = m_pane3;
        step.slotA = 0;
        step.slotB = 1;
        step.sidePaneA = 1;
    } else if (m_viewMode == 2 && m_compareMode == 4) {
        step.list = m_result23;
        step.paneA = m_pane2;
        step.paneB = m_pane3;
        step.other = m_pane1;
        step.slotA = 2;
        step.slotB = 3;
        step.sidePaneA = 2;
    } else {
        return false;
    }
    if (!step.list || (m_activeView != step.sidePaneA && m_activeView != step.sidePaneA + 1))
        return false;
    step.activeIsA = m_activeView == step.sidePaneA;
    step.active = step.activeIsA ? step.paneA : step.paneB;
    if (!step.active)
        return false;
    step.click = ClickOf(step.pair);
    step.firstNext = FirstNextOf(step.pair);
    step.oldA = m_diffPosA[step.pair - 1];
    step.oldB = m_diffPosB[step.pair - 1];
    return true;
}

// Starts again from the head whatever the cursor's position was, and leaves the cursor on the
// match. The callers read the block from there, so match must not move the list.
template <typename Match> bool CNavigation::FindForward(zdxResult& list, Match match)
{
    list.Reset();
    change_info* block = list.GetCurrent();
    if (block && block->IsIgnored())
        block = list.MoveToNext(1);
    for (; block; block = list.MoveToNext(1)) {
        if (match(*block))
            return true;
    }
    return false;
}

template <typename Match> bool CNavigation::FindBackward(zdxResult& list, Match match)
{
    list.ResetToEnd();
    change_info* block = list.GetCurrent();
    if (block && block->IsIgnored())
        block = list.MoveToPrev(1);
    while (block) {
        if (!block->IsIgnored() && match(*block))
            return true;
        // The first block has been tested by now; leaving here ends the search without asking the
        // list to go before its head.
        if (block == list.GetList(0))
            break;
        block = list.MoveToPrev(1);
    }
    return false;
}

// --- forward

bool CNavigation::ReanchorNext(Step& step)
{
    zdxResult& list = *step.list;
    // After a click the place comes from the active pane, not from the cursor. With blocks on list
    // rows 8, 20 and 31 and row 20 selected, the block on 20 itself is found, as the test includes
    // equality.
    if (step.click) {
        const std::vector<int> rows = step.active->GetSelectedRows();
        if (!rows.empty()) {
            const int selected = rows.front();
            return FindForward(
                list, [&](const change_info& b) { return ActiveListRow(step, b) >= selected; });
        }
        const int line = std::max(0, m_frame->GetBottomLine(m_activeView));
        return FindForward(list,
                           [&](const change_info& b) { return ActiveFirstLine(step, b) > line; });
    }
    // Without a click or an accept-all the cursor that GoNext3Mode has just moved is already
    // right.
    if (!m_frame->GetAcceptAllDone())
        return true;
    const bool found = FindForward(list, [&](const change_info& b) {
        return m_activeView == 2 ? b.m_first1 > m_lastFirstB : b.m_first0 > m_lastFirstA;
    });
    // Cleared whether or not a block was found, so an accept-all affects one step only.
    m_frame->ClearAcceptAllDone();
    return found;
}

void CNavigation::EndNext(Step& step, bool couldNotMove)
{
    step.list->ResetToEnd();
    ZDxMessageBox(_("No next difference").wc_str(), zdxBoxStyle::kOkInformation);
    // The command is switched off only if the list itself could not move. When merely nothing lies
    // beyond the selection it stays on, since another selection may still find a block.
    if (couldNotMove)
        EnableGotoNext(0);
}

void CNavigation::GoNext3Mode()
{
    Step step;
    if (!BeginStep(step))
        return;
    zdxResult& list = *step.list;
    // A click or a first step goes to the head; for a click this is provisional, as ReanchorNext
    // searches again. Otherwise a null cursor counts as no move.
    const bool moved =
        step.click || step.firstNext ? list.Reset() : list.GetCurrent() && list.MoveToNext(1);
    if (!moved) {
        EndNext(step, true);
        return;
    }
    // Cleared only after a successful move, so a failed one leaves the next step starting at the
    // head again.
    if (step.firstNext)
        FirstNextOf(step.pair) = 0;
    if (list.GetCurrent()->IsIgnored())
        list.MoveToNext(1);
    if (!list.GetCurrent()) {
        EndNext(step, false);
        return;
    }
    if (!ReanchorNext(step)) {
        EndNext(step, false);
        return;
    }
    int posA = 0;
    int posB = 0;
    TakeBlock(step, *list.GetCurrent(), posA, posB);
    // A side that did not get past its old row is moved on by the other side's advance: from 10
    // and 10 to new rows 10 and 14, side A becomes 10 + 4 = 14. With relation lines it becomes -1
    // instead, which leaves that pane's selection and scrolling alone. If neither side advanced
    // outside that mode, both rows stay as found.
    if (!step.click) {
        const bool relation = m_frame->RelationLinesMode();
        if (posA <= step.oldA) {
            if (relation)
                posA = -1;
            else if (posB > step.oldB)
                posA = step.oldA + (posB - step.oldB);
        }
        if (posB <= step.oldB) {
            if (relation)
                posB = -1;
            else if (posA > step.oldA)
                posB = step.oldB + (posA - step.oldA);
        }
    }
    ShowStep(step, posA, posB);
}

void CNavigation::GoToDifferenceFrom(int row)
{
    Step step;
    if (!BeginStep(step))
        return;
    zdxResult& list = *step.list;
    // Prefers the first block at or below the row, else the nearest one above. With blocks on 5,
    // 12 and 30, row 20 gives 30, and so does row 40.
    const bool found =
        FindForward(list, [&](const change_info& b) { return ActiveListRow(step, b) >= row; }) ||
        FindBackward(list, [&](const change_info& b) { return ActiveListRow(step, b) < row; });
    if (!found || !list.GetCurrent()) {
        list.Reset();
        return;
    }
    // Otherwise the next forward step would return to the head instead of going on from this
    // block.
    FirstNextOf(step.pair) = 0;
    int posA = 0;
    int posB = 0;
    TakeBlock(step, *list.GetCurrent(), posA, posB);
    ShowStep(step, posA, posB);
}

// --- backward

bool CNavigation::ReanchorPrev(Step& step)
{
    zdxResult& list = *step.list;
    bool found = true;
    if (step.click) {
        const std::vector<int> rows = step.active->GetSelectedRows();
        if (!rows.empty()) {
            // The test is strict, so a block on the last selected row itself is passed over and
            // the one above it is taken.
            const int selected = rows.back();
            found = FindBackward(
                list, [&](const change_info& b) { return ActiveListRow(step, b) < selected; });
        } else {
            const int line = std::max(0, m_frame->GetBottomLine(m_activeView));
            found = FindBackward(
                list, [&](const change_info& b) { return ActiveFirstLine(step, b) <= line; });
        }
    } else if (m_frame->GetAcceptAllDone()) {
        found = FindBackward(list, [&](const change_info& b) {
            return m_activeView == 2 ? b.m_first1 < m_lastFirstB : b.m_first0 <= m_lastFirstA;
        });
        FirstNextOf(step.pair) = 0;
        m_frame->ClearAcceptAllDone();
    } else {
        return true;
    }
    if (!found) {
        EndPrev(step);
        return false;
    }
    // The search moved the cursor, and GoPrev3Mode shows the copy in m_current, so the copy has to
    // be renewed.
    list.GetCurrentResult(m_current);
    return true;
}

void CNavigation::EndPrev(Step& step)
{
    step.list->Reset();
    ZDxMessageBox(_("No previous difference").wc_str(), zdxBoxStyle::kOkInformation);
}

void CNavigation::GoPrev3Mode()
{
    Step step;
    if (!BeginStep(step))
        return;
    zdxResult& list = *step.list;
    // Read once at the start, because ReanchorPrev clears the frame's flag before the step ends.
    const bool acceptAll = m_frame->GetAcceptAllDone();
    // Before any step there is no shown block to go back from, unless a selection or an accept-all
    // gives a starting place.
    if (step.firstNext && !acceptAll && !HasSelection(step.paneA) && !HasSelection(step.paneB)) {
        ZDxMessageBox(_("No previous difference").wc_str(), zdxBoxStyle::kOkInformation);
        return;
    }
    // Never before the first block, and never onto an ignored one.
    const change_info* before = list.GetCurrent();
    bool moved = false;
    if (before && before != list.GetList(0)) {
        const change_info* landed = list.MoveToPrev(1);
        moved = landed && !landed->IsIgnored();
    }
    if (!moved && !step.click && !acceptAll) {
        EndPrev(step);
        EnableGotoPrev(0);
        return;
    }
    // For a click the cursor's place here does not matter, as ReanchorPrev searches from the end
    // of the list. Clearing the flag lets the next forward step continue from the cursor.
    if (step.click || (step.firstNext && !acceptAll)) {
        list.MoveToNext(1);
        FirstNextOf(step.pair) = 0;
    }
    // If the cursor is on no block, the step falls back to the block before the last, or to the
    // last one when there is none before it.
    if (!list.GetCurrentResult(m_current)) {
        list.ResetToEnd();
        if (!list.MoveToPrev(1))
            list.ResetToEnd();
        list.GetCurrentResult(m_current);
    }
    if (!ReanchorPrev(step))
        return;
    int posA = 0;
    int posB = 0;
    TakeBlock(step, m_current, posA, posB);
    if (!step.click) {
        // An unchanged side is marked -1, so that it gives no row of its own to show.
        if (posA == step.oldA)
            posA = -1;
        if (posB == step.oldB)
            posB = -1;
    }
    ShowStep(step, posA, posB);
}

// --- views

// The pane's repaint also covers the row of the old difference.
void CNavigation::ShowSide(zdxTextPaneList* pane, int paneNumber, int row, bool active, int pair)
{
    if (!pane)
        return;
    // The row counts from 0 here; a negative one only repaints. Only the active pane's selection
    // changes, while both panes scroll.
    if (row >= 0) {
        row = m_frame->ListRow(paneNumber, row);
        if (active) {
            pane->DeselectAll();
            pane->SelectRow(row, true);
        }
        pane->EnsureVisibleCenter(row);
    }
    pane->Repaint(false);
    m_frame->RepaintPage(pair);
}

void CNavigation::ShowStep(Step& step, int posA, int posB)
{
    const int pair = step.pair;
    // A click counts for one step only. The rows stored below are what the next step compares
    // against, so they must be written after BeginStep has copied the old ones.
    ClickOf(pair) = 0;
    m_diffPosA[pair - 1] = posA;
    m_diffPosB[pair - 1] = posB;
    const bool relation = m_frame->RelationLinesMode();

    ShowSide(step.paneA, step.sidePaneA, posA - 1, step.activeIsA, pair);
    int rowB = -1;
    // Without relation lines both panes show side A's row even when the rows differ: 9 and 12 put
    // both on index 8. With them, each pane goes to its own row.
    if (posA == posB || relation)
        rowB = posB > 0 ? posB - 1 : -1;
    else
        rowB = posA > 0 ? posA - 1 : -1;
    ShowSide(step.paneB, step.sidePaneA + 1, rowB, !step.activeIsA, pair);
    m_activeLine = posA - 1;

    if (m_frame->ShowActiveLineWindow())
        m_frame->RepaintBottomLines();
    if (zdxTextPaneList* map = m_frame->GetMapList(pair)) {
        if (m_frame->ScrollableMap()) {
            const int top = step.active->GetTopRow();
            // Showing the top row and then the last visible one brings the pane's range into the
            // map: top 40 with 25 visible rows asks for 40, then 64.
            map->EnsureVisible(top);
            map->EnsureVisibleCenter(top + step.active->GetVisibleRowCount() - 1);
        }
        m_frame->RepaintPage(pair);
    }
    m_frame->SetBottomLine(step.sidePaneA, posA - 1, step.activeIsA);
    m_frame->SetBottomLine(step.sidePaneA + 1, posB - 1, !step.activeIsA);

    if (m_frame->VerticalScrollSynch() && step.other) {
        // The row comes from the pair's outer pane: pane 1 for pair 1, pane 3 for pair 2. A side
        // marked -1 gives no row, and the remaining pane is only repainted.
        const int row = pair == 1 ? posA - 1 : posB - 1;
        if (row >= 0)
            step.other->EnsureVisibleCenter(m_frame->ListRow(pair == 1 ? 3 : 1, row));
        step.other->Repaint(false);
        m_frame->RepaintPage(pair == 1 && m_compareMode == 4 ? 2 : 1);
    }
}
