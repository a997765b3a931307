// The rows window of the tree-list control: the scrolled window under the header
// that shows and holds the rows. Its row tree, selection, navigation and layout
// arithmetic are the display-free TreeListModel; this window turns the model's
// events into the toolkit's tree events for the control, paints the rows of the
// update region in the current theme's colours, and feeds the model its mouse and
// key events.
//
// User-interface thread only.
#pragma once

#include "treelist/model/TreeListModel.h"

#include <wx/imaglist.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/treebase.h>

#include <memory>

class TreeListGlyphPainter;
class orvEditTextCtrl;
class orvTreeListCtrl;
class orvTreeListHeaderWindow;
class orvTreeListRenameTimer;
namespace orvThemes {
class Theme;
}

class orvTreeListMainWindow : public wxScrolledWindow, private TreeListListener
{
public:
    orvTreeListMainWindow();
    orvTreeListMainWindow(orvTreeListCtrl* owner, wxWindowID id, const wxPoint& pos,
                          const wxSize& size, long style, const wxValidator& validator,
                          const wxString& name);
    // Frees the rows without events and closes an open editor without its end event:
    // the control's handlers may already be gone with a derived view.
    ~orvTreeListMainWindow() override;

    bool Create(orvTreeListCtrl* owner, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style, const wxValidator& validator, const wxString& name);

    TreeListModel& Rows() { return rows_; }
    const TreeListModel& Rows() const { return rows_; }
    TreeListColumns& Columns() { return columns_; }
    const TreeListColumns& Columns() const { return columns_; }
    orvTreeListCtrl* GetOwner() const { return owner_; }

    // --- settings ---
    void SetWindowStyle(long style);
    long GetWindowStyleFlag() const override { return rows_.GetWindowStyle(); }
    bool SetFont(const wxFont& font) override;
    void SetFocus() override;
    void SetImageList(wxImageList* list);
    void SetStateImageList(wxImageList* list);
    void SetButtonsImageList(wxImageList* list);
    void AssignImageList(wxImageList* list);
    void AssignStateImageList(wxImageList* list);
    void AssignButtonsImageList(wxImageList* list);
    wxImageList* GetImageList() const { return imageList_; }
    wxImageList* GetStateImageList() const { return stateImageList_; }
    wxImageList* GetButtonsImageList() const { return buttonsImageList_; }
    // The picture of an action cell (image 20 of a row whose action flag is set); while
    // none is given, image 20 of the image list.
    void SetActionCellImage(const wxBitmap& image) { actionImage_ = image; }
    void SetItemFont(const wxTreeItemId& item, const wxFont& font);
    // The font a row paints in: its own, else the bold or the normal font.
    wxFont RowFont(const orvTreeListItem* row) const;
    // The font of the row's attribute record (made when missing).
    wxFont GetItemFont(const wxTreeItemId& item);
    // Fixed row colours over the theme's; an invalid colour gives the row back to the theme.
    void SetItemTextColour(const wxTreeItemId& item, const wxColour& colour);
    void SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour);
    // The colour the row paints in; the null colour for a null row.
    wxColour GetItemTextColour(const wxTreeItemId& item) const;
    wxColour GetItemBackgroundColour(const wxTreeItemId& item) const;

    // Sends an event through the control's handler; true when processed.
    bool SendEvent(wxEventType type, const wxTreeItemId& item, wxTreeEvent* event = nullptr);

    // --- view ---
    void EnsureVisible(const wxTreeItemId& item);
    void ScrollTo(const wxTreeItemId& item);
    void EditLabel(const wxTreeItemId& item, int column);
    void OnRenameAccept(bool unchanged);
    // Marks nothing: sets the scroll bars from the tree's height and the columns.
    void AdjustMyScrollbars();
    // The same bars, scrolled to the end of the rows.
    void ScrollToEnd();
    int GetBestColumnWidth(int column, const wxTreeItemId& parent = wxTreeItemId());
    void CorrectScrollPos(int& position, int orientation);
    void SetLastVScrollPos(int position);
    void SetScrollPosition(int& vertical, int orientation, int horizontal);
    // The rows window's comparison of two rows for sorting; the control's by default.
    virtual int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second);

    // The rows of the client area painted into dc as a paint would (background,
    // scroll offset, rows); what the window shows, for snapshots.
    void DrawVisibleRows(wxDC& dc);

private:
    friend class orvEditTextCtrl;
    friend class orvTreeListRenameTimer;

    // TreeListListener
    bool Send(TreeListEvent& event) override;
    wxString GetVirtualText(wxClientData* data, int column) override;
    int CompareItems(orvTreeListItem* first, orvTreeListItem* second) override;
    const PathTextMeasurer& RowMeasurer(const orvTreeListItem* row) override;
    TreeListViewport GetViewport() const override;
    void RefreshRow(const orvTreeListItem* row) override;
    void ScrollToRow(orvTreeListItem* row) override;
    void EndLiveEdit() override;
    void ReleaseMouseCapture() override;

    void Init();
    void ResetScrollbars(bool toEnd);
    // The vertical scroll unit, a row's height until the bars set one.
    int VerticalUnit() const;
    // How far the bars scroll down, in pixels: the rows with a line's room below them.
    int VerticalExtent(int unitY) const;
    void ImageListsChanged();
    void SetOwnedList(wxImageList*& slot, bool& owned, wxImageList* list);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnMouse(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent&) {}

    void PaintRows(wxDC& dc, const wxRect& update);
    wxColour RowTextColour(const orvThemes::Theme* theme, const orvTreeListItem* row) const;
    wxColour RowBackgroundColour(const orvThemes::Theme* theme, const orvTreeListItem* row) const;
    void PaintItem(const orvThemes::Theme* theme, orvTreeListItem* row, wxDC& dc,
                   TreeListGlyphPainter& text, int y);
    void PaintExpander(orvTreeListItem* row, wxDC& dc, int x, int yMid);
    void PaintConnectionLines(const std::vector<orvTreeListItem*>& painted, wxDC& dc);
    void PaintCellImage(orvTreeListItem* row, wxDC& dc, const wxRect& cell, int column, int image,
                        int x, int imageWidth, int imageExtra, int& textX);

    orvTreeListCtrl* owner_ = nullptr;
    TreeListColumns columns_;
    TreeListModel rows_;
    wxFont normalFont_;
    wxFont boldFont_;
    wxPen dottedPen_;
    wxBrush highlightBrush_;
    wxBrush unfocusedHighlightBrush_;
    wxImageList* imageList_ = nullptr;
    wxBitmap actionImage_;
    wxImageList* stateImageList_ = nullptr;
    wxImageList* buttonsImageList_ = nullptr;
    bool ownsImageList_ = false;
    bool ownsStateImageList_ = false;
    bool ownsButtonsImageList_ = false;
    std::unique_ptr<orvTreeListRenameTimer> renameTimer_;
    bool editAccept_ = false;
    wxString editResult_;
    orvEditTextCtrl* editControl_ = nullptr;
    // The text height of the font last painted in.
    wxFont paintFont_;
    int paintTextHeight_ = 0;
    // The key being handled, given to the key-down tree event.
    const wxKeyEvent* currentKey_ = nullptr;
    // Measures in a row's font.
    class FontMeasurer;
    std::unique_ptr<FontMeasurer> measurer_;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_DYNAMIC_CLASS(orvTreeListMainWindow);
};
