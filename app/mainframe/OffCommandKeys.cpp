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

bool IsCommandOff(wxWindow& window, int id, std::optional<bool>* checked)
{
    wxUpdateUIEvent query(id);
    query.SetEventObject(&window);
    const bool answered = window.GetEventHandler()->ProcessEvent(query);
    if (checked)
        *checked = answered && query.GetSetChecked() ? std::optional<bool>(query.GetChecked())
                                                     : std::nullopt;
    return answered && query.GetSetEnabled() && !query.GetEnabled();
}

void BindOffCommandKeys(wxWindow& window, std::function<void(const zdxKeyCommand&)> onCommandKey)
{
    // The key hook comes before the accelerators, so a key dropped here reaches neither
    // them nor the menu items' own keys.
    window.Bind(wxEVT_CHAR_HOOK, [&window, onCommandKey](wxKeyEvent& event) {
        zdxKeyCommand command;
        command.id = KeyCommandOf(window, event);
        const bool passes = command.id == -1 || !IsCommandOff(window, command.id, &command.checked);
        if (command.id != -1 && passes && onCommandKey)
            onCommandKey(command);
        event.Skip(passes);
    });
}
