// A Secret Service of the test's own: gnome-keyring-daemon on a private D-Bus session
// bus, its login keyring made in a folder of the test and unlocked with the password
// below. While the object lives this process's DBUS_SESSION_BUS_ADDRESS names the
// private bus (so one keyring at a time), and children started meanwhile inherit it.
// Service::None gives the bus without any secret service; nothing on it can start one.
// Service::FirstRun is the keyring of a first login: it holds no keyring yet, so the first
// secret stored asks, through the desktop's own prompter shown on the display PromptOn
// names, for the password of the keyring it makes ("Choose password for new keyring").
// The keyring ends with the object, after libsecret has let go of it.
//
// The bus itself is one per process, kept until the process ends: GLib's shared session
// connection (g_bus_get, which libsecret uses) is made once, and ends the process when
// its bus goes away, so the bus stays and only the keyrings on it come and go.
#pragma once

#include "support/ScopedEnv.h"
#include "support/ServerProcess.h"

#include <memory>
#include <string>

class PrivateKeyring
{
public:
    // Only a test constant: it locks a keyring that lives for one test.
    static constexpr const char* kUnlockPassword = "zd-Keyring-Pw-2291";

    enum class Service
    {
        Keyring,
        FirstRun,
        None
    };

    // folder is made if needed. Throws std::runtime_error when the bus or the keyring
    // does not come up.
    explicit PrivateKeyring(const std::string& folder, Service service = Service::Keyring);
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // The keyring stops answering, its name kept on the bus: every request waits for an
    // answer that does not come, until the object ends. Service::Keyring only.
    void StopAnswering();

    // The keyring's questions are shown on display (":7"), by a prompter the bus starts
    // when the keyring first asks one; the prompter ends with the object.
    void PromptOn(const std::string& display);

    // "unix:path=...", for a child that is given an environment of its own.
    const std::string& BusAddress() const { return address_; }
    // Where the keyring keeps its files (keyrings/ below it).
    const std::string& DataFolder() const { return data_; }

private:
    // One at a time in a process (std::logic_error for a second): the environment and
    // the secret service's name on the bus are the process's.
    struct Claim
    {
        Claim();
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
    };

    Claim claim_;
    std::string address_;
    std::string folder_;
    std::string data_;
    std::unique_ptr<ScopedEnv> environment_;
    std::unique_ptr<ServerProcess> keyring_;
    bool stopped_ = false;
    std::string prompter_; // the prompter's service file on the bus, while there is one
};
