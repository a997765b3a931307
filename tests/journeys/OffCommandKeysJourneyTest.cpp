// A command's key pressed while its menu item is greyed does nothing: no box comes up for
// it. Each case first reads the item's state in its opened menu (from the accessibility
// bus), then presses the key, then opens Preferences: the window that comes up is the one
// a person sees next, Preferences when the key did nothing, its own box when it acted.
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Sides
{
    kFolders,  // two folders of one file each
    kOneFile,  // a text session with its second pane empty
    kTwoFiles, // two differing text files
};

struct OffKeyCase
{
    const char* name;
    Sides sides;
    int menu;         // its menu's place on the menu bar, from 0
    const char* item; // "Menu/Item" as the accessibility bus names it
    const char* key;
    const char* box; // the title of the window the command opens when it acts
    bool on;
};

void PrintTo(const OffKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int kFile = 0, kEdit = 1;

const OffKeyCase kOffKeyCases[] = {
    {"GoToLineInFolders", Sides::kFolders, kEdit, "Edit/Go to Line/Column...", "ctrl+g", "Go to",
     false},
    {"GoToLineBeforeAComparison", Sides::kOneFile, kEdit, "Edit/Go to Line/Column...", "ctrl+g",
     "Go to", false},
    {"PrintResultBeforeAComparison", Sides::kOneFile, kFile, "File/Print Result", "ctrl+p", "Print",
     false},
    // A key whose command is on still acts.
    {"GoToLineInAComparison", Sides::kTwoFiles, kEdit, "Edit/Go to Line/Column...", "ctrl+g",
     "Go to", true},
};

class OffCommandKeys : public ::testing::TestWithParam<OffKeyCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::vector<std::string> Arguments(Sides sides)
    {
        const std::string home = desktop.Home();
        switch (sides) {
        case Sides::kFolders:
            BuildTree(home + "/L", {TreeFile("a.txt", "one\n")});
            BuildTree(home + "/R", {TreeFile("a.txt", "two\n")});
            return {home + "/L", home + "/R"};
        case Sides::kOneFile:
            TempDir::WriteFile(home + "/a.txt", "one\ntwo\n");
            return {home + "/a.txt"};
        case Sides::kTwoFiles:
            TempDir::WriteFile(home + "/a.txt", "one\ntwo\n");
            TempDir::WriteFile(home + "/b.txt", "one\nthree\n");
            return {home + "/a.txt", home + "/b.txt"};
        }
        return {};
    }

    // The items of the menu bar's menu as it opens, by the keys (F10, then Right to the
    // menu): "Menu/Item\ton" or "\toff" a line.
    std::string OpenedMenu(int menu)
    {
        EXPECT_TRUE(desktop.OpenMenuBar("F10")) << "no menu";
        for (int step = 0; step < menu; ++step) {
            // The next menu is seen where the last one was not.
            const std::vector<DesktopProgram::Geometry> shown = desktop.MenuPlaces();
            const int before = shown.empty() ? -1 : shown.back().x;
            desktop.Tool({"xdotool", "key", "--clearmodifiers", "Right"});
            EXPECT_TRUE(DesktopProgram::WaitFor(
                [&] {
                    const std::vector<DesktopProgram::Geometry> menus = desktop.MenuPlaces();
                    return !menus.empty() && menus.back().x != before && desktop.LastMenuDrawn();
                },
                std::chrono::seconds(20)))
                << "no next menu";
        }
        const std::string items = "\n" + accessibility.MenuItems(desktop) + "\n";
        EXPECT_TRUE(desktop.ChooseMenuItem({"Escape"}));
        return items;
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_P(OffCommandKeys, AKeyActsOnlyWhileItsItemIsOn)
{
    const OffKeyCase& c = GetParam();
    ASSERT_TRUE(desktop.Start(Arguments(c.sides), accessibility.Environment()));
    // The items' states follow the comparison, whatever the sides: the program is let
    // end it.
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string items = OpenedMenu(c.menu);
    const std::string state = std::string(c.item) + (c.on ? "\ton" : "\toff");
    ASSERT_NE(items.find("\n" + state + "\n"), std::string::npos) << items;

    desktop.Keys({c.key});
    if (c.on)
        desktop.WaitForDialog(c.box);
    else // nothing is to come: the program is let end what the key does
        ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+comma"}); // Edit > Preferences...
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "neither the box nor Preferences came up";
    EXPECT_EQ(desktop.ActiveTitle(), c.on ? c.box : "Preferences");
}

INSTANTIATE_TEST_SUITE_P(OffCommandKeysJourney, OffCommandKeys, ::testing::ValuesIn(kOffKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
