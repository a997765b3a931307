// The small toolbar at the head of a compare pane: it holds the pane's path combo box
// as a control and a few tools, and passes the keys it gets while the combo box has
// the focus on to the combo box.
#pragma once

#include "ORVThemes/wx/orvAuiToolBar.h"

class zdxAuiToolBar : public orvThemes::orvAuiToolBar
{
public:
    zdxAuiToolBar(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);
    ~zdxAuiToolBar() override;

    // The window that receives the forwarded keys (not owned).
    void SetWndCmbbx(wxWindow* comboBox) { m_comboBox = comboBox; }
    // Draws the tool highlighted as under the mouse, the tool the keys are on while the
    // toolbar has the focus: Enter or Space presses it, Tab goes on. Null removes it.
    void SetHoverItemFocus(wxAuiToolBarItem* item);
    // A tool showing a command's 16-pixel picture (normal and disabled), tip as its
    // label and short help.
    void AddPictureTool(int id, int picture, const wxString& tip);
    // Enables or disables a tool, repainting only when that changes it.
    void SetToolEnabled(int id, bool enable);

    void OnKeyDownTB(wxKeyEvent& event);
    void OnKeyUpTB(wxKeyEvent& event);
    void OnKillFocusTB(wxFocusEvent& event);

private:
    void Forward(wxKeyEvent& event);
    bool PressFocusedTool(wxKeyEvent& event);

    wxWindow* m_comboBox = nullptr;
    wxAuiToolBarItem* m_focusedTool = nullptr;

    wxDECLARE_EVENT_TABLE();
};
