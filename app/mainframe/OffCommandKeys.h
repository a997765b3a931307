// A key of the window's accelerator table whose command is off does nothing, as the
// greyed menu item shows. The menus' states are only brought up to date when a menu
// opens, so neither the toolkit's table nor the menu items' own keys know a command
// turned off since.
#pragma once

#include <functional>
#include <optional>

class wxWindow;

// The command a key is about to send, and whether its menu items show it ticked now
// (none for a command that is no check item).
struct zdxKeyCommand
{
    int id = -1;
    std::optional<bool> checked;
};

// Whether the update handlers of the command, asked through the window as its menus ask
// them, turn it off; a command none of them answers for is on. checked receives the
// tick they give it.
bool IsCommandOff(wxWindow& window, int id, std::optional<bool>* checked = nullptr);

// Keys of the window's accelerator table are dropped while their command is off; a key
// whose command is on is told to onCommandKey before the table sends the command.
void BindOffCommandKeys(wxWindow& window, std::function<void(const zdxKeyCommand&)> onCommandKey);
