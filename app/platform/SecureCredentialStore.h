// The desktop's secret store, for the secrets the program must keep between runs
// (remote account passwords). Nothing of a secret goes anywhere else: no file, no
// log. Each secret is found by an owner id and a key.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace zdPlatform {

class SecureCredentialStore
{
public:
    enum class Outcome
    {
        Done,
        NotFound,    // the store answered and holds no such secret
        Unavailable, // no store answered, or it refused
    };

    virtual ~SecureCredentialStore() = default;

    // Texts are UTF-8.
    virtual Outcome Store(const std::string& owner, const std::string& key,
                          const std::string& secret) = 0;
    virtual Outcome Lookup(const std::string& owner, const std::string& key,
                           std::string& secret) = 0;
    // NotFound when there was nothing to remove.
    virtual Outcome Remove(const std::string& owner, const std::string& key) = 0;

    // True on the first call only: the user is told once per store that it refused.
    bool FirstRefusal() { return !m_refusalSeen.exchange(true); }

private:
    std::atomic<bool> m_refusalSeen{false};
};

// The Secret Service of the session's D-Bus (gnome-keyring, KWallet and the like),
// through libsecret. Calls block until the service answers; a locked keyring asks the
// user through the desktop's own prompt.
std::unique_ptr<SecureCredentialStore> NewDesktopCredentialStore();

} // namespace zdPlatform
