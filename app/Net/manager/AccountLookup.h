// Ties remote addresses to accounts before a comparison: a side whose address one
// account serves takes it at once; when several do, the chooser asks the user, once
// per server within one lookup (the choice is remembered for the other sides). A
// side no account serves stays empty; only a cancelled choice stops the caller.
//
// Calling order: make one AccountLookup per validation, Find for each side in order,
// stop at the first false.
#pragma once

#include "Net/accounts/AccountList.h"

#include <wx/string.h>

#include <utility>
#include <vector>

namespace orv {

using AccountMatches = std::vector<std::pair<wxString, wxString>>; // (id, name)

class AccountChooser
{
public:
    virtual ~AccountChooser() = default;
    // False when the user cancelled; true with an empty id when confirmed without one.
    virtual bool Choose(const wxString& serverKey, const AccountMatches& matches,
                        wxString& accountId) = 0;
};

// scheme://[user@]server, and ":port//" after it only when the address names a port;
// empty when the address has no scheme or no server.
wxString ServerKeyOf(const wxString& url);

// The accounts that serve a URL, as its scheme names the protocol: "ftp://" the FTP
// accounts of its server, port and user (FTPS ones only where none is FTP), "ftps://"
// FTPS ones, "sftp://" SFTP ones; (id, name) in the order of the ids.
AccountMatches AccountsServingUrl(const AccountList& accounts, const wxString& url);

class AccountLookup
{
public:
    // Both must outlive the lookup.
    AccountLookup(const AccountList& accounts, AccountChooser& chooser)
        : m_accounts(accounts), m_chooser(chooser)
    {
    }

    // True when slot holds an account afterwards or the user confirmed the chooser;
    // false for a null slot, an address without scheme or server, no account, or a
    // cancelled choice (then Cancelled() is true).
    bool Find(const wxString& url, wxString* slot);
    bool Cancelled() const { return m_cancelled; }

private:
    const AccountList& m_accounts;
    AccountChooser& m_chooser;
    std::vector<std::pair<wxString, wxString>> m_keys; // (server key, account id)
    bool m_cancelled = false;
};

// The sides in order, each (address, slot): a side takes part when its slot is given
// and its address is not empty. False at the first side that found nothing because
// the user cancelled; else the last taking part's result (false when none did).
bool FindAccounts(const AccountList& accounts, AccountChooser& chooser,
                  const std::vector<std::pair<wxString, wxString*>>& sides);

} // namespace orv
