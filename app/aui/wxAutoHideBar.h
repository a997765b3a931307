// The strip along one side of a managed window that lists that side's auto-hidden
// panes as tabs. A click on a tab, or the pointer resting on it, slides the pane
// out; the bar's timer slides it back once the pointer has left both the tab and
// the pane's panel. The bar is itself a fixed pane of the manager.
#pragma once

#include <wx/datetime.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <vector>

class zdAuiManager;

class wxAutoHideBar : public wxPanel
{
public:
    static constexpr int timerPeriodMs = 750;
    static constexpr int dwellMs = 751;

    wxAutoHideBar(wxWindow* parent, zdAuiManager* manager, int dock);
    ~wxAutoHideBar() override;

    // Lists the panes and fits the bar's thickness to their tallest caption.
    void SetPaneNames(const wxArrayString& names);
    const wxArrayString& GetPaneNames() const { return m_paneNames; }
    // The tabs as last painted, in name order, in the bar's client coordinates.
    const std::vector<wxRect>& GetTabRects() const { return m_tabRects; }
    int GetDock() const { return m_dock; }
    void ResetTimer();
    // Paints the bar and its tabs, and keeps where the tabs went.
    void Paint(wxDC& dc);
    wxTimer& GetTimer() { return m_timer; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    int TabAt(const wxPoint& point) const;
    bool TabContainsScreenPoint(size_t index, const wxPoint& screenPoint) const;
    wxString CaptionOf(const wxString& name) const;
    wxSize TextSize(wxDC& dc, const wxString& name) const;
    int TallestText(wxDC& dc) const;
    void PaintTab(wxDC& dc, const wxString& caption, const wxSize& text, int height, int p,
                  const wxColour& fill);
    void SlideOut(const wxString& name);

    wxArrayString m_paneNames;
    zdAuiManager* m_manager;
    wxDateTime m_hoverTime;
    wxString m_hoverName;
    wxTimer m_timer;
    std::vector<wxRect> m_tabRects;
    int m_dock;

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(wxAutoHideBar);
};
