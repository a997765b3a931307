// The column header of the tree-list control: the column titles over the rows in the
// theme's header colours, with borders the user drags to resize a column. It sends
// the toolkit's list column events to the control, processed at once.
//
// The column records are the rows window's (TreeListColumns); this window edits
// them and keeps the rows window's layout and scroll range in step.
#pragma once

#include "treelist/model/orvTreeListColumnInfo.h"

#include <wx/cursor.h>
#include <wx/window.h>

#include <memory>

class orvTreeListMainWindow;
class orvTreeListCtrl;
class TreeListColumns;

class orvTreeListHeaderWindow : public wxWindow
{
public:
    orvTreeListHeaderWindow() = default;
    orvTreeListHeaderWindow(orvTreeListCtrl* parent, wxWindowID id, orvTreeListMainWindow* owner,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0,
                            const wxString& name = "wxtreelistctrlcolumntitles");
    ~orvTreeListHeaderWindow() override;

    int GetColumnCount() const;
    void AddColumn(const orvTreeListColumnInfo& record);
    void InsertColumn(int before, const orvTreeListColumnInfo& record);
    void RemoveColumn(int column);
    void SetColumn(int column, const orvTreeListColumnInfo& record);
    const orvTreeListColumnInfo& GetColumn(int column) const;
    // Stores the width and marks the rows for layout; no scroll bars, no repaint.
    void SetColumnWidth(int column, int width);
    void SetColumnText(int column, const wxString& text);
    wxString GetColumnText(int column) const;
    void SetColumnAlignmentAsHeader(bool flag) { alignmentAsHeader_ = flag; }
    bool GetColumnAlignmentAsHeader() const { return alignmentAsHeader_; }
    // The column of the last hit test, -1 before the first.
    int GetCurrentColumn() const { return column_; }
    // The platform look's column under the pointer; -1 for none.
    int GetHotColumn() const { return hotColumn_; }
    bool IsDragging() const { return dragging_; }

    // The header as its paint draws it into dc, over an area of size.
    void PaintHeader(wxDC& dc, const wxSize& size);
    // The rows window is going: nothing is painted or sent any more.
    void ForgetOwner() { owner_ = nullptr; }
    // The rows were painted scrolled by offset pixels: titles painted at another
    // offset are painted again.
    void FollowRows(int offset);

private:
    const TreeListColumns* Columns() const;
    TreeListColumns* Columns();
    void AfterColumnsChanged(bool scrollBars);
    int ScrollOffset() const;
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnMouse(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    bool PlatformLook() const;
    void PaintPlatformHeader(wxDC& dc, const wxSize& size);
    // The platform look: the title under the pointer is drawn hot.
    void TrackHotColumn(const wxMouseEvent& event, int x);
    void RefreshColLabel(int column);
    void DrawCurrent();
    void SendListEvent(wxEventType type, const wxPoint& position);

    orvTreeListMainWindow* owner_ = nullptr;
    const wxCursor* currentCursor_ = nullptr;
    std::unique_ptr<wxCursor> resizeCursor_;
    bool dragging_ = false;
    int column_ = -1;
    int currentX_ = 0;
    int minX_ = 0;
    bool alignmentAsHeader_ = false;
    int paintedOffset_ = 0; // the rows' horizontal offset at the last paint
    int hotColumn_ = -1;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_DYNAMIC_CLASS(orvTreeListHeaderWindow);
};
