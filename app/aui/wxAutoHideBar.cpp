/*
 * Paints the auto-hidden panes of one side as tabs and turns pointer activity on them into calls
 * on the manager. The manager supplies the names through SetPaneNames; Paint records a rectangle
 * for each tab, and the mouse and timer handlers use these rectangles to find the pane under the
 * pointer. Sliding in or out means setting the pane's shown state in the manager and then calling
 * its Update, which also refreshes this bar. Names and rectangles match by index, but only once
 * the bar has been painted with the current names.
 */
#include "aui/wxAutoHideBar.h"

#include "aui/zdAuiManager.h"
#include "aui/zdAutoHideColours.h"

#include <wx/dcclient.h>

wxIMPLEMENT_CLASS(wxAutoHideBar, wxPanel);

wxBEGIN_EVENT_TABLE(wxAutoHideBar, wxPanel) EVT_PAINT(wxAutoHideBar::OnPaint)
    EVT_MOTION(wxAutoHideBar::OnMotion) EVT_TIMER(wxID_ANY, wxAutoHideBar::OnTimer)
        EVT_LEFT_DOWN(wxAutoHideBar::OnLeftDown) wxEND_EVENT_TABLE()

            namespace
{

    constexpr int firstTabOffset = 5;
    constexpr int tabExtraLength = 12;
    constexpr int tabAdvanceExtra = 21;

    // The clock the hover dwell is measured on: whole seconds.
    wxDateTime HoverClock()
    {
        wxDateTime now = wxDateTime::Now();
        now.SetMillisecond(0);
        return now;
    }

} // namespace

wxAutoHideBar::wxAutoHideBar(wxWindow* parent, zdAuiManager* manager, int dock)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      m_manager(manager), m_timer(this), m_dock(dock)
{
    wxFont font = GetFont();
    if (font.IsOk()) {
        font.SetPointSize(10);
        SetFont(font);
    }
}

wxAutoHideBar::~wxAutoHideBar()
{
    m_timer.Stop();
}

void wxAutoHideBar::SetPaneNames(const wxArrayString& names)
{
    m_paneNames = names;
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    const int height = TallestText(dc);
    if (height <= 0)
        return;
    // Only the thickness is set here; the length along the side stays as it is, since the manager
    // takes it from the dock.
    wxSize size = GetSize();
    if (m_dock == wxAUI_DOCK_LEFT)
        size.x = height + 7;
    else if (m_dock == wxAUI_DOCK_RIGHT)
        size.x = height + 6;
    else
        size.y = height + 7;
    SetSize(size);
}

void wxAutoHideBar::ResetTimer()
{
    m_timer.Stop();
    m_timer.Start(timerPeriodMs);
}

wxString wxAutoHideBar::CaptionOf(const wxString& name) const
{
    const wxAuiPaneInfo& pane = m_manager->GetPane(name);
    return pane.IsOk() ? pane.caption : wxString();
}

wxSize wxAutoHideBar::TextSize(wxDC& dc, const wxString& name) const
{
    return dc.GetTextExtent(CaptionOf(name));
}

int wxAutoHideBar::TallestText(wxDC& dc) const
{
    int tallest = 0;
    for (const wxString& name : m_paneNames)
        tallest = std::max(tallest, TextSize(dc, name).y);
    return tallest;
}

void wxAutoHideBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}

void wxAutoHideBar::Paint(wxDC& dc)
{
    // Emptied even when there is nothing to paint, so that a bar without panes has no tab left to
    // hit.
    m_tabRects.clear();
    if (m_paneNames.empty())
        return;
    dc.SetFont(GetFont());
    const int height = TallestText(dc);
    const zdAui::AutoHideColours colours = zdAui::AutoHideColoursOf(m_manager->GetArtProvider());
    const bool vertical = m_dock == wxAUI_DOCK_LEFT || m_dock == wxAUI_DOCK_RIGHT;
    dc.GradientFillLinear(wxRect(GetSize()), colours.first, colours.second,
                          vertical ? wxRIGHT : wxDOWN);
    const wxPen oldPen = dc.GetPen();
    dc.SetPen(wxPen(colours.tabBorder, 1));
    dc.SetTextForeground(colours.text);
    int p = firstTabOffset;
    for (const wxString& name : m_paneNames) {
        const wxSize text = TextSize(dc, name);
        PaintTab(dc, CaptionOf(name), text, height, p, colours.second);
        // A tab is 12 longer than its text and the next starts 21 after it, which leaves a gap of
        // 9: with a text 40 long the first tab runs from 5 to 57 and the second starts at 66.
        p += text.x + tabAdvanceExtra;
    }
    dc.SetPen(oldPen);
}

