// The Preferences offer only switches that change something: the Application Layout
// page shows its working check boxes, not "Scan on refresh only" nor "Minimize to System
// Tray", which nothing in the program reads, and the FTP page not the server listing's
// switch, since a basic comparison of server folders never downloads. Read off the
// pages as they are shown.
#include "journeys/DialogWords.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(PreferencesOffered, ThePagesLeaveOutWhatChangesNothing)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    desktop.Keys({"ctrl+comma"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Preferences";
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(ClickDialogWord(desktop, "Application"));
    // The page below the page bar, as the dialog opens on fresh settings.
    const std::string page = DialogText(desktop, 15, 205, 720, 400, 6);
    EXPECT_NE(page.find("Show progress"), std::string::npos) << page;
    EXPECT_NE(page.find("Append summary"), std::string::npos) << page;
    EXPECT_EQ(page.find("refresh only"), std::string::npos) << page;
    EXPECT_EQ(page.find("Tray"), std::string::npos) << page;

    ASSERT_TRUE(ClickDialogWord(desktop, "FTP"));
    const std::string ftp = DialogText(desktop, 15, 205, 720, 400, 6);
    EXPECT_NE(ftp.find("Show FTP log"), std::string::npos) << ftp;
    EXPECT_EQ(ftp.find("server file listing"), std::string::npos) << ftp;
}

} // namespace
