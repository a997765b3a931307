// The manager's move to another account store.
#include "Net/manager/NetManager.h"

#include "Net/accounts/AccountStoreFactory.h"
#include "Net/accounts/AccountStoreLocation.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventIds.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace orv {

namespace {

wxString StorePath(const wxString& descriptor)
{
    const auto store = AccountStoreFactory(descriptor);
    return store ? store->Path() : descriptor;
}

} // namespace

wxString NetManager::GetAccountStoreDescriptor() const
{
    Lock lock(m_mutex);
    return m_params.accountStoreDescriptor;
}

bool NetManager::ChangeAccountStore(const wxString& descriptor)
{
    const wxString current = GetAccountStoreDescriptor();
    if (descriptor == current)
        return false;
    // Changes not saved yet belong to the store they were made in.
    if (HasUnsavedAccounts() && !SaveAccounts()) {
        ErrorMsg(wxString::Format(_("The remote accounts could not be saved in \"%s\". They "
                                    "stay there, and the accounts file is not changed."),
                                  StorePath(current)));
        return false;
    }
    if (!ConfirmAccountStoreMove(current, descriptor))
        return false;
    const auto store = AccountStoreFactory(descriptor);
    AccountList loaded;
    if (!store || !store->Load(loaded)) {
        ErrorMsg(wxString::Format(_("The remote accounts file \"%s\" cannot be read. The "
                                    "accounts stay in \"%s\"."),
                                  StorePath(descriptor), StorePath(current)));
        return false;
    }
    {
        Lock lock(m_mutex);
        m_params.accountStoreDescriptor = descriptor;
    }
    AccountEventData change;
    change.eventId = orvID_NET_ACCOUNTS_CHANGED;
    change.SetAccountList(loaded);
    ApplyAccountEvent(orvID_NET_ACCOUNTS_CHANGED, change, true);
    return true;
}

} // namespace orv
