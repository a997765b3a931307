// What the person changed outlives a crash: a theme chosen from View > Themes and a path
// added in File > Favorites are in the settings file as soon as they are made, so a
// SIGKILL right after keeps them for the next start. Settings that cannot be written
// are said to be lost when the change is made.
#include "common/HexString.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

class ChangedSettingsKill : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // View > Themes: the last theme of the list.
    void ChooseLastTheme()
    {
        for (const char* key : {"alt+v", "Right", "Up", "Return"}) {
            desktop.Keys({key});
            ASSERT_TRUE(desktop.WaitSettled());
        }
    }

    // A text setting's line as the settings file writes it.
    static std::string Line(const std::string& key, const std::string& value)
    {
        return key + "=" + orv::ToHexString(wxString::FromUTF8(value)).utf8_string() + "\n";
    }

    std::string Killed()
    {
        desktop.Signal(SIGKILL);
        desktop.WaitExit();
        return TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    }

    DesktopProgram desktop;
};

TEST_F(ChangedSettingsKill, AChosenThemeIsKept)
{
    ASSERT_TRUE(desktop.Start({}));
    ChooseLastTheme();
    const std::string kept = Killed();
    EXPECT_NE(kept.find(Line("SelectedTheme", "Titanium")), std::string::npos) << kept;
}

TEST_F(ChangedSettingsKill, AFavouriteAddedIsKept)
{
    const std::string favourite = desktop.Home() + "/kept/notes.txt";
    ASSERT_TRUE(desktop.Start({}));
    desktop.Keys({"alt+f"});
    ASSERT_TRUE(desktop.WaitSettled());
    // Open First, Open Second, Find Duplicates, Close All Files, FTP, Favorites...
    for (int step = 0; step < 5; ++step)
        desktop.Keys({"Down"});
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no favourites";
    ASSERT_EQ(desktop.ActiveTitle(), "Favorite Files");
    ASSERT_TRUE(desktop.ClickInWindow("Favorite Files", 100, -62)); // the path field
    desktop.Type(favourite);
    ASSERT_TRUE(desktop.ClickInWindow("Favorite Files", -147, -22)); // Add
    ASSERT_TRUE(desktop.ClickInWindow("Favorite Files", -60, 23));   // OK
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    const std::string kept = Killed();
    EXPECT_NE(kept.find(Line("Favorite\\ File\\ Paths", favourite)), std::string::npos) << kept;
}

// A full disk: the settings file is larger than the files the program may write.
TEST_F(ChangedSettingsKill, AFullDiskSaysSo)
{
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_TRUE(desktop.Start({}));
    std::signal(SIGXFSZ, previous);
    const std::string before = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    ASSERT_TRUE(desktop.LimitFileSize(64));
    ChooseLastTheme();
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the settings' loss is not said";
    const std::string said = FrontBoxText(desktop);
    EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
    EXPECT_EQ(Killed(), before);
}

} // namespace
