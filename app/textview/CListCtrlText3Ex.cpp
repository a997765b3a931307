#include "textview/CListCtrlText3Ex.h"

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/PaneLayout.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/AsciiGlyphPainter.h"
#include "textview/CInPlaceEdit.h"
#include "textview/CTextPaneGroup.h"
#include "textview/CZDUniDraw.h"
#include "textview/CompareFont.h"
#include "textview/ZDScrollBar.h"
#include "textview/detail/ScrollWinEvents.h"
#include "textview/model/BookmarkRows.h"
#include "textview/model/InPlaceEditRules.h"
#include "textview/model/MultiClick.h"
#include "textview/model/PaneMenuFlags.h"
#include "textview/model/PrintedRow.h"
#include "textview/zdxPaneMenuOwner.h"
#include "textview/zdxPaneSelection.h"
#include "textview/zdxRowKeyOwner.h"
#include "textview/zdxWrappedRows.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cstdint>
#include <limits>

using textview::ScrollRequest;

CListCtrlText3Ex::CListCtrlText3Ex(wxWindow* parent, CTextPaneGroup& group, int pane)
    : orvControl(2, parent, kFirstPaneId + pane - 1, wxDefaultPosition, wxDefaultSize,
                 wxVSCROLL | wxBORDER_NONE | wxWANTS_CHARS),
      m_group(group), m_pane(pane)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFontNew(TextCompareFont());
    Bind(wxEVT_PAINT, &CListCtrlText3Ex::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &CListCtrlText3Ex::OnSize, this);
    textview::detail::BindScrollWinEvents(*this, &CListCtrlText3Ex::OnScroll);
    Bind(wxEVT_MOUSEWHEEL, &CListCtrlText3Ex::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CListCtrlText3Ex::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CListCtrlText3Ex::OnKeyDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CListCtrlText3Ex::OnDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CListCtrlText3Ex::OnRightDown, this);
    m_group.AddPane(this);
}

CListCtrlText3Ex::~CListCtrlText3Ex()
{
    m_group.RemovePane(this);
}

void CListCtrlText3Ex::SetFontNew(const wxFont& font)
{
    SetFont(font);
    wxClientDC dc(this);
    dc.SetFont(font);
    const wxSize cell = dc.GetTextExtent("A");
    m_rowHeight = std::max(1, cell.y);
    m_charWidth = std::max(1, cell.x);
    SetMinSize(wxSize(-1, m_rowHeight + 4));
    UpdateCountPerPage();
    m_group.UpdateHorizontalRanges();
    Refresh(false);
}

void CListCtrlText3Ex::UpdateCountPerPage()
{
    m_rowsPerPage = m_rowHeight > 0 ? GetClientSize().y / m_rowHeight : 0;
    UpdateScrollBar();
}

void CListCtrlText3Ex::UpdateScrollBar()
{
    SetScrollbar(wxVERTICAL, m_top, std::max(1, m_rowsPerPage), m_count, true);
}

int CListCtrlText3Ex::TextLeft()
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    CTextModes& modes = m_group.Modes();
    return CZDUniDraw(colours, nullptr).GutterOf(dc, modes, m_pane, m_group.Options()).textLeft;
}

int CListCtrlText3Ex::FirstColumn() const
{
    const ZDScrollBar* bar = m_group.ScrollBar(m_pane);
    if (!bar || m_group.Modes().GetTextModesHost()->Session().wrapLongLines)
        return 0;
    return std::max(0, bar->GetThumbPosition());
}

