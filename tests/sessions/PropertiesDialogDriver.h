// Drives the session properties dialog (or any dialog) as the controls do: a click on
// a check box, radio button or button, text typed into a box, the Escape key; and
// finds a modal session properties dialog from inside its loop.
#pragma once

#include "sessions/wx/zdxSessionProperties.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>

namespace propertiesDriver {

template <typename T> inline T* Get(wxWindow& dialog, int id)
{
    // The shown page first: 10004 names a check box and a text box of the text page.
    T* found = nullptr;
    std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (found)
                return;
            if (child->GetId() == id)
                if (auto* typed = dynamic_cast<T*>(child)) {
                    found = typed;
                    return;
                }
            walk(child);
        }
    };
    walk(&dialog);
    return found;
}

// A click as the control sends it.
inline void Click(wxWindow& dialog, int id)
{
    if (auto* check = Get<wxCheckBox>(dialog, id)) {
        check->SetValue(!check->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetInt(check->GetValue() ? 1 : 0);
        event.SetEventObject(check);
        check->GetEventHandler()->ProcessEvent(event);
        return;
    }
    if (auto* radio = Get<wxRadioButton>(dialog, id)) {
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetInt(1);
        event.SetEventObject(radio);
        radio->GetEventHandler()->ProcessEvent(event);
        return;
    }
    auto* button = Get<wxButton>(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void Type(wxWindow& dialog, int id, const wxString& text)
{
    auto* box = Get<wxTextCtrl>(dialog, id);
    ASSERT_NE(box, nullptr) << id;
    box->SetValue(text);
}

inline void Escape(wxWindow& dialog)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_ESCAPE;
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// Acts on the session properties dialog once its modal loop runs; a dialog the
// action leaves open is ended with -77, so no test hangs.
inline void WhenShown(std::function<void(zdxSessionProperties&)> act)
{
    wxTheApp->CallAfter([act] {
        auto* dialog = dynamic_cast<zdxSessionProperties*>(
            wxWindow::FindWindowById(zdxSessionProperties::kWindowId));
        if (!dialog) {
            ADD_FAILURE() << "no session properties dialog";
            return;
        }
        act(*dialog);
        if (dialog->IsModal())
            dialog->EndModal(-77);
    });
}

} // namespace propertiesDriver
