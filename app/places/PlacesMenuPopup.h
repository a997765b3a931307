// Shows a Places menu (the data of places/model/PlacesMenus.h) as a popup menu; the
// chosen entry arrives at the window as a menu command. Tests replace the shower.
#pragma once

#include "places/model/PlacesMenus.h"

#include <functional>

class wxWindow;

using PlacesMenuShower = std::function<void(wxWindow& owner, const PlacesMenu& menu)>;

// The popup at the mouse position, with the entries' command pictures.
void PopUpPlacesMenu(wxWindow& owner, const PlacesMenu& menu);
