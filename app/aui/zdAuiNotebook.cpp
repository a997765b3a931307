#include "aui/zdAuiNotebook.h"

#include "aui/zdAuiNotebookEvents.h"
#include "aui/zdAuiTabHandlers.h"
#include "aui/zdAuiTabRowStrip.h"
#include "aui/zdAuiTabRows.h"

#include <algorithm>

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
    // A strip on rows has more or fewer of them as the notebook's width changes.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (HasTabRows())
            CallAfter(&zdAuiNotebook::FitTabRows);
    });
    return true;
}

bool zdAuiNotebook::HasTabRows() const
{
    return HasTabStrip() && HasFlag(zdAUI_NB_MULTILINE);
}

void zdAuiNotebook::AddChild(wxWindowBase* child)
{
    wxAuiNotebook::AddChild(child);
    zdAui::WatchNewChild(child);
    if (zdAui::IsTabControlId(child->GetId()))
        zdAui::PaintStripOnRows(*child);
}

int zdAuiNotebook::CalculateTabCtrlHeight()
{
    if (!HasTabRows())
        return HasTabStrip() ? wxAuiNotebook::CalculateTabCtrlHeight() : 0;
    // Every strip is as high as the one that needs the most rows.
    int height = 0;
    for (wxWindow* child : GetChildren())
        if (auto* strip = dynamic_cast<wxAuiTabCtrl*>(child))
            height = std::max(height, zdAui::MultiLineTabCtrlHeight(
                                          *strip, strip->GetSize().x > 0 ? strip->GetSize().x
                                                                         : GetClientSize().x));
    return height;
}
