// What the layer's notebooks answer in place of the toolkit's handlers; shared by
// the plain notebook and the document-parent frame's client window. Bound
// dynamically, they come before the toolkit's own table.
#pragma once

#include <wx/aui/auibook.h>

namespace zdAui {

// A tab's close button: PAGE_CLOSE (vetoable); then the page is deleted, or, for a
// child frame, asked to close; PAGE_CLOSED follows only when the page went.
void CloseTabPage(wxAuiNotebook& book, wxAuiNotebookEvent& event);
// A middle button release on a tab: TAB_MIDDLE_UP to the owner and, when nobody
// took it and the style asks, the close of the tab.
void MiddleUpOnTab(wxAuiNotebook& book, wxAuiNotebookEvent& event);
// A left double click in a tab strip: TAB_DCLICK when a tab or a button is under
// the pointer. The event is skipped on, so the strip still reports its background.
void DoubleClickInStrip(wxAuiNotebook& book, wxMouseEvent& event);
// A right button release in a tab strip: STRIP_RIGHT_UP when no tab is under the
// pointer; over a tab the strip's own TAB_RIGHT_UP follows.
void RightUpInStrip(wxAuiNotebook& book, wxMouseEvent& event);

// An id for a notebook: the one asked for unless tab strips take it.
int NotebookId(int id);

// Binds the close and middle-click handlers on a notebook.
void BindTabHandlers(wxAuiNotebook& book);
// For a notebook's AddChild: a new tab strip gets the double-click and right-button
// handlers (strips come and go with their pages).
void WatchNewChild(wxWindowBase* child);

} // namespace zdAui
