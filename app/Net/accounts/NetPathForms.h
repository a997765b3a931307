// A remote file or folder is written in three forms:
//   URL            ftp://host:21//pub/report.txt, sftp://host:22/home/u/report.txt
//   account form   FTP::Office\/pub/report.txt, or FTP::Office\/pub/|report.txt
//   library form   ORVNET::<hex of the id>::<hex of a URL>[::<hex of a third part>]
// (the library form also has a plain shape, ORVNET::id::URL with the user name).
// These functions need no account list; AccountPathForms.h holds those that do.
#pragma once

#include "Net/accounts/AccountFTP.h"
#include "Net/forms/RemotePathComponents.h"
#include "Net/forms/RemotePathFormat.h"

#include <wx/string.h>

#include <string>
#include <vector>

namespace orv {

// The URL of a path on the account's server; empty for account types other than
// FTP, FTPS and SFTP. Never holds a user name or password. The path's characters
// that would change what the URL names ("%", "#", "?", blanks, non-ASCII) are
// percent-escaped, so the transfer library reaches the file of that name.
wxString BuildURL(const AccountFTP& account, const wxString& host, int port, const wxString& path,
                  bool isFolder);
// A URL as a person writes it: one "/" between the server and an absolute FTP path
// (ftp://host:21//pub/a.txt gives ftp://host:21/pub/a.txt), which names the same path
// wherever the program takes an address. Other texts come back as they are.
wxString AddressAsWritten(const wxString& url);
// A path's bytes as BuildURL escapes them ("/" kept when keepSlash).
wxString EscapePathBytes(const std::string& bytes, bool keepSlash);

// Which form text is in, by what it contains ("FTP::", then "ORVNET::", then
// "ftp://" or "sftp://"); false for none.
bool DetectPathFormat(const wxString& text, RemotePathFormat& format);

void BuildORVFTPPath(const wxString& accountName, const wxString& path, const wxString& fileName,
                     wxString& out);

// The account name, path and file name of an account form; false when it is not
// well made (no name, nothing after it, an empty file name after "/|").
bool ParseORVFTPPath(const wxString& text, RemotePathComponents& components);

// The hexadecimal library form of an id (without its braces), a URL and an optional
// third part. Always true.
bool HexEncodeOrvNetPath(const wxString& accountId, const wxString& url, const wxString& extra,
                         wxString& out);

// "ORVNET::" id "::" URL ["::" third part] from the hexadecimal form; false when it
// has fewer than three parts or an empty one.
bool HexDecodeOrvNetPath(const wxString& text, wxString& out);

// The URL a library form names, in its plain or hexadecimal shape; empty for any other
// text.
wxString UrlOfLibraryForm(const wxString& text);

// The parts of a library form between its "::" marks: empty ones before or between
// marks count, a trailing empty one does not. Parts holding "::" or "|" themselves
// cannot be told apart.
std::vector<wxString> OrvNetPieces(const wxString& text);

// The text's UTF-8 bytes percent-encoded (every byte but letters, digits, "-._~").
wxString EscapeURL(const wxString& text);
// Back from the percent form; the text as it is when the bytes are no UTF-8 text.
wxString UnescapeURL(const wxString& text);

} // namespace orv
