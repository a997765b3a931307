// The Stop button in one field of the main window's status bar: shown, at the field's
// right end, while the work that running() answers for goes on; a click calls stop().
// Started work is announced (Follow); its end is looked for on a timer of its own while
// the button shows, so work that ends on any path hides it. User-interface thread only.
#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <functional>

class wxButton;
class wxStatusBar;

class StatusStopButton : public wxEvtHandler
{
public:
    StatusStopButton(wxStatusBar& bar, int field, std::function<bool()> running,
                     std::function<void()> stop);
    ~StatusStopButton() override;
    StatusStopButton(const StatusStopButton&) = delete;
    StatusStopButton& operator=(const StatusStopButton&) = delete;

    // Shows or hides the button as running() answers now.
    void Follow();
    wxButton& Button() const { return *m_button; }

private:
    void Place();
    void OnTimer(wxTimerEvent& event);
    void OnClick(wxCommandEvent& event);
    void OnBarSize(wxSizeEvent& event);

    wxStatusBar& m_bar;
    int m_field;
    std::function<bool()> m_running;
    std::function<void()> m_stop;
    wxButton* m_button; // a child of the bar, which destroys it
    wxTimer m_timer{this};
};
