#include "aui/zdAuiMDIClientWindow.h"

#include "aui/zdAuiTabHandlers.h"

zdAuiMDIClientWindow::zdAuiMDIClientWindow(wxAuiMDIParentFrame* parent, wxWindowID id, long style)
    : id_(id)
{
    CreateClient(parent, style);
}

bool zdAuiMDIClientWindow::CreateClient(wxAuiMDIParentFrame* parent, long style)
{
    if (!wxAuiMDIClientWindow::CreateClient(parent, style))
        return false;
    if (id_ != wxID_ANY)
        SetId(zdAui::NotebookId(id_));
    zdAui::BindTabHandlers(*this);
    // The toolkit's client answers PAGE_CLOSE itself, closing the child and vetoing
    // the close so the owner never sees it; the owner decides here, and the close
    // of the tab then asks the child.
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &zdAuiMDIClientWindow::OnPageClose, this);
    return true;
}

void zdAuiMDIClientWindow::OnPageClose(wxAuiNotebookEvent& event)
{
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
    // A handler up there may have skipped it; the toolkit's own must not see it.
    event.Skip(false);
}

void zdAuiMDIClientWindow::AddChild(wxWindowBase* child)
{
    wxAuiMDIClientWindow::AddChild(child);
    zdAui::WatchNewChild(child);
}
