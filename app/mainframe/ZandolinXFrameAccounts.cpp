// The main window's remote accounts: the account manager, shown beside the window, and
// the store they are kept in.
#include "mainframe/ZandolinXFrame.h"

#include "Net/manager/NetManager.h"
#include "Net/manager/ProgramAccountStore.h"

void ZandolinXFrame::OnFTPAccount(wxCommandEvent&)
{
    if (m_netManager)
        m_netManager->ShowNetAccountManager(this, wxString(), false);
}

wxString ZandolinXFrame::CreateAccountStoreDescriptor() const
{
    return orv::ProgramAccountStoreDescriptor();
}

bool ZandolinXFrame::ChangeAccountStore()
{
    if (!m_netManager)
        return false;
    const wxString descriptor = CreateAccountStoreDescriptor();
    return descriptor != m_netManager->GetAccountStoreDescriptor() &&
           m_netManager->ChangeAccountStore(descriptor);
}
