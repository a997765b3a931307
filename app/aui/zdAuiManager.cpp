#include "aui/zdAuiManager.h"

#include "aui/zdAuiPaneState.h"
#include "aui/zdAuiPerspective.h"

#include <vector>

wxBEGIN_EVENT_TABLE(zdAuiManager, wxAuiManager) EVT_LEFT_UP(zdAuiManager::OnLeftUp)
    EVT_MOUSE_CAPTURE_LOST(zdAuiManager::OnCaptureLost) wxEND_EVENT_TABLE()

        zdAuiManager::zdAuiManager(wxWindow* managedWindow, unsigned int flags)
    : wxAuiManager(managedWindow, flags)
{
}

void zdAuiManager::Update()
{
    // Auto-hidden panes are hidden for the toolkit's layout only; their own hidden
    // bit keeps saying whether the pane is closed.
    std::vector<wxAuiPaneInfo*> parked;
    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes.Item(i);
        if (zdAui::IsAutoHide(pane) && pane.IsShown()) {
            pane.state |= wxAuiPaneInfo::optionHidden;
            parked.push_back(&pane);
        }
    }
    wxAuiManager::Update();
    for (wxAuiPaneInfo* pane : parked)
        pane->state &= ~wxAuiPaneInfo::optionHidden;
}

wxString zdAuiManager::SavePaneInfo(const wxAuiPaneInfo& pane) const
{
    return zdAui::SavePaneEntry(pane, GetAutoHideSize(pane.name));
}

void zdAuiManager::LoadPaneInfo(const wxString& entry, wxAuiPaneInfo& pane)
{
    wxSize size = GetAutoHideSize(pane.name);
    zdAui::LoadPaneEntry(entry, pane, size);
    SetAutoHideSize(pane.name, size);
}

wxString zdAuiManager::SavePerspective() const
{
    wxString result;
    result.reserve(500);
    result = wxString(zdAui::perspectiveHeader) + "|";
    for (size_t i = 0; i < m_panes.GetCount(); ++i)
        result += SavePaneInfo(m_panes.Item(i)) + "|";
    for (size_t i = 0; i < m_docks.GetCount(); ++i)
        result += zdAui::SaveDockEntry(m_docks.Item(i)) + "|";
    return result;
}

bool zdAuiManager::LoadPerspective(const wxString& perspective, bool update)
{
    wxString rest = perspective;
    wxString header = zdAui::TakeEscapedToken(rest, '|');
    if (header.Trim(true).Trim(false) != zdAui::perspectiveHeader)
        return false;

    for (size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes.Item(i);
        if (pane.IsDockable())
            pane.SetFlag(wxAuiPaneInfo::optionFloating, false);
        pane.SetFlag(wxAuiPaneInfo::optionHidden, true);
    }
    m_docks.Clear();
    m_hasMaximized = false;

    for (;;) {
        wxString entry = zdAui::TakeEscapedToken(rest, '|');
        entry.Trim(true);
        if (entry.empty())
            break;
        if (zdAui::IsDockEntry(entry)) {
            m_docks.Add(zdAui::LoadDockEntry(entry));
            continue;
        }
        wxAuiPaneInfo loaded;
        wxSize autoHideSize = wxDefaultSize;
        zdAui::LoadPaneEntry(entry, loaded, autoHideSize);
        if (loaded.IsMaximized())
            m_hasMaximized = true;
        wxAuiPaneInfo& pane = GetPane(loaded.name);
        if (!pane.IsOk())
            continue;
        loaded.caption = pane.caption;
        loaded.icon = pane.icon;
        loaded.window = pane.window;
        loaded.frame = pane.frame;
        // A toolbar whose orientation rejects the stored sides keeps its own.
        if (!loaded.IsValid())
            continue;
        pane = loaded;
        SetAutoHideSize(pane.name, autoHideSize);
    }
    if (update)
        Update();
    return true;
}

void zdAuiManager::SetAutoHideSize(const wxString& name, const wxSize& size)
{
    autoHideSizes_[name] = size;
}

wxSize zdAuiManager::GetAutoHideSize(const wxString& name) const
{
    const auto found = autoHideSizes_.find(name);
    return found == autoHideSizes_.end() ? wxDefaultSize : found->second;
}

void zdAuiManager::OnLeftUp(wxMouseEvent& event)
{
    wxAuiManager::OnLeftUp(event);
    // A sash or caption drag that ended outside the window, or a resize step that
    // found nothing to resize, can leave the capture with the window.
    ReleaseLeftCapture();
}

void zdAuiManager::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    wxAuiManager::OnCaptureLost(event);
    m_action = actionNone;
}

void zdAuiManager::ReleaseLeftCapture()
{
    if (m_frame && m_frame->HasCapture())
        m_frame->ReleaseMouse();
    m_action = actionNone;
}
