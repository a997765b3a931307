// The session tabs under the mouse: a tab's right-click menu, the new-session menu of the
// strip's empty part, and a double click that closes the tab's session.
#include "mainframe/ZandolinXFrame.h"

#include "aui/zdAuiNotebook.h"
#include "aui/zdAuiNotebookEvents.h"
#include "mainframe/SessionTabMenu.h"
#include "mainframe/zdxContextMenuPopup.h"
#include "mainframe/zdxSessionPage.h"

#include <wx/aui/auibook.h>

void ZandolinXFrame::BindSessionTabs()
{
    const int notebook = m_notebook->GetId();
    m_notebook->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &ZandolinXFrame::OnSessionTabRightUp, this,
                     notebook);
    m_notebook->Bind(zdEVT_AUINOTEBOOK_TAB_DCLICK, &ZandolinXFrame::OnSessionTabDoubleClick, this,
                     notebook);
    m_notebook->Bind(zdEVT_AUINOTEBOOK_STRIP_RIGHT_UP, &ZandolinXFrame::OnSessionStripRightUp, this,
                     notebook);
}

// The menu's commands act on the active session: the clicked tab's session becomes it.
void ZandolinXFrame::OnSessionTabRightUp(wxAuiNotebookEvent& event)
{
    const int index = event.GetSelection();
    if (index >= 0 && static_cast<size_t>(index) < m_notebook->GetPageCount())
        if (auto page = dynamic_cast<zdxSessionPage*>(m_notebook->GetPage(index))) {
            m_notebook->SetSelection(static_cast<size_t>(index));
            page->SetFocus();
        }
    PopUpMenu(*this, SessionTabMenu(m_notebook->GetPageCount()),
              ScreenToClient(wxGetMousePosition()));
}

// The strip's empty part: the new-session menu.
void ZandolinXFrame::OnSessionStripRightUp(wxAuiNotebookEvent&)
{
    ShowContextMenu(*this, ActiveSessionPage(), wxGetMousePosition(), 0, true);
}

// The first click of the two made the tab's session the active one; a strip button's
// double click (index -1) closes nothing.
void ZandolinXFrame::OnSessionTabDoubleClick(wxAuiNotebookEvent& event)
{
    const int active = m_notebook->GetSelection();
    if (event.GetSelection() == -1 || active == wxNOT_FOUND || !ActiveSessionPage())
        return;
    CloseSessionPage(static_cast<size_t>(active));
}
