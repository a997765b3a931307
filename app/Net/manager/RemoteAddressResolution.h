// Which stored account serves a remote address, and the path on its server. The
// address may be a URL ("ftp://", "ftps://", "sftp://", user and port optional), the
// account form "FTP::name\/path" or the library form "ORVNET::id::URL" (plain or
// hexadecimal). Reads only the list it is given.
#pragma once

#include "Net/accounts/AccountList.h"
#include "Net/manager/FTPAccountsList.h"
#include "Net/manager/RemoteFiles.h"

#include <wx/string.h>

namespace orv {

// A URL goes to the first account, in id order, that serves it (AccountsServingUrl:
// its scheme's protocol, host and port, and its user when it names one); the account form to the
// account of that name; the library form to the account it names, or else as its URL. The path
// comes percent-decoded, always starting with "/". False when no account serves the address. A
// URL that the preferred account serves goes to it instead of the first.
bool ResolveRemoteAddress(const AccountList& accounts, const wxString& address,
                          RemoteAddress& resolved, const wxString& preferred = wxString());

// The address as a person reads and types it: the library form becomes the URL it names,
// with the user name of its account and an FTP path after one "/"; a library form that
// does not parse loses the user information of the URL in it; any other text is as it
// was given. No URL in what it gives keeps a password (TextWithoutPasswords).
wxString WrittenRemoteAddress(const AccountList& accounts, const wxString& address);

// The account recent names for url (FTPAccountsList::RecordedAccount) when that account
// serves url; empty otherwise (none recorded, or one that no longer serves it).
wxString RecordedAccountServing(const AccountList& accounts, const FTPAccountsList& recent,
                                const wxString& url);

} // namespace orv
