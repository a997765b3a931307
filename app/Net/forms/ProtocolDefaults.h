// What a remote account takes when it names no port or proxy of its own.
#pragma once

#include "Net/forms/AccountValueTypes.h"

#include <wx/string.h>

namespace orv {

// "22" for SFTP, "990" for implicit FTPS, "21" for every other protocol.
wxString GetProtocolPort(ProtocolType protocol);

// The system proxy query (proxy type "Windows (Internet Explorer)"): this platform
// has no such settings to read, so the outputs stay as they are; the status is 9.
int GetIEProxySettings(wxString& host, wxString& port, wxString& user, wxString& password);

} // namespace orv
