// What the menu rebuilds need of the main window: the active compare session, the
// toolbars and the docking manager, the theme names and the window that takes the
// accelerator table. The main window implements it; tests fake it.
#pragma once

#include <wx/string.h>

#include <vector>

class CToolbarManager;
class zdAuiManager;
class wxWindow;

struct zdxMenuSession
{
    bool present = false; // a compare window is active
    int mode = -1;        // its compare mode (-1 without a session record)
    int activePane = 0;   // text sessions: 0 until a pane is clicked, then 1, 2 or 3
};

class zdxMenuHost
{
public:
    virtual ~zdxMenuHost() = default;
    virtual zdxMenuSession ActiveSession() const = 0;
    // Null while there is none.
    virtual CToolbarManager* ToolbarManager() = 0;
    virtual zdAuiManager* DockingManager() = 0;
    // The theme library's names in its order.
    virtual std::vector<wxString> ThemeNames() const = 0;
    virtual wxWindow* AcceleratorWindow() = 0;
};
