// Moving the editing caret without typing: the mouse moving over a text pane with its
// button held selects characters from where it was pressed, or, when the press was on
// selected text, shows with the caret where the text would go on release; the arrow
// keys, Shift with Up or Down, Home and End move the caret, with Shift selecting as it
// goes; keys that move a pane's row take the caret along.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/model/CaretStep.h"
#include "comparewindow/model/PaneEditing.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/model/RowContent.h"

#include <algorithm>

void zdMDIChildFrame::BindPaneMouseSelection(CListCtrlText3Ex* view)
{
    view->Bind(wxEVT_MOTION, [this, view](wxMouseEvent& event) {
        event.Skip();
        stPanePoint at;
        if (!event.LeftIsDown() || m_selectedByClicks || Editing().CaretPane() != view->Pane() ||
            !PanePointAt(*view, event.GetPosition(), at))
            return;
        if (m_draggingSelection) {
            MoveCaretMarkTo(*view, at.slot, at.line, at.col, CaretScroll::IntoView);
            return;
        }
        Editing().PlaceCaret(view->Pane(), at.slot, at.line, at.col, true);
        MoveCaretMark();
        view->Refresh(false);
    });
}

void zdMDIChildFrame::StepCaret(CListCtrlText3Ex& view, int dx, int dy, bool extend)
{
    MoveCaret(view, extend, CaretScroll::IntoView,
              [dx, dy](const stCaretPlace& at, int lines, const auto& characters) {
                  return CaretStep(at, dx, dy, lines, characters);
              });
}

void zdMDIChildFrame::CaretToLineEdge(CListCtrlText3Ex& view, bool end, bool extend)
{
    MoveCaret(view, extend, CaretScroll::FromRowStart,
              [end](const stCaretPlace& at, int lines, const auto& characters) {
                  return ::CaretToLineEdge(at, end, lines, characters);
              });
}

int zdMDIChildFrame::LineCharacters(int pane, unsigned char slot, int line)
{
    const int row = m_modes->m_pTextWrapper->GetVirtualLineNum(slot, line) - 1;
    const textview::RowContent content =
        textview::ReadDisplayRow(*m_modes, nullptr, pane, row, false, textview::RowOptions());
    return content.painted ? static_cast<int>(content.line.start.size()) - 1 : 0;
}

void zdMDIChildFrame::MoveCaret(
    CListCtrlText3Ex& view, bool extend, CaretScroll scroll,
    const std::function<stCaretPlace(const stCaretPlace& at, int lines,
                                     const std::function<int(int)>& characters)>& rule)
{
    PaneEditing& editing = Editing();
    if (!m_modes || !m_group || !m_modes->m_pTextWrapper->GetInited())
        return;
    const unsigned char slot = editing.Selection().slot;
    CMainTextWrapper& access = *m_modes->m_pTextWrapper;
    auto characters = [&](int line) { return LineCharacters(view.Pane(), slot, line); };
    const stCaretPlace to =
        rule({editing.CaretLine(), editing.CaretColumn()}, access.GetRealCount(slot), characters);
    editing.PlaceCaret(view.Pane(), slot, to.line, to.col, extend);
    // A key brings the caret into view; the other panes follow.
    int row = -1;
    int column = 0;
    if (EditingCaretRow(view.Pane(), row, column))
        view.EnsureVisible(row);
    MoveCaretMark(scroll);
    view.Refresh(false);
}

void zdMDIChildFrame::RowMovedByKey(int pane, int from, int row, bool lineStart)
{
    CListCtrlText3Ex* view = PaneView(pane);
    if (!view || !IsTextMode(GetCompareMode()))
        return;
    PaneEditing& editing = Editing();
    const stCaretPlace at{editing.CaretLine(), editing.CaretColumn()};
    const int rowCol = at.col - CaretRowStart(pane, from);
    textview::RowContent content;
    stShownPiece piece;
    if (!ShownPiece(*view, row, content, piece)) {
        // A row without a line takes no caret; the column waits for the next line.
        m_rowCaret.Follow(editing.CaretPane(), at, rowCol, 0);
        editing.ResetCaret();
        m_rowCaret.Left(0, at);
        MoveCaretMark();
        view->Refresh(false);
        return;
    }
    const int kept = m_rowCaret.Follow(editing.CaretPane(), at, rowCol,
                                       std::max(0, piece.endChar - piece.firstChar));
    const stCaretPlace to{content.realLine, piece.firstChar + (lineStart ? 0 : kept)};
    editing.PlaceCaret(pane, static_cast<unsigned char>(content.slot), to.line, to.col, false);
    if (lineStart)
        m_rowCaret = RowCaretColumn(); // the next run starts from the line's start
    m_rowCaret.Left(pane, to);
    MoveCaretMark();
    view->Refresh(false);
}

int zdMDIChildFrame::CaretRowStart(int pane, int from)
{
    PaneEditing& editing = Editing();
    CListCtrlText3Ex* view = PaneView(editing.CaretPane());
    if (!view || !m_modes)
        return 0;
    const unsigned char slot = editing.Selection().slot;
    textview::RowContent content;
    stShownPiece piece;
    const int col = editing.CaretColumn();
    if (pane == editing.CaretPane() && ShownPiece(*view, from, content, piece) &&
        content.realLine == editing.CaretLine() && content.slot == slot && col >= piece.firstChar &&
        col <= piece.endChar)
        return piece.firstChar;
    const int virtualRow =
        m_modes->m_pTextWrapper->GetVirtualLineNum(slot, editing.CaretLine()) - 1;
    if (virtualRow < 0)
        return 0;
    const int row = ListRowOfCharacter(editing.CaretPane(), slot, virtualRow, col);
    return ShownPiece(*view, row, content, piece) ? piece.firstChar : 0;
}
