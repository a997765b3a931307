#include "mainframe/zdxOutputWindow.h"

#include "Net/manager/NetManager.h"
#include "Net/wx/NetQueueControl.h"
#include "ORVThemes/wx/orvAuiNotebook.h"
#include "ORVThemes/wx/orvPanel.h"
#include "ORVThemes/wx/orvStaticText.h"
#include "comparewindow/zdxListBox.h"
#include "mainframe/RemoteStartFailure.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

zdxOutputWindow::zdxOutputWindow(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    m_notebook = new orvThemes::orvAuiNotebook(0, this, kNotebookId, wxDefaultPosition,
                                               wxDefaultSize, wxAUI_NB_BOTTOM | wxNO_BORDER);
    // Each list holds what the program writes while it is current: summaries, logs and
    // messages.
    const wxString captions[2] = {_("1"), _("2")};
    for (int i = 0; i < 2; ++i) {
        m_lists[i] = new zdxListBox(m_notebook, kListIds[i]);
        m_notebook->AddPage(m_lists[i], captions[i], i == 0);
        // Written while the pane was slid in or small, the last row is brought into view
        // whole once the list has its size.
        m_lists[i]->Bind(wxEVT_SIZE, [this, list = m_lists[i]](wxSizeEvent& event) {
            event.Skip();
            if (list == m_current)
                CallAfter(&zdxOutputWindow::ShowLastRow);
        });
    }
    // The remote files manager owns the transfer queue; it replaces this text when it
    // starts.
    m_transfers = new orvThemes::orvPanel(m_notebook, wxID_ANY);
    auto transfersSizer = new wxBoxSizer(wxVERTICAL);
    transfersSizer->Add(
        new orvThemes::orvStaticText(m_transfers, wxID_ANY, RemoteStartFailureText()), 0, wxALL, 8);
    m_transfers->SetSizer(transfersSizer);
    m_notebook->AddPage(m_transfers, _("Remote Transfers"), false);
    m_current = m_lists[0];
    auto sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_notebook, 1, wxEXPAND);
    SetSizer(sizer);
    m_notebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &zdxOutputWindow::OnPageChanged, this);
}

void zdxOutputWindow::ShowTransferQueue(orv::NetManager& manager)
{
    wxWindow* queue = manager.GetNetQueueControl(m_transfers);
    if (!queue)
        return;
    m_transfers->GetSizer()->Clear(true);
    // The transfer window borrows the queue and gives it back into this sizer.
    m_transfers->GetSizer()->Add(queue, 1, wxEXPAND);
    m_transfers->Layout();
}

void zdxOutputWindow::Write(const wxString& text, OUTWINSTRUCT* record, bool noSeparator)
{
    m_current->Write(text, record, noSeparator);
    const long rows = m_current->GetItemCount();
    if (rows > 0)
        m_current->EnsureVisible(m_scroll ? rows - 1 : 0);
}

void zdxOutputWindow::ShowLastRow()
{
    const long rows = m_current->GetItemCount();
    if (m_scroll && rows > 0)
        m_current->EnsureVisible(rows - 1);
}

void zdxOutputWindow::Clear()
{
    m_current->DeleteRows();
}

bool zdxOutputWindow::HasRows() const
{
    return m_current->GetItemCount() > 0;
}

wxString zdxOutputWindow::Text() const
{
    wxString text;
    for (long row = 0; row < m_current->GetItemCount(); ++row)
        text << m_current->GetItemText(row) << "\r\n";
    return text;
}

void zdxOutputWindow::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    const int page = event.GetSelection();
    if (page >= 0 && page < static_cast<int>(m_notebook->GetPageCount()) - 1)
        m_current = m_lists[page];
}
