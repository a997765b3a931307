#include "support/PrivateKeyring.h"

#include "support/LoopbackPorts.h"
#include "support/ProgramRun.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gio/gio.h>
#include <libsecret/secret.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>

namespace {

const char kSecretsName[] = "org.freedesktop.secrets";

// A session bus with no service folders: nothing on it starts on demand, so only the
// keyring a fixture starts can answer.
void WriteBusConfiguration(const std::string& path, const std::string& socket)
{
    std::ofstream config(path);
    config << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig>\n  <type>session</type>\n"
           << "  <listen>unix:path=" << socket << "</listen>\n"
           << "  <auth>EXTERNAL</auth>\n"
              "  <policy context=\"default\">\n"
              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
              "    <allow eavesdrop=\"true\"/>\n"
              "    <allow own=\"*\"/>\n"
              "  </policy>\n</busconfig>\n";
    if (!config)
        throw std::runtime_error("cannot write " + path);
}

// Removes a folder when the process exits.
struct FolderAtExit
{
    ~FolderAtExit()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// The process's bus, never stopped here: stopping it at exit would close GLib's
// connection in the middle of the exit. The kernel ends it with the process (the
// server's parent-death signal).
const std::string& ProcessBusAddress()
{
    static std::mutex lock;
    static FolderAtExit folder;
    static std::string address;
    static ServerProcess* bus = nullptr;
    std::lock_guard<std::mutex> hold(lock);
    if (bus)
        return address;
    std::string pattern = (std::filesystem::temp_directory_path() / "zdbus-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the private bus");
    folder.path = pattern;
    const std::string socket = folder.path + "/bus";
    const std::string config = folder.path + "/bus.conf";
    WriteBusConfiguration(config, socket);
    auto started = std::make_unique<ServerProcess>(ServerProcess::Launch{
        {"/usr/bin/dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile"},
        {},
        {},
        folder.path + "/bus.log"});
    if (!started->WaitUntil([&] { return UnixSocketAccepts(socket); }))
        throw std::runtime_error("the private bus did not start:\n" + started->Log());
    bus = started.release();
    address = "unix:path=" + socket;
    // Should the bus die all the same, the test reports it rather than being killed.
    ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", address.c_str());
    if (GDBusConnection* shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(shared, FALSE);
        g_object_unref(shared);
    }
    return address;
}

bool HasOwner(const std::string& address, const std::string& name)
{
    const ProgramResult reply = RunProgram({"dbus-send", "--bus=" + address, "--print-reply",
                                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus.NameHasOwner", "string:" + name});
    return reply.status == 0 && reply.output.find("boolean true") != std::string::npos;
}

std::atomic<bool> keyringLives{false};

} // namespace

PrivateKeyring::Claim::Claim()
{
    if (keyringLives.exchange(true))
        throw std::logic_error("a private keyring lives already in this process");
}

PrivateKeyring::Claim::~Claim()
{
    keyringLives = false;
}

PrivateKeyring::PrivateKeyring(const std::string& folder, Service service)
    : address_(ProcessBusAddress()), data_(folder + "/data")
{
    ::mkdir(folder.c_str(), 0700);
    ::mkdir(data_.c_str(), 0700);
    const std::string runtime = folder + "/run";
    ::mkdir(runtime.c_str(), 0700);
    if (service == Service::Keyring) {
        keyring_ = std::make_unique<ServerProcess>(ServerProcess::Launch{
            {"/usr/bin/gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
            {"DBUS_SESSION_BUS_ADDRESS=" + address_, "XDG_RUNTIME_DIR=" + runtime,
             "XDG_DATA_HOME=" + data_, "HOME=" + folder},
            kUnlockPassword,
            folder + "/keyring.log"});
        if (!keyring_->WaitUntil([&] { return HasOwner(address_, kSecretsName); }))
            throw std::runtime_error("the keyring did not start:\n" + keyring_->Log());
    }
    environment_ = std::make_unique<ScopedEnv>("DBUS_SESSION_BUS_ADDRESS", address_.c_str());
}

void PrivateKeyring::StopAnswering()
{
    if (keyring_ && ::kill(keyring_->Pid(), SIGSTOP) == 0)
        stopped_ = true;
}

PrivateKeyring::~PrivateKeyring()
{
    if (stopped_)
        ::kill(keyring_->Pid(), SIGCONT);
    // libsecret keeps its service object, and the session it opened with this keyring.
    secret_service_disconnect();
    if (keyring_) {
        keyring_->Stop();
        // The next keyring must not meet this one's name on the bus.
        for (int i = 0; i < 250 && HasOwner(address_, kSecretsName); ++i)
            ::usleep(20000);
    }
    environment_.reset();
}
