#include "Net/manager/RemoteAddressResolution.h"

#include "Net/accounts/AccountPathForms.h"
#include "Net/accounts/NetPathForms.h"
#include "Net/manager/AccountLookup.h"
#include "common/HexString.h"
#include "files/UrlUserInfo.h"

#include <wx/uri.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {

namespace {

wxString Rooted(const wxString& path)
{
    return path.StartsWith("/") ? path : "/" + path;
}

// The program writes an absolute FTP path after the server as "//dir"; one "/" is
// read as absolute too, as SFTP writes it.
wxString UrlPath(const wxURI& uri)
{
    wxString path = UnescapeURL(uri.GetPath());
    while (path.StartsWith("//"))
        path.erase(0, 1);
    return Rooted(path);
}

using Matches = AccountMatches; // (id, name)

// The accounts that serve url, in id order; none for a text that is no URL.
Matches ServingAccounts(const AccountList& accounts, const wxString& url)
{
    Matches matches;
    const wxURI uri(url);
    if (uri.HasScheme() && uri.HasServer())
        matches = AccountsServingUrl(accounts, url);
    return matches;
}

bool Serves(const Matches& matches, const wxString& accountId)
{
    return std::any_of(matches.begin(), matches.end(),
                       [&](const auto& match) { return match.first == accountId; });
}

bool ResolveUrl(const AccountList& accounts, const wxString& url, RemoteAddress& resolved,
                const wxString& preferred)
{
    const Matches matches = ServingAccounts(accounts, url);
    if (matches.empty())
        return false;
    resolved.accountId =
        !preferred.empty() && Serves(matches, preferred) ? preferred : matches.front().first;
    resolved.path = UrlPath(wxURI(url));
    return true;
}

bool ResolveAccountForm(const AccountList& accounts, const wxString& text, RemoteAddress& resolved)
{
    RemotePathComponents parts;
    wxString accountId;
    if (!ParseORVFTPPath(text, parts) ||
        !GetMatchingAccountID(accounts, parts.accountName, accountId))
        return false;
    wxString path = parts.path;
    if (!parts.fileName.empty())
        path = path.empty() || path.EndsWith("/") ? path + parts.fileName
                                                  : path + "/" + parts.fileName;
    resolved.accountId = accountId;
    resolved.path = Rooted(path);
    return true;
}

wxString KnownId(const AccountList& accounts, const wxString& id)
{
    for (const wxString& form : {id, "{" + id + "}"})
        if (accounts.Find(form))
            return form;
    return wxString();
}

// The account id and URL of a library form, both shapes; false for any other text.
bool LibraryFormParts(const wxString& text, wxString& id, wxString& url)
{
    if (!text.StartsWith("ORVNET::"))
        return false;
    std::vector<wxString> pieces = OrvNetPieces(text);
    if (pieces.size() < 3)
        return false;
    // The plain shape names its URL as it is; the other spells both parts in hex.
    const bool plain = pieces[2].Contains("://");
    id = plain ? pieces[1] : FromHexString(pieces[1]);
    url = plain ? pieces[2] : FromHexString(pieces[2]);
    return true;
}

bool ResolveLibraryForm(const AccountList& accounts, const wxString& text, RemoteAddress& resolved)
{
    wxString named, url;
    if (!LibraryFormParts(text, named, url))
        return false;
    const wxString id = KnownId(accounts, named);
    if (id.empty())
        return ResolveUrl(accounts, url, resolved, wxString());
    resolved.accountId = id;
    resolved.path = UrlPath(wxURI(url));
    return true;
}

} // namespace

bool ResolveRemoteAddress(const AccountList& accounts, const wxString& address,
                          RemoteAddress& resolved, const wxString& preferred)
{
    RemotePathFormat format = RemotePathFormatURL;
    const wxString text = address.Strip(wxString::both);
    if (text.StartsWith("FTP::"))
        format = RemotePathFormatFTP;
    else if (text.StartsWith("ORVNET::"))
        format = RemotePathFormatNetLibrary;
    RemoteAddress found;
    bool ok = false;
    switch (format) {
    case RemotePathFormatFTP:
        ok = ResolveAccountForm(accounts, text, found);
        break;
    case RemotePathFormatNetLibrary:
        ok = ResolveLibraryForm(accounts, text, found);
        break;
    default:
        ok = ResolveUrl(accounts, text, found, preferred);
        break;
    }
    if (ok)
        resolved = found;
    return ok;
}

wxString WrittenRemoteAddress(const AccountList& accounts, const wxString& address)
{
    wxString named, url;
    const wxString text = address.Strip(wxString::both);
    if (!LibraryFormParts(text, named, url))
        // Any other text is shown as it is, but never with a password of a URL in it.
        return TextWithoutPasswords(text.StartsWith("ORVNET::") ? StripUrlUserInfo(address, true)
                                                                : address);
    // The plain shape names a user; a password written there never shows.
    url = StripUrlUserInfo(url, true);
    const wxString id = KnownId(accounts, named);
    if (const std::unique_ptr<AccountFTP> account = id.empty() ? nullptr : accounts.GetAccount(id))
        url = UrlNamingUser(url, account->GetUserName());
    return TextWithoutPasswords(AddressAsWritten(url));
}

wxString RecordedAccountServing(const AccountList& accounts, const FTPAccountsList& recent,
                                const wxString& url)
{
    wxString recorded;
    if (!recent.RecordedAccount(url, recorded) || !Serves(ServingAccounts(accounts, url), recorded))
        return wxString();
    return recorded;
}

} // namespace orv