CListCtrlText3Ex::Extent CListCtrlText3Ex::HorizontalExtent()
{
    CTextModes& modes = m_group.Modes();
    const int slot = textview::SlotOfPane(modes, m_pane);
    // A pane that shows no file's lines has nothing to scroll.
    if (slot < 0 || !modes.m_pTextWrapper || m_charWidth < 1 || !modes.HasFile(m_pane) || m_closed)
        return {};
    // The widest line in display columns, and the columns the text area shows. A bar's
    // range is an int: a line of a few hundred million columns still scrolls to its end.
    const auto widest = static_cast<int>(std::min<std::uint64_t>(
        modes.m_pTextWrapper->GetMaxLineLength(static_cast<unsigned char>(slot), 1),
        std::numeric_limits<int>::max() - 1));
    const int left = TextLeft();
    const int page = std::max(1, (GetClientSize().x - left) / m_charWidth);
    return {widest + 1, page};
}

textview::VScrollState CListCtrlText3Ex::ScrollState() const
{
    return textview::MakeScrollState(m_count, m_rowsPerPage, m_top);
}

int CListCtrlText3Ex::RowAt(int y) const
{
    if (m_rowHeight < 1)
        return -1;
    return std::min(m_top + std::max(0, y) / m_rowHeight, m_count - 1);
}

bool CListCtrlText3Ex::MoveTop(int top)
{
    const int limited = std::clamp(top, 0, std::max(0, m_count - 1));
    if (limited == m_top)
        return false;
    m_top = limited;
    SetScrollPos(wxVERTICAL, m_top, true);
    Refresh(false);
    if (zdxRowKeyOwner* owner = m_group.RowKeyOwner())
        owner->ViewMoved(m_pane);
    return true;
}

void CListCtrlText3Ex::ScrollBy(ScrollRequest request, int step, int position)
{
    const auto target =
        textview::ScrollTarget(ScrollState(), request, step, m_rowsPerPage, position);
    const int before = m_top;
    if (target && MoveTop(*target))
        m_group.PaneScrolled(*this, m_top, m_top - before);
}

void CListCtrlText3Ex::SetItemCountEx(int count)
{
    m_count = std::max(0, count);
    m_closed = false;
    m_top = std::min(m_top, std::max(0, m_count - 1));
    UpdateScrollBar();
    m_group.UpdateHorizontalRanges();
    Refresh(false);
    m_group.RefreshCompanions();
    // Other rows (another show mode, a new result): the caret goes to its line's row.
    if (zdxRowKeyOwner* owner = m_group.RowKeyOwner())
        owner->ViewMoved(m_pane);
}

void CListCtrlText3Ex::SetClosed()
{
    m_count = 0;
    m_top = 0;
    m_closed = true;
    m_selection.Clear();
    UpdateScrollBar();
    // A closed pane's bar no longer covers the lines it showed.
    m_group.UpdateHorizontalRanges();
    Refresh(false);
}

void CListCtrlText3Ex::SelectRow(int row, bool focus)
{
    m_selection.Add(row, focus);
    Refresh(false);
}

void CListCtrlText3Ex::DeselectAll()
{
    m_selection.Clear();
    Refresh(false);
}

void CListCtrlText3Ex::SelectAllLines()
{
    if (m_count <= 0)
        return;
    m_selection.Click(0);
    m_selection.ShiftClick(m_count - 1);
    Refresh(false);
}

void CListCtrlText3Ex::EnsureVisible(int row)
{
    if (const auto top = textview::EnsureVisibleTop(ScrollState(), row, false, m_rowsPerPage))
        MoveTopWithPartners(std::min(*top, std::max(0, row - m_rowsPerPage + 1)));
}

void CListCtrlText3Ex::EnsureVisibleCenter(int row)
{
    if (const auto top = textview::EnsureVisibleTop(ScrollState(), row, true, m_rowsPerPage))
        MoveTopWithPartners(*top);
}

// Rows stand side by side in every pane unless relational lines mode scrolls each
// pane to its own lines, as the controller then does pane by pane.
void CListCtrlText3Ex::MoveTopWithPartners(int top)
{
    const int before = m_top;
    if (MoveTop(top) && !m_group.Modes().GetTextModesHost()->Session().relationLines)
        m_group.PaneScrolled(*this, m_top, m_top - before);
}

void CListCtrlText3Ex::ScrollToRow(int row)
{
    MoveTop(row);
}

