// The floating panel an auto-hidden pane slides out into, against its side's bar.
// Its caption carries a pin button, which docks the pane again, and a close
// button, which docks and closes it. It slides back when it loses the focus. To the
// user it is a part of the frame: the window manager's close (Alt+F4 while it has the
// focus) closes the frame.
#pragma once

#include "aui/zdMenuShortcuts.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

class zdAuiManager;

class wxAutoHidePanel : public wxFrame
{
public:
    static constexpr long panelStyle =
        wxBORDER_SIMPLE | wxTAB_TRAVERSAL | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;

    wxAutoHidePanel(wxWindow* parent, zdAuiManager* manager, const wxAuiPaneInfo& pane);

    const wxString& GetPaneName() const { return m_paneName; }
    // The buttons as last painted, in client coordinates.
    const wxRect& GetCloseRect() const { return m_closeRect; }
    const wxRect& GetPinRect() const { return m_pinRect; }
    // Gives the pane window back to owner, out of the panel's layout.
    void ReleasePaneWindow(wxWindow* owner);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent&) {}
    void OnActivate(wxActivateEvent& event);
    void OnClose(wxCloseEvent& event);

    zdAuiManager* m_manager;
    wxWindow* m_window;
    wxString m_paneName;
    wxRect m_closeRect;
    wxRect m_pinRect;
    wxRect m_captionRect;
    zdMenuShortcuts m_shortcuts{*this};

    wxDECLARE_EVENT_TABLE();
    wxDECLARE_CLASS(wxAutoHidePanel);
};
