/*
 * Translates toolkit scroll events into the controller's codes and keeps, apart from the thumb,
 * the offsets of one line at a scroll position. SetScrollPosNew either moves the thumb or computes
 * those offsets, and GetOffset reads them back. The two are separate steps: moving the thumb to a
 * position above 0 leaves the offsets of the last computation in place. SetSessionAndFrame has to
 * supply the group and side first; until then scroll events are merely passed on.
 */
#include "textview/ZDScrollBar.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textmodel/LineRoutines.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/zdxRowKeyOwner.h"

#include <wx/dcclient.h>

namespace {

// The controller's scroll code of a toolkit scroll event.
int ScrollCode(wxEventType type)
{
    using namespace PaneLayout;
    if (type == wxEVT_SCROLL_LINEUP)
        return kHScrollEventLineUp;
    if (type == wxEVT_SCROLL_LINEDOWN)
        return kHScrollEventLineDown;
    if (type == wxEVT_SCROLL_TOP)
        return kHScrollEventTop;
    if (type == wxEVT_SCROLL_BOTTOM)
        return kHScrollEventBottom;
    if (type == wxEVT_SCROLL_PAGEUP)
        return kHScrollEventPageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN)
        return kHScrollEventPageDown;
    if (type == wxEVT_SCROLL_THUMBTRACK)
        return kHScrollEventThumbTrack;
    if (type == wxEVT_SCROLL_THUMBRELEASE)
        return kHScrollEventThumbRelease;
    // Reached by wxEVT_SCROLL_CHANGED, the one bound type without a case above.
    return kHScrollEnd;
}

} // namespace

ZDScrollBar::ZDScrollBar(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                         long style)
    : orvScrollBar(1, parent, id, position, size, style)
{
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
          wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
          wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        Bind(type, &ZDScrollBar::OnScroll, this);
}

ZDScrollBar::~ZDScrollBar()
{
    // The group may by now hold another bar for this side, which must stay registered. A group
    // that was set has to outlive the bar.
    if (m_group && m_group->ScrollBar(m_side) == this)
        m_group->SetScrollBar(m_side, nullptr);
}

void ZDScrollBar::SetSessionAndFrame(CTextPaneGroup* group, int side)
{
    m_group = group;
    m_side = side;
}

// Needs m_group to be set; the callers test it first.
bool ZDScrollBar::WordWrap() const
{
    zdxTextModesHost* host = m_group->Modes().GetTextModesHost();
    return host && host->Session().wrapLongLines;
}

int ZDScrollBar::SetScrollPosNew(int position, int compute, int row)
{
    if (!m_group || !m_group->Modes().HasSession() || !m_group->Modes().m_pTextWrapper)
        return 0;
    // Clears the offsets for either value of compute, so a thumb moved back to 0 leaves none
    // behind.
    if (position <= 0)
        m_offsets = {};
    else if (compute == 1)
        ComputeOffsets(position, row);
    if (compute == 1)
        return 0;
    SetThumbPosition(position);
    ThumbMoved();
    return 1;
}

void ZDScrollBar::ThumbMoved()
{
    // The bar of side 4 has no pane of its own to report.
    if (m_group && m_side >= 1 && m_side <= 3)
        if (zdxRowKeyOwner* owner = m_group->RowKeyOwner())
            owner->ViewMoved(m_side);
}

