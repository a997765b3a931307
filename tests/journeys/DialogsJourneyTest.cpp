// Dialogs as a person meets them: each opens centred on the window it belongs to and
// within the screen, shows its whole title and its texts as written, lays its lists out
// in the room it has, and a print preview closes with Escape as with Alt+F4.
#include "journeys/PreferencesWindow.h"
#include "journeys/ScreenText.h"
#include "journeys/TesseractReads.h"
#include "journeys/WindowRect.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const WindowRect kScreen{0, 0, 1400, 900};
// A window centred on another stands within this many pixels of its centre.
constexpr int kCentred = 6;

class Dialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
    }
    // Starts the program and notes where its main window stands.
    void Start(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(desktop.Start(args));
        main = WindowRectOf(desktop, FirstWindowId(desktop));
    }
    WindowRect Active() { return WindowRectOf(desktop, ActiveWindowId(desktop)); }
    void ExpectCentredOn(const WindowRect& shown, const WindowRect& owner)
    {
        EXPECT_LE(std::abs(shown.CentreX() - owner.CentreX()), kCentred)
            << shown << " over " << owner;
        EXPECT_LE(std::abs(shown.CentreY() - owner.CentreY()), kCentred)
            << shown << " over " << owner;
    }
    bool HasTitle(const std::string& start)
    {
        const std::vector<std::string> titles = desktop.WindowTitles();
        return std::any_of(titles.begin(), titles.end(),
                           [&](const std::string& title) { return title.rfind(start, 0) == 0; });
    }
    bool WaitForTitle(const std::string& start)
    {
        return DesktopProgram::WaitFor([&] { return HasTitle(start); }, std::chrono::seconds(30));
    }
    // The title in the window manager's bar above a window's inside: white letters on
    // the bar's blue, kept apart from it by their brightness alone.
    std::string TitleBarText(const WindowRect& window)
    {
        constexpr int kBarHeight = 19, kAbove = 21;
        return TesseractReads(
            desktop, window.x, window.y - kAbove, window.width, kBarHeight,
            {"-colorspace", "Gray", "-resize", "400%", "-threshold", "75%", "-negate"},
            {"--psm", "7"});
    }
    void OpenPreferences() { preferences = OpenPreferencesWindow(desktop); }
    void ClickPreferences(int x, int y) { desktop.Click(preferences.X(x), preferences.Y(y)); }

    DesktopProgram desktop;
    WindowRect main;
    PreferencesPlace preferences;
    std::string left = desktop.Home() + "/left.txt";
    std::string right = desktop.Home() + "/right.txt";
};

TEST_F(Dialogs, TheQuestionAfterChangedSessionDefaultsIsCentredOnThePreferences)
{
    ASSERT_NO_FATAL_FAILURE(Start({left, right}));
    ASSERT_NO_FATAL_FAILURE(OpenPreferences());
    const WindowRect preferences = Active();
    ClickPreferences(107, 148);                                  // the Ignore Options page
    ClickPreferences(35, 261);                                   // Ignore blank lines
    ASSERT_TRUE(desktop.ClickInWindow("Preferences", -40, -24)); // OK
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question about open sessions";
    ASSERT_TRUE(desktop.WaitSettled());
    const WindowRect question = Active();
    ExpectCentredOn(question, preferences);
    const std::string text =
        DialogText(desktop, question.x, question.y, question.width, question.height / 3, 6);
    // Worded as the program always worded it, without a blank after the full stop.
    EXPECT_NE(text.find("settings.Would you like"), std::string::npos) << "it reads:\n" << text;
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX-Update", -50, -24)); // OK
    EXPECT_TRUE(desktop.WaitForWindowCount(1));
}

// The list takes the page's height: the commands after the first nine show too.
TEST_F(Dialogs, TheKeyMappingCommandListTakesThePagesHeight)
{
    ASSERT_NO_FATAL_FAILURE(Start({left, right}));
    ASSERT_NO_FATAL_FAILURE(OpenPreferences());
    ClickPreferences(948, 140); // the Key Mapping page
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string list =
        DialogText(desktop, preferences.X(22), preferences.Y(258), 470, 320, 6);
    for (const char* command :
         {"3-Way Horizontal", "Add Bookmark", "Basic (size and date", "Binary (smart) Compare"})
        EXPECT_NE(list.find(command), std::string::npos) << command << " in:\n" << list;
}

