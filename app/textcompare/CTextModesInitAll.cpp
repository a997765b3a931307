/*
 * Brings a text comparison's state in line with its result and tells the pane lists how many rows
 * to show. InitAll drives it: it rewinds the results, counts the blocks that differ, reads the
 * line counts, works out whether each pair is the same and only then sizes the lists. The order
 * matters because CalculateSame reads the line counts stored just before it. A slot is one pane's
 * side of a pair: pane 1 is slot 0, pane 3 is slot 3, and the middle pane has slot 1 for pair 1-2
 * and slot 2 for pair 2-3.
 */
#include "textcompare/CTextModes.h"

#include "services/zdxResult.h"
#include "textaccess/CHighlightTables.h"
#include "textaccess/CMainTextWrapper.h"
#include "textaccess/LongLineComparison.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"
#include "textmodel/CTextFile.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

// A block that differs (ignored-line blocks 'f' and 'g' do not).
bool IsDifference(char kind)
{
    return kind == 'a' || kind == 'c' || kind == 'd';
}

} // namespace

// The mode may be null; it then just skips the jump to a last row. Without a session or an
// initialised store nothing is changed.
void CTextModes::InitAll(const stSelectionMode* mode)
{
    if (!HasSession() || !m_pTextWrapper->GetInited())
        return;
    if (m_pResult12)
        m_pResult12->Reset();
    if (m_b3Way && m_pResult23)
        m_pResult23->Reset();
    CountBlocks3Mode();
    // These counts must be stored before the Calculate calls below, which take them as the rows of
    // each side.
    m_nLines1 = static_cast<int>(m_pTextWrapper->GetRealCount(0));
    m_nLines2 = static_cast<int>(m_pTextWrapper->GetRealCount(1));
    // The middle pane takes part in both pairs, so the larger count of its two slots stands for
    // it: 120 and 118 give 120.
    if (m_b3Way)
        m_nLines2 = std::max(m_nLines2, static_cast<int>(m_pTextWrapper->GetRealCount(2)));
    m_nLines3 = m_b3Way ? static_cast<int>(m_pTextWrapper->GetRealCount(3)) : 0;
    Calculate_m_bSame12_etc();
    // The loop raises flags and does not lower them: a pane whose session holds no file keeps the
    // value its flag already had.
    if (m_pFrame->Session().openedWithPaths) {
        int* flags[3] = {&m_bHasFile1, &m_bHasFile2, &m_bHasFile3};
        for (int pane = 1; pane <= 3; ++pane)
            if (m_pFrame->PaneSession(pane).hasFile)
                *flags[pane - 1] = 1;
    }
    // The maps are in use for the pairs whose panes both hold files; a new layout of the
    // panes shows or hides them by these, and so does a pair that gained or lost one (a
    // pane closed and filled again).
    const int map12 = m_bHasFile1 && m_bHasFile2 ? 1 : 0;
    const int map23 = m_b3Way && m_bHasFile2 && m_bHasFile3 ? 1 : 0;
    // Compared before the members are overwritten, since afterwards the change could no longer be
    // seen.
    const bool mapsChanged = map12 != m_bMap12 || map23 != m_bMap23;
    m_bMap12 = map12;
    m_bMap23 = map23;
    if (m_b3Way)
        Calculate_m_bSame23_etc();
    // The panes show the laid-out rows of their slots.
    const int slots[3] = {0, m_b3Way ? 2 : 1, 3};
    for (int pane = 1; pane <= (m_b3Way ? 3 : 2); ++pane)
        if (zdxTextPaneList* list = m_pFrame->GetPaneList(pane))
            list->SetItemCountEx(m_pTextWrapper->GetAllCount(slots[pane - 1]));
    stTextSessionState& session = m_pFrame->Session();
    // A comparison needs the middle file and at least one outer one. Files in panes 1 and 3 alone
    // still leave the session incomplete.
    session.incomplete = !(m_bHasFile2 && (m_bHasFile1 || m_bHasFile3));
    session.noResult = false;
    // Kind 1 moves the caret to the last row of the slot's pane; slots 1 and 2 both lead to pane
    // 2. A list of 100 rows gets row 99 selected, an empty or absent list leaves the caret alone.
    if (mode && mode->kind == 1 && mode->slot <= 3) {
        const int pane = mode->slot == 0 ? 1 : mode->slot == 3 ? 3 : 2;
        zdxTextPaneList* list = m_pFrame->GetPaneList(pane);
        const int count = list ? list->GetItemCount() : 0;
        if (count > 0) {
            // The conditional below picks the member to assign to: slot 3, or slot 2 while pair
            // 2-3 is active, sets the line of pair 2-3, and the other cases set that of pair 1-2.
            m_nActivePane = pane;
            (mode->slot == 3 || (mode->slot == 2 && m_nActivePair == 2) ? m_nActiveLine23
                                                                        : m_nActiveLine12) =
                count - 1;
            list->DeselectAll();
            list->SelectRow(count - 1, true);
            list->EnsureVisibleCenter(count - 1);
        }
    }
    // The third argument skips the panes, so the maps and bottom lines are updated without
    // scrolling or repainting the pane lists.
    if (mapsChanged)
        UpdateControls(m_bMap12 != 0, m_bMap23 != 0, true, false, false);
    // The panes go back to where they were before the comparison.
    GetNeedScrollData();
}

