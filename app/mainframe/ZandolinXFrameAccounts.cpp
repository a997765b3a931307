// The main window's remote accounts: the account manager, shown beside the window.
#include "mainframe/ZandolinXFrame.h"

#include "Net/NetManager.h"

void ZandolinXFrame::OnFTPAccount(wxCommandEvent&)
{
    if (m_netManager)
        m_netManager->ShowNetAccountManager(this, wxString(), false);
}
