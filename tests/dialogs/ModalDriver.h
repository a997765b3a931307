// Runs a dialog modally while a test acts on it from inside the modal loop, and ends
// the loop with kTimedOut when the action leaves it running, so no test can hang.
#pragma once

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/timer.h>

#include <functional>

constexpr int kTimedOut = -77;

inline int RunModal(wxDialog& dialog, std::function<void()> action, int limitMs = 5000)
{
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(kTimedOut);
    });
    guard.StartOnce(limitMs);
    wxTheApp->CallAfter([action]() { action(); });
    return dialog.ShowModal();
}

// A click on the child with that id, delivered the way the control delivers it.
inline void Click(wxWindow& dialog, int id)
{
    wxWindow* control = dialog.FindWindow(id);
    wxCommandEvent event(wxEVT_BUTTON, id);
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        event.SetEventType(wxEVT_CHECKBOX);
        check->SetValue(!check->GetValue());
        event.SetInt(check->GetValue() ? 1 : 0);
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        event.SetEventType(wxEVT_RADIOBUTTON);
        radio->SetValue(true);
        event.SetInt(1);
    }
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

struct KeyModifiers
{
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool meta = false;
};

// A key press as the dialog's key hook sees it; true when something consumed it.
inline bool PressKey(wxWindow& dialog, int keyCode, KeyModifiers mods = {})
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.SetControlDown(mods.control);
    event.SetShiftDown(mods.shift);
    event.SetAltDown(mods.alt);
    event.SetMetaDown(mods.meta);
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
    return !event.GetSkipped();
}
