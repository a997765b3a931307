// The session tabs as a person uses them with the mouse: the right button on the strip
// beside the tabs opens a new session, on a tab it renames and saves that tab's session,
// a double click on a tab closes its session, the last one too, and the sessions the
// next start reopens each close from their own tab's button, the one behind too.
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

// The main window's tab strip as it opens: the second tab's place once there are two,
// and the strip's empty part.
constexpr int kSecondTabX = 420, kEmptyStripX = 700;
constexpr int kSessionStripX = 225, kSessionStripY = 195, kSessionStripWidth = 560,
              kSessionStripHeight = 22;
// A tab's close button from the end of its caption.
constexpr int kCloseButtonGap = 14;

class SessionTabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "alpha\nbeta\n");
        TempDir::WriteFile(right, "alpha\nBETA\n");
        ASSERT_TRUE(desktop.Start({left, right}));
        WaitStatusSummary(desktop, "1Block(s)diff"); // the files are compared
    }
    void TearDown() override
    {
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/session-tabs.png");
    }

    void RightClick(int x, int y)
    {
        desktop.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "3"});
        ASSERT_TRUE(desktop.WaitForMenu()) << "no menu";
    }
    std::string Strip()
    {
        return ScreenText(desktop, kSessionStripX, kSessionStripY, kSessionStripWidth,
                          kSessionStripHeight);
    }
    // Waits until the strip reads each of shown and none of gone (or a while has gone).
    void WaitForStrip(const std::vector<std::string>& shown, const std::vector<std::string>& gone)
    {
        DesktopProgram::WaitFor(
            [&] {
                const std::string strip = Strip();
                for (const std::string& part : shown)
                    if (strip.find(part) == std::string::npos)
                        return false;
                for (const std::string& part : gone)
                    if (strip.find(part) != std::string::npos)
                        return false;
                return true;
            },
            std::chrono::seconds(20));
    }
    // The strip's new-session menu: its one submenu, then the submenu's first item.
    void NewTextSessionFromStrip()
    {
        ASSERT_NO_FATAL_FAILURE(RightClick(kEmptyStripX, kSessionTabY));
        ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Right"})) << "no submenu";
        ASSERT_TRUE(desktop.ChooseMenuItem({"Return"}));
        // Read off the screen, the words of a tab may run together.
        const auto packed = [&] {
            std::string strip = Strip();
            strip.erase(std::remove(strip.begin(), strip.end(), ' '), strip.end());
            return strip;
        };
        std::string read;
        WaitUntilReads(packed, "TextCompare", read);
        std::string strip = Strip();
        strip.erase(std::remove(strip.begin(), strip.end(), ' '), strip.end());
        ASSERT_NE(strip.find("TextCompare"), std::string::npos) << Strip();
    }
    // The text of the window that has the focus, as a person reads it.
    DesktopProgram desktop;
    const std::string left = desktop.Home() + "/one.txt";
    const std::string right = desktop.Home() + "/two.txt";
};

TEST_F(SessionTabs, ATabsMenuRenamesAndSavesTheClickedTabsSession)
{
    NewTextSessionFromStrip(); // the new session is the active one
    ASSERT_NO_FATAL_FAILURE(RightClick(kFirstTabX, kSessionTabY));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"})); // Rename
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question for the new name";
    desktop.WaitForDialog("Rename Session");
    EXPECT_EQ(desktop.ActiveTitle(), "Rename Session");
    desktop.Keys({"ctrl+a"});
    desktop.Type("Nightly");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    WaitForStrip({"Nightly"}, {});
    const std::string strip = Strip();
    EXPECT_NE(strip.find("Nightly"), std::string::npos) << strip;
    EXPECT_NE(strip.find("Text Compare"), std::string::npos) << "the other tab was renamed";

    ASSERT_NO_FATAL_FAILURE(RightClick(kFirstTabX, kSessionTabY));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Return"})); // Save Active Session
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "nothing said about the saved session";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2));
    std::string said;
    WaitUntilReads([&] { return ActiveWindowText(desktop); }, "\"Nightly\" saved", said);
    EXPECT_NE(said.find("\"Nightly\" saved"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
}

TEST_F(SessionTabs, ADoubleClickOnATabClosesItsSessionTheLastOneToo)
{
    NewTextSessionFromStrip();
    desktop.DoubleClick(kSecondTabX, kSessionTabY);
    WaitForStrip({"one"}, {"Text Compare"});
    std::string strip = Strip();
    EXPECT_EQ(strip.find("Text Compare"), std::string::npos) << strip;
    EXPECT_NE(strip.find("one"), std::string::npos) << "the other session went too";
    ASSERT_NE(StatusSummary(desktop).find("Block(s)diff"), std::string::npos);

    desktop.DoubleClick(kFirstTabX, kSessionTabY);
    WaitForStrip({}, {"one"});
    DesktopProgram::WaitFor(
        [&] { return StatusSummary(desktop).find("Block") == std::string::npos; },
        std::chrono::seconds(20));
    strip = Strip();
    EXPECT_EQ(strip.find("one"), std::string::npos) << strip;
    EXPECT_EQ(StatusSummary(desktop).find("Block"), std::string::npos)
        << "the closed session's summary stays";
    // The unchanged files were not touched.
    EXPECT_EQ(TempDir::ReadFile(left), "alpha\nbeta\n");
}

TEST_F(SessionTabs, EachReopenedSessionClosesFromItsOwnTabsButton)
{
    desktop.Keys({"shift+ctrl+k"}); // Session > New Session > Folder, now in front
    WaitForStrip({"Folder"}, {});
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);

    ASSERT_TRUE(desktop.Start({}));
    WaitForStrip({"Folder", "two"}, {});
    ASSERT_NE(Strip().find("Folder"), std::string::npos) << Strip();
    // The text session's tab, behind the folder session's.
    const std::vector<ScreenWord> words = ReadScreenWords(desktop, kSessionStripX, kSessionStripY,
                                                          kSessionStripWidth, kSessionStripHeight);
    const auto caption = std::find_if(words.begin(), words.end(), [](const ScreenWord& word) {
        return word.text.find("two") != std::string::npos;
    });
    ASSERT_NE(caption, words.end()) << Strip();
    desktop.Click(caption->x + caption->width + kCloseButtonGap, kSessionTabY);
    WaitForStrip({"Folder"}, {"one"});
    const std::string strip = Strip();
    EXPECT_EQ(strip.find("one"), std::string::npos) << strip;
    EXPECT_NE(strip.find("Folder"), std::string::npos) << "the session in front went";
    // The unchanged files were not touched.
    EXPECT_EQ(TempDir::ReadFile(left), "alpha\nbeta\n");
}

// The strip goes with the last tab and is made anew with the next session's: the new one
// has the empty part's menu too.
TEST_F(SessionTabs, TheEmptyPartsMenuComesBackWithTheNextSessionsStrip)
{
    desktop.DoubleClick(kFirstTabX, kSessionTabY);
    WaitForStrip({}, {"one"});
    ASSERT_EQ(Strip().find("one"), std::string::npos) << Strip();
    desktop.Keys({"shift+ctrl+k"}); // Session > New Session > Folder
    WaitForStrip({"Folder"}, {});
    NewTextSessionFromStrip();
}

} // namespace
