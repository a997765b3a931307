#include "Net/accounts/NetPathForms.h"

#include "Net/forms/RemoteNameTexts.h"
#include "Net/forms/RemotePathEnds.h"
#include "common/HexString.h"
#include "common/PercentEncoding.h"
#include "common/Utf8Check.h"

#include <wx/tokenzr.h>

#include <vector>

namespace orv {
namespace {

// Path characters a URL keeps as they are; "/" separates the folders.
bool KeptInPath(unsigned char byte, bool keepSlash)
{
    // A byte of a multibyte character is never one of them, and is no character alone.
    if (byte >= 0x80)
        return false;
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') || wxString("-._~").Find(byte) != -1;
    return unreserved || wxString("!$&'()*+,;=:@").Find(byte) != -1 || (keepSlash && byte == '/');
}

wxString EscapePath(const wxString& path, bool keepSlash)
{
    if (!IsUnicodeText(path))
        return wxString();
    return EscapePathBytes(std::string(path.utf8_str()), keepSlash);
}

wxString SftpUrl(const wxString& start, const wxString& path, bool isFolder)
{
    wxString url = start;
    if (!path.empty()) {
        const wxString inner = StripBoth(path, '/');
        url += inner == "~" ? wxString("/~/") : "/" + EscapePath(inner, true);
    }
    if (isFolder)
        return FixTrailingCharacter("/", url);
    while (url.EndsWith("/"))
        url.RemoveLast();
    return url;
}

wxString FtpUrl(ServerType serverType, const wxString& start, const wxString& path, bool isFolder)
{
    wxString url = start;
    switch (serverType) {
    case ServerTypeMVS:
        return url;
    case ServerTypeOpenVMS:
        if (!path.empty())
            url += FixLeadingCharacter("/", EscapePath(path, true));
        return isFolder && !path.EndsWith("/") ? url + "/" : url;
    case ServerTypeStratusVOS:
        if (!path.empty()) {
            wxString piece = path.StartsWith("/") ? path.Mid(1) : path;
            if (piece.EndsWith("/"))
                piece.RemoveLast();
            url += "/" + EscapeURL(piece);
        }
        return isFolder ? FixTrailingCharacter("/", url) : url;
    case ServerTypeTandemGuardian:
        if (!path.empty())
            url += "/" + EscapePath(StripBoth(path, '/'), true);
        return isFolder ? FixTrailingCharacter("/", url) : url;
    default:
        if (!path.empty())
            url += "/" + FixLeadingCharacter("/", EscapePath(path, true));
        if (isFolder)
            return FixTrailingCharacter("/", url);
        while (url.EndsWith("/"))
            url.RemoveLast();
        return url;
    }
}

wxString WithoutOneLeadingSeparator(const wxString& text)
{
    return text.StartsWith("\\") || text.StartsWith("/") ? text.Mid(1) : text;
}

} // namespace

wxString EscapePathBytes(const std::string& bytes, bool keepSlash)
{
    static const char kHex[] = "0123456789ABCDEF";
    wxString escaped;
    for (const unsigned char byte : bytes) {
        if (KeptInPath(byte, keepSlash)) {
            escaped += static_cast<char>(byte);
            continue;
        }
        escaped += '%';
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 15];
    }
    return escaped;
}

wxString BuildURL(const AccountFTP& account, const wxString& host, int port, const wxString& path,
                  bool isFolder)
{
    const wxString hostPort = host + ":" + wxString::Format("%d", port);
    switch (account.GetAccountType()) {
    case AccountTypeSFTP:
        return SftpUrl("sftp://" + hostPort, path, isFolder);
    case AccountTypeFTP:
    case AccountTypeFTPS:
        return FtpUrl(account.GetServerType(), "ftp://" + hostPort, path, isFolder);
    default:
        return wxString();
    }
}

