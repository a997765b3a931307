#include "mainframe/RemoteUrls.h"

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
