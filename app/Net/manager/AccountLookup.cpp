#include "Net/manager/AccountLookup.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountPathForms.h"

#include <wx/uri.h>

namespace orv {

wxString ServerKeyOf(const wxString& url)
{
    const wxURI uri(url);
    if (uri.GetScheme().empty() || uri.GetServer().empty())
        return wxString();
    // The user is part of the key: another user is another account.
    wxString key = uri.GetScheme() + "://";
    if (!uri.GetUser().empty())
        key += uri.GetUser() + "@";
    key += uri.GetServer();
    if (uri.HasPort())
        key += ":" + uri.GetPort() + "//";
    return key;
}

AccountMatches AccountsServingUrl(const AccountList& accounts, const wxString& url)
{
    AccountMatches matches;
    GetAccountsMatchingURL(accounts, url, matches);
    if (!wxURI(url).GetScheme().IsSameAs("ftp", false))
        return matches;
    AccountMatches plain;
    for (const auto& match : matches)
        if (accounts.GetAccountData(match.first)[keyAccountType] == "AccountTypeFTP")
            plain.push_back(match);
    return plain.empty() ? matches : plain;
}

bool AccountLookup::Find(const wxString& url, wxString* slot)
{
    if (!slot)
        return false;
    if (!slot->empty())
        return true;
    const wxString key = ServerKeyOf(url);
    if (key.empty())
        return false;
    for (const auto& [known, id] : m_keys) {
        if (known.IsSameAs(key, false)) {
            *slot = id;
            return true;
        }
    }
    const AccountMatches matches = AccountsServingUrl(m_accounts, key);
    if (matches.empty())
        return false;
    wxString chosen = matches.front().first;
    if (matches.size() > 1 && !m_chooser.Choose(key, matches, chosen)) {
        m_cancelled = true;
        return false;
    }
    if (!chosen.empty()) {
        *slot = chosen;
        m_keys.emplace_back(key, chosen);
    }
    return true;
}

bool FindAccounts(const AccountList& accounts, AccountChooser& chooser,
                  const std::vector<std::pair<wxString, wxString*>>& sides)
{
    AccountLookup lookup(accounts, chooser);
    bool ok = false;
    for (const auto& [url, slot] : sides) {
        if (!slot || url.empty())
            continue;
        ok = lookup.Find(url, slot) || !lookup.Cancelled();
        if (!ok)
            return false;
    }
    return ok;
}

} // namespace orv
