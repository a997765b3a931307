#include "aui/zdAuiNotebook.h"

#include "aui/zdAuiTabHandlers.h"

zdAuiNotebook::zdAuiNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool zdAuiNotebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style)
{
    if (!wxAuiNotebook::Create(parent, zdAui::NotebookId(id), pos, size, style))
        return false;
    zdAui::BindTabHandlers(*this);
    return true;
}

void zdAuiNotebook::AddChild(wxWindowBase* child)
{
    wxAuiNotebook::AddChild(child);
    zdAui::WatchNewChild(child);
}

int zdAuiNotebook::CalculateTabCtrlHeight()
{
    return HasTabStrip() ? wxAuiNotebook::CalculateTabCtrlHeight() : 0;
}
