// A click on a tool of a docking-library toolbar as the mouse makes it: the left
// button goes down and up over the tool.
#pragma once

#include <wx/aui/auibar.h>

inline void ClickAuiTool(wxAuiToolBar* bar, int id)
{
    const wxPoint at = bar->GetToolRect(id).GetPosition() + wxPoint(4, 4);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }
}
