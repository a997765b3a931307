// Which commands the menus and the toolbar offer, read as a person meets them: the menus
// opened on the menu bar (their items' states read from the accessibility bus), the
// toolbar's pictures in colour or grey. With the last session closed only what needs no
// compare window stays on; a 3-way text comparison offers Preview First and Second; a
// folder comparison offers the vertical layout only, its panes standing side by side.
#include "journeys/MenuWords.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The main toolbar's pictures of All, Differences, Matching and Refresh.
struct ToolPicture
{
    const char* name;
    int x;
};
constexpr ToolPicture kTools[] = {
    {"All", 585}, {"Differences", 638}, {"Matching", 708}, {"Refresh", 768}};
constexpr int kToolTop = 153, kToolSize = 22;

class CommandStates : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::string File(const std::string& name, const std::string& text)
    {
        const std::string path = desktop.Home() + "/" + name;
        TempDir::WriteFile(path, text);
        return path;
    }

    void Start(const std::vector<std::string>& args)
    {
        ASSERT_TRUE(desktop.Start(args, accessibility.Environment()));
    }

    // The items of the menu titled title as it opens: "Menu/Item\ton" or "\toff" a line.
    std::string OpenedMenu(const std::string& title)
    {
        EXPECT_TRUE(OpenMenuByTitle(desktop, title)) << "no " << title << " menu";
        const std::string items = accessibility.MenuItems(desktop);
        EXPECT_TRUE(desktop.ChooseMenuItem({"Escape"}));
        return items;
    }

    // Whether every tool shows as on, or every one as off.
    bool ToolsShow(bool on)
    {
        return std::all_of(std::begin(kTools), std::end(kTools), [&](const ToolPicture& tool) {
            return on ? ColouredPixels(tool) > 20 : ColouredPixels(tool) == 0;
        });
    }

    static bool Offered(const std::string& items, const std::string& item, bool on)
    {
        return items.find("\n" + item + (on ? "\ton\n" : "\toff\n")) != std::string::npos;
    }

    // Pixels of a tool's picture with a colour in them: grey while it is off.
    int ColouredPixels(const ToolPicture& tool)
    {
        int coloured = 0;
        for (const auto& [colour, count] :
             desktop.Colours(tool.x - kToolSize / 2, kToolTop, kToolSize, kToolSize)) {
            const long rgb = std::stol(colour.substr(1), nullptr, 16);
            const int r = rgb >> 16, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
            if (std::max({r, g, b}) - std::min({r, g, b}) > 60)
                coloured += count;
        }
        return coloured;
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_F(CommandStates, WithTheLastSessionClosedOnlyWhatNeedsNoWindowStaysOn)
{
    Start({File("a.txt", "one\ntwo\n"), File("b.txt", "one\nthree\n")});
    DesktopProgram::WaitFor([&] { return ToolsShow(true); }, std::chrono::seconds(20));
    for (const ToolPicture& tool : kTools)
        ASSERT_GT(ColouredPixels(tool), 20) << tool.name << " is off in the comparison";
    desktop.Keys({"ctrl+w"}); // Session > Close Active Session
    DesktopProgram::WaitFor([&] { return ToolsShow(false); }, std::chrono::seconds(20));

    for (const ToolPicture& tool : kTools)
        EXPECT_EQ(ColouredPixels(tool), 0) << tool.name << " stays on";
    struct Item
    {
        const char* menu;
        const char* item;
        bool on;
    };
    const Item kItems[] = {
        {"View", "View/All", false},
        {"View", "View/Just Differences", false},
        {"View", "View/Just Matching", false},
        {"View", "View/Expand All", false},
        {"View", "View/Collapse All", false},
        {"View", "View/Toggle Word Wrap", false},
        {"View", "View/Relational Lines Mode", false},
        {"View", "View/Refresh", false},
        {"View", "View/Show Line Numbers", false},
        {"View", "View/Show Active Line Window", false},
        {"View", "View/Show Output Window", true},
        {"View", "View/Show Places and Sessions", true},
        {"View", "View/Show Preview Files", true},
        {"File", "File/Save Result...", false},
        {"File", "File/Print Setup/Configuration...", true},
        {"File", "File/Find Duplicates...", true},
        {"File", "File/Exit", true},
        {"Edit", "Edit/Copy", true},
        {"Edit", "Edit/Preferences...", true},
        {"Options", "Options/Compare Column Ranges...", false},
        {"Options", "Options/Ignore Column Ranges...", false},
        {"Options", "Options/Specify Extensions...", false},
        {"Merge", "Merge/Prompt On Merge", false},
        {"Layout", "Layout/Next Session Tab", false},
        {"Layout", "Layout/Previous Session Tab", false},
    };
    std::string openMenu;
    std::string items;
    for (const Item& item : kItems) {
        if (item.menu != openMenu) {
            openMenu = item.menu;
            items = "\n" + OpenedMenu(openMenu) + "\n";
        }
        EXPECT_TRUE(Offered(items, item.item, item.on))
            << item.item << (item.on ? " is off" : " is on") << "\n"
            << items;
    }
}

TEST_F(CommandStates, AThreeWayTextComparisonOffersPreviewFirstAndSecond)
{
    Start(
        {File("a.txt", "one\ntwo\n"), File("b.txt", "one\nthree\n"), File("c.txt", "one\nfour\n")});
    const std::string items = "\n" + OpenedMenu("File") + "\n";
    for (const char* item : {"File/Preview First", "File/Preview Second", "File/Preview Third"})
        EXPECT_TRUE(Offered(items, item, true)) << item << "\n" << items;
}

TEST_F(CommandStates, AFolderComparisonOffersOnlyTheVerticalLayout)
{
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    std::filesystem::create_directories(left);
    std::filesystem::create_directories(right);
    File("L/a.txt", "one\n");
    File("R/a.txt", "two\n");
    Start({left, right});
    const std::string items = "\n" + OpenedMenu("Layout") + "\n";
    EXPECT_TRUE(Offered(items, "Layout/Vertical Layout", true)) << items;
    EXPECT_TRUE(Offered(items, "Layout/Horizontal Layout", false)) << items;
}

} // namespace