void CListCtrlText3Ex::ToggleBookmark(bool remove)
{
    const std::vector<int>& rows = m_selection.Rows();
    if (rows.empty())
        return;
    const textview::RowContent row = textview::ReadFileRow(m_group.Modes(), nullptr, m_pane,
                                                           rows.back(), false, m_group.Options());
    if (!row.painted || row.realLine <= 0)
        return;
    CBookmarkList& bookmarks = m_group.Bookmarks();
    const wxString path = m_group.Modes().GetPanePath(m_pane);
    if (remove)
        bookmarks.remove(path, row.realLine);
    else if (!bookmarks.is_there(path, row.realLine, m_pane)) {
        CMainTextWrapper& lines = *m_group.Modes().m_pTextWrapper;
        const auto slot = static_cast<unsigned char>(row.slot);
        bookmarks.add(wxString(), path, row.realLine,
                      textview::BookmarkLineText(lines.GetLine(slot, row.realLine, 1),
                                                 lines.GetLength(slot, row.realLine, 1)),
                      m_pane, m_pane, m_group.Modes().m_nActivePair);
    }
    Refresh(false);
}

void CListCtrlText3Ex::OnAddBookmark()
{
    ToggleBookmark(false);
}

void CListCtrlText3Ex::OnDelBookmark()
{
    ToggleBookmark(true);
}

void CListCtrlText3Ex::Repaint(bool immediate)
{
    Refresh(false);
    if (immediate)
        Update();
}

void CListCtrlText3Ex::PaintRows(wxDC& dc, const wxSize& size)
{
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    // Rows are filled on whole pixels: no edge needs smoothing, and the fills take the
    // solid fast path.
    if (wxGraphicsContext* graphics = dc.GetGraphicsContext())
        graphics->SetAntialiasMode(wxANTIALIAS_NONE);
    const wxBrush background(GetBackgroundColour());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetFont(GetFont());
    CTextModes& modes = m_group.Modes();
    if (m_closed || m_rowHeight < 1 || modes.GetTextModesHost()->IsCompareRunning()) {
        dc.SetBackground(background);
        dc.Clear();
        return;
    }
    textview::RowOptions options = m_group.Options();
    options.firstColumn = FirstColumn();
    const std::unique_ptr<AsciiGlyphPainter> glyphs = AsciiGlyphPainter::For(dc);
    CZDUniDraw painter(colours, glyphs.get());
    const CZDUniDraw::Gutter gutter = painter.GutterOf(dc, modes, m_pane, options);
    options.columns = std::max(1, (size.x - gutter.textLeft) / m_charWidth + 2);
    // Each row paints its whole rectangle; only what no row covers is cleared.
    const int rowsPerPage = size.y / m_rowHeight;
    int bottom = 0;
    for (int k = 0; k <= rowsPerPage && m_top + k < m_count; ++k) {
        const wxRect rect(0, k * m_rowHeight, size.x, m_rowHeight);
        if (rect.y >= size.y)
            break;
        const int item = m_top + k;
        const textview::RowContent row = ReadRow(item, options);
        // Rows whose fills leave pixels (none, hatches, gradients, the selection) get
        // the pane background first.
        const textview::RowFill& fill = row.style.fills[0];
        if (!row.painted || row.selected || row.style.fillCount == 0 || fill.hatched ||
            fill.toColour != textview::RowColour::None) {
            dc.SetBrush(background);
            dc.DrawRectangle(rect);
        }
        painter.drawitem_Frame(dc, rect, row, gutter);
        bottom = rect.GetBottom() + 1;
    }
    dc.SetBrush(background);
    dc.DrawRectangle(0, bottom, size.x, std::max(0, size.y - bottom));
}

