// The accelerator list as the toolkit's accelerator table of a window.
#pragma once

#include "menus/ShortcutKeys.h"

#include <wx/accel.h>

class wxWindow;

// The toolkit's entries for the list, in list order; entries without a key code are
// left out (the toolkit cannot trigger them).
std::vector<wxAcceleratorEntry> AcceleratorEntries(const zdxAccelList& list);

// Installs the entries as the window's table; an empty list leaves the table it had.
void InstallAcceleratorTable(wxWindow& window, const zdxAccelList& list);
