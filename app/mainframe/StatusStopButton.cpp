/*
 * Keeps a button's visibility in step with a predicate that it polls. After construction Follow
 * alone shows or hides the button: it is called when work starts, then again by the timer and
 * after a click. The timer runs from the first Follow that finds work going on until one that
 * finds none.
 */
#include "mainframe/StatusStopButton.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

// How often a shown button looks whether the work has ended.
constexpr int kLookMs = 100;

} // namespace

StatusStopButton::StatusStopButton(wxStatusBar& bar, int field, std::function<bool()> running,
                                   std::function<void()> stop)
    : m_bar(bar), m_field(field), m_running(std::move(running)), m_stop(std::move(stop)),
      m_button(
          new wxButton(&bar, wxID_ANY, _("Stop"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT))
{
    m_button->Hide();
    m_button->Bind(wxEVT_BUTTON, &StatusStopButton::OnClick, this);
    Bind(wxEVT_TIMER, &StatusStopButton::OnTimer, this);
    m_bar.Bind(wxEVT_SIZE, &StatusStopButton::OnBarSize, this);
}

StatusStopButton::~StatusStopButton()
{
    m_timer.Stop();
    // The bar owns the button, so both can outlive this object; their events must stop reaching
    // it.
    m_bar.Unbind(wxEVT_SIZE, &StatusStopButton::OnBarSize, this);
    m_button->Unbind(wxEVT_BUTTON, &StatusStopButton::OnClick, this);
}

void StatusStopButton::Follow()
{
    const bool running = m_running();
    if (running) {
        Place();
        // Starting a running timer begins its interval anew, so repeated calls would put off the
        // next look.
        if (!m_timer.IsRunning())
            m_timer.Start(kLookMs);
    } else {
        m_timer.Stop();
    }
    m_button->Show(running);
}

// The field's widths change with the session's mode and its summary.
void StatusStopButton::Place()
{
    wxRect field;
    if (!m_bar.GetFieldRect(m_field, field))
        return;
    const wxSize best = m_button->GetBestSize();
    const int width = std::min(best.GetWidth(), field.GetWidth());
    const int height = std::min(best.GetHeight(), field.GetHeight());
    // GetRight is the last pixel inside the field, hence the + 1: in a field at x 100, 80 wide, a
    // button 30 wide starts at 179 - 30 + 1 = 150.
    m_button->SetSize(field.GetRight() - width + 1, field.y + (field.GetHeight() - height) / 2,
                      width, height);
}

void StatusStopButton::OnTimer(wxTimerEvent&)
{
    Follow();
}

void StatusStopButton::OnClick(wxCommandEvent&)
{
    m_stop();
    Follow();
}

void StatusStopButton::OnBarSize(wxSizeEvent& event)
{
    // Skipped so that the bar's own size handling still runs.
    event.Skip();
    if (m_button->IsShown())
        Place();
}
