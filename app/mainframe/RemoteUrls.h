// The full address of a short remote address with its account's user name and port:
// scheme "://" user "@" server ":" port path. The user name is percent-encoded, so
// a name holding "@", ":" or "/" cannot change which server or path is reached.
#pragma once

#include "common/PercentEncoding.h"

#include <wx/string.h>

#include <optional>

// Only the short address's scheme, server and path are kept; nothing when any of
// them, the user name or the port is empty, the port is not all digits, or the user
// name holds a character that is not Unicode.
std::optional<wxString> ComposeLongUrl(const wxString& shortUrl, const wxString& userName,
                                       const wxString& port);

namespace orv {
class AccountList;
}

// The long address of shortUrl for the account accountId: its "User Name" and "Port"
// (ComposeLongUrl); false, with longUrl emptied, for an unknown account or one without
// user name or port.
bool ConvertShortURLToLongURL(const orv::AccountList& accounts, const wxString& shortUrl,
                              const wxString& accountId, wxString& longUrl);

// A remote address named without its user or its port, in the long form of the one
// account that serves it; any other text, or one that no account or several serve, as
// it was given (the account chooser asks for it later).
wxString LongRemoteAddress(const orv::AccountList& accounts, const wxString& address);
