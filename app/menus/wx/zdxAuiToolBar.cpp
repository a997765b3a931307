#include "menus/wx/zdxAuiToolBar.h"

#include "menus/wx/CommandImages.h"

wxBEGIN_EVENT_TABLE(zdxAuiToolBar, orvThemes::orvAuiToolBar)
    EVT_KEY_DOWN(zdxAuiToolBar::OnKeyDownTB) EVT_KEY_UP(zdxAuiToolBar::OnKeyUpTB)
        EVT_KILL_FOCUS(zdxAuiToolBar::OnKillFocusTB) wxEND_EVENT_TABLE()

            zdxAuiToolBar::zdxAuiToolBar(wxWindow* parent, int id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : orvThemes::orvAuiToolBar(parent, id, pos, size, style)
{
}

zdxAuiToolBar::~zdxAuiToolBar()
{
    m_comboBox = nullptr;
}

void zdxAuiToolBar::SetHoverItemFocus(wxAuiToolBarItem* item)
{
    m_focusedTool = item;
    SetHoverItem(item);
}

void zdxAuiToolBar::AddPictureTool(int id, int picture, const wxString& tip)
{
    AddTool(id, tip, zdBmpProvider::GetBmp16(picture, kIconNormal),
            zdBmpProvider::GetBmp16(picture, kIconDisabled), wxITEM_NORMAL, tip, wxString(),
            nullptr);
}

void zdxAuiToolBar::SetToolEnabled(int id, bool enable)
{
    if (GetToolEnabled(id) == enable)
        return;
    EnableTool(id, enable);
    Refresh(false);
}

void zdxAuiToolBar::Forward(wxKeyEvent& event)
{
    if (m_comboBox && wxWindow::FindFocus() == m_comboBox) {
        wxQueueEvent(m_comboBox, event.Clone());
        return; // handled: the toolbar does nothing else with it
    }
    event.Skip();
}

// The tool the keys were brought to is pressed by Enter or Space as by a click, and Tab
// goes on from it: else the keys would stay on the toolbar.
bool zdxAuiToolBar::PressFocusedTool(wxKeyEvent& event)
{
    if (wxWindow::FindFocus() != this || !m_focusedTool)
        return false;
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE: {
        if (!GetToolEnabled(m_focusedTool->GetId()))
            return true;
        wxCommandEvent press(wxEVT_TOOL, m_focusedTool->GetId());
        press.SetEventObject(this);
        ProcessWindowEvent(press);
        return true;
    }
    case WXK_TAB:
        SetHoverItemFocus(nullptr);
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                   : wxNavigationKeyEvent::IsForward);
        return true;
    default:
        return false;
    }
}

void zdxAuiToolBar::OnKeyDownTB(wxKeyEvent& event)
{
    if (!PressFocusedTool(event))
        Forward(event);
}

void zdxAuiToolBar::OnKeyUpTB(wxKeyEvent& event)
{
    Forward(event);
}

// The keys gone elsewhere, no tool is marked as theirs any more.
void zdxAuiToolBar::OnKillFocusTB(wxFocusEvent& event)
{
    if (m_focusedTool)
        SetHoverItemFocus(nullptr);
    event.Skip();
}
