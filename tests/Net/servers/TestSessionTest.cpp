// What every test program stands on besides its servers: the ordinary user reaches a
// copy of a program built in a private checkout, and the program's own session keeps
// it off the desktop of the user who runs the tests.
#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <gio/gio.h>

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A program that says whether its plugin beside it can be read, in a build folder of a
// checkout that only its owner may enter (as one cloned into root's home).
struct PrivateCheckout
{
    PrivateCheckout()
    {
        ::mkdir(build.c_str(), 0755);
        TempDir::WriteFile(program, "#!/bin/sh\nexec test -r \"${0%/*}/libzd_view.so\"\n");
        ::chmod(program.c_str(), 0755);
        TempDir::WriteFile(build + "/libzd_view.so", "plugin");
        ::chmod((build + "/libzd_view.so").c_str(), 0600);
    }
    TempDir checkout; // mode 0700
    std::string build = checkout.File("build");
    std::string program = build + "/zandolin";
};

TEST(UnprivilegedProgram, ACopyOfAProgramInAPrivateCheckoutRunsAsTheOrdinaryUserWithItsPlugins)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the ordinary user is another one only when the tests run as root";
    PrivateCheckout checkout;
    ASSERT_FALSE(OthersCanReach(checkout.program));
    EXPECT_FALSE(RunUnprivileged([&] { return RunProgram({checkout.program}).status == 0; }));

    const std::string copy = ProgramForUnprivileged(checkout.program);
    EXPECT_TRUE(OthersCanReach(copy)) << copy;
    EXPECT_TRUE(RunUnprivileged([&] { return RunProgram({copy}).status == 0; })) << copy;
    EXPECT_EQ(ProgramForUnprivileged(checkout.program), copy);
    // The checkout stays as private as it was.
    struct stat info;
    ASSERT_EQ(::stat(checkout.checkout.Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// Nothing reaches the user's session bus (and through it the keyring), nor starts one:
// the address leads nowhere; home and the XDG folders are a folder of the test's own.
TEST(TestSession, TheBusLeadsNowhereAndTheHomeIsTheTestProgramsOwn)
{
    GError* error = nullptr;
    if (gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error)) {
        GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        EXPECT_EQ(bus, nullptr) << address;
        if (bus)
            g_object_unref(bus);
        g_free(address);
    }
    g_clear_error(&error);

    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_STRNE(home, account->pw_dir);
    struct stat info;
    ASSERT_EQ(::stat(home, &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        const char* folder = std::getenv(name);
        ASSERT_NE(folder, nullptr) << name;
        EXPECT_EQ(std::string(folder).rfind(std::string(home) + "/", 0), 0u)
            << name << "=" << folder;
        EXPECT_TRUE(TempDir::Exists(folder)) << folder;
    }
    EXPECT_EQ(std::getenv("WAYLAND_DISPLAY"), nullptr);
    EXPECT_EQ(std::getenv("DISPLAY"), nullptr);
}

} // namespace
