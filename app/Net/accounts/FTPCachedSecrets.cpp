#include "Net/accounts/FTPCachedSecrets.h"

#include "Net/accounts/Cached.h"

namespace orv {

namespace {

// Made on first use, once even when threads race to it.
Cached& Passwords()
{
    static Cached cache;
    return cache;
}

Cached& KeyPhrases()
{
    static Cached cache;
    return cache;
}

} // namespace

void SetFTPCachedPassword(const wxString& id, const wxString& password)
{
    Passwords().Set(id, password);
}

wxString GetFTPCachedPassword(const wxString& id)
{
    return Passwords().Get(id);
}

void ClearFTPCachedPassword()
{
    Passwords().Clear();
}

void ClearFTPCachedPassword(const wxString& id)
{
    if (id.empty())
        return;
    wxString unused;
    Passwords().UpdateMap(id, unused, Cached::OperationRemove);
}

void SetFTPCachedKeyPhrase(const wxString& id, const wxString& phrase)
{
    if (!id.empty())
        KeyPhrases().Set(id, phrase);
}

wxString GetFTPCachedKeyPhrase(const wxString& id)
{
    return id.empty() ? wxString() : KeyPhrases().Get(id);
}

void ClearFTPCachedKeyPhrase()
{
    KeyPhrases().Clear();
}

void ClearFTPCachedKeyPhrase(const wxString& id)
{
    if (id.empty())
        return;
    wxString unused;
    KeyPhrases().UpdateMap(id, unused, Cached::OperationRemove);
}

} // namespace orv
