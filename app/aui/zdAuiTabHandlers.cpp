#include "aui/zdAuiTabHandlers.h"

#include "aui/zdAuiNotebookEvents.h"

#include <wx/aui/tabmdi.h>

namespace zdAui {

namespace {

bool SendNotebookEvent(wxAuiNotebook& book, wxAuiNotebookEvent& event)
{
    event.SetEventObject(&book);
    return book.GetEventHandler()->ProcessEvent(event);
}

// The notebook's index of the page at a strip position, -1 for none.
int PageIndexAt(wxAuiNotebook& book, wxAuiTabCtrl* tabs, int position)
{
    wxWindow* window = tabs && position >= 0 ? tabs->GetWindowFromIdx(position) : nullptr;
    return window ? book.GetPageIndex(window) : wxNOT_FOUND;
}

bool ClosePage(wxAuiNotebook& book, wxWindow* window)
{
    if (auto* child = dynamic_cast<wxAuiMDIChildFrame*>(window)) {
        return child->Close();
    }
    const int index = book.GetPageIndex(window);
    return index != wxNOT_FOUND && book.DeletePage(index);
}

} // namespace

void CloseTabPage(wxAuiNotebook& book, wxAuiNotebookEvent& event)
{
    auto* tabs = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    if (!tabs || event.GetInt() != wxAUI_BUTTON_CLOSE) {
        event.Skip();
        return;
    }
    const int position = event.GetSelection() != -1 ? event.GetSelection() : tabs->GetActivePage();
    wxWindow* window = position != -1 ? tabs->GetWindowFromIdx(position) : nullptr;
    if (!window)
        return;

    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, book.GetId());
    const int index = book.GetPageIndex(window);
    close.SetSelection(index);
    close.SetOldSelection(event.GetSelection());
    SendNotebookEvent(book, close);
    if (!close.IsAllowed() || !ClosePage(book, window))
        return;

    wxAuiNotebookEvent closed(wxEVT_AUINOTEBOOK_PAGE_CLOSED, book.GetId());
    closed.SetSelection(index);
    SendNotebookEvent(book, closed);
}

void MiddleUpOnTab(wxAuiNotebook& book, wxAuiNotebookEvent& event)
{
    auto* tabs = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    wxAuiNotebookEvent up(wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, book.GetId());
    up.SetSelection(PageIndexAt(book, tabs, event.GetSelection()));
    if (SendNotebookEvent(book, up) || !up.IsAllowed() ||
        !book.HasFlag(wxAUI_NB_MIDDLE_CLICK_CLOSE))
        return;
    event.SetInt(wxAUI_BUTTON_CLOSE);
    CloseTabPage(book, event);
}

void DoubleClickInStrip(wxAuiNotebook& book, wxMouseEvent& event)
{
    event.Skip();
    auto* tabs = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    if (!tabs)
        return;
    wxWindow* window = nullptr;
    wxAuiTabContainerButton* button = nullptr;
    const bool onTab = tabs->TabHitTest(event.GetX(), event.GetY(), &window);
    if (!onTab && !tabs->ButtonHitTest(event.GetX(), event.GetY(), &button))
        return;
    // The strip's own handler reports only the background; a tab or button ends here.
    event.Skip(false);
    wxAuiNotebookEvent click(zdEVT_AUINOTEBOOK_TAB_DCLICK, book.GetId());
    click.SetSelection(onTab ? tabs->GetIdxFromWindow(window) : -1);
    click.SetOldSelection(-1);
    SendNotebookEvent(book, click);
}

void RightUpInStrip(wxAuiNotebook& book, wxMouseEvent& event)
{
    event.Skip();
    auto* tabs = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    wxWindow* window = nullptr;
    if (!tabs || tabs->TabHitTest(event.GetX(), event.GetY(), &window))
        return;
    wxAuiNotebookEvent click(zdEVT_AUINOTEBOOK_STRIP_RIGHT_UP, book.GetId());
    click.SetSelection(-1);
    click.SetOldSelection(-1);
    SendNotebookEvent(book, click);
}

int NotebookId(int id)
{
    return IsTabControlId(id) ? wxID_ANY : id;
}

void BindTabHandlers(wxAuiNotebook& book)
{
    book.Bind(
        wxEVT_AUINOTEBOOK_BUTTON, [&book](wxAuiNotebookEvent& event) { CloseTabPage(book, event); },
        tabControlFirstId, tabControlLastId);
    book.Bind(
        wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP,
        [&book](wxAuiNotebookEvent& event) { MiddleUpOnTab(book, event); }, tabControlFirstId,
        tabControlLastId);
}

namespace {

// A strip's handler of the notebook it belongs to.
template <void (*Handle)(wxAuiNotebook&, wxMouseEvent&)> void InStrip(wxMouseEvent& event)
{
    auto* tabs = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    auto* book = tabs ? dynamic_cast<wxAuiNotebook*>(tabs->GetParent()) : nullptr;
    if (book)
        Handle(*book, event);
    else
        event.Skip();
}

} // namespace

void WatchNewChild(wxWindowBase* child)
{
    // A tab strip is still being built here, so it is known by its id only.
    if (!IsTabControlId(child->GetId()))
        return;
    child->Bind(wxEVT_LEFT_DCLICK, &InStrip<&DoubleClickInStrip>);
    child->Bind(wxEVT_RIGHT_UP, &InStrip<&RightUpInStrip>);
}

} // namespace zdAui
