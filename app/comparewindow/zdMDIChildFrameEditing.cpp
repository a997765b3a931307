// Editing the text panes with keys and the mouse: a click, or a right click beside the
// selection, places the caret at the character under it (shift extends the selection),
// typed characters, Enter, Backspace, Delete, and Ctrl+X, Ctrl+C, Ctrl+V edit at it;
// the Edit commands of the main frame reach the same actions.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/zdxTheClipboard.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textcompare/LineColText.h"
#include "textcompare/PaneLayout.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/model/RowContent.h"
#include "textview/model/ScrollModel.h"
#include "textview/model/WordBounds.h"

#include <wx/caret.h>

#include <algorithm>

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kCaretWidth = 2;

// The toolkit counts every hide against the shows that follow: a caret hidden twice
// would need two shows to come back.
void SetCaretShown(wxCaret& caret, bool show)
{
    if (caret.IsVisible() != show)
        caret.Show(show);
}

} // namespace

PaneEditing& zdMDIChildFrame::Editing()
{
    if (!m_clipboard)
        m_clipboard = std::make_unique<zdxTheClipboard>();
    if (!m_editing)
        m_editing = std::make_unique<PaneEditing>(*this, *m_clipboard);
    return *m_editing;
}

void zdMDIChildFrame::SetClipboard(std::unique_ptr<zdxClipboard> clipboard)
{
    m_editing.reset();
    m_clipboard = std::move(clipboard);
}

void zdMDIChildFrame::BindPaneEditing(CListCtrlText3Ex* view)
{
    view->Bind(wxEVT_LEFT_DOWN, [this, view](wxMouseEvent& event) {
        m_selectedByClicks = false;
        stPanePoint at;
        // A press inside the selection may drag it; the caret stays until the release.
        m_draggingSelection = !event.ShiftDown() && PanePointAt(*view, event.GetPosition(), at) &&
                              Editing().InSelection(view->Pane(), at.line, at.col);
        if (!m_draggingSelection)
            PlaceCaretAt(*view, event.GetPosition(), event.ShiftDown());
        event.Skip(); // the pane selects the row
    });
    view->Bind(wxEVT_LEFT_UP, [this, view](wxMouseEvent& event) {
        event.Skip();
        if (m_selectedByClicks || !m_draggingSelection)
            return;
        m_draggingSelection = false;
        stPanePoint at;
        if (!PanePointAt(*view, event.GetPosition(), at))
            return;
        if (Editing().InSelection(view->Pane(), at.line, at.col))
            PlaceCaretAt(*view, event.GetPosition(), false); // a click, not a drag
        else if (Editing().MoveSelection(at.line, at.col))
            ShowCaretRow();
    });
    view->Bind(wxEVT_RIGHT_DOWN, [this, view](wxMouseEvent& event) {
        // A right click on the selection keeps it for the menu; elsewhere it leaves the
        // caret at its point.
        stPanePoint at;
        if (!PanePointAt(*view, event.GetPosition(), at) ||
            !Editing().InSelection(view->Pane(), at.line, at.col))
            PlaceCaretAt(*view, event.GetPosition(), false);
        event.Skip(); // the pane selects the row and asks for its menu
    });
    BindPaneMouseSelection(view);
    view->Bind(wxEVT_CHAR, [this, view](wxKeyEvent& event) {
        if (!OnPaneKey(*view, event))
            event.Skip();
    });
}

bool zdMDIChildFrame::PanePointAt(CListCtrlText3Ex& view, const wxPoint& at, stPanePoint& point)
{
    const int item = view.RowAt(at.y);
    textview::RowContent row;
    stShownPiece piece;
    if (item < 0 || !ShownPiece(view, item, row, piece))
        return false;
    const int left = view.TextLeft();
    // The nearest character boundary to the point, in display columns.
    const int cell = std::max(1, view.CharWidth());
    const int column = piece.firstColumn + std::max(0, at.x - left + cell / 2) / cell;
    const std::vector<int>& starts = row.line.start;
    point.col = piece.firstChar;
    while (point.col < piece.endChar && starts[static_cast<size_t>(point.col) + 1] <= column)
        ++point.col;
    point.slot = static_cast<unsigned char>(row.slot);
    point.line = row.realLine;
    return true;
}

