/*
 * Paints the strip of column titles above the tree-list rows and turns mouse input on it into
 * column resizing and list events. The column records are reached through owner_, so a change made
 * here also marks that window's row layout dirty. Hit tests and the drag line work in unscrolled
 * coordinates, while painting subtracts the scroll offset and remembers it, which lets FollowRows
 * tell when the titles are out of step. A press on a border starts a drag: later mouse events move
 * an inverted line on the screen, and the release stores the new width. Painting and mouse
 * handling return early once the owner is gone, but the column-editing methods need a live owner.
 */
#include "treelist/orvTreeListHeaderWindow.h"

#include "treelist/model/TreeListColumns.h"
#include "treelist/orvTreeListCtrl.h"
#include "treelist/orvTreeListMainWindow.h"

#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/dcbuffer.h>
#include <wx/dcscreen.h>
#include <wx/listctrl.h>
#include <wx/renderer.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(orvTreeListHeaderWindow, wxWindow);

wxBEGIN_EVENT_TABLE(orvTreeListHeaderWindow, wxWindow) EVT_PAINT(orvTreeListHeaderWindow::OnPaint)
    EVT_ERASE_BACKGROUND(orvTreeListHeaderWindow::OnEraseBackground)
        EVT_MOUSE_EVENTS(orvTreeListHeaderWindow::OnMouse)
            EVT_SET_FOCUS(orvTreeListHeaderWindow::OnSetFocus) wxEND_EVENT_TABLE()

                orvTreeListHeaderWindow::orvTreeListHeaderWindow(
                    orvTreeListCtrl* parent, wxWindowID id, orvTreeListMainWindow* owner,
                    const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxWindow(parent, id, pos, size, style, name), owner_(owner),
      resizeCursor_(std::make_unique<wxCursor>(wxCURSOR_SIZEWE))
{
    // wxAutoBufferedPaintDC in OnPaint requires this style. With the empty erase handler it also
    // keeps the background from being cleared before the paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

orvTreeListHeaderWindow::~orvTreeListHeaderWindow() = default;

// Null after ForgetOwner or default construction. GetColumnCount and GetColumn test for that,
// while the editing methods use the result directly.
const TreeListColumns* orvTreeListHeaderWindow::Columns() const
{
    return owner_ ? &owner_->Columns() : nullptr;
}

TreeListColumns* orvTreeListHeaderWindow::Columns()
{
    return owner_ ? &owner_->Columns() : nullptr;
}

int orvTreeListHeaderWindow::GetColumnCount() const
{
    return Columns() ? Columns()->GetCount() : 0;
}

// The rows are marked for layout in either case; scrollBars adds the recalculation of the scroll
// range, needed when the total column width may have changed.
void orvTreeListHeaderWindow::AfterColumnsChanged(bool scrollBars)
{
    if (scrollBars)
        owner_->AdjustMyScrollbars();
    owner_->Rows().SetDirty();
}

void orvTreeListHeaderWindow::AddColumn(const orvTreeListColumnInfo& record)
{
    Columns()->Add(record);
    AfterColumnsChanged(true);
}

void orvTreeListHeaderWindow::InsertColumn(int before, const orvTreeListColumnInfo& record)
{
    // A refused insert leaves the records as they were, so neither the scroll range nor the layout
    // is touched.
    if (Columns()->Insert(before, record))
        AfterColumnsChanged(true);
}

void orvTreeListHeaderWindow::RemoveColumn(int column)
{
    if (Columns()->Remove(column))
        AfterColumnsChanged(true);
}

void orvTreeListHeaderWindow::SetColumn(int column, const orvTreeListColumnInfo& record)
{
    if (!Columns()->IsValid(column))
        return;
    // The result of Set decides just the scroll bar part; a valid column's rows are laid out again
    // whatever it returns.
    AfterColumnsChanged(Columns()->Set(column, record));
}

const orvTreeListColumnInfo& orvTreeListHeaderWindow::GetColumn(int column) const
{
    // The fallback is a shared record, so the returned reference is valid even without an owner.
    return Columns() ? Columns()->Get(column) : wxInvalidTreeListColumnInfo;
}

void orvTreeListHeaderWindow::SetColumnWidth(int column, int width)
{
    if (Columns()->SetWidth(column, width))
        owner_->Rows().SetDirty();
}

void orvTreeListHeaderWindow::SetColumnText(int column, const wxString& text)
{
    Columns()->SetText(column, text);
}

wxString orvTreeListHeaderWindow::GetColumnText(int column) const
{
    return GetColumn(column).GetText();
}

// The view start counts scroll units, not pixels: a start of 3 with 10 pixels per unit gives 30.
// Needs an owner.
int orvTreeListHeaderWindow::ScrollOffset() const
{
    int x = 0, unit = 0;
    owner_->GetViewStart(&x, nullptr);
    owner_->GetScrollPixelsPerUnit(&unit, nullptr);
    return x * unit;
}

void orvTreeListHeaderWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintHeader(dc, GetClientSize());
}

bool orvTreeListHeaderWindow::PlatformLook() const
{
    return owner_ && owner_->GetOwner() && owner_->GetOwner()->HasPlatformLook();
}

void orvTreeListHeaderWindow::PaintPlatformHeader(wxDC& dc, const wxSize& size)
{
    wxRendererNative& renderer = wxRendererNative::Get();
    const TreeListColumns& columns = *Columns();
    wxImageList* images = owner_->GetImageList();
    paintedOffset_ = ScrollOffset();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    int x = -paintedOffset_;
    // x is the left edge in client pixels. With an offset of 30 and shown widths 100 and 80, the
    // buttons start at -30 and 70 and the empty one at 150. Hidden columns do not move x, and
    // columns beyond the right edge are not drawn.
    for (int i = 0; i < columns.GetCount() && x < size.x; ++i) {
        const orvTreeListColumnInfo& column = columns.Get(i);
        if (!column.IsShown())
            continue;
        wxHeaderButtonParams label;
        label.m_labelText = column.GetText();
        label.m_labelFont = GetFont();
        label.m_labelColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        label.m_labelAlignment = alignmentAsHeader_ ? column.GetAlignment() : wxALIGN_CENTER;
        if (column.GetImage() != -1 && images)
            label.m_labelBitmap = images->GetBitmap(column.GetImage());
        renderer.DrawHeaderButton(this, dc, wxRect(x, 0, column.GetWidth(), size.y),
                                  i == hotColumn_ ? wxCONTROL_CURRENT : 0, wxHDR_SORT_ICON_NONE,
                                  &label);
        x += column.GetWidth();
    }
    // Right of the last column the header looks like an empty title.
    if (x < size.x)
        renderer.DrawHeaderButton(this, dc, wxRect(x, 0, size.x - x, size.y));
}

void orvTreeListHeaderWindow::RefreshColLabel(int column)
{
    const TreeListColumns& columns = *Columns();
    // hotColumn_ can outlive the column it names when columns are removed, so an index past the
    // end is ignored here.
    if (column >= columns.GetCount())
        return;
    RefreshRect(wxRect(columns.ShownStart(column) - ScrollOffset(), 0,
                       columns.Get(column).GetWidth(), GetSize().GetHeight()));
}

void orvTreeListHeaderWindow::TrackHotColumn(const wxMouseEvent& event, int x)
{
    if (event.Leaving()) {
        if (hotColumn_ >= 0)
            RefreshColLabel(hotColumn_);
        hotColumn_ = -1;
        return;
    }
    if (!event.Moving())
        return;
    const int column = Columns()->ShownColumnAt(x);
    if (column == hotColumn_)
        return;
    // Both the old and the new title need a repaint. RefreshRect just queues it, so hotColumn_ may
    // change afterwards and the paint still sees the new value.
    if (column >= 0)
        RefreshColLabel(column);
    if (hotColumn_ >= 0)
        RefreshColLabel(hotColumn_);
    hotColumn_ = column;
}

void orvTreeListHeaderWindow::PaintHeader(wxDC& dc, const wxSize& size)
{
    if (!owner_ || !owner_->GetOwner())
        return;
    if (PlatformLook()) {
        PaintPlatformHeader(dc, size);
        return;
    }
    const wxRect area(wxPoint(0, 0), size);
    // Without a current theme no gradient is painted, and the DC keeps its own pen and text
    // colours.
    if (const orvThemes::Theme* theme = orvThemes::ThemeLibrary::Get().GetCurrent()) {
        const orvThemes::WindowLayout& layout = theme->GetWindowLayout();
        const orvThemes::Gradient& gradient = layout.headerBackgroundGradient_.GetGradient();
        dc.GradientFillLinear(area, orvThemes::wxCol(gradient.Start),
                              orvThemes::wxCol(gradient.Finish), wxNORTH);
        dc.SetPen(wxPen(orvThemes::wxCol(layout.headerBorder_.GetColor()), 1));
        dc.SetTextBackground(wxColour(0, 0, 0, 0));
        dc.SetTextForeground(orvThemes::wxCol(layout.headerText_.GetColor()));
    }
    dc.SetFont(GetFont());
    // The sample text has a capital and a descender, so the titles share one top position whatever
    // letters they contain.
    const int top = TreeListHeaderMath::TitleTop(area.y, area.height, dc.GetTextExtent("Ay").y);
    const auto textWidth = [&dc](const wxString& text) { return dc.GetTextExtent(text).x; };
    const TreeListColumns& columns = *Columns();
    paintedOffset_ = ScrollOffset();
    int x = -paintedOffset_;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const orvTreeListColumnInfo& column = columns.Get(i);
        const int w = column.GetWidth();
        if (!column.IsShown() || w <= 0)
            continue;
        // The border is drawn before clipping because it lies outside the title's clip area, which
        // ends 2 pixels short of it.
        dc.DrawLine(x + w, area.y, x + w, area.GetBottom());
        const wxString title = TreeListHeaderMath::CutTitle(column.GetText(), w, textWidth);
        dc.SetClippingRegion(x, area.y, w - 2, area.height);
        dc.DrawText(title, x + 5, top);
        // Clipping regions intersect with the one already set, so without this the next title
        // would be clipped to nothing.
        dc.DestroyClippingRegion();
        x += w;
    }
}