std::vector<int> CListCtrlText3Ex::PrintedStarts(wxDC& dc, int width, int index, bool displayRow)
{
    dc.SetFont(GetFont());
    CZDUniDraw painter(*orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent()),
                       nullptr);
    const CZDUniDraw::Gutter gutter =
        painter.GutterOf(dc, m_group.Modes(), m_pane, m_group.Options());
    return PrintedLineStarts(dc, ReadPrintedRow(index, displayRow), width - gutter.textLeft);
}

void CListCtrlText3Ex::PrintRow(wxDC& dc, const wxRect& rect, int index, bool displayRow, int piece,
                                const std::vector<int>& starts)
{
    const orvThemes::Compare& colours =
        *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetFont(GetFont());
    CZDUniDraw painter(colours, nullptr);
    const CZDUniDraw::Gutter gutter =
        painter.GutterOf(dc, m_group.Modes(), m_pane, m_group.Options());
    const textview::RowContent row = ReadPrintedRow(index, displayRow);
    const int length = static_cast<int>(row.line.text.size());
    const auto at = static_cast<size_t>(std::max(0, piece));
    const int begin = at < starts.size() ? starts[at] : length;
    const int end = at + 1 < starts.size() ? starts[at + 1] : length;
    textview::RowContent printed = textview::PrintedPiece(row, begin, end, piece > 0);
    // A line printed in pieces carries its block's top over its first piece and its
    // bottom under its last.
    if (!displayRow && printed.painted) {
        const textview::RowBorders borders = textview::BordersOfRow(
            m_group.Modes(), m_pane, index, m_group.Options().activeFramesOnly);
        printed.borders.top = borders.top && at == 0;
        printed.borders.bottom = borders.bottom && at + 1 >= starts.size();
    }
    painter.drawitem_Frame(dc, rect, printed, gutter);
}

textview::RowContent CListCtrlText3Ex::ReadPrintedRow(int index, bool displayRow)
{
    CTextModes& modes = m_group.Modes();
    textview::RowOptions options = m_group.Options();
    // Paper does not scroll: the whole line, wrapped where it meets the page.
    options.firstColumn = 0;
    options.columns = -1;
    if (displayRow)
        return textview::ReadDisplayRow(modes, &m_group.Bookmarks(), m_pane, index, false, options);
    if (!modes.GetTextModesHost()->Session().wrapLongLines)
        return textview::ReadFileRow(modes, &m_group.Bookmarks(), m_pane, index, false, options);
    if (const zdxWrappedRows* rows = m_group.WrappedRows())
        if (const stWrappedBlock* block = rows->WrappedRow(m_pane, index))
            return textview::ReadWrappedRow(modes, &m_group.Bookmarks(), m_pane, *block, false,
                                            options);
    return textview::RowContent();
}

std::vector<int> CListCtrlText3Ex::PrintedLineStarts(wxDC& dc, const textview::RowContent& row,
                                                     int width) const
{
    const wxString text(row.line.text);
    // Measured as the painter draws it: in the printer's font, a run at a time.
    return textview::PrintedBreaks(
        static_cast<int>(text.length()), width - 1, // the clip takes the last pixel
        [&](int begin, int end) { return dc.GetTextExtent(text.Mid(begin, end - begin)).x; });
}

textview::RowContent CListCtrlText3Ex::ReadRow(int item, const textview::RowOptions& options)
{
    textview::RowContent row = ReadUnselectedRow(item, options);
    if (row.painted)
        row.borders =
            textview::BordersOfRow(m_group.Modes(), m_pane, item, options.activeFramesOnly);
    int begin = 0;
    int end = 0;
    const zdxPaneSelection* selection = m_group.Selection();
    if (row.painted && row.realLine > 0 && selection &&
        selection->SelectedCharacters(m_pane, row.realLine, begin, end)) {
        const auto [from, to] =
            textview::SelectedSpan(row.line, begin, end, options.showLineTerminators);
        row.runs = textview::MarkSelected(row.runs, from, to);
    }
    return row;
}

