#include "binary/CBinaryNavigation.h"

#include "binary/zdxBinaryHost.h"
#include "binary/zdxBinaryViewLink.h"
#include "services/PromptService.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

constexpr std::int64_t kNavigationRowBytes = 16;

bool IsBlock(const change_info* block)
{
    return block && block->m_kind;
}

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

void CBinaryNavigation::Reset()
{
    m_diffPosA = m_diffEndA = m_diffPosB = m_diffEndB = -1;
    m_cursor = nullptr;
    m_firstNext = true;
    m_click = false;
}

change_info* CBinaryNavigation::FirstBlock() const
{
    zdxBinarySession* session = m_host->GetBinarySession();
    change_info* block = session && session->result ? session->result->GetList(0) : nullptr;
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

void CBinaryNavigation::EndMessage(const wxString& text, change_info* cursor)
{
    m_cursor = cursor;
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkInformation);
}

std::int64_t CBinaryNavigation::RowOf(std::int64_t byte)
{
    return byte < 0 ? -1 : byte / kNavigationRowBytes;
}

std::int64_t CBinaryNavigation::BlockRow(const change_info& block, int side, bool last)
{
    const std::int64_t position =
        last ? (side ? block.m_last1 : block.m_last0) : (side ? block.m_first1 : block.m_first0);
    return position > 0 ? RowOf(position - 1) : -1;
}

change_info* CBinaryNavigation::AfterClickedRow(std::int64_t row) const
{
    // The first block that starts below the clicked row.
    for (change_info* block = FirstBlock(); block; block = Step(block, true))
        if (BlockRow(*block, m_activeView == 2 ? 1 : 0, false) > row)
            return block;
    return nullptr;
}

change_info* CBinaryNavigation::BeforeClickedRow(std::int64_t row) const
{
    for (change_info* block = LastBlock(); block; block = Step(block, false)) {
        const std::int64_t last = BlockRow(*block, m_activeView == 2 ? 1 : 0, true);
        if (last >= 0 && last < row)
            return block;
    }
    return nullptr;
}

void CBinaryNavigation::TakePositions(const change_info& block, bool keepUnmoved)
{
    const std::int64_t oldA = m_diffPosA;
    const std::int64_t oldB = m_diffPosB;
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
    const int top = view->GetBinCtrlTopIndex();
    // Centred from the row above it; the first row has none, the views refuse row -1.
    if (row >= 0 && (row < top || row > top + view->GetBinCtrlCountPerPage() - 4))
        view->EnsureVisibleCenter(static_cast<int>(std::max<std::int64_t>(row - 1, 0)));
    // A side the difference has no bytes on loses the former difference's mark.
    view->RefreshView();
}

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
        block = Step(last, false) ? Step(last, false) : last;
    }
    const int selected = ActiveView() ? ActiveView()->GetSelectedItem() : -1;
    if (clicked && selected >= 0) {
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
