// The payload of an account event: the whole new list (orvID_NET_ACCOUNTS_CHANGED)
// or one changed setting of one account (orvID_NET_ACCOUNT_SETTING; a text list's
// value in its stored "|" form).
#pragma once

#include "Net/accounts/AccountList.h"

#include <wx/clntdata.h>
#include <wx/string.h>

namespace orv {

class AccountEventData : public wxClientData
{
public:
    ~AccountEventData() override = default;

    void SetAccountList(const AccountList& accounts) { m_accounts = accounts; }
    AccountList GetAccountList() const { return m_accounts; }

    int eventId = 0;
    wxString accountId;
    wxString key;
    wxString value;
    // The handler name of the window that made the change, which the manager's copies
    // to the windows carry back to it.
    wxString origin;

private:
    AccountList m_accounts;
};

} // namespace orv
