// Dragging the strip between two panes: on release the pane on one side grows by the
// mouse's distance from the strip's centre and the other shrinks by as much, each
// kept between 1 % (5 % in 3-way text) and 90 % of the window.
#include "comparewindow/zdMDIChildFrame.h"

#include "binaryview/zdxBinaryCompareFrm.h"
#include "comparewindow/detail/PinSize.h"
#include "comparewindow/model/PaneSizing.h"
#include "comparewindow/zdxBinaryCompareWindow.h"
#include "comparewindow/zdxTextCompareFrm.h"
#include "menus/wx/zdxAuiToolBar.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CRelPane.h"

#include <wx/sizer.h>

#include <algorithm>

void zdMDIChildFrame::BindLinkDrag(wxWindow* link)
{
    link->Bind(wxEVT_LEFT_DOWN, [this, link](wxMouseEvent& event) {
        event.Skip();
        m_dragStart = event.GetPosition();
        m_dragging = false;
        if (!link->HasCapture())
            link->CaptureMouse();
    });
    link->Bind(wxEVT_MOTION, [this, link](wxMouseEvent& event) {
        event.Skip();
        if (link->HasCapture() && event.GetPosition() != m_dragStart)
            m_dragging = true;
    });
    link->Bind(wxEVT_LEFT_UP, [this, link](wxMouseEvent& event) {
        event.Skip();
        if (!link->HasCapture())
            return;
        link->ReleaseMouse();
        if (m_dragging || event.GetPosition() != m_dragStart)
            OnMoveRelPane(link, link->ClientToScreen(event.GetPosition()));
        m_dragging = false;
    });
    link->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });
}

void zdMDIChildFrame::OnMoveRelPane(wxWindow* link, const wxPoint& mouse)
{
    const wxPoint origin = link->GetScreenPosition();
    const wxSize size = link->GetSize();
    const wxPoint delta(mouse.x - origin.x - size.x / 2, mouse.y - origin.y - size.y / 2);
    const wxSize client = GetClientSize();
    const stPaneLimits limits =
        PaneLimits(client.x, client.y, MinimumPanePercent(GetCompareMode()));
    if (IsBinaryMode(GetCompareMode()))
        DragBinaryPanes(delta, limits);
    else if (IsTextMode(GetCompareMode()))
        DragTextPanes(link->GetId(), delta, limits);
}

// The binary panes stand side by side or stacked; the strip's id is not looked at.
void zdMDIChildFrame::DragBinaryPanes(const wxPoint& delta, const stPaneLimits& limits)
{
    zdxBinaryCompareFrm* a = m_binaryPanes[0];
    zdxBinaryCompareFrm* b = m_binaryPanes[1];
    if (!m_binary || !a || !b)
        return;
    const bool sideBySide = GetVerticalMode();
    const stDragResult sizes =
        sideBySide ? DragPanes(a->GetSize().x, b->GetSize().x, delta.x, limits, true)
                   : DragPanes(a->GetSize().y, b->GetSize().y, delta.y, limits, false);
    PinSize(b, sideBySide ? wxSize(sizes.b, -1) : wxSize(-1, sizes.b));
    PinSize(a, sideBySide ? wxSize(sizes.a, -1) : wxSize(-1, sizes.a));
    // Side by side the headers follow, sharing the Go tool between them.
    if (sideBySide) {
        const int half = m_binaryGoBar ? m_binaryGoBar->GetMaxSize().y / 2 : 0;
        PinSize(b->GetToolBar(), wxSize(std::max(1, sizes.b - half), -1));
        PinSize(a->GetToolBar(), wxSize(std::max(1, sizes.a - half), -1));
    }
    m_binaryPanel->Layout();
}

void zdMDIChildFrame::DragTextPanes(int linkId, const wxPoint& delta, const stPaneLimits& limits)
{
    const bool threeWay = GetCompareMode() == 4;
    int first = 0; // A is pane first + 1, B the next, C the third one in 3-way
    if (linkId == kLinkPaneIds[1] && threeWay)
        first = 1;
    else if (linkId != kLinkPaneIds[0])
        return;
    const int second = first + 1;
    const int third = threeWay ? (first == 0 ? 2 : 0) : -1;
    CListCtrlText3Ex* a = m_views[first];
    CListCtrlText3Ex* b = m_views[second];
    if (!m_modes || !a || !b || !m_headers[first] || !m_headers[second])
        return;
    const bool sideBySide = GetVerticalMode();
    if (third >= 0 && m_views[third]) {
        const wxSize held = m_views[third]->GetSize();
        PinSize(m_views[third], sideBySide ? wxSize(held.x, -1) : wxSize(-1, held.y));
        if (sideBySide)
            PinSize(m_headers[third], m_headers[third]->GetSize());
    }
    const stDragResult sizes =
        sideBySide ? DragPanes(a->GetSize().x, b->GetSize().x, delta.x, limits, true)
                   : DragPanes(a->GetSize().y, b->GetSize().y, delta.y, limits, false);
    const auto along = [sideBySide](int length) {
        return sideBySide ? wxSize(length, -1) : wxSize(-1, length);
    };
    PinSize(b, along(sizes.b));
    PinSize(a, along(sizes.a));
    // Side by side the headers follow, sharing the Go tool between them.
    if (sideBySide) {
        const int half = m_headers[second]->GetSize().y / 2;
        PinSize(m_headers[second], wxSize(std::max(1, sizes.b - half), -1));
        PinSize(m_headers[first], wxSize(std::max(1, sizes.a - half), -1));
    }
    m_textPanel->Layout();
    for (wxWindow* window : {static_cast<wxWindow*>(a), static_cast<wxWindow*>(b)})
        window->Refresh(false);
    if (third >= 0 && m_views[third])
        m_views[third]->Refresh(false);
}