bool zdMDIChildFrame::LineBoundaryNear(CListCtrlText3Ex& view, int item, stPanePoint& point)
{
    textview::RowContent row;
    stShownPiece piece;
    const auto found = [&](int col) {
        point.slot = static_cast<unsigned char>(row.slot);
        point.line = row.realLine;
        point.col = col;
        return true;
    };
    for (int below = std::max(item, 0); below < view.GetItemCount(); ++below)
        if (ShownPiece(view, below, row, piece))
            return found(piece.firstChar);
    for (int above = std::min(item, view.GetItemCount()) - 1; above >= 0; --above)
        if (ShownPiece(view, above, row, piece))
            return found(piece.endChar);
    return false;
}

void zdMDIChildFrame::PlaceCaretAt(CListCtrlText3Ex& view, const wxPoint& at, bool extend)
{
    stPanePoint point;
    // Shift over a row without a line still extends the selection, to a line's edge.
    const int item = view.RowAt(at.y);
    if (!PanePointAt(view, at, point) &&
        !(extend && item >= 0 && LineBoundaryNear(view, item, point))) {
        Editing().ResetCaret();
        return;
    }
    Editing().PlaceCaret(view.Pane(), point.slot, point.line, point.col, extend);
    // The pane scrolls to the row it selects after this handler.
    CallAfter([this] { MoveCaretMark(); });
}

void zdMDIChildFrame::MoveCaretMark(CaretScroll scroll)
{
    PaneEditing& editing = Editing();
    for (CListCtrlText3Ex* other : m_views) {
        if (other && other->GetCaret() && other->Pane() != editing.CaretPane()) {
            SetCaretShown(*other->GetCaret(), false);
            other->Refresh(false); // its selection is gone
        }
    }
    if (CListCtrlText3Ex* view = PaneView(editing.CaretPane())) {
        MoveCaretMarkTo(*view, editing.Selection().slot, editing.CaretLine(), editing.CaretColumn(),
                        scroll);
        KeepCaretForPane();
        // Whether a run of differing characters lies before or after the caret changes
        // with its column too, not only with its row.
        if (m_modes)
            m_modes->UpdateNextPrev(editing.CaretPane(), editing.CaretLine());
    }
}

void zdMDIChildFrame::KeepCaretForPane()
{
    int row = -1;
    int column = 0;
    const int pane = Editing().CaretPane();
    if (!m_modes || !m_layoutView || !EditingCaretRow(pane, row, column))
        return;
    m_layoutView->KeepCaret(pane, row, column);
    m_modes->SetRestoreSelection();
}

bool zdMDIChildFrame::EditingCaretRow(int pane, int& row, int& column)
{
    PaneEditing& editing = Editing();
    if (!m_modes || editing.CaretPane() != pane || pane == 0 ||
        !m_modes->m_pTextWrapper->GetInited())
        return false;
    const unsigned char slot = editing.Selection().slot;
    const int virtualRow =
        m_modes->m_pTextWrapper->GetVirtualLineNum(slot, editing.CaretLine()) - 1;
    if (virtualRow < 0)
        return false;
    row = ListRowOfCharacter(pane, slot, virtualRow, editing.CaretColumn());
    column = editing.CaretColumn();
    return row >= 0;
}

void zdMDIChildFrame::PlaceCaretOnRow(int row, int column)
{
    CListCtrlText3Ex* view = m_modes ? PaneView(m_modes->m_nActivePane) : nullptr;
    textview::RowContent content;
    stShownPiece piece;
    if (!view || !ShownPiece(*view, row, content, piece) || content.realLine <= 0)
        return;
    const int length = std::max(0, static_cast<int>(content.line.start.size()) - 1);
    Editing().PlaceCaret(view->Pane(), static_cast<unsigned char>(content.slot), content.realLine,
                         std::clamp(column, 0, length), false);
    MoveCaretMark();
}

void zdMDIChildFrame::SelectByClicks(int pane, int item, int x, bool line)
{
    CListCtrlText3Ex* view = PaneView(pane);
    textview::RowContent row;
    stShownPiece piece;
    if (!view || !ShownPiece(*view, item, row, piece))
        return;
    // The character under the pointer, not the boundary nearest to it.
    const int column =
        piece.firstColumn + std::max(0, x - view->TextLeft()) / std::max(1, view->CharWidth());
    const std::vector<int>& starts = row.line.start;
    int at = piece.firstChar;
    while (at < piece.endChar && starts[static_cast<size_t>(at) + 1] <= column)
        ++at;
    const auto [first, last] =
        line ? textview::WholeLine(row.source) : textview::WordAround(row.source, at);
    m_draggingSelection = false;
    m_selectedByClicks = true;
    SetWordSelection(pane, item, first, last);
}

