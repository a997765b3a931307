#include "platform/SecureCredentialStore.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Outcome = zdPlatform::SecureCredentialStore::Outcome;

// The secret service connection is made once per process, so the check runs in a fresh
// copy of the test program whose session bus leads nowhere.
int CallsWithoutService()
{
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    ::unsetenv("DISPLAY");
    const auto store = zdPlatform::NewDesktopCredentialStore();
    std::string secret = "untouched";
    const bool refused = store->Store("owner", "Password", "s") == Outcome::Unavailable &&
                         store->Lookup("owner", "Password", secret) == Outcome::Unavailable &&
                         store->Remove("owner", "Password") == Outcome::Unavailable;
    return refused && secret == "untouched" ? 0 : 1;
}

TEST(SecureCredentialStoreDeathTest, WithoutASessionBusEveryCallSaysUnavailable)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CallsWithoutService()), ::testing::ExitedWithCode(0), "");
}

} // namespace
