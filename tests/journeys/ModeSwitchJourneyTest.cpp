// Changing the compare mode of an open session with Mode > Text Compare (Ctrl+T) and
// Binary (fast) Compare (Ctrl+B): the panes keep the session's files, the menus are
// the new mode's at once (a Merge menu and the file ignore options for text, neither
// for binary) and the status bar no longer tells the other mode's result. Merges not
// saved yet are offered for saving first, and a cancel keeps the mode.
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kFirst[] = "alpha\nbravo\ncharlie\n";
constexpr char kSecond[] = "alpha\nBRAVO\ncharlie\ndelta\n";

class ModeSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(first, kFirst);
        TempDir::WriteFile(second, kSecond);
    }

    void Start(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(desktop.Start(args, accessibility.Environment()));
        ASSERT_TRUE(desktop.WaitSettled());
    }

    void Press(const std::string& key)
    {
        desktop.Keys({key});
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // The menus of a text session, or of a binary one, are on the menu bar.
    void ExpectTextMenus(bool text, const std::string& when)
    {
        const std::string menus = accessibility.MenuItems(desktop);
        EXPECT_EQ(menus.find("\nMerge/Merge First To Second\t") != std::string::npos, text)
            << when << ": the Merge menu\n"
            << menus;
        EXPECT_EQ(menus.find("\nOptions/File Ignore Options\t") != std::string::npos, text)
            << when << ": the file ignore options\n"
            << menus;
    }

    std::string Status() { return ScreenText(StatusWords(desktop)); }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
};

TEST_F(ModeSwitch, TextAndBinaryKeepTheFilesAndTakeTheirOwnMenusAndStatus)
{
    Start({"-p", first, second}); // a fast binary comparison
    ExpectTextMenus(false, "binary");
    std::string status;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return (status = Status()).find("Offset") != std::string::npos; },
        std::chrono::seconds(20)))
        << status;

    Press("ctrl+t"); // Mode > Text Compare
    ExpectTextMenus(true, "text");
    const std::string shown = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(shown.find("\n" + first + "\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\n" + second + "\n"), std::string::npos) << shown;
    status = Status();
    EXPECT_EQ(status.find("Offset"), std::string::npos) << status;
    EXPECT_EQ(status.find("Byte"), std::string::npos) << status;
    Press("shift+ctrl+r"); // View > Start compares the files
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] { return (status = Status()).find("Line(s) diff") != std::string::npos; },
        std::chrono::seconds(20)))
        << status;

    Press("ctrl+b"); // Mode > Binary (fast) Compare
    ExpectTextMenus(false, "binary again");
    EXPECT_NE(accessibility.ActiveWindowText(desktop).find("\n" + second + "\n"),
              std::string::npos);
    status = Status();
    EXPECT_EQ(status.find("Line(s) diff"), std::string::npos) << status;
}

TEST_F(ModeSwitch, MergesNotSavedAreOfferedBeforeTheTextPanesGo)
{
    desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    Start({first, second});
    desktop.Keys({"alt+Right"}); // Merge First To Second, and Yes to its question
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no merge question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());

    // Cancel keeps the text comparison and its merge.
    desktop.Keys({"ctrl+b"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question about the merge";
    ASSERT_TRUE(accessibility.WaitForText(desktop, "Do you want to save"))
        << accessibility.ActiveWindowText(desktop);
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectTextMenus(true, "after Cancel");
    EXPECT_EQ(TempDir::ReadFile(second), kSecond);

    // Yes saves the merged file, then the mode changes.
    desktop.Keys({"ctrl+b"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question about the merge";
    ASSERT_TRUE(accessibility.WaitForText(desktop, "Do you want to save"));
    desktop.Keys({"alt+y"});
    // The pane's save dialog starts at its own file, which it asks to replace.
    ASSERT_TRUE(desktop.WaitForDialog("Save Second File"));
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question about replacing the file";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save Second File"));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectTextMenus(false, "after Yes");
    EXPECT_EQ(TempDir::ReadFile(second), "alpha\nbravo\ncharlie\ndelta\n");
    EXPECT_EQ(TempDir::ReadFile(first), kFirst);
}

} // namespace
