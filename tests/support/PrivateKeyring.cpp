#include "support/PrivateKeyring.h"

#include "support/LoopbackPorts.h"
#include "support/ProgramRun.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gio/gio.h>
#include <libsecret/secret.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace {

const char kSecretsName[] = "org.freedesktop.secrets";

const char kPrompterName[] = "org.gnome.keyring.SystemPrompter";

// A session bus whose one service folder is empty unless a fixture puts the keyring's
// prompter there: nothing else on it starts on demand, so only the keyring a fixture
// starts can answer.
void WriteBusConfiguration(const std::string& path, const std::string& socket,
                           const std::string& services)
{
    std::ofstream config(path);
    config << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig>\n  <type>session</type>\n"
           << "  <listen>unix:path=" << socket << "</listen>\n"
           << "  <servicedir>" << services << "</servicedir>\n"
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
struct ProcessBus
{
    std::string address;
    std::string services; // its service folder
};

const ProcessBus& TheProcessBus()
{
    static std::mutex lock;
    static FolderAtExit folder;
    static ProcessBus made;
    static ServerProcess* bus = nullptr;
    std::lock_guard<std::mutex> hold(lock);
    if (bus)
        return made;
    std::string pattern = (std::filesystem::temp_directory_path() / "zdbus-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the private bus");
    folder.path = pattern;
    const std::string socket = folder.path + "/bus";
    const std::string config = folder.path + "/bus.conf";
    made.services = folder.path + "/services";
    ::mkdir(made.services.c_str(), 0700);
    WriteBusConfiguration(config, socket, made.services);
    auto started = std::make_unique<ServerProcess>(ServerProcess::Launch{
        {"/usr/bin/dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile"},
        {},
        {},
        folder.path + "/bus.log"});
    if (!started->WaitUntil([&] { return UnixSocketAccepts(socket); }))
        throw std::runtime_error("the private bus did not start:\n" + started->Log());
    bus = started.release();
    made.address = "unix:path=" + socket;
    // Should the bus die all the same, the test reports it rather than being killed.
    ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", made.address.c_str());
    if (GDBusConnection* shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(shared, FALSE);
        g_object_unref(shared);
    }
    return made;
}

// The bus's own method with one argument; its reply as dbus-send prints it, empty when
// it failed.
std::string AskBus(const std::string& address, const std::string& method,
                   const std::string& argument = std::string())
{
    std::vector<std::string> args{"dbus-send",
                                  "--bus=" + address,
                                  "--print-reply",
                                  "--dest=org.freedesktop.DBus",
                                  "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus." + method};
    if (!argument.empty())
        args.push_back(argument);
    const ProgramResult reply = RunProgram(args);
    return reply.status == 0 ? reply.output : std::string();
}

bool HasOwner(const std::string& address, const std::string& name)
{
    return AskBus(address, "NameHasOwner", "string:" + name).find("boolean true") !=
           std::string::npos;
}

// The process that owns name on the bus; 0 when none does.
pid_t OwnerPid(const std::string& address, const std::string& name)
{
    const std::string reply = AskBus(address, "GetConnectionUnixProcessID", "string:" + name);
    const size_t number = reply.find("uint32 ");
    return number == std::string::npos ? 0
                                       : static_cast<pid_t>(std::stol(reply.substr(number + 7)));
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
    : address_(TheProcessBus().address), folder_(folder), data_(folder + "/data")
{
    ::mkdir(folder.c_str(), 0700);
    ::mkdir(data_.c_str(), 0700);
    const std::string runtime = folder + "/run";
    ::mkdir(runtime.c_str(), 0700);
    if (service != Service::None) {
        std::vector<std::string> argv{"/usr/bin/gnome-keyring-daemon", "--foreground",
                                      "--components=secrets"};
        // A first login's keyring makes its first keyring only when asked to keep a secret.
        if (service == Service::Keyring)
            argv.insert(argv.begin() + 2, "--unlock");
        keyring_ = std::make_unique<ServerProcess>(ServerProcess::Launch{
            argv,
            {"DBUS_SESSION_BUS_ADDRESS=" + address_, "XDG_RUNTIME_DIR=" + runtime,
             "XDG_DATA_HOME=" + data_, "HOME=" + folder},
            service == Service::Keyring ? kUnlockPassword : "",
            folder + "/keyring.log"});
        if (!keyring_->WaitUntil([&] { return HasOwner(address_, kSecretsName); }))
            throw std::runtime_error("the keyring did not start:\n" + keyring_->Log());
    }
    environment_ = std::make_unique<ScopedEnv>("DBUS_SESSION_BUS_ADDRESS", address_.c_str());
}

void PrivateKeyring::PromptOn(const std::string& display)
{
    // The bus starts services with its own environment: the prompter is given the
    // keyring's folders instead of the test's home, and settings kept in memory only.
    const std::string config = folder_ + "/prompter";
    ::mkdir(config.c_str(), 0700);
    const std::string path = TheProcessBus().services + "/" + kPrompterName + ".service";
    std::ofstream file(path);
    file << "[D-BUS Service]\nName=" << kPrompterName << "\nExec=/usr/bin/env \"DISPLAY=" << display
         << "\" \"HOME=" << config << "\" \"XDG_CONFIG_HOME=" << config
         << "\" \"XDG_DATA_HOME=" << config << "\" \"XDG_CACHE_HOME=" << config
         << "\" \"XDG_RUNTIME_DIR=" << folder_
         << "/run\" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 /usr/libexec/gcr-prompter\n";
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
    prompter_ = path;
    AskBus(address_, "ReloadConfig");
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
    if (!prompter_.empty()) {
        std::remove(prompter_.c_str());
        AskBus(address_, "ReloadConfig");
        if (const pid_t prompter = OwnerPid(address_, kPrompterName))
            ::kill(prompter, SIGTERM);
        for (int i = 0; i < 250 && HasOwner(address_, kPrompterName); ++i)
            ::usleep(20000);
    }
    environment_.reset();
}
