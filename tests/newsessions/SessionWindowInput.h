// Driving a session window's address bars as the user does, for the window tests.
#pragma once

#include "newsessions/ComboboxEx.h"
#include "newsessions/ComboboxItemData.h"
#include "newsessions/addressbar.h"

#include <wx/app.h>

#include <vector>

namespace sessionInput {

inline void Settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

// The bar takes Return on its key-down, so no character event follows.
inline void PressKey(addressbar& bar, int code)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    key.SetId(ID_ADDRESSBAR_COMBOBOX);
    key.SetEventObject(bar.GetCombobox());
    bar.GetCombobox()->GetEventHandler()->ProcessEvent(key);
}

// Types text into the bar's box and presses Return, as the user does.
inline void EnterPath(addressbar& bar, const wxString& text)
{
    bar.GetCombobox()->SetValue(text);
    PressKey(bar, WXK_RETURN);
    Settle();
}

// The full path of each entry, whether the box lists it shortened or not.
inline std::vector<wxString> Listed(const addressbar& bar)
{
    const ComboboxEx& box = *bar.GetCombobox();
    std::vector<wxString> listed;
    for (unsigned i = 0; i < box.GetCount(); ++i) {
        const auto* full = box.HasClientObjectData()
                               ? dynamic_cast<ComboboxItemData*>(box.GetClientObject(i))
                               : nullptr;
        listed.push_back(full ? full->m_fullPath : box.GetString(i));
    }
    return listed;
}

} // namespace sessionInput