TEST_F(Dialogs, ThePasswordBoxOfAnArchiveShowsItsWholeTitleOverTheMainWindow)
{
    const std::string folder = desktop.Home() + "/A";
    const std::string packed = desktop.Home() + "/src";
    const std::string archive = desktop.Home() + "/locked.zip";
    BuildTree(folder, {TreeFile("a.txt", "hello\n")});
    BuildTree(packed, {TreeFile("a.txt", "hellx\n")});
    ProgramOutput({"sh", "-c", "cd \"$0\" && zip -q -P secret \"$1\" a.txt", packed, archive});
    ASSERT_TRUE(TempDir::Exists(archive));
    ASSERT_NO_FATAL_FAILURE(Start({folder, archive}));
    // Open the archive's a.txt: reading it asks for the password.
    desktop.DoubleClick(780, 315);
    ASSERT_TRUE(WaitForTitle("Password required")) << "no password box";
    ASSERT_TRUE(desktop.WaitSettled());
    const WindowRect box = Active();
    ExpectCentredOn(box, main);
    const std::string title = TitleBarText(box);
    EXPECT_NE(title.find("Password required to read archive"), std::string::npos)
        << "the title reads: " << title;
    ASSERT_TRUE(desktop.ClickInWindow("Password required", -60, -31)); // Cancel
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return !HasTitle("Password required"); },
                                        std::chrono::seconds(20)));
}

TEST_F(Dialogs, APrintPreviewOpensWithinTheScreenAndEscapeOrAltF4ClosesIt)
{
    const std::string a = desktop.Home() + "/A";
    const std::string b = desktop.Home() + "/B";
    BuildTree(a, {TreeFile("readme.txt", "one\n"), TreeFile("sub/x.txt", "x\n")});
    BuildTree(b, {TreeFile("readme.txt", "two\n")});
    ASSERT_NO_FATAL_FAILURE(Start({a, b}));
    for (const char* closing : {"Escape", "alt+F4"}) {
        SCOPED_TRACE(closing);
        desktop.Click(452, 170); // Print Preview
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no preview";
        ASSERT_TRUE(desktop.WaitSettled());
        EXPECT_EQ(desktop.ActiveTitle(), "ZandolinX - Print Preview");
        const WindowRect preview = Active();
        EXPECT_TRUE(preview.Inside(kScreen)) << preview;
        desktop.Keys({closing});
        EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the preview stays open";
        ASSERT_TRUE(desktop.WaitSettled());
    }
}

TEST_F(Dialogs, SessionPropertiesOpenCentredOnTheMainWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start({left, right}));
    // Up past Rename and the close items (Close All Sessions Except This is off and
    // skipped with one session) to Session Properties.
    desktop.Keys({"alt+s", "Up", "Up", "Up", "Up", "Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Session Properties";
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.ActiveTitle(), "Session Properties");
    ExpectCentredOn(Active(), main);
    desktop.Keys({"Escape"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1));
}

// The first opening of another kind of dialog after the Preferences (closed with OK or
// Cancel) stands where every later one does: centred on the main window.
TEST_F(Dialogs, AfterThePreferencesDialogsStillOpenCentredOnTheMainWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start({left, right}));
    OpenPreferences();
    desktop.Keys({"Return"}); // OK
    ASSERT_TRUE(desktop.WaitForDialogGone("Preferences"));
    desktop.Keys({"alt+s", "Up", "Up", "Up", "Up", "Return"});
    ASSERT_TRUE(desktop.WaitForDialog("Session Properties"));
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCentredOn(Active(), main);
    desktop.Keys({"Escape"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Session Properties"));

    OpenPreferences();
    desktop.Keys({"Escape"}); // Cancel
    ASSERT_TRUE(desktop.WaitForDialogGone("Preferences"));
    // The pane's menu, its first item: Open in Pellmark, which is not installed.
    ASSERT_TRUE(desktop.OpenContextMenu("ZandolinX", 300, 300));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("Pellmark is not installed"));
    ASSERT_TRUE(desktop.WaitSettled());
    ExpectCentredOn(Active(), main);
    desktop.Keys({"Escape"});
    EXPECT_TRUE(desktop.WaitForDialogGone("Pellmark is not installed"));
}

} // namespace