void wxAutoHideBar::PaintTab(wxDC& dc, const wxString& caption, const wxSize& text, int height,
                             int p, const wxColour& fill)
{
    // The tab's extent along the bar comes from the text's width on all four sides, because
    // captions on the left and right bars are turned to run downwards. The extent across the bar
    // comes from the tallest caption, so that all tabs are equally deep.
    const int length = text.x + tabExtraLength;
    const int H = height;
    const wxSize bar = GetSize();
    auto fillRect = [&](const wxRect& r) { dc.GradientFillLinear(r, fill, fill, wxRIGHT); };
    switch (m_dock) {
    case wxAUI_DOCK_LEFT:
        m_tabRects.emplace_back(1, p, H + 2, length);
        fillRect(wxRect(0, p + 1, H + 3, text.x + 11));
        dc.DrawLine(0, p, H + 3, p);
        dc.DrawLine(H + 3, p + 1, H + 3, p + length);
        dc.DrawLine(0, p + length, H + 3, p + length);
        dc.DrawRotatedText(caption, H + 2, p + 7, 270);
        break;
    case wxAUI_DOCK_RIGHT: {
        const int x0 = bar.x - H - 2;
        m_tabRects.emplace_back(x0 - 1, p, H + 2, length);
        fillRect(wxRect(x0, p + 1, H + 2, text.x + 11));
        dc.DrawLine(bar.x, p, x0 - 1, p);
        dc.DrawLine(x0 - 1, p + 1, x0 - 1, p + length);
        dc.DrawLine(bar.x, p + length, x0 - 1, p + length);
        dc.DrawRotatedText(caption, H + 6, p + 7, 270);
        break;
    }
    case wxAUI_DOCK_TOP:
        m_tabRects.emplace_back(p, 1, length, H + 2);
        fillRect(wxRect(p + 1, 0, text.x + 11, H + 3));
        dc.DrawLine(p, 0, p, H + 3);
        dc.DrawLine(p + 1, H + 3, p + length, H + 3);
        dc.DrawLine(p + length, 0, p + length, H + 3);
        dc.DrawText(caption, p + 7, 2);
        break;
    default: {
        const int y0 = bar.y - H - 2;
        m_tabRects.emplace_back(p, y0 - 1, length, H + 2);
        fillRect(wxRect(p + 1, y0, text.x + 11, H + 1));
        dc.DrawLine(p, y0, p, bar.y);
        dc.DrawLine(p + 1, y0 - 1, p + length, y0 - 1);
        dc.DrawLine(p + length, y0, p + length, bar.y);
        dc.DrawText(caption, p + 7, 6);
        break;
    }
    }
}

// The index is that of the last painting. SetPaneNames may have shortened the list since, so
// callers check it against m_paneNames before using it.
int wxAutoHideBar::TabAt(const wxPoint& point) const
{
    for (size_t i = 0; i < m_tabRects.size(); ++i)
        if (m_tabRects[i].Contains(point))
            return static_cast<int>(i);
    return -1;
}

bool wxAutoHideBar::TabContainsScreenPoint(size_t index, const wxPoint& screenPoint) const
{
    if (index >= m_tabRects.size())
        return false;
    const wxRect& tab = m_tabRects[index];
    const wxRect onScreen(ClientToScreen(tab.GetTopLeft()), ClientToScreen(tab.GetBottomRight()));
    return onScreen.Contains(screenPoint);
}

// The manager may refuse to show the pane while a modal dialog is open; Update then simply leaves
// it in.
void wxAutoHideBar::SlideOut(const wxString& name)
{
    m_manager->SetAutoHideShown(name, true);
    m_manager->Update();
}

void wxAutoHideBar::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (m_tabRects.empty())
        return;
    const int tab = TabAt(event.GetPosition());
    if (tab < 0) {
        // Leaving the tabs forgets the name, so coming back to the same tab starts the dwell
        // afresh.
        m_hoverName.clear();
        return;
    }
    const wxDateTime now = HoverClock();
    bool slideOut = false;
    if (static_cast<size_t>(tab) < m_paneNames.size()) {
        const wxString& name = m_paneNames[tab];
        // Compared before m_hoverName is overwritten below, so the first motion on another tab
        // cannot slide it out. As the clock counts whole seconds, a difference is 0 or at least
        // 1000 ms, and 1000 is the first to reach the 751 of dwellMs.
        slideOut = m_hoverName == name && m_hoverTime.IsValid() &&
                   (now - m_hoverTime).GetMilliseconds() >= dwellMs;
        m_hoverName = name;
    }
    m_hoverTime = now;
    // Each motion on a tab restarts the period, so for a pointer that then rests, OnTimer does the
    // sliding out 750 ms after the last motion.
    ResetTimer();
    if (slideOut)
        SlideOut(m_hoverName);
}

void wxAutoHideBar::OnTimer(wxTimerEvent&)
{
    if (m_paneNames.empty())
        return;
    const wxPoint pointer = wxGetMousePosition();
    // Sliding a pane in or out rebuilds the bars, so work on a copy of the names.
    const wxArrayString names = m_paneNames;
    for (size_t i = 0; i < names.size(); ++i) {
        const wxString& name = names[i];
        const bool onTab = TabContainsScreenPoint(i, pointer);
        if (m_manager->IsAutoHideShown(name)) {
            // Called for its effect as well as its answer: once the pointer is over the tab or the
            // panel, a pane opened by the program no longer waits for it.
            if (m_manager->KeepsAutoHideOut(
                    name, onTab || m_manager->AutoHidePanelContains(name, pointer)))
                continue;
            m_manager->SetAutoHideShown(name, false);
            m_manager->Update();
            // The next motion over a tab, or ShowAutoHidePane, starts the timer again.
            m_timer.Stop();
        } else if (onTab && m_hoverName == name) {
            SlideOut(name);
        }
    }
}

void wxAutoHideBar::OnLeftDown(wxMouseEvent& event)
{
    const int tab = TabAt(event.GetPosition());
    if (tab >= 0 && static_cast<size_t>(tab) < m_paneNames.size())
        SlideOut(m_paneNames[tab]);
}