textview::RowContent CListCtrlText3Ex::ReadUnselectedRow(int item,
                                                         const textview::RowOptions& options)
{
    CTextModes& modes = m_group.Modes();
    const bool selected = m_selection.Contains(item);
    if (!modes.GetTextModesHost()->Session().wrapLongLines)
        return textview::ReadFileRow(modes, &m_group.Bookmarks(), m_pane, item, selected, options);
    const zdxWrappedRows* rows = m_group.WrappedRows();
    const stWrappedBlock* block = rows ? rows->WrappedRow(m_pane, item) : nullptr;
    if (!block)
        return textview::RowContent();
    return textview::ReadWrappedRow(modes, &m_group.Bookmarks(), m_pane, *block, selected, options);
}

void CListCtrlText3Ex::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintRows(dc, GetClientSize());
}

void CListCtrlText3Ex::OnSize(wxSizeEvent& event)
{
    const int rowsBefore = m_rowsPerPage;
    UpdateCountPerPage();
    if (!m_closed)
        m_group.UpdateHorizontalRanges();
    Refresh(false);
    // The maps' boxes cover the rows the pane shows.
    if (m_rowsPerPage != rowsBefore)
        m_group.RefreshCompanions();
    event.Skip();
}

void CListCtrlText3Ex::OnScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() != wxVERTICAL)
        return;
    ScrollBy(textview::detail::RequestOf(event.GetEventType()), 1, event.GetPosition());
}

void CListCtrlText3Ex::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
        ScrollSideways(event);
        return;
    }
    const int rows = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
    if (rows != 0)
        ScrollBy(rows > 0 ? ScrollRequest::LineUp : ScrollRequest::LineDown, 3 * std::abs(rows), 0);
}

// Each pane turns its own bar, as a drag of that bar would.
void CListCtrlText3Ex::ScrollSideways(wxMouseEvent& event)
{
    CTextModes& modes = m_group.Modes();
    if (!modes.HasSession() || !modes.HasFile(m_pane)) {
        event.Skip();
        return;
    }
    modes.OnHScroll(PaneLayout::HorizontalWheelRequest(event.GetWheelRotation()), 0,
                    zdxTextLayoutView::kBar1 + m_pane - 1, false);
}

void CListCtrlText3Ex::SelectByClick(int row, const wxMouseEvent& event)
{
    if (event.ShiftDown())
        m_selection.ShiftClick(row);
    else if (event.ControlDown())
        m_selection.CtrlClick(row);
    else
        m_selection.Click(row);
}

void CListCtrlText3Ex::MoveSelection(int row)
{
    const int limited = std::clamp(row, 0, std::max(0, m_count - 1));
    CTextModes& modes = m_group.Modes();
    // The pane chooses its pair (the middle pane keeps the current one): the row is
    // that pair's current row, and the switch makes navigation, merges and the block
    // summary follow the pair.
    const int pair = m_pane == 1 ? 1 : m_pane == 3 ? 2 : modes.m_nActivePair;
    modes.SetActiveLine(limited, pair, 0);
    modes.SwitchPanes(m_pane, 1, 0, 0, 1, false, 0);
    // The active-line window shows the row, and Next and Previous go on from it: in
    // relational lines mode the pane's own line, else the pair's outer and middle lines.
    if (modes.GetTextModesHost()->Session().relationLines) {
        modes.SetBottomLine(m_pane, limited, 1, 0, 1, 0);
    } else {
        modes.SetBottomLine(modes.m_b3Way && modes.m_nActivePair == 2 ? 3 : 1, limited, 1, 0, 1, 0);
        modes.SetBottomLine(2, limited, 1, 0, 1, 0);
    }
    // The scaled maps show the chosen row's place.
    if (modes.GetTextModesHost()->Session().scaledScroll) {
        modes.UpdateLeftScalableMap(true, static_cast<unsigned>(limited));
        modes.UpdateRightScalableMap(true, static_cast<unsigned>(limited));
    }
    const int before = m_top;
    EnsureVisible(limited);
    if (m_top == before)
        m_group.RefreshCompanions(); // the active-line panes show the new line
    else if (modes.GetTextModesHost()->Session().relationLines)
        m_group.PaneScrolled(*this, m_top, m_top - before);
    Refresh(false);
}