// The caret stays where the editor left it, on the edited row.
void zdMDIChildFrame::LineEditCommitted(int pane, int item, int column)
{
    if (!m_modes)
        return;
    m_modes->m_nActivePane = pane;
    PlaceCaretOnRow(item, column);
    m_modes->SelectLineCol(0, 1, 0, 0, 0);
}

void zdMDIChildFrame::SetWordSelection(int pane, int row, int start, int end)
{
    TextSessionHost::SetWordSelection(pane, row, start, end);
    CListCtrlText3Ex* view = PaneView(pane);
    textview::RowContent content;
    stShownPiece piece;
    if (!view || !ShownPiece(*view, row, content, piece))
        return;
    const auto slot = static_cast<unsigned char>(content.slot);
    Editing().PlaceCaret(pane, slot, content.realLine, start, false);
    Editing().PlaceCaret(pane, slot, content.realLine, end, true);
    MoveCaretMark();
    view->Refresh(false);
}

void zdMDIChildFrame::ViewMoved(int pane)
{
    CListCtrlText3Ex* view = PaneView(pane);
    // A running comparison rewrites the lines the caret is looked up in.
    if (!view || pane != Editing().CaretPane() || IsCompareRunning())
        return;
    MoveCaretMarkTo(*view, Editing().Selection().slot, Editing().CaretLine(),
                    Editing().CaretColumn(), CaretScroll::Stays);
}

void zdMDIChildFrame::MoveCaretMarkTo(CListCtrlText3Ex& view, unsigned char slot, int line, int col,
                                      CaretScroll scroll)
{
    if (!m_modes || !m_group || !m_modes->m_pTextWrapper->GetInited())
        return;
    const int row = ListRowOfCharacter(
        view.Pane(), slot, m_modes->m_pTextWrapper->GetVirtualLineNum(slot, line) - 1, col);
    textview::RowContent content;
    stShownPiece piece;
    if (!ShownPiece(view, row, content, piece)) {
        // A line the show mode leaves out has no row to show the caret on.
        if (view.GetCaret())
            SetCaretShown(*view.GetCaret(), false);
        return;
    }
    const std::vector<int>& starts = content.line.start;
    const int column =
        starts[static_cast<size_t>(std::min(col, static_cast<int>(starts.size()) - 1))];
    // Wrapped rows fit the pane: only whole lines scroll sideways.
    const bool sideways = !Session().wrapLongLines;
    const int left = view.TextLeft();
    const int places = CaretPlaces(view, left);
    if (sideways && scroll != CaretScroll::Stays) {
        const int from = scroll == CaretScroll::FromRowStart ? 0 : piece.firstColumn;
        const int wanted = textview::FirstColumnShowing(from, places, column);
        if (wanted != piece.firstColumn) {
            m_modes->OnHScroll(PaneLayout::kHScrollEventThumbTrack, wanted,
                               zdxTextLayoutView::kBar1 + view.Pane() - 1, false);
            piece.firstColumn = view.FirstColumn();
        }
    }
    // The toolkit's caret blinks by itself.
    if (!view.GetCaret())
        view.SetCaret(new wxCaret(&view, kCaretWidth, view.RowHeight()));
    const int place = column - piece.firstColumn;
    view.GetCaret()->Move(left + place * view.CharWidth(),
                          (row - view.GetTopRow()) * view.RowHeight());
    // Rows and columns scrolled out take the caret with them.
    const bool shown = row >= view.GetTopRow() &&
                       row <= view.GetTopRow() + view.GetVisibleRowCount() &&
                       (!sideways || (place >= 0 && place < places));
    SetCaretShown(*view.GetCaret(), shown);
}

int zdMDIChildFrame::CaretPlaces(const CListCtrlText3Ex& view, int textLeft)
{
    const int room = view.GetClientSize().x - textLeft - kCaretWidth;
    return room < 0 ? 0 : room / std::max(1, view.CharWidth()) + 1;
}

