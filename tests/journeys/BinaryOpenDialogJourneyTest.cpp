// A binary pane's Open tool, as a person uses it: the file dialog opens in the folder
// of the side's last used file (not of the file its box names), and the file chosen
// there becomes the side's last used file, kept in the settings for the next run.
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

// The second pane's Open tool in the window as it opens.
constexpr int kOpenSecondToolX = 1112, kOpenSecondToolY = 237;

class BinaryOpenDialog : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // A text setting as the settings file holds it: its bytes in hexadecimal.
    static std::string Stored(const std::string& text)
    {
        std::string hex;
        char two[3];
        for (const unsigned char c : text) {
            std::snprintf(two, sizeof two, "%02X", c);
            hex += two;
        }
        return hex;
    }

    std::string Setting(const std::string& key)
    {
        const std::string text = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
        const size_t at = text.find("\n" + key + "=");
        if (at == std::string::npos)
            return std::string();
        const size_t end = text.find('\n', at + 1);
        return text.substr(at + 1 + key.size() + 1, end - at - 1 - key.size() - 1);
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_F(BinaryOpenDialog, OpensAtTheSidesLastUsedFileAndRemembersTheChoice)
{
    const std::string compared = desktop.Home() + "/compared", used = desktop.Home() + "/used";
    for (const std::string& folder : {compared, used})
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder;
    TempDir::WriteFile(compared + "/a.bin", "one");
    TempDir::WriteFile(compared + "/b.bin", "two");
    TempDir::WriteFile(used + "/old.bin", "three");
    TempDir::WriteFile(used + "/only-here.bin", "four");
    TempDir::WriteFile(used + "/chosen.bin", "five");
    // The settings file's first group is "Settings".
    desktop.PresetSettings("Last\\ Used\\ Binary\\ File\\ 2\\ Path=" + Stored(used + "/old.bin") +
                           "\n");
    ASSERT_TRUE(desktop.Start({"-p", compared + "/a.bin", compared + "/b.bin"},
                              accessibility.Environment()))
        << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kOpenSecondToolX, kOpenSecondToolY);
    ASSERT_TRUE(desktop.WaitForDialog("Open Second File")) << "no file dialog";
    EXPECT_TRUE(accessibility.WaitForText(desktop, "only-here.bin"))
        << "the dialog does not show the last used folder\n"
        << accessibility.ActiveWindowText(desktop);
    // The dialog's location box takes a typed path.
    desktop.Type(used + "/chosen.bin");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Open Second File"));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    EXPECT_EQ(Setting("Last\\ Used\\ Binary\\ File\\ 2\\ Path"), Stored(used + "/chosen.bin"));
}

} // namespace
