// The frame's menu shortcuts on a window of its own that floats over the frame (an
// auto-hide panel, which takes the focus once slid out): a shortcut the focused
// control leaves alone there does what it does in the frame, Ctrl+Q ending the
// program among them. Keys otherwise reach only the menus of the window they are
// pressed on.
#pragma once

#include <wx/defs.h>

#include <vector>

class wxFrame;
class wxWindow;

class zdMenuShortcuts
{
public:
    explicit zdMenuShortcuts(wxWindow& window) : m_window(window) {}
    ~zdMenuShortcuts();
    zdMenuShortcuts(const zdMenuShortcuts&) = delete;
    zdMenuShortcuts& operator=(const zdMenuShortcuts&) = delete;

    // Takes the shortcuts of frame's menu bar as it is now; the bar is rebuilt when
    // the compare mode changes.
    void Follow(const wxFrame& frame);

private:
    void Drop();

    wxWindow& m_window;
    std::vector<GtkAccelGroup*> m_groups;
};