void CListCtrlText3Ex::OnLeftDown(wxMouseEvent& event)
{
    wxWindow::SetFocus();
    const int row = RowAt(event.GetY());
    if (row < 0) {
        BecomeActivePane();
        return;
    }
    const textview::MultiClick::Press press =
        m_clicks.Pressed(wxGetLocalTimeMillis().GetValue(), row);
    SelectByClick(row, event);
    MoveSelection(row);
    const bool triple = press.quick && press.sameRow &&
                        m_group.Modes().GetTextModesHost()->Session().tripleClickLine;
    if (triple)
        if (zdxRowKeyOwner* owner = m_group.RowKeyOwner())
            owner->SelectByClicks(m_pane, row, event.GetX(), true);
}

// A pane without rows is still the one pressed: a paste, or a file opened, goes to it.
void CListCtrlText3Ex::BecomeActivePane()
{
    CTextModes& modes = m_group.Modes();
    if (m_pane != 2)
        modes.m_nActivePair = m_pane == 1 ? 1 : 2;
    modes.m_nActivePane = m_pane;
    modes.m_nActiveSlot = static_cast<unsigned char>(m_pane == 1   ? 0
                                                     : m_pane == 3 ? 3
                                                                   : modes.m_nActivePair);
}

void CListCtrlText3Ex::OnRightDown(wxMouseEvent& event)
{
    wxWindow::SetFocus();
    const int row = RowAt(event.GetY());
    if (row >= 0) {
        if (!m_selection.Contains(row))
            m_selection.Click(row);
        MoveSelection(row);
    } else {
        BecomeActivePane();
    }
    if (zdxPaneMenuOwner* owner = m_group.MenuOwner())
        owner->ShowPaneContextMenu(*this, m_pane, event.GetPosition(), MenuFlagsOf(row));
}

unsigned CListCtrlText3Ex::MenuFlagsOf(int row)
{
    CTextModes& modes = m_group.Modes();
    textview::PaneMenuFacts facts;
    facts.threeWay = modes.m_b3Way != 0;
    facts.pane = m_pane;
    facts.activePair = modes.m_nActivePair;
    facts.hasFile = modes.HasFile(m_pane);
    facts.showMode = modes.GetTextModesHost()->GetShowMode();
    const textview::RowContent content =
        textview::ReadFileRow(modes, &m_group.Bookmarks(), m_pane, row, false, m_group.Options());
    if (content.painted) {
        facts.realLine = content.realLine;
        facts.bookmarked = content.bookmarked;
        facts.rowType = modes.m_pTextWrapper->GetDiff(static_cast<unsigned char>(content.slot),
                                                      content.displayRow + 1, 0);
    }
    return textview::PaneMenuFlags(facts);
}

void CListCtrlText3Ex::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    // Home and End without Ctrl, and Shift with Up or Down, move the editing caret
    // alone: the window takes them as characters. With Alt held no key is the pane's.
    const bool passedOn = event.AltDown() ||
                          ((code == WXK_HOME || code == WXK_END) && !event.ControlDown()) ||
                          ((code == WXK_UP || code == WXK_DOWN) && event.ShiftDown());
    if (passedOn) {
        event.Skip();
        return;
    }
    // Shift with Page Up or Page Down neither moves the row nor selects.
    if ((code == WXK_PAGEUP || code == WXK_PAGEDOWN) && event.ShiftDown())
        return;
    const int focused = std::max(0, m_selection.Focused());
    int row;
    switch (code) {
    case WXK_UP:
        row = focused - 1;
        break;
    case WXK_DOWN:
        row = focused + 1;
        break;
    case WXK_PAGEUP:
        row = focused - m_rowsPerPage;
        break;
    case WXK_PAGEDOWN:
        row = focused + m_rowsPerPage;
        break;
    case WXK_HOME:
        row = 0;
        break;
    case WXK_END:
        row = m_count - 1;
        break;
    default:
        event.Skip();
        return;
    }
    row = std::clamp(row, 0, std::max(0, m_count - 1));
    m_selection.Click(row);
    MoveSelection(row);
    // The caret goes with the row; Ctrl+End puts it at the last line's start.
    if (zdxRowKeyOwner* owner = m_group.RowKeyOwner())
        owner->RowMovedByKey(m_pane, focused, row, code == WXK_END);
}

