// Whoever shows the context menu of a comparison's text panes (the main window, from
// its command tables). A right click on a file pane first selects the row clicked
// (a click on a selected row keeps the selection) and makes it the controller's
// active line, then asks for the menu. A compare window gives its pane group an
// owner (CTextPaneGroup::SetMenuOwner); without one a right click only selects.
// User-interface thread only.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

class zdxPaneMenuOwner
{
public:
    virtual ~zdxPaneMenuOwner() = default;
    // Shows the menu of pane 1 to 3 at point (client coordinates of window) with the
    // flags of textview/model/PaneMenuFlags.h.
    virtual void ShowPaneContextMenu(wxWindow& window, int pane, const wxPoint& point,
                                     unsigned flags) = 0;
    // A double click on a pane of window that holds its file opens the comparison's files
    // in the text editor, as the menu's Edit in Pellmark does.
    virtual void OpenInTextEditor(wxWindow& window) = 0;
};
