#include "mainframe/RemoteUrls.h"

#include "common/Utf8Check.h"

#include <wx/uri.h>

#include <cctype>

wxString PercentEncode(const wxString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    wxString encoded;
    if (!orv::IsUnicodeText(text))
        return encoded;
    for (const unsigned char byte : std::string(text.utf8_str())) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += static_cast<char>(byte);
            continue;
        }
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 15];
    }
    return encoded;
}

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
    return scheme + "://" + PercentEncode(userName) + "@" + server + ":" + port + path;
}
