// A remote address typed with its password, as a person may write one on the command
// line: the box that says no account serves it, the path box, its list and the settings
// file never hold the password, in this run or the next.
#include "journeys/ScreenText.h"
#include "journeys/StoredText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Read off the screen its first letter may come in either case.
constexpr const char* kPassword = "Sesame42";

// On the 1400 by 900 screen: the first pane's path box and its drop-down button.
constexpr int kFirstBoxX = 449, kFirstBoxY = 235;
constexpr int kFirstDropX = 550, kFirstDropY = 237;

class AddressPassword : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(local, "one\ntwo\n");
    }
    void TearDown() override
    {
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/address-password.png");
    }

    // Whatever the program keeps in its own folder, every file of it.
    std::string OwnFiles()
    {
        return desktop.Tool({"sh", "-c", "cat \"$0\"/* 2>/dev/null", desktop.OwnFolder()});
    }

    DesktopProgram desktop;
    std::string local = desktop.Home() + "/l.txt";
    // No server listens there and no account serves it.
    std::string address = std::string("ftp://user:") + kPassword + "@127.0.0.1:9/r.txt";
};

TEST_F(AddressPassword, NoBoxListOrSettingsFileShowsIt)
{
    ASSERT_TRUE(desktop.StartShowing(2, {"-t", address, local})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    std::string said;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            said = FrontBoxText(desktop);
            return said.find("account") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << said;
    EXPECT_NE(said.find("127.0.0.1"), std::string::npos) << said;
    EXPECT_EQ(said.find("esame"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    // The box holding the address, given the focus: it shows its text whole.
    desktop.Click(kFirstBoxX, kFirstBoxY);
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string field = ScreenText(desktop, 340, 222, 240, 26);
    EXPECT_NE(field.find("r.txt"), std::string::npos) << field;
    EXPECT_EQ(field.find("esame"), std::string::npos) << field;
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    const std::string kept = OwnFiles();
    EXPECT_NE(kept.find(StoredText("r.txt")), std::string::npos)
        << "the address is not kept at all";
    EXPECT_EQ(kept.find(kPassword), std::string::npos);
    EXPECT_EQ(kept.find(StoredText(kPassword)), std::string::npos);

    // The next run offers the address from the history, without its password.
    const std::string other = desktop.Home() + "/o.txt";
    TempDir::WriteFile(other, "one\n");
    ASSERT_TRUE(desktop.Start({other, local})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kFirstDropX, kFirstDropY);
    ASSERT_TRUE(desktop.WaitForMenu());
    std::string offered;
    DesktopProgram::WaitFor(
        [&] {
            offered = DialogText(desktop, 262, 255, 300, 92, 6);
            return offered.find("r.txt") != std::string::npos;
        },
        std::chrono::seconds(20));
    EXPECT_NE(offered.find("r.txt"), std::string::npos) << offered;
    EXPECT_EQ(offered.find("esame"), std::string::npos) << offered;
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForNoMenu());
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    EXPECT_EQ(OwnFiles().find(StoredText(kPassword)), std::string::npos);
}

} // namespace
