#include "menus/wx/zdxAuiToolBar.h"

#include "menus/wx/CommandImages.h"

wxBEGIN_EVENT_TABLE(zdxAuiToolBar, orvThemes::orvAuiToolBar)
    EVT_KEY_DOWN(zdxAuiToolBar::OnKeyDownTB) EVT_KEY_UP(zdxAuiToolBar::OnKeyUpTB)
        wxEND_EVENT_TABLE()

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

void zdxAuiToolBar::OnKeyDownTB(wxKeyEvent& event)
{
    Forward(event);
}

void zdxAuiToolBar::OnKeyUpTB(wxKeyEvent& event)
{
    Forward(event);
}