void orvTreeListHeaderWindow::FollowRows(int offset)
{
    if (offset != paintedOffset_)
        Refresh();
}

// Inverts a line from the header's top to the bottom of the rows window's client area. Drawing it
// again at the same currentX_ restores the pixels, so OnMouse calls this in pairs: once to show
// the line, once to remove it before currentX_ changes. currentX_ is unscrolled, hence the offset
// taken off both ends.
void orvTreeListHeaderWindow::DrawCurrent()
{
    int x1 = currentX_;
    int y1 = 0;
    ClientToScreen(&x1, &y1);
    int x2 = currentX_ - 1;
    int y2 = 0;
    owner_->GetClientSize(nullptr, &y2);
    owner_->ClientToScreen(&x2, &y2);
    const int offset = ScrollOffset();
    wxScreenDC dc;
    dc.SetLogicalFunction(wxINVERT);
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(x1 - offset, y1, x2 - offset, y2);
    dc.SetLogicalFunction(wxCOPY);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void orvTreeListHeaderWindow::SendListEvent(wxEventType type, const wxPoint& position)
{
    orvTreeListCtrl* control = owner_->GetOwner();
    wxListEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetColumn(column_);
    // The point is made relative to the area below the header: with a header 24 pixels high, a
    // pointer at y 10 is reported as -14. The column sent is column_, so it must be set before the
    // call.
    event.SetPoint(wxPoint(position.x, position.y - GetSize().GetHeight()));
    control->GetEventHandler()->ProcessEvent(event);
}

void orvTreeListHeaderWindow::OnMouse(wxMouseEvent& event)
{
    if (!owner_ || !owner_->GetOwner())
        return;
    TreeListColumns& columns = *Columns();
    const int x = owner_->CalcUnscrolledPosition(wxPoint(event.GetX(), 0)).x;
    // No hit test runs during a drag, so column_ and minX_ keep the values from the press even
    // when the pointer crosses other columns.
    if (dragging_) {
        SendListEvent(wxEVT_LIST_COL_DRAGGING, event.GetPosition());
        const int limit = owner_->CalcUnscrolledPosition(wxPoint(GetClientSize().x, 0)).x - 6;
        // Removes the line drawn by the previous event. The limit is in unscrolled coordinates
        // too, 6 pixels inside the right edge.
        if (currentX_ < limit)
            DrawCurrent();
        // The release of whichever button ends the drag. The width is stored before the end event
        // goes out, so a handler reads the new one: minX_ 100 and a line at 180 give 80.
        if (event.ButtonUp()) {
            dragging_ = false;
            if (HasCapture())
                ReleaseMouse();
            SetColumnWidth(column_, currentX_ - minX_);
            Refresh();
            SendListEvent(wxEVT_LIST_COL_END_DRAG, event.GetPosition());
            return;
        }
        currentX_ = TreeListHeaderMath::DragLineX(minX_, x);
        if (currentX_ < limit)
            DrawCurrent();
        return;
    }
    if (PlatformLook())
        TrackHotColumn(event, x);
    const TreeListColumns::BorderHit hit = columns.HitTestBorder(x);
    column_ = hit.column;
    minX_ = hit.minX;
    // The press on a border must be tested before the plain press, or a resize would be reported
    // as a column click.
    if (event.LeftDown() && hit.onBorder) {
        dragging_ = true;
        CaptureMouse();
        currentX_ = x;
        DrawCurrent();
        SendListEvent(wxEVT_LIST_COL_BEGIN_DRAG, event.GetPosition());
    } else if (event.LeftDown()) {
        SendListEvent(wxEVT_LIST_COL_CLICK, event.GetPosition());
    } else if (event.RightUp()) {
        SendListEvent(wxEVT_LIST_COL_RIGHT_CLICK, event.GetPosition());
    } else if (event.LeftDClick() && hit.onBorder) {
        SetColumnWidth(column_, owner_->GetBestColumnWidth(column_));
        Refresh();
    } else if (event.Moving() && !PlatformLook()) {
        const wxCursor* wanted = hit.onBorder ? resizeCursor_.get() : wxSTANDARD_CURSOR;
        // Comparing with the cursor last set avoids a SetCursor call on every move.
        if (wanted != currentCursor_) {
            currentCursor_ = wanted;
            SetCursor(*wanted);
        }
    }
}

void orvTreeListHeaderWindow::OnSetFocus(wxFocusEvent&)
{
    // Passes the keyboard focus on, so that keys reach the rows and not the titles.
    if (owner_)
        owner_->SetFocus();
}
