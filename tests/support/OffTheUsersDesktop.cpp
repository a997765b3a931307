#include "support/OffTheUsersDesktop.h"

#include "support/ProcessFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>

void LeaveTheUsersDesktop(TestDisplay display)
{
    static std::unique_ptr<ProcessFolder> home;
    home = std::make_unique<ProcessFolder>(std::filesystem::temp_directory_path().string(),
                                           "zdhome", 0700);
    const std::string& path = home->Path();
    const struct
    {
        const char* name;
        const char* folder;
    } folders[] = {{"XDG_DATA_HOME", "/.local/share"},
                   {"XDG_STATE_HOME", "/.local/state"},
                   {"XDG_CONFIG_HOME", "/.config"},
                   {"XDG_CACHE_HOME", "/.cache"},
                   {"XDG_RUNTIME_DIR", "/run"}};
    ::setenv("HOME", path.c_str(), 1);
    ::mkdir((path + "/.local").c_str(), 0700);
    for (const auto& folder : folders) {
        ::mkdir((path + folder.folder).c_str(), 0700);
        ::setenv(folder.name, (path + folder.folder).c_str(), 1);
    }
    ::unsetenv("DBUS_STARTER_ADDRESS");
    ::unsetenv("DBUS_STARTER_BUS_TYPE");
    ::unsetenv("WAYLAND_DISPLAY");
    if (display == TestDisplay::None) {
        // Without an address, a runtime folder holding no bus and no display, GLib and
        // libdbus give up before they make a connection; a forked child that asks again
        // gets the same answer, where a connection's set-up on GLib's worker threads
        // would wait for threads the child does not have.
        ::unsetenv("DISPLAY");
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        // An address both refuse: without one they would start a bus for the display
        // (dbus-launch), and a keyring that asks on it.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
}
