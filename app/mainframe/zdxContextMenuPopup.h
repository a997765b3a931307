// Shows the right-click menus of the compare area on the main frame: a right-click
// on the client area reaches the frame as wxEVT_CONTEXT_MENU, and the text panes ask
// their menu owner (PaneContextMenus) after they have made the clicked pane active,
// with the state bits of ContextMenuModel.h.
#pragma once

#include "mainframe/ContextMenuModel.h"

#include <wx/gdicmn.h>

#include <functional>
#include <memory>

class wxMenu;
class wxWindow;
class zdxPaneMenuOwner;
class zdxSessionPage;

// What the window shows, read from the active session (null: none).
zdxContextMenuState ContextMenuStateOf(zdxSessionPage* page, unsigned char stateBits,
                                       bool newSession);
// The entries as a menu with translated labels and command pictures.
std::unique_ptr<wxMenu> NewContextMenu(const std::vector<zdxContextMenuEntry>& entries);

// Pops the menu up at a point of the window (client coordinates); tests put their own.
using zdxMenuPopper = std::function<void(wxWindow& window, wxMenu& menu, const wxPoint& at)>;
void SetContextMenuPopper(zdxMenuPopper popper);

// Pops a menu up on the window at a point of its client area.
void PopUpMenu(wxWindow& window, wxMenu& menu, const wxPoint& at);
// Pops the entries up on the window at a point of its client area.
void PopUpMenu(wxWindow& window, const std::vector<zdxContextMenuEntry>& entries,
               const wxPoint& at);
// Builds the menu of the session's state and shows it at the screen point; nothing
// when the state offers no menu.
void ShowContextMenu(wxWindow& frame, zdxSessionPage* page, const wxPoint& screen,
                     unsigned char stateBits, bool newSession);

// The text panes' menu owner: shows the menu of the session that holds the pane on
// the main frame that holds the session.
zdxPaneMenuOwner& PaneContextMenus();