bool zdMDIChildFrame::OnPaneKey(CListCtrlText3Ex& view, const wxKeyEvent& event)
{
    PaneEditing& editing = Editing();
    if (editing.CaretPane() != view.Pane() || event.AltDown())
        return false;
    const int code = event.GetKeyCode();
    const int letter = event.ControlDown() && code >= 'A' && code <= 'Z'   ? code - 'A' + 1
                       : event.ControlDown() && code >= 'a' && code <= 'z' ? code - 'a' + 1
                                                                           : code;
    bool changed = false;
    switch (letter) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        changed = editing.Enter();
        break;
    case WXK_BACK:
        changed = editing.Backspace();
        break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        changed = editing.Delete();
        break;
    case kCtrlX:
        changed = editing.Cut();
        break;
    case kCtrlC:
        editing.Copy();
        return true;
    case WXK_LEFT:
    case WXK_RIGHT:
        StepCaret(view, code == WXK_LEFT ? -1 : 1, 0, event.ShiftDown());
        return true;
    case WXK_UP:
    case WXK_DOWN:
        // Without Shift they move the pane's row, and the caret with it.
        if (!event.ShiftDown())
            return false;
        StepCaret(view, 0, code == WXK_UP ? -1 : 1, true);
        return true;
    case WXK_HOME:
    case WXK_END:
        if (event.ControlDown())
            return false; // the first or last row
        CaretToLineEdge(view, code == WXK_END, event.ShiftDown());
        return true;
    case kCtrlV:
        changed = editing.Paste();
        break;
    default: {
        const wxChar typed = event.GetUnicodeKey();
        if (event.ControlDown() || typed == WXK_NONE || (typed < ' ' && typed != '\t'))
            return false;
        changed = editing.TypeText(wxString(typed).ToStdString(wxConvUTF8));
    }
    }
    if (changed)
        ShowCaretRow();
    return true;
}

void zdMDIChildFrame::CaretRowIntoView()
{
    CListCtrlText3Ex* view = PaneView(Editing().CaretPane());
    int row = -1;
    int column = 0;
    if (view && EditingCaretRow(view->Pane(), row, column))
        view->EnsureVisible(row); // the other panes follow
    MoveCaretMark(CaretScroll::Stays);
}

void zdMDIChildFrame::ShowCaretRow()
{
    CListCtrlText3Ex* view = PaneView(Editing().CaretPane());
    if (!view || !m_modes)
        return;
    int row = -1;
    int column = 0;
    if (EditingCaretRow(view->Pane(), row, column)) {
        // The caret's row alone stays chosen, in every pane.
        m_modes->DeselectAll();
        view->SelectRow(row, true);
        view->EnsureVisible(row); // the other panes follow
    }
    MoveCaretMark();
    InvalidateControls();
}

bool zdMDIChildFrame::CutFromSelection()
{
    const bool changed = IsTextMode(GetCompareMode()) && Editing().Cut();
    if (changed)
        ShowCaretRow();
    return changed;
}

bool zdMDIChildFrame::CutDeleteCopyFromSelection(int kind)
{
    if (!IsTextMode(GetCompareMode()))
        return false;
    if (kind == kCopySelection)
        return Editing().Copy();
    const bool changed = Editing().Delete();
    if (changed)
        ShowCaretRow();
    return changed;
}

bool zdMDIChildFrame::PasteFromSelection(bool atLineStart)
{
    if (!IsTextMode(GetCompareMode()))
        return false;
    PaneEditing& editing = Editing();
    if (atLineStart && editing.CaretPane() > 0)
        editing.PlaceCaret(editing.CaretPane(), editing.Selection().slot, editing.CaretLine(), 0,
                           false);
    const bool changed = editing.Paste();
    if (changed)
        ShowCaretRow();
    return changed;
}

bool zdMDIChildFrame::PasteIntoFile()
{
    const bool pasted = IsTextMode(GetCompareMode()) && Editing().PasteIntoFile();
    if (pasted) {
        const int pane = m_modes->m_nActivePane;
        InsertBoxString(pane, 0, PaneSession(pane).path);
        EnableGoButton(EnableGoState());
        UpdateTabCaption(false);
    }
    return pasted;
}

int zdMDIChildFrame::TestDataForErrorsFromLineCol(const wxString& text)
{
    const stLineCol at = ParseLineCol(text);
    return at.line >= 0 && MoveToLineCol(at.line, at.column) ? 1 : 0;
}

bool zdMDIChildFrame::MoveToLineCol(int line, int column)
{
    if (!m_modes || !IsTextMode(GetCompareMode()) || !m_modes->m_pTextWrapper->GetInited() ||
        !m_modes->SetPosLineCol(line, column, 1, -1))
        return false;
    const int pane = m_modes->m_nActivePane;
    const int slot = textview::SlotOfPane(*m_modes, pane);
    if (slot >= 0) {
        const auto s = static_cast<unsigned char>(slot);
        const int lines = m_modes->m_pTextWrapper->GetShownLineCount(s);
        const int at = std::max(1, std::min(line, lines));
        // A column past the line's text stands at its end, as the status bar says.
        const int col = std::min(std::max(0, column - 1), LineCharacters(pane, s, at));
        Editing().PlaceCaret(pane, s, at, col, false);
        MoveCaretMark();
    }
    return true;
}
