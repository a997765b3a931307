#include "Net/manager/ProgramConnectionSettings.h"

#include "Config/SettingsSandbox.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramConnectionSettingsTest, KnownHostsLiveInTheDataFolderAndTimeOutsComeFromSettings)
{
    SettingsSandbox sandbox;
    const orv::NetConnectionSettings defaults = orv::ProgramConnectionSettings();
    EXPECT_EQ(defaults.knownHostsFile, sandbox.Root().File("data/zandolin/known_hosts"));
    EXPECT_GT(defaults.connectTimeoutSeconds, 0);
    EXPECT_GT(defaults.idleTimeoutSeconds, 0);
    EXPECT_TRUE(defaults.caFile.empty());

    sandbox.Settings().WriteString("Remote", "Connect Timeout", "7", ZD_MAIN);
    sandbox.Settings().WriteString("Remote", "Idle Timeout", "none", ZD_MAIN);
    sandbox.Settings().WriteString("Remote", "Certificate Authorities", "/etc/ca.pem", ZD_MAIN);
    const orv::NetConnectionSettings set = orv::ProgramConnectionSettings();
    EXPECT_EQ(set.connectTimeoutSeconds, 7);
    EXPECT_EQ(set.idleTimeoutSeconds, defaults.idleTimeoutSeconds);
    EXPECT_EQ(set.caFile, "/etc/ca.pem");
    // Taken over, it is stored as the other texts are, in hexadecimal.
    EXPECT_EQ(sandbox.Settings().m_certificateAuthorities, "/etc/ca.pem");

    // As Preferences sets it.
    sandbox.Settings().m_certificateAuthorities = "/srv/private ca.pem";
    EXPECT_EQ(orv::ProgramConnectionSettings().caFile, "/srv/private ca.pem");
}

} // namespace
