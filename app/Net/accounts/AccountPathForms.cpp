/*
 * Connects remote paths in their URL, library and FTP path forms with the configured accounts.
 * Calls that start from an id build an account object from the list and use its host, port, user
 * or server type; calls that start from a URL go through one matcher that compares host, port,
 * scheme and user. Parsing fills a RemotePathComponents, and conversion parses first, then writes
 * the target form from those parts. No state is kept between calls, and the list must not change
 * while one runs.
 */
#include "Net/accounts/AccountPathForms.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/NetPathForms.h"
#include "Net/forms/EnumTextForms.h"
#include "Net/forms/ProtocolDefaults.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/forms/TandemGuardianPath.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/uri.h>

#include <map>
#include <vector>

namespace orv {
namespace {

struct UrlParts
{
    wxString scheme; // lower case
    wxString host;
    wxString user;
    long port = 0; // the URL's, or its scheme's own
    bool portNamed = false;
};

long SchemePort(const wxString& scheme)
{
    if (scheme == "sftp")
        return 22;
    return scheme == "ftps" ? 990 : 21;
}

UrlParts PartsOf(const wxString& url)
{
    const wxURI uri(url);
    // The program writes a user name's "@" and ":" percent-encoded.
    UrlParts parts{uri.GetScheme().Lower(), uri.GetServer(), UnescapeURL(uri.GetUser())};
    parts.portNamed = uri.HasPort() && uri.GetPort().ToLong(&parts.port);
    if (!parts.portNamed)
        parts.port = SchemePort(parts.scheme);
    return parts;
}

wxString Setting(const AccountSettings& settings, const char* key)
{
    const AccountSettings::const_iterator found = settings.find(key);
    return found == settings.end() ? wxString() : found->second;
}

// The account's own URLs say "ftp://" for FTPS too, and "ftps://" for implicit FTPS.
bool ServesScheme(const AccountSettings& settings, const wxString& scheme)
{
    const wxString type = Setting(settings, keyAccountType);
    if (scheme == "sftp")
        return type == "AccountTypeSFTP";
    if (scheme == "ftps")
        return type == "AccountTypeFTPS";
    // An FTPS account answers to both ftp and ftps URLs, an FTP account to ftp alone; the scheme
    // must already be in lower case.
    return scheme == "ftp" && (type == "AccountTypeFTP" || type == "AccountTypeFTPS");
}

long AccountPort(const AccountSettings& settings)
{
    long port = 0;
    if (Setting(settings, keyPort).ToLong(&port))
        return port;
    ProtocolType protocol =
        Setting(settings, keyAccountType) == "AccountTypeSFTP" ? ProtocolTypeSFTP : ProtocolTypeFTP;
    FromString(protocol, Setting(settings, keyProtocol));
    GetProtocolPort(protocol).ToLong(&port);
    return port;
}

// Host names are the same in any case; a host that only contains the URL's is another
// server, and another port or user another account.
bool Matches(const AccountSettings& settings, const UrlParts& url, bool anyUser, bool anyPort)
{
    const wxString user = Setting(settings, keyUserName);
    // An empty host matches nothing, or text without a server would match accounts whose address
    // is blank. User names are compared with case; anyUser loosens that just for a URL that names
    // no user.
    return !url.host.empty() &&
           Setting(settings, keyServerAddress).Strip(wxString::both).IsSameAs(url.host, false) &&
           (anyPort || AccountPort(settings) == url.port) && ServesScheme(settings, url.scheme) &&
           (user == url.user || (anyUser && url.user.empty()));
}

// The accounts that match url, in id order: on its port, or, for a URL that names none
// and that no account serves on its scheme's own port, on any port (a short address
// such as sftp://host/path reaches the server's one account, wherever it listens).
std::vector<AccountList::Accounts::const_iterator>
MatchingAccounts(const AccountList& accounts, const wxString& url, bool anyUser)
{
    const UrlParts parts = PartsOf(url);
    // The results are iterators into accounts, so they must be used before that list is changed or
    // destroyed.
    std::vector<AccountList::Accounts::const_iterator> found;
    for (const bool anyPort : {false, true}) {
        if (anyPort && (parts.portNamed || !found.empty()))
            break;
        for (auto it = accounts.Begin(); it != accounts.End(); ++it)
            if (Matches(it->second, parts, anyUser, anyPort))
                found.push_back(it);
    }
    return found;
}

wxString AccountName(const AccountList& accounts, const wxString& accountId)
{
    return Setting(accounts.GetAccountData(accountId), keyAccountName);
}

} // namespace

wxString BuildURL(const AccountList& accounts, const wxString& accountId, const wxString& path,
                  bool isFolder)
{
    const std::unique_ptr<AccountFTP> account = accounts.GetAccount(accountId);
    if (!account)
        return wxString();
    return BuildURL(*account, account->GetHostName(), account->GetPort(), path, isFolder);
}

wxString BuildPathFromParts(const AccountList& accounts, const wxString& accountId,
                            const wxString& folder, const wxString& name, bool isFolder)
{
    const std::unique_ptr<AccountFTP> account = accounts.GetAccount(accountId);
    if (!account)
        return wxString();
    return BuildPathFromParts(account->GetServerType(), folder, name, isFolder);
}

void SplitFTPPath(const AccountList& accounts, const wxString& accountId, const wxString& path,
                  wxString& folder, wxString& name)
{
    const std::unique_ptr<AccountFTP> account = accounts.GetAccount(accountId);
    bool isFolder = false;
    if (account)
        SplitFTPPath(path, account->GetServerType(), folder, name, isFolder);
}

// The account's server type picks the path syntax. The OpenVMS and default cases replace dirs,
// while the Stratus VOS and Tandem Guardian cases add to it, so pass an empty array to get just
// this path's folders.
bool ParsePathToDirs(const AccountList& accounts, const wxString& accountId, const wxString& path,
                     wxArrayString& dirs)
{
    const std::unique_ptr<AccountFTP> account = accounts.GetAccount(accountId);
    if (!account)
        return false;
    switch (account->GetServerType()) {
    case ServerTypeAS400:
    case ServerTypeBS2000:
    case ServerTypeHP3000MPE:
    case ServerTypeHP3000VeSoft:
    case ServerTypeMVS:
    case ServerTypeOS9000:
        return false;
    case ServerTypeOpenVMS:
        dirs = wxFileName(path, wxPATH_VMS).GetDirs();
        return true;
    case ServerTypeStratusVOS: {
        wxStringTokenizer pieces(path, ">", wxTOKEN_DEFAULT);
        wxArrayString all;
        while (pieces.HasMoreTokens())
            all.Add(pieces.GetNextToken());
        // The last piece is taken as the object's own name, not a folder: "a>b>c" gives a and b.
        // Adding 1 to i, instead of taking 1 from the size, keeps an empty path from wrapping
        // round to a huge count.
        for (size_t i = 0; i + 1 < all.size(); ++i)
            dirs.Add(all[i]);
        return true;
    }
    case ServerTypeTandemGuardian: {
        wxString system, volume, subvolume, file;
        ParseTandemGuardianPath(path, system, volume, subvolume, file);
        // Parts the path does not name are left out, and file is no folder, so it is dropped.
        for (const wxString& part : {system, volume, subvolume}) {
            if (!part.empty())
                dirs.Add(part);
        }
        return true;
    }
    default:
        dirs = wxFileName(path, wxPATH_UNIX).GetDirs();
        return true;
    }
}

void GetAccountsMatchingURL(const AccountList& accounts, const wxString& url,
                            std::vector<std::pair<wxString, wxString>>& matches)
{
    for (const auto& it : MatchingAccounts(accounts, url, true))
        matches.emplace_back(it->first, Setting(it->second, keyAccountName));
}

wxString GetAccountIdFromURL(const AccountList& accounts, const wxString& url)
{
    // False for anyUser: a URL without a user matches just accounts whose user name is empty.
    // Matches come in id order, so the front one has the smallest id.
    const auto found = MatchingAccounts(accounts, url, false);
    return found.empty() ? wxString() : found.front()->first;
}

// Names need not be unique: sorting by name with ties in id order makes the smallest id win.
// accountId keeps its value when no name matches.
bool GetMatchingAccountID(const AccountList& accounts, const wxString& accountName,
                          wxString& accountId)
{
    std::map<wxString, wxString> names;
    accounts.GetAccountNameMap(names);
    std::vector<std::pair<wxString, wxString>> sorted;
    AccountList::GetSortedVector(names, sorted);
    for (const std::pair<wxString, wxString>& entry : sorted) {
        if (entry.second == accountName) {
            accountId = entry.first;
            return true;
        }
    }
    return false;
}

bool BuildURLForAccountName(const AccountList& accounts, const wxString& accountName,
                            const wxString& path, const wxString& fileName, wxString& url)
{
    wxString accountId;
    if (!GetMatchingAccountID(accounts, accountName, accountId))
        return false;
    // The two texts are joined as they are, so path must end with its own separator: "/pub/" and
    // "a.txt" give "/pub/a.txt". A path without a file name is passed as a folder; when both are
    // empty it is not.
    url = BuildURL(accounts, accountId, path + fileName, fileName.empty() && !path.empty());
    return true;
}

wxString BuildOrvNetPath(const AccountList& accounts, const wxString& accountId,
                         const wxString& pathOrUrl)
{
    const std::unique_ptr<AccountFTP> account = accounts.GetAccount(accountId);
    if (!account)
        return wxString();
    return "ORVNET::" + accountId + "::" + UrlNamingUser(pathOrUrl, account->GetUserName());
}

wxString UrlNamingUser(const wxString& url, const wxString& user)
{
    if (user.empty())
        return url;
    for (const char* scheme : {"ftp://", "ftps://", "sftp://"}) {
        if (url.StartsWith(scheme))
            return scheme + user + "@" + url.Mid(wxString(scheme).length());
    }
    return url;
}

bool ParseURLFormat(const AccountList& accounts, const wxString& url,
                    RemotePathComponents& components)
{
    const wxURI uri(url);
    // Just the parts the URL has are written, so others keep what components held, and the parts
    // stay filled in even when no account matches and the result is false.
    if (uri.HasScheme())
        components.protocol = uri.GetScheme();
    if (uri.HasUserInfo())
        components.userName = uri.GetUser();
    if (uri.HasServer())
        components.host = uri.GetServer();
    if (uri.HasPort())
        components.port = uri.GetPort();
    if (uri.HasPath())
        components.path = uri.GetPath();
    components.accountId = GetAccountIdFromURL(accounts, url);
    if (components.accountId.empty())
        return false;
    components.accountName = AccountName(accounts, components.accountId);
    // One leading separator goes: "/pub/a" becomes "pub/a".
    if (components.path.StartsWith("\\") || components.path.StartsWith("/"))
        components.path.Remove(0, 1);
    return true;
}

bool ParseNetLibaryFormat(const AccountList& accounts, const wxString& text,
                          RemotePathComponents& components)
{
    wxString decoded;
    if (!HexDecodeOrvNetPath(text, decoded))
        return false;
    const std::vector<wxString> pieces = OrvNetPieces(decoded);
    if (pieces.size() < 3 || pieces[0].empty() || pieces[1].empty() || pieces[2].empty())
        return false;
    // The account is found again from the URL in the third piece; the id in the second piece only
    // has to be there.
    if (!ParseURLFormat(accounts, pieces[2], components))
        return false;
    // Replaces what the caller put in extra, with an empty text when there is no fourth piece.
    components.extra = pieces.size() > 3 ? pieces[3] : wxString();
    return true;
}

bool ParseRemotePathFormat(const AccountList& accounts, const wxString& text,
                           RemotePathComponents& components)
{
    RemotePathFormat format = RemotePathFormatURL;
    if (!DetectPathFormat(text, format))
        return false;
    components.format = format;
    switch (format) {
    case RemotePathFormatFTP:
        return ParseORVFTPPath(text, components);
    case RemotePathFormatNetLibrary:
        return ParseNetLibaryFormat(accounts, text, components);
    default:
        return ParseURLFormat(accounts, text, components);
    }
}

bool ConvertFTPPathFormat(const AccountList& accounts, const wxString& text,
                          RemotePathFormat target, const wxString& extra, wxString& out)
{
    RemotePathComponents components;
    components.extra = extra;
    if (!ParseRemotePathFormat(accounts, text, components))
        return false;
    // Nothing to convert: the result is true and out keeps its earlier value.
    if (components.format == target)
        return true;
    switch (components.format) {
    case RemotePathFormatFTP: {
        wxString url;
        if (!BuildURLForAccountName(accounts, components.accountName, components.path,
                                    components.fileName, url))
            return false;
        if (target == RemotePathFormatURL) {
            out = url;
            return true;
        }
        // The URL does not carry the id back, and the library form needs it, so the name is looked
        // up a second time.
        wxString accountId;
        if (!GetMatchingAccountID(accounts, components.accountName, accountId))
            return false;
        return HexEncodeOrvNetPath(accountId, url, extra, out);
    }
    case RemotePathFormatURL:
        if (target == RemotePathFormatFTP) {
            // ParseURLFormat sets no fileName, so the whole path, file included, travels in
            // components.path.
            BuildORVFTPPath(components.accountName, components.path, components.fileName, out);
            return true;
        }
        return HexEncodeOrvNetPath(components.accountId, text, extra, out);
    default:
        if (target == RemotePathFormatFTP) {
            BuildORVFTPPath(AccountName(accounts, components.accountId), components.path,
                            components.fileName, out);
            return true;
        }
        out = BuildURL(accounts, components.accountId, components.path, true);
        return true;
    }
}

} // namespace orv
