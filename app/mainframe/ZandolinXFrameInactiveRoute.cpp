// Commands while another window of the program is the active one (InactiveFrameRoute.h).
#include "mainframe/ZandolinXFrame.h"

#include "mainframe/InactiveFrameRoute.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// The dialog that holds the keyboard focus; null when the focus is elsewhere or nowhere.
wxDialog* FocusedDialog()
{
    wxWindow* focus = wxWindow::FindFocus();
    return focus ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(focus)) : nullptr;
}

} // namespace

void ZandolinXFrame::BindActivationRecord()
{
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        m_frameActive = event.GetActive();
    });
}

bool ZandolinXFrame::ProcessEvent(wxEvent& event)
{
    if (m_frameActive)
        return wxFrame::ProcessEvent(event);
    zdxInactiveEvent inactive;
    inactive.updateQuery = event.GetEventType() == wxEVT_UPDATE_UI;
    inactive.id = event.GetId();
    wxDialog* dialog = InactiveRouteReadsFocus(inactive.id) ? FocusedDialog() : nullptr;
    inactive.focusInDialog = dialog != nullptr;
    inactive.toolkitActive = inactive.id == wxID_CLOSE && IsActive();
    switch (InactiveFrameRoute(inactive)) {
    case zdxInactiveRoute::kDisable:
        static_cast<wxUpdateUIEvent&>(event).Enable(false);
        return true;
    case zdxInactiveRoute::kLeaveToFocus:
        return false;
    case zdxInactiveRoute::kToDialog:
        return dialog->GetEventHandler()->ProcessEvent(event);
    case zdxInactiveRoute::kSwallow:
        return true;
    case zdxInactiveRoute::kProcess:
        break;
    }
    return wxFrame::ProcessEvent(event);
}
