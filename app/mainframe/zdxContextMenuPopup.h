// Shows the right-click menus of the compare area on the main frame. Text panes ask
// for theirs by sending a wxEVT_CONTEXT_MENU event up their parent chain (a plain
// right-click does so on its own), with the event's int holding the text state bits
// of ContextMenuModel.h; the frame answers it through ShowContextMenu.
#pragma once

#include "mainframe/ContextMenuModel.h"

#include <wx/gdicmn.h>

#include <functional>
#include <memory>

class wxMenu;
class wxWindow;
class zdxSessionPage;

// What the window shows, read from the active session (null: none).
zdxContextMenuState ContextMenuStateOf(zdxSessionPage* page, unsigned char stateBits,
                                       bool newSession);
// The entries as a menu with translated labels and command pictures.
std::unique_ptr<wxMenu> NewContextMenu(const std::vector<zdxContextMenuEntry>& entries);

// Pops the menu up at a point of the window (client coordinates); tests put their own.
using zdxMenuPopper = std::function<void(wxWindow& window, wxMenu& menu, const wxPoint& at)>;
void SetContextMenuPopper(zdxMenuPopper popper);

// Builds the menu of the session's state and shows it at the screen point; nothing
// when the state offers no menu.
void ShowContextMenu(wxWindow& frame, zdxSessionPage* page, const wxPoint& screen,
                     unsigned char stateBits, bool newSession);
