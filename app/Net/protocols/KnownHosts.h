// The program's own record of SSH servers' host keys, a known_hosts file in
// OpenSSH's format, so ssh-keygen -F and -R work on it. Entries name the host as
// ssh does: "host" on port 22, "[host]:port" on any other; hashed ("|1|...")
// entries, patterns, negations and @revoked markers written by hand are read too.
//
// Threads: any; additions from several workers are serialised in the process.
#pragma once

#include <string>

namespace orv {

class KnownHosts
{
public:
    enum class Verdict
    {
        Known,   // an entry holds this very key
        Unknown, // no entry holds a key of this type for the host
        Changed, // an entry holds another key of this type for the host
        Revoked, // the key is marked @revoked
    };
    struct Answer
    {
        Verdict verdict = Verdict::Unknown;
        std::string storedFingerprint; // for Changed: the key on record
    };

    explicit KnownHosts(std::string path) : path_(std::move(path)) {}

    // keyBlob: the server's public key as the wire gives it.
    Answer Check(const std::string& host, int port, const std::string& keyBlob) const;
    // Adds one plain entry; the file is replaced whole, mode 0600. On failure
    // false with the reason in *error.
    bool Add(const std::string& host, int port, const std::string& keyBlob,
             std::string* error = nullptr) const;

    // "host" for port 22, else "[host]:port".
    static std::string EntryName(const std::string& host, int port);

private:
    std::string path_;
};

} // namespace orv
