// The owner-drawn line list of a text comparison's file pane: it stores no text, only
// its row count, top row, row height and selected rows, and paints the visible rows
// (never more than a page plus one) through the row painter from what the text
// controller's access layer holds at that moment. The controller reaches it as a
// zdxTextPaneList; a scroll in one pane moves the other panes of its group.
//
// A host creates it with its parent, the group of its comparison (which holds the
// controller) and its pane number 1 to 3, and lays it out like any window.
// User-interface thread only.
#pragma once

#include "ORVThemes/wx/orvControl.h"
#include "textcompare/zdxTextPaneList.h"
#include "textview/model/MultiClick.h"
#include "textview/model/RowContent.h"
#include "textview/model/RowSelection.h"
#include "textview/model/ScrollModel.h"

class CTextPaneGroup;
class CInPlaceEdit;

class CListCtrlText3Ex : public orvThemes::orvControl, public zdxTextPaneList
{
public:
    // Window ids of panes 1 to 3.
    static constexpr int kFirstPaneId = 11023;

    CListCtrlText3Ex(wxWindow* parent, CTextPaneGroup& group, int pane);
    ~CListCtrlText3Ex() override;

    int Pane() const { return m_pane; }
    // The rows take font: their height, the character width and the rows a page holds
    // follow it.
    void SetFontNew(const wxFont& font);
    int RowHeight() const { return m_rowHeight; }
    int CharWidth() const { return m_charWidth; }
    // What the pane's horizontal bar covers: its widest line in display columns (0
    // without a line table), and the columns the text area shows.
    struct Extent
    {
        int range = 0;
        int page = 1;
    };
    Extent HorizontalExtent();
    // The client x where the rows' text starts, right of the line numbers and markers.
    int TextLeft();
    // The first display column the rows show: the pane's horizontal bar position; 0
    // without a bar or while long lines are wrapped, which do not scroll sideways.
    int FirstColumn() const;
    // The list row at a client y; -1 in an empty pane, the last row below the rows.
    int RowAt(int y) const;
    // A scroll request of the user: moves the pane and the others of its group.
    void ScrollBy(textview::ScrollRequest request, int step, int position);
    // Paints the visible rows into dc over a client area of size.
    void PaintRows(wxDC& dc, const wxSize& size);
    // A row on a printed page, unselected, its whole text wrapped at the printed width:
    // list row index, or with displayRow the line tables' row index (from 0). Where its
    // printed lines start in width (one start a line), and one of them (from 0) of
    // those starts painted into rect.
    std::vector<int> PrintedStarts(wxDC& dc, int width, int index, bool displayRow);
    void PrintRow(wxDC& dc, const wxRect& rect, int index, bool displayRow, int piece,
                  const std::vector<int>& starts);
    // Opens the in-place editor over a row with a line (all rows shown); the editor, or
    // null when the row has no line to edit.
    CInPlaceEdit* OpenEditor(int item);
    // The same in another window's rectangle (an active-line pane's, as its double click
    // asks), in that window's coordinates; the pane still owns the editor.
    CInPlaceEdit* OpenEditorIn(wxWindow& window, const wxRect& rect, int item);
    // The editor last opened; null when none is open.
    CInPlaceEdit* Editor() const;

    // zdxTextPaneList
    int GetItemCount() const override { return m_count; }
    void SetItemCountEx(int count) override;
    void SetClosed() override;
    bool ShowsNoFile() const override { return m_closed; }
    std::vector<int> GetSelectedRows() const override { return m_selection.Rows(); }
    void SelectRow(int row, bool focus) override;
    void DeselectAll() override;
    // Every row, as a click on the first and a Shift+click on the last select them.
    void SelectAllLines();
    void SetFocus() override { wxWindow::SetFocus(); }
    int GetTopRow() const override { return m_top; }
    int GetVisibleRowCount() const override { return m_rowsPerPage; }
    void EnsureVisible(int row) override;
    void EnsureVisibleCenter(int row) override;
    void ScrollToRow(int row) override;
    void OnAddBookmark() override;
    void OnDelBookmark() override;
    void Repaint(bool immediate) override;

private:
    void UpdateCountPerPage();
    void UpdateScrollBar();
    // What list row item shows: a row of the line tables, or with wrapping a segment,
    // its characters in the editing selection marked.
    textview::RowContent ReadRow(int item, const textview::RowOptions& options);
    textview::RowContent ReadUnselectedRow(int item, const textview::RowOptions& options);
    textview::RowContent ReadPrintedRow(int index, bool displayRow);
    // Where row's printed lines start in its text, each holding what fits width whole.
    std::vector<int> PrintedLineStarts(wxDC& dc, const textview::RowContent& row, int width) const;
    textview::VScrollState ScrollState() const;
    // Moves the top without telling the group; true when it moved.
    bool MoveTop(int top);
    // MoveTop, the other panes following outside relational lines mode.
    void MoveTopWithPartners(int top);
    void SelectByClick(int row, const wxMouseEvent& event);
    void BecomeActivePane();
    void MoveSelection(int row);
    void ToggleBookmark(bool remove);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    // A sideways turn of the wheel scrolls the pane's columns.
    void ScrollSideways(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OpenByDoubleClick(int row);
    void OnRightDown(wxMouseEvent& event);
    // The context menu's flags for a row.
    unsigned MenuFlagsOf(int row);

    CTextPaneGroup& m_group;
    int m_pane;
    int m_count = 0;
    bool m_closed = true;
    int m_top = 0;
    int m_rowsPerPage = 0;
    int m_rowHeight = 0;
    int m_charWidth = 0;
    textview::RowSelection m_selection;
    textview::MultiClick m_clicks;
    CInPlaceEdit* m_editor = nullptr; // a child window; the toolkit destroys it with the pane
};
