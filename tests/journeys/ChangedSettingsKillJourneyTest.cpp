// What the person changed outlives a crash: a theme chosen from View > Themes and a path
// added in File > Favorites are in the settings file as soon as they are made, so a
// SIGKILL right after keeps them for the next start. Settings that cannot be written
// are said to be lost when the change is made.
#include "common/HexString.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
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
        ASSERT_TRUE(desktop.OpenMenuBar("alt+v")) << "no View menu";
        ASSERT_TRUE(desktop.OpenSubmenu({"Right"})) << "no Themes menu";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Up", "Return"}));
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
    ASSERT_NO_FATAL_FAILURE(ChooseLastTheme());
    const std::string kept = Killed();
    EXPECT_NE(kept.find(Line("SelectedTheme", "Titanium")), std::string::npos) << kept;
}

TEST_F(ChangedSettingsKill, AFavouriteAddedIsKept)
{
    const std::string favourite = desktop.Home() + "/kept/notes.txt";
    ASSERT_TRUE(desktop.Start({}));
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f")) << "no File menu";
    // Open First, Open Second, Find Duplicates, Close All Files, FTP, Favorites...
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("Favorite Files")) << "no favourites";
    ASSERT_EQ(desktop.WindowCount(), 2u);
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
    ASSERT_NO_FATAL_FAILURE(ChooseLastTheme());
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the settings' loss is not said";
    std::string said;
    WaitUntilReads([&] { return FrontBoxText(desktop); }, "could not be written", said);
    EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
    EXPECT_EQ(Killed(), before);
}

} // namespace