wxString AddressAsWritten(const wxString& url)
{
    const wxString lower = url.Lower();
    if (!lower.StartsWith("ftp://") && !lower.StartsWith("ftps://"))
        return url;
    const size_t path = url.find('/', url.find("://") + 3);
    if (path == wxString::npos)
        return url;
    size_t end = path;
    while (end + 1 < url.length() && url[end + 1] == '/')
        ++end;
    return url.substr(0, path) + url.substr(end);
}

bool DetectPathFormat(const wxString& text, RemotePathFormat& format)
{
    if (text.Contains("FTP::"))
        format = RemotePathFormatFTP;
    else if (text.Contains("ORVNET::"))
        format = RemotePathFormatNetLibrary;
    else if (text.Contains("ftp://") || text.Contains("sftp://"))
        format = RemotePathFormatURL;
    else
        return false;
    return true;
}

void BuildORVFTPPath(const wxString& accountName, const wxString& path, const wxString& fileName,
                     wxString& out)
{
    out = "FTP::" + accountName + "\\/";
    if (!path.empty())
        out += path;
    if (!fileName.empty())
        out += "|" + fileName;
}

bool ParseORVFTPPath(const wxString& text, RemotePathComponents& components)
{
    const wxString body = text.Mid(5);
    if (body.empty())
        return false;
    const size_t backslash = body.find('\\');
    const wxString name = backslash == wxString::npos ? body : body.Left(backslash);
    const wxString rest = backslash == wxString::npos ? body : body.Mid(backslash + 1);
    if (name.empty() || rest.empty())
        return false;
    components.accountName = name;
    if (rest.StartsWith("/|")) {
        components.fileName = rest.Mid(2);
        return !components.fileName.empty();
    }
    const size_t slash = rest.find('/');
    const size_t bar = rest.rfind('|');
    if (slash != wxString::npos)
        components.path = WithoutOneLeadingSeparator(
            bar == wxString::npos || bar < slash ? rest.Mid(slash) : rest.Mid(slash, bar - slash));
    if (bar != wxString::npos)
        components.fileName = WithoutOneLeadingSeparator(rest.Mid(bar + 1));
    return true;
}

bool HexEncodeOrvNetPath(const wxString& accountId, const wxString& url, const wxString& extra,
                         wxString& out)
{
    out = "ORVNET::" + ToHexString(TrimCurlyBraces(accountId)) + "::" + ToHexString(url);
    if (!extra.empty())
        out += "::" + ToHexString(extra);
    return true;
}

bool HexDecodeOrvNetPath(const wxString& text, wxString& out)
{
    const std::vector<wxString> pieces = OrvNetPieces(text);
    if (pieces.size() < 3 || pieces[0].empty() || pieces[1].empty() || pieces[2].empty())
        return false;
    out = "ORVNET::" + FromHexString(pieces[1]) + "::" + FromHexString(pieces[2]);
    const wxString extra = pieces.size() > 3 ? FromHexString(pieces[3]) : wxString();
    if (!extra.empty())
        out += "::" + extra;
    return true;
}

wxString UrlOfLibraryForm(const wxString& text)
{
    if (!text.StartsWith("ORVNET::"))
        return wxString();
    const std::vector<wxString> pieces = OrvNetPieces(text);
    if (pieces.size() < 3)
        return wxString();
    return pieces[2].Contains("://") ? pieces[2] : FromHexString(pieces[2]);
}

std::vector<wxString> OrvNetPieces(const wxString& text)
{
    wxString marked = text;
    marked.Replace("::", "|");
    std::vector<wxString> pieces;
    wxStringTokenizer tokens(marked, "|", wxTOKEN_DEFAULT);
    while (tokens.HasMoreTokens())
        pieces.push_back(tokens.GetNextToken());
    return pieces;
}

wxString EscapeURL(const wxString& text)
{
    return PercentEncode(text);
}

wxString UnescapeURL(const wxString& text)
{
    wxString decoded = text;
    PercentDecode(text, decoded);
    return decoded;
}

} // namespace orv