// Most early returns leave the offsets of the previous computation in place. Needs the group,
// session and text wrapper that SetScrollPosNew has checked.
void ZDScrollBar::ComputeOffsets(int position, int row)
{
    CTextModes& modes = m_group->Modes();
    const int mode = modes.GetCompareMode();
    if (mode != 3 && mode != 4)
        return;
    const std::optional<textview::BarSource> source =
        textview::BarSourceOf(m_side, modes.m_nActivePair, modes.m_nActivePane);
    if (!source) {
        if (m_side < 1 || m_side > 4)
            m_offsets = {};
        return;
    }
    if (!modes.HasFile(source->pane))
        return;
    CMainTextWrapper& access = *modes.m_pTextWrapper;
    const auto slot = static_cast<unsigned char>(source->slot);
    // Rows count from 0 here and from 1 in the line table, so row 0 asks for table row 1.
    int line = row >= 0 ? access.GetRealLineNum(slot, row + 1) : -1;
    // Without a usable row, sides 1 to 3 fall back to the pane's current line; side 4 does not and
    // returns below.
    if (line < 0 && m_side != 4)
        modes.GetBottomLine(source->pane, line);
    if (line <= 0)
        return;
    const LineTableItem* item = access.GetLineDataOnly(slot, line, 1);
    int length = 0;
    const char* text = item ? GetERLineFromItem(item, 0, &length, nullptr, 0) : nullptr;
    if (!text)
        return;
    const textview::RowOptions& options = m_group->Options();
    const textview::ColumnWalk walk =
        textview::WalkToColumn(text, length, position, options.tabWidth, options.showTabsAndSpaces);
    m_offsets.extraBytes = walk.extraBytes;
    m_offsets.tabColumns = walk.tabColumns;
    if (!walk.reached)
        return;
    m_offsets.columns = walk.columns;
    // Remains 0 with word wrap or without a pane.
    m_offsets.pixels = 0;
    CListCtrlText3Ex* pane = m_group->Pane(source->pane);
    // Past the columns kept as drawn, the pane's character width places them, as the
    // pane itself places its columns.
    if (!WordWrap() && pane && walk.shownCut) {
        m_offsets.pixels = walk.columns * pane->CharWidth();
    } else if (!WordWrap() && pane) {
        wxClientDC dc(pane);
        // A new DC does not measure with the pane's font by itself, and the width has to match the
        // text as the pane draws it.
        dc.SetFont(pane->GetFont());
        m_offsets.pixels = std::max(0, dc.GetTextExtent(wxString(walk.shown)).x);
    }
}

// Without a group or session the outputs are left untouched, so callers should give them a value
// first. tabs and extra may be null, and come from the kept offsets whatever useThumb says.
void ZDScrollBar::GetOffset(int& columns, int& pixels, int useThumb, int* tabs, int* extra) const
{
    if (!m_group || !m_group->Modes().HasSession())
        return;
    const textview::ColumnsAndPixels offset =
        textview::ReadOffset(m_offsets, WordWrap(), useThumb != 0, GetThumbPosition());
    columns = offset.columns;
    pixels = offset.pixels;
    if (tabs)
        *tabs = m_offsets.tabColumns;
    if (extra)
        *extra = m_offsets.extraBytes;
}

void ZDScrollBar::SetRange(int range, int page)
{
    const int before = GetThumbPosition();
    // Compared before SetScrollbar overwrites the old range and thumb size.
    const bool changed = range != GetRange() || page != GetThumbSize();
    // The last position is range less page: with the thumb at 80, range 100 and page 30 it moves
    // to 70. A page larger than the range gives 0.
    SetScrollbar(std::min(before, std::max(0, range - page)), page, range, page);
    if (GetThumbPosition() != before)
        ThumbMoved();
    // Drawn at once, the knob would keep the size of the range before.
    if (changed)
        CallAfter([this] { Refresh(); });
}

PaneLayout::ScrollBarState ZDScrollBar::GetScrollInfo() const
{
    PaneLayout::ScrollBarState state;
    state.position = GetThumbPosition();
    state.maximum = GetRange();
    state.page = GetPageSize();
    return state;
}

// The page serves as both thumb size and page step. Unlike SetRange, this reports a move even when
// the thumb stays where it was.
void ZDScrollBar::SetScrollInfo(const PaneLayout::ScrollBarState& state)
{
    SetScrollbar(state.position, state.page, state.maximum, state.page, true);
    SetThumbPosition(state.position);
    ThumbMoved();
}

void ZDScrollBar::OnScroll(wxScrollEvent& event)
{
    // The part id counts up from kBar1: side 1 gives kBar1 itself, side 4 gives kBar1 + 3.
    if (m_group && m_group->Modes().HasSession())
        m_group->Modes().OnHScroll(ScrollCode(event.GetEventType()), event.GetPosition(),
                                   zdxTextLayoutView::kBar1 + m_side - 1, false);
    // Lets the toolkit and any further handlers see the event as well.
    event.Skip();
}
