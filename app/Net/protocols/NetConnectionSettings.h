// The program-wide settings every connection uses, beside its account's own.
#pragma once

#include <wx/string.h>

#include <functional>

namespace orv {

struct NetConnectionSettings
{
    long connectTimeoutSeconds = 30;
    // A transfer that moves no byte for this long ends with a time-out.
    long idleTimeoutSeconds = 60;
    // Certificate authorities for TLS; empty uses the system's.
    wxString caFile;
    // OpenSSH-format known hosts of the program; empty keeps no key (and so
    // refuses every SFTP server without a stored fingerprint).
    wxString knownHostsFile;
    // The library's temporary folder, for downloads that name no destination.
    wxString temporaryFolder;
};

// Gives the settings as they are now; called on the worker's thread at each new connection.
using NetConnectionSource = std::function<NetConnectionSettings()>;

} // namespace orv
