// Commands while another window of the program is the active one (InactiveFrameRoute.h).
#include "mainframe/ZandolinXFrame.h"

#include "mainframe/InactiveFrameRoute.h"

#include <wx/aui/auibar.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

namespace {

// The dialog that holds the keyboard focus; null when the focus is elsewhere or nowhere.
wxDialog* FocusedDialog()
{
    wxWindow* focus = wxWindow::FindFocus();
    return focus ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(focus)) : nullptr;
}

// Whether the item of the id in the menu or toolbar that asks is enabled now; none for
// an asker of another kind.
std::optional<bool> ItemEnabled(wxObject* asker, int id)
{
    if (auto bar = dynamic_cast<wxAuiToolBar*>(asker))
        return bar->FindTool(id) ? std::optional<bool>(bar->GetToolEnabled(id)) : std::nullopt;
    if (auto menu = dynamic_cast<wxMenu*>(asker))
        return menu->FindItem(id) ? std::optional<bool>(menu->IsEnabled(id)) : std::nullopt;
    return std::nullopt;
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
    if (event.GetEventType() == wxEVT_MENU)
        TickKeyCommand(static_cast<wxCommandEvent&>(event));
    if (m_frameActive && event.GetEventType() == wxEVT_UPDATE_UI)
        return AnswerUpdateInFront(static_cast<wxUpdateUIEvent&>(event));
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
        if (const std::optional<bool> enabled = ItemEnabled(event.GetEventObject(), inactive.id))
            m_disabledBehindDialog.Remember(event.GetEventObject(), inactive.id, *enabled);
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

// A key reaches its command through the window's accelerator table, which ticks no menu
// item and sends no state: a check command takes the one opposite to what its items show.
void ZandolinXFrame::TickKeyCommand(wxCommandEvent& event) const
{
    if (m_keyCommand && m_keyCommand->id == event.GetId() && m_keyCommand->checked &&
        !event.GetEventObject())
        event.SetInt(*m_keyCommand->checked ? 0 : 1);
}

// An item turned off behind a dialog whose rules say nothing comes back as it was.
bool ZandolinXFrame::AnswerUpdateInFront(wxUpdateUIEvent& event)
{
    const bool answered = wxFrame::ProcessEvent(event);
    const std::optional<bool> before =
        m_disabledBehindDialog.TakeBack(event.GetEventObject(), event.GetId());
    if (!before || event.GetSetEnabled())
        return answered;
    event.Enable(*before);
    return true;
}
