// A session the program says it saved is saved: renamed and saved with Session > Save
// Active Session, or defined with Session > Define New Session > Folder Session, it is
// in the settings file when the program is told so, and after the program is killed
// before it could close (kill -9) the next run's Session page still lists it. Opened
// again, from the page or as the last run's session, its tab shows its name.
#include "journeys/ScreenText.h"
#include "journeys/StoredText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

// On the 1400 by 900 screen: the slid-in "Places & Sessions" tab, its Session page's tab,
// the tree on that page, and the Session Properties dialog's OK.
constexpr int kSlideInTabX = 210, kSlideInTabY = 210;
constexpr int kSessionsPageX = 322, kSessionsPageY = 174;
constexpr int kSessionTreeX = 228, kSessionTreeY = 190, kSessionTreeWidth = 220,
              kSessionTreeHeight = 80;
constexpr int kDefinedOkX = 1046, kDefinedOkY = 785;

class SessionSavedKill : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }
    void TearDown() override
    {
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/session-saved-kill.png");
    }

    std::string Settings() { return TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf"); }

    // The program killed as a crash or a power cut ends it: nothing of its close runs.
    void Kill()
    {
        desktop.Signal(SIGKILL);
        desktop.WaitExit();
        ASSERT_FALSE(desktop.Running());
    }

    // A new run with nothing to compare: its Session page, read off the screen.
    std::string SessionPage()
    {
        EXPECT_TRUE(desktop.Start({})) << desktop.Output();
        EXPECT_TRUE(desktop.WaitSettled());
        desktop.Click(kSlideInTabX, kSlideInTabY);
        EXPECT_TRUE(desktop.WaitSettled());
        desktop.Click(kSessionsPageX, kSessionsPageY);
        std::string page;
        DesktopProgram::WaitFor(
            [&] {
                page = ScreenText(desktop, kSessionTreeX, kSessionTreeY, kSessionTreeWidth,
                                  kSessionTreeHeight);
                return !page.empty();
            },
            std::chrono::seconds(20));
        return page;
    }

    DesktopProgram desktop;
};

// The tab strip, read off the screen, its blanks left out (the reading's are not to be
// trusted).
std::string Tabs(DesktopProgram& desktop)
{
    std::string packed;
    for (const char c : ScreenText(desktop, 226, 196, 900, 20))
        if (c != ' ')
            packed += c;
    return packed;
}

TEST_F(SessionSavedKill, ARenamedSessionSavedOutlivesAKill)
{
    const std::string first = desktop.Home() + "/mine.txt";
    const std::string second = desktop.Home() + "/theirs.txt";
    TempDir::WriteFile(first, "one\ntwo\n");
    TempDir::WriteFile(second, "one\nTWO\n");
    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());

    // Session > Rename, the last item (Close All Sessions Except This is off).
    ASSERT_TRUE(desktop.OpenMenuBar("alt+s"));
    ASSERT_TRUE(
        desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("Rename Session")) << desktop.ActiveTitle();
    desktop.Keys({"ctrl+a"});
    desktop.Type("Harbour Reports");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Rename Session"));

    ASSERT_TRUE(desktop.OpenMenuBar("alt+s"));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"})); // Save Active Session
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing says the session is saved";
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string said = FrontBoxText(desktop);
    EXPECT_NE(said.find("saved"), std::string::npos) << said;
    EXPECT_NE(said.find("Harbour Reports"), std::string::npos) << said;
    // Said saved: on disk now.
    EXPECT_NE(Settings().find(StoredText("Harbour Reports")), std::string::npos) << Settings();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    Kill();

    const std::string page = SessionPage();
    EXPECT_NE(page.find("Harbour Reports"), std::string::npos) << page;
    // Opened from the page with a double click: its tab is named as it was saved.
    desktop.DoubleClick(kSessionTreeX + 100, kSessionTreeY + 12);
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(900, 500); // the pane slides back in, off the tabs
    std::string tabs;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            tabs = Tabs(desktop);
            return tabs.find("Harbour") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << tabs;
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);

    // The next run opens the sessions open at its close, under their names.
    ASSERT_TRUE(desktop.Start({})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(Tabs(desktop).find("Harbour"), std::string::npos) << Tabs(desktop);
}

TEST_F(SessionSavedKill, ADefinedFolderSessionOutlivesAKill)
{
    ASSERT_TRUE(desktop.Start({})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    // Session > Define New Session > Folder Session.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+s"));
    ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Right"}));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("Session Properties")) << desktop.ActiveTitle();
    desktop.Keys({"ctrl+a"});
    desktop.Type("My Folders");
    desktop.Click(kDefinedOkX, kDefinedOkY);
    ASSERT_TRUE(desktop.WaitForDialogGone("Session Properties"));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return Settings().find(StoredText("My Folders")) != std::string::npos; },
        std::chrono::seconds(10)))
        << Settings();
    Kill();

    const std::string page = SessionPage();
    EXPECT_NE(page.find("My Folders"), std::string::npos) << page;
}

} // namespace
