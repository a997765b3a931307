// Driving the side panes as a person does: the event loop run with its timers until a
// condition holds, and the events a click on a show-mode button sends.
#pragma once

#include <wx/app.h>
#include <wx/radiobut.h>

#include <chrono>
#include <thread>

// Runs the event loop, timers too, until done holds or the time is up; answers done().
template <typename Done> bool SpinUntil(Done done, int milliseconds = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Several ticks of the legend's 250 ms timer.
inline void SpinTicks(int count)
{
    SpinUntil([] { return false; }, count * 260);
}

// What a click on a radio button sends: the selection, then the release.
inline void ClickRadio(wxRadioButton* button)
{
    button->SetValue(true);
    wxCommandEvent selected(wxEVT_RADIOBUTTON, button->GetId());
    selected.SetEventObject(button);
    selected.SetInt(1);
    button->ProcessWindowEvent(selected);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(button);
    button->ProcessWindowEvent(up);
}
