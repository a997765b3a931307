/*
 * Hosts the window of one auto-hidden pane in a frame of its own and draws the caption and buttons
 * that the toolkit would draw for a docked pane. The constructor takes the window over from its
 * parent, and ReleasePaneWindow has to hand it back before the panel is destroyed. OnPaint records
 * where the buttons are and OnLeftDown tests clicks against that; docking, closing and sliding in
 * are left to the manager, which finds the pane by name.
 */
#include "aui/wxAutoHidePanel.h"

#include "aui/zdAuiManager.h"

#include <wx/aui/dockart.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(wxAutoHidePanel, wxFrame);

wxBEGIN_EVENT_TABLE(wxAutoHidePanel, wxFrame) EVT_PAINT(wxAutoHidePanel::OnPaint)
    EVT_LEFT_DOWN(wxAutoHidePanel::OnLeftDown) EVT_RIGHT_DOWN(wxAutoHidePanel::OnRightDown)
        EVT_ACTIVATE(wxAutoHidePanel::OnActivate) EVT_CLOSE(wxAutoHidePanel::OnClose)
            wxEND_EVENT_TABLE()

                wxAutoHidePanel::wxAutoHidePanel(wxWindow* parent, zdAuiManager* manager,
                                                 const wxAuiPaneInfo& pane)
    : wxFrame(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, panelStyle),
      m_manager(manager), m_window(pane.window), m_paneName(pane.name)
{
    wxAuiDockArt* art = manager->GetArtProvider();
    const int border = art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // An empty strip as high as the caption, which keeps the pane's window clear of what OnPaint
    // draws there.
    sizer->Add(GetClientSize().x - 2 * border, caption, 0, wxEXPAND);
    if (m_window) {
        m_window->Reparent(this);
        sizer->Add(m_window, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    }
    SetSizer(sizer);
    Layout();
}

void wxAutoHidePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxAuiPaneInfo& found = m_manager->GetPane(m_paneName);
    if (!found.IsOk())
        return;
    // The art provider takes the pane by non-const reference, so it gets a copy and not the
    // manager's own entry.
    wxAuiPaneInfo pane = found;
    wxAuiDockArt* art = m_manager->GetArtProvider();
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int button = art->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    m_captionRect = wxRect(origin.x, origin.y, client.x, caption);
    art->DrawCaption(dc, m_window, pane.caption, m_captionRect, pane);
    art->DrawBorder(dc, m_window, m_captionRect, pane);
    art->DrawBorder(dc, m_window,
                    wxRect(origin.x, origin.y + caption, client.x, client.y - caption), pane);
    // The buttons are placed from the right edge: in a client area 300 wide with buttons of 16,
    // close starts at 284 and pin at 268.
    m_closeRect = wxRect(client.x - button, origin.y, button, caption);
    art->DrawPaneButton(dc, m_window, wxAUI_BUTTON_CLOSE, wxAUI_BUTTON_STATE_NORMAL, m_closeRect,
                        pane);
    m_pinRect = wxRect(client.x - 2 * button, origin.y, button, caption);
    art->DrawPaneButton(dc, m_window, wxAUI_BUTTON_PIN, wxAUI_BUTTON_STATE_NORMAL, m_pinRect, pane);
}

void wxAutoHidePanel::OnLeftDown(wxMouseEvent& event)
{
    const bool close = m_closeRect.Contains(event.GetPosition());
    // Both rectangles are empty until the first painting, so an earlier click does nothing.
    // Docking releases and destroys this panel, so nothing here may use it afterwards.
    if (close || m_pinRect.Contains(event.GetPosition()))
        m_manager->DockAutoHidePane(m_paneName, close);
}

void wxAutoHidePanel::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    auto* frame = wxDynamicCast(GetParent(), wxFrame);
    if (event.GetActive() && frame)
        m_shortcuts.Follow(*frame);
    // Put off until the activation has been dealt with, and queued on the manager with a copy of
    // the name, because the panel may be gone by the time it runs.
    if (!event.GetActive() && IsShown())
        m_manager->CallAfter(
            [manager = m_manager, name = m_paneName] { manager->TuckAutoHidePaneIfAway(name); });
}

// Destroyed on its own the panel would take the pane's window with it; the manager
// releases it.
void wxAutoHidePanel::OnClose(wxCloseEvent& event)
{
    if (!event.CanVeto()) {
        event.Skip();
        return;
    }
    event.Veto();
    if (wxWindow* frame = GetParent())
        frame->Close();
}

void wxAutoHidePanel::ReleasePaneWindow(wxWindow* owner)
{
    if (!m_window)
        return;
    // Taken out of the sizer first, so that the panel's layout no longer holds a window with
    // another parent. The cleared pointer makes a second call do nothing.
    GetSizer()->Detach(m_window);
    m_window->Reparent(owner);
    m_window = nullptr;
}
