#include "UrlUserInfo.h"

wxString StripHostUserInfo(const wxString& hostAndPath, const char* hostEnds)
{
    const size_t hostEnd = hostAndPath.find_first_of(hostEnds);
    const size_t at = hostAndPath.rfind('@', hostEnd);
    if (at == wxString::npos)
        return hostAndPath;
    return hostAndPath.Mid(at + 1);
}

wxString StripUrlUserInfo(const wxString& url)
{
    const size_t slashes = url.find("//");
    if (slashes == wxString::npos)
        return url;
    // Remote paths know no query or fragment, so only "/" ends their host part.
    const bool remote = url.Left(slashes).EndsWith("ftp:");
    return url.Left(slashes + 2) + StripHostUserInfo(url.Mid(slashes + 2), remote ? "/" : "/?#");
}