CInPlaceEdit* CListCtrlText3Ex::Editor() const
{
    return m_editor && !m_editor->IsClosed() ? m_editor : nullptr;
}

CInPlaceEdit* CListCtrlText3Ex::OpenEditor(int item)
{
    CTextModes& modes = m_group.Modes();
    if (modes.GetTextModesHost()->GetShowMode() != 0 || item < m_top ||
        item > m_top + m_rowsPerPage)
        return nullptr;
    const int left = TextLeft();
    return OpenEditorIn(
        *this, wxRect(left, (item - m_top) * m_rowHeight, GetClientSize().x - left, m_rowHeight),
        item);
}

CInPlaceEdit* CListCtrlText3Ex::OpenEditorIn(wxWindow& window, const wxRect& rect, int item)
{
    CTextModes& modes = m_group.Modes();
    if (modes.GetTextModesHost()->GetShowMode() != 0)
        return nullptr;
    // A wrapped row edits its whole line.
    const textview::RowContent row = ReadUnselectedRow(item, m_group.Options());
    if (!row.painted || row.realLine <= 0)
        return nullptr;
    if (m_editor)
        m_editor->Destroy();
    m_editor = new CInPlaceEdit(&window, modes, m_pane, row.slot, item, rect, row.source,
                                m_group.Options().showTabsAndSpaces);
    m_editor->SetReturnFocus(this);
    m_editor->SetCommitted([this, item](int column) {
        if (zdxRowKeyOwner* owner = m_group.RowKeyOwner())
            owner->LineEditCommitted(m_pane, item, column);
    });
    return m_editor;
}

void CListCtrlText3Ex::OnDoubleClick(wxMouseEvent& event)
{
    CTextModes& modes = m_group.Modes();
    if (!modes.HasSession()) {
        event.Skip();
        return;
    }
    wxWindow::SetFocus();
    const int row = RowAt(event.GetY());
    const textview::MultiClick::Press press =
        m_clicks.Pressed(wxGetLocalTimeMillis().GetValue(), row);
    const stTextSessionState& session = modes.GetTextModesHost()->Session();
    const bool triple = press.quick && press.sameRow && session.tripleClickLine;
    // With Ctrl, or with neither option, a double click opens the pane's file.
    if (event.ControlDown() || !(triple || session.doubleClickWord || session.tripleClickLine)) {
        OpenByDoubleClick(row);
        return;
    }
    // The line option alone leaves the double click to the triple one.
    if ((press.quick && !press.sameRow) || !session.doubleClickWord)
        return;
    if (row < 0) {
        BecomeActivePane();
        return;
    }
    if (zdxRowKeyOwner* owner = m_group.RowKeyOwner())
        owner->SelectByClicks(m_pane, row, event.GetX(), triple);
}

// The pane's open-file dialog when it has no file; else the files in the text editor.
void CListCtrlText3Ex::OpenByDoubleClick(int row)
{
    CTextModes& modes = m_group.Modes();
    BecomeActivePane();
    if (!modes.HasFile(m_pane)) {
        // After the click, as a click on the header's Open tool.
        CallAfter([this] { m_group.Modes().OnButtonOpen(m_pane); });
        return;
    }
    modes.SwitchPanes(m_pane, 0, 0, 0, 1, false, 0);
    if (row >= 0)
        if (zdxPaneMenuOwner* owner = m_group.MenuOwner())
            owner->OpenInTextEditor(*this);
}
