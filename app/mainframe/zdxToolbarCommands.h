// The main window's toolbar and theme commands: showing and hiding toolbars, their
// icon size and style, and choosing the current theme. The check states come from
// ViewCommandRules, but for the per-toolbar items, whose states this file gives.
#pragma once

#include "mainframe/zdxCommandUpdateRules.h"

#include <optional>
#include <vector>

class wxCommandEvent;
class wxString;
class ZandolinXFrame;

std::vector<int> ToolbarCommandHandlerIds();
// False when the command was not carried out here and goes on to the next handler.
bool RunToolbarCommand(ZandolinXFrame& frame, const wxCommandEvent& event);
// The first toolbar item id and the last one the menus give.
constexpr int kFirstToolbarItemId = 30790;
constexpr int kLastToolbarItemId = 30800;
// The state of a toolbar item of the View menu's Toolbars submenu.
std::optional<zdxCommandState> GetToolbarItemState(ZandolinXFrame& frame, int id);
// The context menu of the toolbar of that name: customise, icon size, hide it, show all.
void ShowToolbarMenu(ZandolinXFrame& frame, const wxString& toolbar);
