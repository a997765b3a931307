// The account list in a file (AccountFileText.h) and the accounts' secrets in the
// desktop's secret store (AccountSecrets.h): the file never holds a password. An
// account with "Save Password" off keeps its password for this run only (the run's
// password cache), never in the secret store.
//
// Loading asks the secret store nothing: a store that does not answer would hold up
// whoever loads (the program's start). A loaded account holds no secret the store
// keeps; the connection that needs one reads it (AccountSecrets::Get), and a save
// keeps the stored secret of an account whose record holds none.
//
// A file that cannot be read whole is left where it is and reported; one that is
// damaged is moved aside under a name of its own, so no later save replaces it, and
// the user is told that name. Older files kept the password in hexadecimal and the
// proxy password in clear: both are still read into the account, which is marked
// changed so that the next save moves them into the secret store and out of the file.
// A secret the store does not take stays in the file as it was until a save it does.
#pragma once

#include "Net/accounts/AccountStore.h"
#include "platform/SecureCredentialStore.h"

#include <wx/string.h>

namespace orv {

class AccountStoreConfig : public AccountStore
{
public:
    // Without a store the desktop's is used; a given one must outlive this object.
    AccountStoreConfig(const wxString& path, bool shared,
                       zdPlatform::SecureCredentialStore* secrets = nullptr);

    // A missing file leaves the list as it is. False, list untouched, for a file that
    // cannot be read or is damaged.
    bool Load(AccountList& list) override;
    // The file is replaced at once by the list's changes over what it holds now (see
    // AccountSaveMerge.h), under a lock beside it; false, old file kept, when it
    // cannot be written.
    bool Save(const AccountList& list) override;

    const wxString& Path() const { return m_path; }
    bool IsShared() const { return m_shared; }

private:
    void KeepDamagedFile();
    // Empty when the file is missing, unreadable or damaged.
    AccountList::Accounts StoredAccounts() const;
    // The list of the accounts read, the older files' secrets decoded in them.
    static void TakeAccounts(AccountList::Accounts& accounts, AccountList& list);

    wxString m_path;
    bool m_shared;
    zdPlatform::SecureCredentialStore& m_secrets;
};

} // namespace orv
