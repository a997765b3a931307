// Word wrapping and relational lines in the text panes: the wrap tables follow the
// panes' widths and the session's options.
#include "Config/zdConfig.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/ZDScrollBar.h"

// Also called while the worker waits for its result to be shown.
void zdMDIChildFrame::SplitFunctionsBlock()
{
    if (!m_modes || !m_layoutView || !Session().wrapLongLines || IsClosing() ||
        !m_modes->m_pTextWrapper->GetInited())
        return;
    m_wrapColumns = m_layoutView->GetWrapWidth(1);
    m_modes->UpdateLinesBlock(0, 1, 0);
}

int zdMDIChildFrame::GetWrappedMatchNumByVirtLineNum(unsigned char list, int row)
{
    return m_layoutView && list >= 1 && list <= 3
               ? m_layoutView->Wrapped(list).GetWrappedMatchNumByVirtLineNum(row)
               : 0;
}

int zdMDIChildFrame::GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char list, int row)
{
    return m_layoutView && list >= 1 && list <= 3
               ? m_layoutView->Wrapped(list).GetWrappedDiffAndFakeNumByVirtLineNum(row)
               : 0;
}

void zdMDIChildFrame::BindPaneWrapping(CListCtrlText3Ex* view)
{
    view->Bind(wxEVT_SIZE, [this, view](wxSizeEvent& event) {
        event.Skip();
        if (!Session().wrapLongLines || m_layoutView == nullptr || view->Pane() != 1 ||
            m_wrapSplitPending)
            return;
        // One split once the sizes have settled, not one per step of a drag.
        m_wrapSplitPending = true;
        CallAfter([this] {
            m_wrapSplitPending = false;
            SplitAgainIfWidthChanged();
        });
    });
}

// A running comparison rebuilds the tables a split reads: its end calls this again.
void zdMDIChildFrame::SplitAgainIfWidthChanged()
{
    if (m_modes && m_layoutView && Session().wrapLongLines && !IsCompareRunning() &&
        m_modes->m_pTextWrapper->GetInited() && m_layoutView->GetWrapWidth(1) != m_wrapColumns)
        RelayRowsKeepingLines(false, true);
}

namespace {

// The lines at the top of the panes and the selected ones, kept across a new split.
struct stKeptLines
{
    int top[3] = {-1, -1, -1};
    int selected[3] = {-1, -1, -1};
};

} // namespace

// The 0-based virtual row that list row `row` of a pane shows in all-rows mode.
int zdMDIChildFrame::VirtualRowOfListRow(int pane, int row, bool wrapped)
{
    const WrappedRowIndex& rows = m_layoutView->Wrapped(pane);
    if (!wrapped || !rows.HasTable())
        return row;
    const int line = rows.GetWrappedLineByItem(row);
    return line > 0 && line <= rows.GetWrappedAllCount() ? line - 1 : row;
}

int zdMDIChildFrame::ListRowOfVirtualRow(int pane, int row)
{
    const WrappedRowIndex& rows = m_layoutView->Wrapped(pane);
    return Session().wrapLongLines && rows.HasTable() ? rows.GetWrappedItemByLine(row) : row;
}

// Splits or joins the rows again; the panes keep their top and selected lines, read as
// the rows were shown (wrapped or not).
void zdMDIChildFrame::RelayRowsKeepingLines(bool recount, bool wasWrapped)
{
    if (!m_modes || !m_layoutView)
        return;
    stKeptLines kept;
    const bool allRows = GetShowMode() == 0;
    for (int pane = 1; pane <= 3 && allRows; ++pane) {
        CListCtrlText3Ex* view = PaneView(pane);
        if (!view || view->GetItemCount() <= 0)
            continue;
        kept.top[pane - 1] = VirtualRowOfListRow(pane, view->GetTopRow(), wasWrapped);
        const std::vector<int> selected = view->GetSelectedRows();
        if (!selected.empty())
            kept.selected[pane - 1] = VirtualRowOfListRow(pane, selected.front(), wasWrapped);
    }
    if (recount) {
        m_wrapColumns = m_layoutView->GetWrapWidth(1);
        // Turned off, the panes count their rows unwrapped again.
        m_modes->UpdateLinesBlock(0, 1, 1);
    } else {
        SplitFunctionsBlock();
    }
    for (int pane = 1; pane <= 3; ++pane) {
        CListCtrlText3Ex* view = PaneView(pane);
        if (!view)
            continue;
        if (kept.top[pane - 1] >= 0)
            view->ScrollToRow(ListRowOfVirtualRow(pane, kept.top[pane - 1]));
        if (kept.selected[pane - 1] >= 0) {
            const int row = ListRowOfVirtualRow(pane, kept.selected[pane - 1]);
            view->DeselectAll();
            view->SelectRow(row, true);
            view->EnsureVisible(row);
        }
    }
}

void zdMDIChildFrame::ToggleWordWrap()
{
    if (!m_modes)
        return;
    const bool on = !Session().wrapLongLines;
    const bool relay = !IsCompareRunning() && m_modes->m_pTextWrapper->GetInited();
    Session().wrapLongLines = on;
    m_settings.wordWrap = on ? 1 : 0;
    if (zdConfig* settings = zdConfig::Instance())
        settings->m_wrapLongLines = on;
    // Wrapped rows do not scroll sideways.
    for (ZDScrollBar* bar : m_paneBars)
        if (bar)
            bar->Show(!on);
    if (m_textPanel)
        m_textPanel->Layout();
    if (relay)
        RelayRowsKeepingLines(true, !on);
    InvalidateControls();
}

void zdMDIChildFrame::ChangeRelationStateMode()
{
    const int mode = GetCompareMode();
    if (!m_modes || (mode != 3 && mode != 4) || !LinkPane(1))
        return;
    m_modes->SetRelModeChangeData();
    const bool on = !Session().relationLines;
    Session().relationLines = on;
    m_settings.relationalLines = on ? 1 : 0;
    if (zdConfig* settings = zdConfig::Instance())
        settings->m_relationLinesMode = on;
    ArrangeTextPanes();
    InvalidateControls();
    EnableGoButton(false);
    // The line tables differ between the two ways: the files are compared again.
    if (m_modes->AllIsHere(1)) {
        m_modes->m_bReconvert = 0;
        m_modes->Compare(0, 0, false, false);
    }
}

void zdMDIChildFrame::ShowScaledMap(bool scaled)
{
    if (!m_modes)
        return;
    // The rows the maps mark go over to the other kind of map.
    int first = -1;
    int second = -1;
    m_modes->GetDiffMapsActiveLines(first, second);
    Session().scaledScroll = scaled;
    m_settings.showScaledMap = scaled ? 1 : 0;
    m_scrollableMapSetting = !scaled;
    if (zdConfig* settings = zdConfig::Instance())
        settings->m_scrollableMap = !scaled;
    m_modes->UpdateLinesBlock(0, 0, 0);
    if (first >= 0 && second >= 0)
        m_modes->SetDiffMapsActiveLine(static_cast<unsigned>(first), static_cast<unsigned>(second));
    Layout();
}