// Puts the active pair's tally into the session, moves the list's cursor to a matching block and
// builds the summary text. It works on one pair per call.
void CTextModes::CountBlocks3Mode()
{
    if (!AllIsHere(0) || (m_nActivePair != 1 && m_nActivePair != 2))
        return;
    zdxResult* list = m_nActivePair == 1 ? m_pResult12 : m_pResult23;
    if (!list)
        return;
    const change_info* current = list->GetCurrent();
    // The starts are copied because the cursor moves below; with no current block they are 0 and
    // 0.
    const std::int64_t keptA = current ? current->m_first0 : 0;
    const std::int64_t keptB = current ? current->m_first1 : 0;

    stTextSessionState& session = m_pFrame->Session();
    const zdxResult::Tally& tally = list->GetTally();
    session.blocks = static_cast<int>(tally.blocks);
    session.linesA = tally.lines[0];
    session.linesB = tally.lines[1];
    // Back to the first block starting where the one the list stood on starts: records
    // are in line order, so such blocks stand together (its end when none matches).
    if (current) {
        // If two neighbouring blocks both start at 10 and 12 and the cursor is on the second, it
        // steps back to the first.
        while (list->GetCurrent()->m_prev && list->GetCurrent()->m_prev->m_first0 == keptA &&
               list->GetCurrent()->m_prev->m_first1 == keptB)
            list->MoveToPrev(0);
    } else {
        // With no current block the search runs from the front for a block starting at 0 and 0,
        // and a failed MoveToNext ends it.
        list->Reset();
        while (list->GetCurrent() &&
               !(list->GetCurrent()->m_first0 == keptA && list->GetCurrent()->m_first1 == keptB))
            if (!list->MoveToNext(0))
                break;
    }

    wxString summary;
    const bool pair1 = m_nActivePair == 1;
    if (m_bHasFile2 || (m_bHasFile1 && m_bHasFile3)) {
        const wxString notAvailable = _("N/A");
        const bool sideA = pair1 ? (m_bHasFile1 && m_pFile1) : (m_bHasFile3 && m_pFile3);
        const bool sideB = m_bHasFile2 && m_pFile2;
        summary << (pair1 ? _("Pair [ 1 - 2 ] - ") : _("Pair [ 2 - 3 ] -  "))
                << (sideB ? wxString::Format(wxS("%d"), session.blocks) : notAvailable)
                << _(" Block(s) diff   ")
                << (sideA ? wxString::Format(wxS("%lld"), static_cast<long long>(session.linesA))
                          : notAvailable)
                << _(" : ")
                << (sideB ? wxString::Format(wxS("%lld"), static_cast<long long>(session.linesB))
                          : notAvailable)
                << _(" Line(s) diff");
        // A pair of long lines differing in too many places shows only its first
        // differences one by one: the summary says so.
        const int cut = m_pTextWrapper->GetHighlightTables().GetCutPairCount(pair1 ? 0 : 2);
        if (cut > 0)
            summary << wxString::Format(_("   %d line(s) differ in more than %d places: the "
                                          "rest of each line is marked as one difference"),
                                        cut, static_cast<int>(LongLineComparison::kMostRuns));
    }
    // The text stays empty when the files for it are absent, and it is still passed on so that it
    // replaces the previous summary.
    m_pFrame->SetDifferenceSummary(summary);
}

void CTextModes::Calculate_m_bSame12_etc()
{
    CalculateSame(1);
}

void CTextModes::Calculate_m_bSame23_etc()
{
    CalculateSame(2);
}

// Sets the same, trivial and unreadable flags of one pair, where 1 means panes 1-2 and 2 means
// panes 2-3. The references below are bound to that pair's members, so each assignment takes
// effect at once.
void CTextModes::CalculateSame(int pair)
{
    const bool first = pair == 1;
    zdxResult* list = first ? m_pResult12 : m_pResult23;
    const int panes[2] = {first ? 1 : 2, first ? 2 : 3};
    const int slots[2] = {first ? 0 : 2, first ? 1 : 3};
    const int rows[2] = {first ? m_nLines1 : m_nLines2, first ? m_nLines2 : m_nLines3};
    int& same = first ? m_bSame12 : m_bSame23;
    int& trivial = first ? m_bTrivial12 : m_bTrivial23;
    int& unreadable = first ? m_bUnreadable12 : m_bUnreadable23;
    if (list)
        list->Reset();

    bool present[2];
    bool mapped[2];
    for (int side = 0; side < 2; ++side) {
        const stTextPaneSession& pane = m_pFrame->PaneSession(panes[side]);
        const CTextFile* file = GetFile(panes[side]);
        present[side] = pane.hasFile && !pane.path.empty();
        mapped[side] = file && file->is_mapped();
    }
    // Needs both a present file that is not mapped and a count of -1 on either side; one without
    // the other does not set the flag.
    unreadable = ((present[0] && !mapped[0]) || (present[1] && !mapped[1])) &&
                 (rows[0] == -1 || rows[1] == -1);
    // With a file absent or a side of 0 lines there is nothing to compare, and the pair counts as
    // same and trivial. A count of -1 is not 0 and goes on to the tests below.
    if (!(present[0] && present[1] && rows[0] != 0 && rows[1] != 0)) {
        same = 1;
        trivial = 1;
        return;
    }
    trivial = 0;
    same = 0;
    // A slot with no laid-out rows leaves the pair marked as not the same, without looking at the
    // blocks.
    if (m_pTextWrapper->GetAllCount(slots[0]) < 1 || m_pTextWrapper->GetAllCount(slots[1]) < 1)
        return;
    same = 1;
    // The first real difference decides. Blocks 'f', 'g', 'c' give 0 at the third one; 'f' and 'g'
    // alone, or no list, leave 1.
    for (const change_info* block = list ? list->GetList(0) : nullptr; block; block = block->m_next)
        if (IsDifference(block->m_kind)) {
            same = 0;
            break;
        }
}
