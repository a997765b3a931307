// Why a connection failed, in words a person can act on: an unknown host, a
// refused connection, a failed login, a refused host key, a failed TLS handshake
// or certificate, a server that does not answer or went away.
#pragma once

#include <wx/string.h>

namespace orv {

struct ConnectFailure
{
    int curlCode = 0;
    wxString detail; // libcurl's own message, said after ours where it tells more
    wxString host;
    int port = 0;
    long timeoutSeconds = 0;
    bool sftp = false;
    // Set by the host-key check when it refused the key; it says why.
    wxString hostKeyRefusal;
    // The certificate authority's file trusted besides the system's store; empty: none.
    wxString caFile; // How the login was offered: a password, a key (an SSH key or a TLS client
    // certificate) from keyFile (empty: the default one), or either.
    bool byPassword = true;
    bool byKey = false;
    wxString keyFile;
};

wxString ConnectFailureText(const ConnectFailure& failure);

// The libcurl results that mean the connection could not be made or was lost on the
// way; a request that ends with one leaves no connection to go on with.
bool IsConnectionFailure(int curlCode);

} // namespace orv
