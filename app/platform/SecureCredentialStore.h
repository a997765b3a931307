// The desktop's secret store, for the secrets the program must keep between runs
// (remote account passwords). Nothing of a secret goes anywhere else: no file, no
// log. Each secret is found by an owner id and a key.
#pragma once

#include <atomic>
#include <chrono>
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

    // Ends the calls that wait for the store now, which answer Unavailable. Any thread.
    virtual void StopWaiting() {}
    // How long a call waits for the store from now on.
    virtual void SetWaitLimit(std::chrono::milliseconds) {}
    // True once a call went unanswered within its limit: the store is not asked again
    // this run.
    virtual bool Silent() const { return false; }

private:
    std::atomic<bool> m_refusalSeen{false};
};

// The Secret Service of the session's D-Bus (gnome-keyring, KWallet and the like),
// through libsecret. A locked keyring asks the user through the desktop's own prompt.
// A call waits for the service at most limit, then answers Unavailable, its request
// withdrawn; from then on the service counts as not answering, and every later call
// answers Unavailable at once, so that a keyring that does not answer holds up nothing
// for longer than one limit. A service that asks the user something within the limit (a
// locked keyring's password, a first keyring's new one) has answered: the call waits
// for the user, until StopWaiting.
std::unique_ptr<SecureCredentialStore>
NewDesktopCredentialStore(std::chrono::milliseconds limit = std::chrono::seconds(60));

} // namespace zdPlatform
