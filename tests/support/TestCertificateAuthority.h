// A throw-away certificate authority in a folder of the test, made with the openssl
// program: the certificate it signs for the loopback servers (names IP:127.0.0.1 and
// DNS:localhost), one it signs for another name only, and a self-signed one for
// 127.0.0.1 that no client trusts. Keys are unencrypted PEM files beside them.
#pragma once

#include <string>

class TestCertificateAuthority
{
public:
    struct Pair
    {
        std::string certificate;
        std::string key;
    };

    // Makes folder if needed. Throws std::runtime_error when openssl fails.
    explicit TestCertificateAuthority(const std::string& folder);

    // The authority's own certificate, for a client's CA file (curl --cacert).
    const std::string& CaFile() const { return ca_.certificate; }
    const Pair& Server() const { return server_; }
    // Signed by the authority for other.invalid: trusted, but not for 127.0.0.1.
    const Pair& OtherName() const { return otherName_; }
    // Self-signed for 127.0.0.1: right name, no trusted signer.
    const Pair& Untrusted() const { return untrusted_; }

private:
    Pair ca_;
    Pair server_;
    Pair otherName_;
    Pair untrusted_;
};
