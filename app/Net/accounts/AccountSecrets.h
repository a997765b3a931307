// The two secrets of an account, its password and its proxy password, kept in the
// desktop's secret store by account id and key. When no store answers they are kept
// for this run only, and the user is told once that they cannot be stored; they are
// never written anywhere in clear.
#pragma once

#include "platform/SecureCredentialStore.h"

#include <wx/string.h>

namespace orv {

class AccountSecrets
{
public:
    // The store is not owned; it must outlive this object.
    explicit AccountSecrets(zdPlatform::SecureCredentialStore& store) : m_store(store) {}

    // The keys that hold secrets.
    static bool IsSecretKey(const wxString& key);

    // Empty when neither the store nor this run holds one.
    wxString Get(const wxString& id, const wxString& key);
    // An empty secret removes the kept one. False when only this run keeps it.
    bool Put(const wxString& id, const wxString& key, const wxString& secret);
    // Put for a secret that stays where it was when the store refuses it: the user is
    // not told it will be asked for again.
    bool Offer(const wxString& id, const wxString& key, const wxString& secret);

    // The store account files use unless given one: the desktop's, or one installed
    // in its place (tests). Installing null puts the desktop's back; returns the one
    // installed before (null for the desktop's).
    static zdPlatform::SecureCredentialStore& DefaultStore();
    static zdPlatform::SecureCredentialStore*
    InstallDefaultStore(zdPlatform::SecureCredentialStore* store);

private:
    bool Keep(const wxString& id, const wxString& key, const wxString& secret, bool tell);

    zdPlatform::SecureCredentialStore& m_store;
};

} // namespace orv
