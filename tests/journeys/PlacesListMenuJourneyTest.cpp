// The Places list's own menu, as a person opens it: the Places & Sessions pane slid out,
// pinned and split, the home folder chosen from the folder tree's menu, a folder of it
// opened with a double click, then a right click on a row of the list and an entry
// picked with the keys. Each entry acts on the row under the pointer: loading a file
// into a pane or a new session (the tab captions say so), opening it in its default
// application or a terminal in a folder (stand-ins on PATH write down what they were
// given), listing the folder again, and deleting after the question.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr int kPlacesTabX = 210, kPlacesTabY = 210;
constexpr int kPlacesPinX = 431, kPlacesPinY = 152;
constexpr int kPlacesSplitX = 411, kPlacesSplitY = 254;
constexpr int kPlacesTreeRowX = 282,
              kPlacesTreeRowY = 365; // a folder row of the tree, near its top
constexpr int kPlacesListX = 240, kPlacesListTop = 546, kPlacesListPitch = 25;
constexpr int kPlacesTabsX = 428, kPlacesTabsY = 196, kPlacesTabsWidth = 420,
              kPlacesTabsHeight = 22;

// Rows of the list in the folder "places": ".." first, folders, then files.
enum Row
{
    kParent,
    kInner,
    kNotes,
    kOther
};

class PlacesListMenuJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        places = desktop.Home() + "/places";
        std::filesystem::create_directories(places + "/inner");
        TempDir::WriteFile(places + "/notes.txt", "first\nsecond\n");
        TempDir::WriteFile(places + "/other.txt", "first\nthird\n");
        const std::string bin = desktop.Home() + "/.bin";
        ::mkdir(bin.c_str(), 0755);
        record = desktop.Home() + "/.started";
        // Each says what it was given: the opener its arguments, the terminal its folder.
        for (const auto& [name, said] : {std::pair<const char*, const char*>{"xdg-open", "$*"},
                                         {"x-terminal-emulator", "in $PWD"}}) {
            const std::string script = bin + "/" + name;
            TempDir::WriteFile(script, std::string("#!/bin/sh\necho \"") + name + " " + said +
                                           "\" >> '" + record + "'\n");
            ::chmod(script.c_str(), 0755);
        }
        path = "PATH=" + bin + ":" + std::getenv("PATH");
    }

    // The program started with args, the list showing the folder "places".
    void StartInPlaces(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(desktop.Start(args, {path}));
        desktop.Click(kPlacesTabX, kPlacesTabY);
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the pane does not slide out";
        desktop.Click(kPlacesPinX, kPlacesPinY);
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the pane is not pinned";
        desktop.Click(kPlacesSplitX, kPlacesSplitY);
        // The pane is laid out again, the list below the tree: nothing reads when.
        ASSERT_TRUE(desktop.WaitSettled());
        Press(kPlacesTreeRowX, kPlacesTreeRowY, {"Up"}); // the tree menu's last entry, "Home"
        // The home folder's rows: "..", "places", "run", "tmp".
        desktop.DoubleClick(kPlacesListX, RowY(1));
        DesktopProgram::WaitFor([&] { return ListText().find("notestxt") != std::string::npos; },
                                std::chrono::seconds(20));
        ASSERT_NE(ListText().find("notestxt"), std::string::npos) << ListText();
    }

    // A right click at x, y, which chooses the row there, then keys that choose an entry
    // of the menu, and Return.
    void Press(int x, int y, std::vector<std::string> keys)
    {
        ASSERT_TRUE(desktop.OpenContextMenuAt(x, y)) << "no menu";
        keys.push_back("Return");
        ASSERT_TRUE(desktop.ChooseMenuItem(keys));
    }

    // The entry of the row's menu downs steps from its top.
    void Choose(Row row, int downs)
    {
        Press(kPlacesListX, RowY(row),
              std::vector<std::string>(static_cast<size_t>(downs), "Down"));
    }

    static int RowY(int row) { return kPlacesListTop + row * kPlacesListPitch; }

    // The list's and the tab strip's texts, letters, digits and bars only (a screen
    // reading may lose a dot).
    std::string ListText()
    {
        return Squeezed(ScreenText(desktop, 198, kPlacesListTop - 12, 160, 6 * kPlacesListPitch));
    }
    // Waits until the tab strip reads as shown takes it.
    void WaitForTabs(const std::function<bool(const std::string&)>& shown)
    {
        DesktopProgram::WaitFor([&] { return shown(Tabs()); }, std::chrono::seconds(20));
    }
    std::string Tabs()
    {
        return Squeezed(
            ScreenLine(desktop, kPlacesTabsX, kPlacesTabsY, kPlacesTabsWidth, kPlacesTabsHeight));
    }
    static std::string Squeezed(const std::string& text)
    {
        std::string kept;
        for (const char c : text)
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '|')
                kept += c;
        return kept;
    }
    std::string Started()
    {
        DesktopProgram::WaitFor([&] { return ::access(record.c_str(), F_OK) == 0; },
                                std::chrono::seconds(10));
        return ::access(record.c_str(), F_OK) == 0 ? TempDir::ReadFile(record) : std::string();
    }

    DesktopProgram desktop;
    std::string places, record, path;
};

