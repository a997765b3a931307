#include "aui/zdAuiNotebook.h"

#include "aui/zdAuiNotebookEvents.h"
#include "aui/zdAuiTabHandlers.h"

wxBEGIN_EVENT_TABLE(zdAuiNotebook, wxAuiNotebook)
    wx__DECLARE_EVT2(wxEVT_AUINOTEBOOK_BUTTON, zdAui::tabControlFirstId, zdAui::tabControlLastId,
                     wxAuiNotebookEventHandler(zdAuiNotebook::OnTabButton))
        wx__DECLARE_EVT2(wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, zdAui::tabControlFirstId,
                         zdAui::tabControlLastId,
                         wxAuiNotebookEventHandler(zdAuiNotebook::OnTabMiddleUp))
            wxEND_EVENT_TABLE()

                zdAuiNotebook::zdAuiNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool zdAuiNotebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style)
{
    return wxAuiNotebook::Create(parent, zdAui::NotebookId(id), pos, size, style);
}

void zdAuiNotebook::AddChild(wxWindowBase* child)
{
    wxAuiNotebook::AddChild(child);
    // A tab strip is still being built here, so it is known by its id only.
    if (zdAui::IsTabControlId(child->GetId()))
        child->Bind(wxEVT_LEFT_DCLICK, &zdAuiNotebook::OnStripDoubleClick, this);
}

void zdAuiNotebook::RemoveChild(wxWindowBase* child)
{
    child->Unbind(wxEVT_LEFT_DCLICK, &zdAuiNotebook::OnStripDoubleClick, this);
    wxAuiNotebook::RemoveChild(child);
}

void zdAuiNotebook::OnTabButton(wxAuiNotebookEvent& event)
{
    zdAui::CloseTabPage(*this, event);
}

void zdAuiNotebook::OnTabMiddleUp(wxAuiNotebookEvent& event)
{
    zdAui::MiddleUpOnTab(*this, event);
}

void zdAuiNotebook::OnStripDoubleClick(wxMouseEvent& event)
{
    zdAui::DoubleClickInStrip(*this, event);
}
