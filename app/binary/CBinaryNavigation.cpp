/*
 * Steps through the session's change list for the Next and Previous commands. GoNext and GoPrev
 * pick a block either from m_cursor or, after a click, from the selected row of the active view;
 * TakePositions then stores its byte ranges and Show scrolls and refreshes each view. m_cursor
 * points into the session's list and is valid only as long as that list, which is why Reset has to
 * run before the list goes. Ignored blocks are passed over when choosing, but still count when
 * rows are worked out.
 */
#include "binary/CBinaryNavigation.h"

#include "binary/zdxBinaryHost.h"
#include "binary/zdxBinaryViewLink.h"
#include "services/PromptService.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

constexpr std::int64_t kNavigationRowBytes = 16;

// A record with kind zero ends the list, so it is no more a block than null is.
bool IsBlock(const change_info* block)
{
    return block && block->m_kind;
}

// Moves at least once, so block must not be null. Running into the end record or off the list
// gives null.
change_info* Step(change_info* block, bool forward)
{
    do
        block = forward ? block->m_next : block->m_prev;
    while (block && block->IsIgnored());
    return IsBlock(block) ? block : nullptr;
}

} // namespace

void CBinaryNavigation::SetFrames(zdxBinaryViewLink* first, zdxBinaryViewLink* second)
{
    m_views[0] = first;
    m_views[1] = second;
}

// Only the position in the list is dropped; the attached views and the active side stay.
void CBinaryNavigation::Reset()
{
    m_diffPosA = m_diffEndA = m_diffPosB = m_diffEndB = -1;
    m_cursor = nullptr;
    m_firstNext = true;
    m_click = false;
}

// Null when there is no session, no result, or no block left that is not ignored. GoNext and
// GoPrev use this as their test that there is anything to visit.
change_info* CBinaryNavigation::FirstBlock() const
{
    change_info* block = ListHead();
    while (block && block->IsIgnored())
        block = block->m_next;
    return IsBlock(block) ? block : nullptr;
}

change_info* CBinaryNavigation::LastBlock() const
{
    zdxBinarySession* session = m_host->GetBinarySession();
    change_info* block = session && session->result ? session->result->GetListEnd(0) : nullptr;
    // Back over the end record and ignored blocks.
    while (block && (!block->m_kind || block->IsIgnored()))
        block = block->m_prev;
    return block;
}

zdxBinaryViewLink* CBinaryNavigation::ActiveView() const
{
    return m_views[m_activeView == 2 ? 1 : 0];
}

// The cursor is moved before the box opens, so a later step starts from the given block; the
// stored byte ranges stay as they were.
void CBinaryNavigation::EndMessage(const wxString& text, change_info* cursor)
{
    m_cursor = cursor;
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkInformation);
}

// The sign test is needed because -1 / 16 is 0 in integer division and would name the first row.
// Byte 35 is in row 2.
std::int64_t CBinaryNavigation::RowOf(std::int64_t byte)
{
    return byte < 0 ? -1 : byte / kNavigationRowBytes;
}

change_info* CBinaryNavigation::ListHead() const
{
    zdxBinarySession* session = m_host->GetBinarySession();
    return session && session->result ? session->result->GetList(0) : nullptr;
}

// Block positions count from 1, with 0 for no bytes; place holds 0-based bytes. Say side 0 has
// bytes 11 to 14 and side 1 none: side 1's place is 0 + 11 - 1 - 0 = 10, and end becomes 14 and
// 10. If the next block has only side 1 bytes from 21, side 0's place is 14 + 21 - 1 - 10 = 24,
// after the ten equal bytes between.
void CBinaryNavigation::ForEachRow(
    int side, bool last, const std::function<void(change_info*, std::int64_t)>& visit) const
{
    // Bytes of each side up to the last block, counted from 1. A block with no bytes on
    // a side stands there where the other side's bytes go in: the stretches between
    // blocks are equal, so as long on both sides.
    std::int64_t end[2] = {0, 0};
    for (change_info* block = ListHead(); IsBlock(block); block = block->m_next) {
        const std::int64_t firsts[2] = {block->m_first0, block->m_first1};
        const std::int64_t lasts[2] = {block->m_last0, block->m_last1};
        std::int64_t place[2][2] = {{0, 0}, {0, 0}};
        for (int at = 0; at < 2; ++at) {
            const int other = 1 - at;
            if (firsts[at] > 0) {
                place[at][0] = firsts[at] - 1;
                place[at][1] = lasts[at] - 1;
            } else if (firsts[other] > 0) {
                place[at][0] = place[at][1] = end[at] + firsts[other] - 1 - end[other];
            } else {
                place[at][0] = place[at][1] = end[at];
            }
        }
        // Updated only after both places are known, since each side's place is reckoned from the
        // other side's former end.
        for (int at = 0; at < 2; ++at)
            end[at] = firsts[at] > 0 ? lasts[at] : place[at][0];
        // Ignored blocks are not visited, yet they have moved end already; leaving them out
        // earlier would shift the rows of later blocks.
        if (!block->IsIgnored())
            visit(block, RowOf(place[side][last ? 1 : 0]));
    }
}