// A file with a text session active: Load into the First Frame (1), the Second Frame
// (2), Load in new Session (3), Load in new 3-way Session (4), Open File in Default
// Application (5), Delete File (6).
TEST_F(PlacesListMenuJourney, AFilesEntriesLoadItOpenItAndDeleteIt)
{
    ASSERT_NO_FATAL_FAILURE(StartInPlaces({}));
    // The captions' names as their stems: a reading may take a dot for a letter.
    Choose(kNotes, 1);
    WaitForTabs([](const std::string& tabs) { return tabs.find("notes") != std::string::npos; });
    EXPECT_NE(Tabs().find("notes"), std::string::npos) << Tabs();
    Choose(kOther, 2);
    WaitForTabs([](const std::string& tabs) {
        return tabs.find("other", tabs.find("|")) != std::string::npos;
    });
    EXPECT_NE(Tabs().find("other", Tabs().find("|")), std::string::npos) << Tabs();
    Choose(kOther, 3);
    WaitForTabs([](const std::string& tabs) {
        return tabs.find("other", tabs.find("other") + 1) != std::string::npos;
    });
    const std::string tabs = Tabs();
    EXPECT_NE(tabs.find("other", tabs.find("other") + 1), std::string::npos) << tabs;

    Choose(kNotes, 5);
    EXPECT_EQ(Started(), "xdg-open " + places + "/notes.txt\n");

    const size_t windows = desktop.WindowCount();
    Choose(kOther, 6);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(windows + 1)) << "no question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(windows));
    DesktopProgram::WaitFor(
        [&] {
            return !std::filesystem::exists(places + "/other.txt") &&
                   ListText().find("othertxt") == std::string::npos;
        },
        std::chrono::seconds(20));
    EXPECT_FALSE(std::filesystem::exists(places + "/other.txt"));
    EXPECT_TRUE(std::filesystem::exists(places + "/notes.txt"));
    EXPECT_EQ(ListText().find("othertxt"), std::string::npos) << ListText();
}

// A folder with a folder session active: Load into the First Frame (1), Refresh (5),
// Open Terminal Here (6), Delete Directory (7).
TEST_F(PlacesListMenuJourney, AFoldersEntriesLoadItListItOpenATerminalAndDeleteIt)
{
    // Out of the home folder's listing, which the journey's steps count on.
    const std::string left = desktop.Home() + "/.sides/mango";
    const std::string right = desktop.Home() + "/.sides/melon";
    std::filesystem::create_directories(left);
    std::filesystem::create_directories(right);
    ASSERT_NO_FATAL_FAILURE(StartInPlaces({left, right}));
    ASSERT_NE(Tabs().find("mango|melon"), std::string::npos) << Tabs();
    Choose(kInner, 1);
    WaitForTabs(
        [](const std::string& tabs) { return tabs.find("inner|melon") != std::string::npos; });
    EXPECT_NE(Tabs().find("inner|melon"), std::string::npos) << Tabs();

    TempDir::WriteFile(places + "/later.txt", "written after the listing\n");
    EXPECT_EQ(ListText().find("latertxt"), std::string::npos) << ListText();
    Choose(kInner, 5);
    DesktopProgram::WaitFor([&] { return ListText().find("latertxt") != std::string::npos; },
                            std::chrono::seconds(20));
    EXPECT_NE(ListText().find("latertxt"), std::string::npos) << ListText();

    Choose(kInner, 6);
    EXPECT_EQ(Started(), "x-terminal-emulator in " + places + "/inner\n");

    const size_t windows = desktop.WindowCount();
    Choose(kInner, 7);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(windows + 1)) << "no question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(desktop.WaitForWindowCount(windows));
    DesktopProgram::WaitFor([&] { return !std::filesystem::exists(places + "/inner"); },
                            std::chrono::seconds(20));
    EXPECT_FALSE(std::filesystem::exists(places + "/inner"));
    EXPECT_TRUE(std::filesystem::exists(places + "/notes.txt"));
}

} // namespace
