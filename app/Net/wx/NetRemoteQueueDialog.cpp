/*
 * Moves the shared queue control into this window when it is shown and back to its former parent
 * when it is hidden, closed or destroyed. TakeQueue remembers that parent in m_queueHome, and
 * GiveQueueBack reverses the move. Both check the queue's current parent first, so repeated calls
 * do nothing. The weak references turn null if the queue or its home is destroyed elsewhere.
 */
#include "Net/wx/NetRemoteQueueDialog.h"

#include "Net/manager/NetManager.h"
#include "Net/wx/NetQueueControl.h"
#include "common/CommonEvents.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace orv {

wxIMPLEMENT_DYNAMIC_CLASS(NetRemoteQueueDialog, orvDialog);

NetRemoteQueueDialog::NetRemoteQueueDialog(NetManager* manager, wxWindow* parent, int id,
                                           const wxString& caption, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    Create(manager, parent, id, caption, pos, size, style);
}

NetRemoteQueueDialog::~NetRemoteQueueDialog()
{
    // A window destroys its children, so the queue has to leave before the base destructor runs.
    GiveQueueBack();
}

bool NetRemoteQueueDialog::Create(NetManager* manager, wxWindow* parent, int id,
                                  const wxString& caption, const wxPoint& pos, const wxSize& size,
                                  long style)
{
    m_netManager = manager;
    // Keeps the child controls' command events from climbing to the parent; OnCloseWindow
    // addresses the parent's handler directly.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void NetRemoteQueueDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxButton(this, ID_BUTTON_CLEARLIST, _("Clear List")), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_queueControl = m_netManager->GetNetQueueControl(this);
    // The sizer must be set by now, because TakeQueue inserts into it.
    TakeQueue();
}

bool NetRemoteQueueDialog::Show(bool show)
{
    if (show)
        TakeQueue();
    else
        GiveQueueBack();
    return orvDialog::Show(show);
}

// The one queue is shared with the host's pane: it moves here while this is shown.
void NetRemoteQueueDialog::TakeQueue()
{
    if (!m_queueControl || m_queueControl->GetParent() == this)
        return;
    m_queueHome = m_queueControl->GetParent();
    // The old sizer must let go first, or it would go on laying out a control that has another
    // parent.
    if (wxSizer* home = m_queueControl->GetContainingSizer())
        home->Detach(m_queueControl.get());
    m_queueControl->Reparent(this);
    // Index 0 puts the queue above the button that is already in the sizer.
    GetSizer()->Insert(0, m_queueControl.get(), 1, wxEXPAND | wxALL, 5);
    m_queueControl->Show();
    Layout();
    m_queueControl->SetFocus();
}

void NetRemoteQueueDialog::GiveQueueBack()
{
    // With its home destroyed the queue has nowhere to go and stays a child of this window.
    if (!m_queueControl || !m_queueHome || m_queueControl->GetParent() != this)
        return;
    GetSizer()->Detach(m_queueControl.get());
    m_queueControl->Reparent(m_queueHome.get());
    if (wxSizer* home = m_queueHome->GetSizer())
        home->Add(m_queueControl.get(), 1, wxEXPAND);
    m_queueHome->Layout();
    m_queueHome.Release();
}

void NetRemoteQueueDialog::OnCloseWindow(wxCloseEvent& event)
{
    if (wxWindow* parent = GetParent())
        QueueCommandEvent(parent->GetEventHandler(), orvEVT_DIALOG, 0);
    GiveQueueBack();
    // Skip lets the dialog's own close handling continue; a Show(false) after this finds the queue
    // already returned.
    event.Skip();
}

void NetRemoteQueueDialog::OnBtnClearList(wxCommandEvent&)
{
    if (m_queueControl)
        m_queueControl->ClearList();
}

wxBEGIN_EVENT_TABLE(NetRemoteQueueDialog, orvDialog) EVT_CLOSE(NetRemoteQueueDialog::OnCloseWindow)
    EVT_BUTTON(NetRemoteQueueDialog::ID_BUTTON_CLEARLIST, NetRemoteQueueDialog::OnBtnClearList)
        wxEND_EVENT_TABLE()

} // namespace orv
