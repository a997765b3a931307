/*
 * Cuts the edit selection down to one line's columns, answering false for other panes and empty
 * ranges.
 */
#include "comparewindow/zdxEditSelection.h"

#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "textview/model/RowContent.h"

bool zdxEditSelection::SelectedCharacters(int pane, int line, int& begin, int& end) const
{
    PaneEditing& editing = m_frame.Editing();
    CTextModes* modes = m_frame.TextController();
    if (!modes || editing.CaretPane() != pane)
        return false;
    const stEditRange range = editing.Selection();
    // Pane 2 shows the other middle table when the active pair changes.
    if (range.slot != textview::SlotOfPane(*modes, pane) || line < range.startLine ||
        line > range.endLine ||
        (range.startLine == range.endLine && range.startCol == range.endCol))
        return false;
    begin = line == range.startLine ? range.startCol : 0;
    end = line == range.endLine ? range.endCol : -1;
    return begin != end;
}
