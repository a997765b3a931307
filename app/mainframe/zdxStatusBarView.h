// The main window's status bar as the active compare window fills it: on every idle
// pass its panes and its result picture from the window's state (StatusBarPanes), and
// a worker's progress with its gauge. While the progress of a text or binary comparison
// shows, the bar is laid out for it (a wide field 1 with the text and the gauge, "Progress"
// in field 4); the mode's layout comes back when the work has ended. A folder session's
// progress stays in field 0 beside its Stop button. User-interface thread only.
#pragma once

#include "mainframe/StatusBarPanes.h"

#include <wx/event.h>

#include <array>
#include <optional>

class ZandolinXFrame;
class wxGauge;
class wxGenericStaticBitmap;
class wxStatusBar;
class zdxSessionPage;
struct stProgressShown;

class zdxStatusBarView : public wxEvtHandler
{
public:
    zdxStatusBarView(ZandolinXFrame& frame, wxStatusBar& bar);
    ~zdxStatusBarView() override;
    zdxStatusBarView(const zdxStatusBarView&) = delete;
    zdxStatusBarView& operator=(const zdxStatusBarView&) = delete;

    // Recomputes the panes and the picture for the active compare window.
    void Update();
    // The bar was emptied: the picture shows "Nothing" and the gauge goes.
    void Cleared();
    void ShowProgress(zdxSessionPage* window, const stProgressShown& progress);
    // The mode's field widths, with room in field 1 for a folder session's hidden-item
    // count.
    void AdjustWidths(int mode, std::array<int, 5>& widths) const;
    // The bar is laid out for a text or binary session's progress.
    bool ShowsProgressLayout() const { return m_progressWindow != nullptr; }

private:
    void OnUpdateUI(wxUpdateUIEvent& event);
    StatusWindowState StateOf(zdxSessionPage& page) const;
    void SetPicture(int index);
    void PlacePicture();
    void OnBarSize(wxSizeEvent& event);
    // Field 1 of a text or binary session: the progress text with the gauge beside it.
    void LayOutForProgress(zdxSessionPage& page, const wxString& text);
    void EndProgressLayout();
    // The gauge beside the progress text in field, while page's work runs.
    void AskGauge(zdxSessionPage& page, int field, const stProgressShown& progress);
    void FollowGauge(zdxSessionPage* page, bool busy);
    int GaugeReserve(int field) const;
    void HideGauge();
    void FollowHiddenWidth(zdxSessionPage& page);

    ZandolinXFrame& m_frame;
    wxStatusBar& m_bar;
    StatusBarPanes m_panes;
    wxGenericStaticBitmap* m_pictureWindow; // a child of the bar, which destroys it
    wxGauge* m_gauge = nullptr;             // a child of the bar, made with the first progress
    // The last progress that wants the gauge; page null: none does.
    struct GaugeAsked
    {
        zdxSessionPage* page = nullptr;
        int field = 0;
        wxString text;
        int percentage = 0;
    };
    GaugeAsked m_gaugeAsked;
    // The window whose progress lays the bar out; null in the mode's layout.
    zdxSessionPage* m_progressWindow = nullptr;
    int m_hiddenWidth = 0; // field 1's width for the hidden-item count; 0 none
};
