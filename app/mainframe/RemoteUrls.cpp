#include "mainframe/RemoteUrls.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountList.h"
#include "Net/manager/AccountLookup.h"
#include "common/Utf8Check.h"

#include <wx/uri.h>

std::optional<wxString> ComposeLongUrl(const wxString& shortUrl, const wxString& userName,
                                       const wxString& port)
{
    const wxURI uri(shortUrl);
    const wxString scheme = uri.GetScheme();
    const wxString server = uri.GetServer();
    const wxString path = uri.GetPath();
    if (scheme.empty() || server.empty() || path.empty() || userName.empty() || port.empty() ||
        !orv::IsUnicodeText(userName))
        return std::nullopt;
    // Digits only: a sign is no part of a port, and the address would not reach it.
    if (port.find_first_not_of("0123456789") != wxString::npos)
        return std::nullopt;
    return scheme + "://" + orv::PercentEncode(userName) + "@" + server + ":" + port + path;
}

bool ConvertShortURLToLongURL(const orv::AccountList& accounts, const wxString& shortUrl,
                              const wxString& accountId, wxString& longUrl)
{
    longUrl.clear();
    if (!accounts.Find(accountId))
        return false;
    const orv::AccountSettings settings = accounts.GetAccountData(accountId);
    const auto text = [&](const char* key) {
        const auto found = settings.find(key);
        return found == settings.end() ? wxString() : found->second;
    };
    const std::optional<wxString> composed =
        ComposeLongUrl(shortUrl, text(orv::keyUserName), text(orv::keyPort));
    if (!composed)
        return false;
    longUrl = *composed;
    return true;
}

wxString LongRemoteAddress(const orv::AccountList& accounts, const wxString& address)
{
    const wxURI uri(address);
    if (!uri.HasScheme() || !uri.HasServer() || (uri.HasUserInfo() && uri.HasPort()))
        return address;
    const orv::AccountMatches matches = orv::AccountsServingUrl(accounts, address);
    wxString longUrl;
    if (matches.size() != 1 ||
        !ConvertShortURLToLongURL(accounts, address, matches.front().first, longUrl))
        return address;
    return longUrl;
}
