#include "mainframe/OffCommandKeys.h"

#include <wx/accel.h>
#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

// The command the window's accelerator table gives the key; -1 for none, and for a key
// of another top-level window, which the table does not serve.
int KeyCommandOf(wxWindow& window, const wxKeyEvent& key)
{
    auto* pressedIn = dynamic_cast<wxWindow*>(key.GetEventObject());
    if (!pressedIn || wxGetTopLevelParent(pressedIn) != &window)
        return -1;
    const wxAcceleratorTable* keys = window.GetAcceleratorTable();
    return keys && keys->IsOk() ? keys->GetCommand(key) : -1;
}

} // namespace

bool IsCommandOff(wxWindow& window, int id)
{
    wxUpdateUIEvent query(id);
    query.SetEventObject(&window);
    return window.GetEventHandler()->ProcessEvent(query) && query.GetSetEnabled() &&
           !query.GetEnabled();
}

void BindOffCommandKeys(wxWindow& window, std::function<void()> onCommandKey)
{
    // The key hook comes before the accelerators, so a key dropped here reaches neither
    // them nor the menu items' own keys.
    window.Bind(wxEVT_CHAR_HOOK, [&window, onCommandKey](wxKeyEvent& event) {
        const int id = KeyCommandOf(window, event);
        const bool passes = id == -1 || !IsCommandOff(window, id);
        if (id != -1 && passes && onCommandKey)
            onCommandKey();
        event.Skip(passes);
    });
}
