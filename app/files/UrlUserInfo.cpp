#include "files/UrlUserInfo.h"

#include "common/UrlPasswords.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace {

// Remote paths know no query or fragment, so only "/" ends their host part.
const char* HostEnds(const wxString& scheme, bool remotePath)
{
    const wxString lower = scheme.Lower();
    const bool remote = remotePath || lower.EndsWith("ftp:") || lower.EndsWith("ftps:");
    return remote ? "/" : "/?#";
}

struct Authority
{
    size_t start = 0;  // just after the "//"
    size_t end = 0;    // where the host part ends
    size_t hostAt = 0; // just after the user information's "@" (start when none)
};

Authority FindAuthority(const wxString& url, size_t start, const char* hostEnds)
{
    Authority authority;
    authority.start = start;
    authority.end = url.find_first_of(hostEnds, start);
    if (authority.end == wxString::npos)
        authority.end = url.length();
    const size_t at = url.rfind('@', authority.end - 1);
    authority.hostAt = at != wxString::npos && at >= start ? at + 1 : start;
    return authority;
}

// A later "//" part carries user information when it has a host after its "@" and
// either a password or more path after it.
bool LooksLikeUserInfo(const wxString& url, const Authority& part)
{
    if (part.hostAt == part.start || part.hostAt >= part.end)
        return false;
    const bool morePath = part.end < url.length();
    return morePath || url.substr(part.start, part.hostAt - part.start).Contains(":");
}

} // namespace

size_t AuthoritySlashes(const wxString& url)
{
    if (url.StartsWith("//"))
        return 0;
    const size_t colon = url.find("://");
    return colon == wxString::npos ? wxString::npos : colon + 1;
}

bool IsAmbiguousUrl(const wxString& url, bool remotePath)
{
    const size_t slashes = AuthoritySlashes(url);
    if (slashes == wxString::npos)
        return false;
    const Authority authority =
        FindAuthority(url, slashes + 2, HostEnds(url.Left(slashes), remotePath));
    return !IsHostAndPort(url.substr(authority.hostAt, authority.end - authority.hostAt));
}

wxString StripUrlUserInfo(const wxString& url, bool remotePath)
{
    const size_t slashes = AuthoritySlashes(url);
    if (slashes == wxString::npos)
        return url;
    if (IsAmbiguousUrl(url, remotePath))
        return wxString();
    const char* hostEnds = HostEnds(url.Left(slashes), remotePath);
    const Authority authority = FindAuthority(url, slashes + 2, hostEnds);
    wxString out = url.Left(authority.start);
    size_t from = authority.hostAt;
    size_t next = url.find("//", authority.end);
    while (next != wxString::npos) {
        const Authority part = FindAuthority(url, next + 2, "/");
        if (LooksLikeUserInfo(url, part)) {
            out += url.substr(from, part.start - from);
            from = part.hostAt;
            next = url.find("//", part.end);
        } else {
            next = url.find("//", next + 1);
        }
    }
    return out + url.Mid(from);
}

wxString StripUrlPassword(const wxString& url, bool remotePath)
{
    wxString stripped = StripUrlUserInfo(url, remotePath);
    const size_t slashes = AuthoritySlashes(url);
    if (stripped.empty() || slashes == wxString::npos)
        return stripped;
    const Authority authority =
        FindAuthority(url, slashes + 2, HostEnds(url.Left(slashes), remotePath));
    if (authority.hostAt == authority.start)
        return stripped;
    // A user name holds no ":"; everything after the first one is the password.
    const wxString user =
        url.substr(authority.start, authority.hostAt - 1 - authority.start).BeforeFirst(':');
    if (!user.empty())
        stripped.insert(authority.start, user + "@");
    return stripped;
}

void ReportAmbiguousUrl()
{
    zdxPromptService* prompts = GetPromptService();
    if (!prompts)
        return;
    const wxString message =
        _("This address cannot be used: its user name or password cannot be told apart from the "
          "server's name. Write a \"/\" in a user name or password as %2F.");
    prompts->PostToUiThread([message] { ErrorMsg(message); });
}