change_info* CBinaryNavigation::AfterClickedRow(std::int64_t row) const
{
    // The first block that starts below the clicked row.
    change_info* found = nullptr;
    // The comparison is strict: with row 2 clicked and blocks starting in rows 2 and 5, the one in
    // row 5 is taken. Testing found keeps the first hit.
    ForEachRow(m_activeView == 2 ? 1 : 0, false, [&](change_info* block, std::int64_t first) {
        if (!found && first > row)
            found = block;
    });
    return found;
}

change_info* CBinaryNavigation::BeforeClickedRow(std::int64_t row) const
{
    // The last block that ends above it.
    change_info* found = nullptr;
    // Here later hits overwrite earlier ones, so the nearest block above the row remains.
    ForEachRow(m_activeView == 2 ? 1 : 0, true, [&](change_info* block, std::int64_t last) {
        if (last < row)
            found = block;
    });
    return found;
}

void CBinaryNavigation::TakePositions(const change_info& block, bool keepUnmoved)
{
    const std::int64_t oldA = m_diffPosA;
    const std::int64_t oldB = m_diffPosB;
    // From counting from 1 to counting from 0, with 0 (no bytes) becoming -1: a first byte of 17
    // is stored as 16, which RowOf puts in row 1.
    m_diffPosA = block.m_first0 ? block.m_first0 - 1 : -1;
    m_diffEndA = block.m_last0 ? block.m_last0 - 1 : -1;
    m_diffPosB = block.m_first1 ? block.m_first1 - 1 : -1;
    m_diffEndB = block.m_last1 ? block.m_last1 - 1 : -1;
    // A side whose range did not move since the last step is not marked again.
    if (!keepUnmoved && m_diffPosA == oldA)
        m_diffPosA = m_diffEndA = -1;
    if (!keepUnmoved && m_diffPosB == oldB)
        m_diffPosB = m_diffEndB = -1;
}

void CBinaryNavigation::Show(zdxBinaryViewLink* view, std::int64_t row)
{
    if (!view)
        return;
    // Rows near the lower edge count as out of view. With top row 100 and 30 rows a page, rows 100
    // to 126 are left where they are and row 127 is centred.
    const int top = view->GetBinCtrlTopIndex();
    // Centred from the row above it; the first row has none, the views refuse row -1.
    if (row >= 0 && (row < top || row > top + view->GetBinCtrlCountPerPage() - 4))
        view->EnsureVisibleCenter(static_cast<int>(std::max<std::int64_t>(row - 1, 0)));
    // A side the difference has no bytes on loses the former difference's mark.
    view->RefreshView();
}

// Step takes a mutable pointer, hence the cast; the block is only read.
void CBinaryNavigation::UpdateEnabling(const change_info* block)
{
    m_host->EnableGotoPrev(block && Step(const_cast<change_info*>(block), false));
    m_host->EnableGotoNext(block && Step(const_cast<change_info*>(block), true));
}

void CBinaryNavigation::GoNext()
{
    const int mode = m_host->GetCompareMode();
    if ((mode != 5 && mode != 6) || !FirstBlock())
        return;
    // FirstBlock was found above, so block can be null only when stepping on from m_cursor. After
    // a click the first block is a stand-by, used if no row is selected.
    change_info* block =
        (m_firstNext || m_click || !m_cursor) ? FirstBlock() : Step(m_cursor, true);
    if (!block) {
        EndMessage(_("No next difference"), LastBlock());
        m_host->EnableGotoNext(false);
        return;
    }
    m_firstNext = false;
    const bool clicked = m_click;
    const int selected = ActiveView() ? ActiveView()->GetSelectedItem() : -1;
    if (clicked && selected >= 0) {
        block = AfterClickedRow(selected);
        if (!block) {
            EndMessage(_("No next difference"), LastBlock());
            m_click = false;
            return;
        }
    }
    m_cursor = block;
    // Positions come before Show, because Show refreshes the views and the row painter reads these
    // offsets.
    TakePositions(*block, clicked);
    Show(m_views[0], RowOf(m_diffPosA));
    Show(m_views[1], RowOf(m_diffPosB));
    m_click = false;
    UpdateEnabling(block);
}

void CBinaryNavigation::GoPrev()
{
    const int mode = m_host->GetCompareMode();
    if ((mode != 5 && mode != 6) || !FirstBlock())
        return;
    const bool clicked = m_click;
    change_info* block = m_cursor ? Step(m_cursor, false) : nullptr;
    if (!block) {
        // On the first block (or none yet): the one before the last.
        change_info* last = LastBlock();
        // LastBlock cannot be null here, as FirstBlock found one. With blocks A, B, C and the
        // cursor on A this gives B; with A alone it gives A.
        block = Step(last, false) ? Step(last, false) : last;
    }
    const int selected = ActiveView() ? ActiveView()->GetSelectedItem() : -1;
    if (clicked && selected >= 0) {
        // From here on GoNext continues from m_cursor instead of going to the first block.
        m_firstNext = false;
        block = BeforeClickedRow(selected);
        if (!block) {
            EndMessage(_("No previous difference"), FirstBlock());
            m_click = false;
            return;
        }
    }
    m_cursor = block;
    TakePositions(*block, clicked);
    Show(m_views[0], RowOf(m_diffPosA));
    Show(m_views[1], RowOf(m_diffPosB));
    m_click = false;
    UpdateEnabling(block);
}
