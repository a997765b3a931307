// What a protocol object asks of the person using it while it connects. The
// worker implements it by posting a request to the windows and waiting for the
// answer; tests answer directly. Called on the protocol's own thread.
#pragma once

#include <wx/string.h>

namespace orv {

struct HostKeyQuestion
{
    wxString host;
    int port = 0;
    wxString keyType;     // "ssh-ed25519", "ecdsa-sha2-nistp256", ...
    wxString fingerprint; // "SHA256:" and the unpadded base64 digest, as ssh shows it
};

class ProtocolPrompts
{
public:
    virtual ~ProtocolPrompts() = default;
    // The login password, or the passphrase of a key or certificate file; empty
    // when the person cancelled.
    virtual wxString AskSecret(bool passphrase) = 0;
    // A server seen for the first time: true keeps its key and goes on.
    virtual bool ConfirmNewHostKey(const HostKeyQuestion& question) = 0;
};

} // namespace orv
