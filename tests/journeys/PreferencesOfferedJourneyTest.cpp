// The Preferences' boxes that only keep a value for the user, as a person meets them: the
// Application Layout page shows "Scan on refresh only" and "Minimize to System Tray", the
// FTP page the server listing's switch; a click on each and OK store the new values, and
// in the next run the boxes start from them, so the same clicks store the old ones again.
#include "journeys/DialogWords.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

namespace {

class PreferencesOffered : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // The page below the page bar.
    std::string PageText() { return DialogText(desktop, 15, 205, 720, 400, 6); }

    // One run: the three boxes clicked and OK, then the program ended.
    void ClickTheBoxes()
    {
        ASSERT_TRUE(desktop.Start({}));
        desktop.Keys({"ctrl+comma"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Preferences";
        ASSERT_TRUE(desktop.WaitForDialog("Preferences")) << desktop.ActiveTitle();
        ASSERT_TRUE(ClickDialogWord(desktop, "Application"));
        std::string layout;
        WaitUntilReads([&] { return PageText(); }, "Minimize to System Tray", layout);
        EXPECT_NE(layout.find("Scan on refresh only"), std::string::npos) << layout;
        EXPECT_NE(layout.find("Minimize to System Tray"), std::string::npos) << layout;
        ASSERT_TRUE(ClickDialogWord(desktop, "refresh"));
        ASSERT_TRUE(ClickDialogWord(desktop, "Tray"));
        ASSERT_TRUE(ClickDialogWord(desktop, "FTP"));
        std::string ftp;
        WaitUntilReads([&] { return PageText(); }, "server file listing", ftp);
        EXPECT_NE(ftp.find("server file listing"), std::string::npos) << ftp;
        ASSERT_TRUE(ClickDialogWord(desktop, "listing"));
        ASSERT_TRUE(ClickDialogWord(desktop, "OK"));
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the Preferences stay open";
        desktop.Keys({"ctrl+q"});
        ASSERT_EQ(desktop.WaitExit(), 0);
    }

    bool FileHolds(const std::string& line)
    {
        const std::string text = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
        return text.find("\n" + line + "\n") != std::string::npos;
    }

    DesktopProgram desktop;
};

TEST_F(PreferencesOffered, TheBoxesNothingElseReadsShowAndKeepTheirValues)
{
    ClickTheBoxes();
    EXPECT_TRUE(FileHolds("Scan\\ on\\ refresh\\ only=false"));
    EXPECT_TRUE(FileHolds("MinimizeToSystemTray=true"));
    EXPECT_TRUE(FileHolds("AvoidDownload=true"));

    ClickTheBoxes();
    EXPECT_TRUE(FileHolds("Scan\\ on\\ refresh\\ only=true"));
    EXPECT_TRUE(FileHolds("MinimizeToSystemTray=false"));
    EXPECT_TRUE(FileHolds("AvoidDownload=false"));
}

} // namespace
