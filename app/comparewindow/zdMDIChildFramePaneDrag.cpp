// The mouse moving over a text pane with its button held: it selects characters from
// where it was pressed, or, when the press was on selected text, shows with the caret
// where the text would go on release.
#include "comparewindow/zdMDIChildFrame.h"

#include "comparewindow/model/PaneEditing.h"
#include "textview/CListCtrlText3Ex.h"

void zdMDIChildFrame::BindPaneMouseSelection(CListCtrlText3Ex* view)
{
    view->Bind(wxEVT_MOTION, [this, view](wxMouseEvent& event) {
        event.Skip();
        stPanePoint at;
        if (!event.LeftIsDown() || Editing().CaretPane() != view->Pane() ||
            !PanePointAt(*view, event.GetPosition(), at))
            return;
        if (m_draggingSelection) {
            MoveCaretMarkTo(*view, at.slot, at.line, at.col);
            return;
        }
        Editing().PlaceCaret(view->Pane(), at.slot, at.line, at.col, true);
        MoveCaretMark();
        view->Refresh(false);
    });
}
