// Which commands the menus and the toolbar offer, read as a person meets them: the menus
// opened on the menu bar (their items' states read from the accessibility bus), the
// toolbar's pictures in colour or grey. With the last session closed only what needs no
// compare window stays on; a 3-way text comparison offers Preview First and Second; a
// folder comparison offers the vertical layout only, its panes standing side by side.
#include "journeys/MainWindowPlaces.h"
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

constexpr int kOptionsTitleX = 479, kLayoutTitleX = 599;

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
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // The items of the menu at x as it opens: "Menu/Item\ton" or "\toff" a line.
    std::string OpenedMenu(int x)
    {
        desktop.Click(x, kMenuBarY);
        const std::string items = accessibility.MenuItems(desktop);
        desktop.Keys({"Escape"});
        EXPECT_TRUE(desktop.WaitSettled());
        return items;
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
    for (const ToolPicture& tool : kTools)
        ASSERT_GT(ColouredPixels(tool), 20) << tool.name << " is off in the comparison";
    desktop.Keys({"ctrl+w"}); // Session > Close Active Session
    ASSERT_TRUE(desktop.WaitSettled());

    for (const ToolPicture& tool : kTools)
        EXPECT_EQ(ColouredPixels(tool), 0) << tool.name << " stays on";
    struct Item
    {
        int menuX;
        const char* item;
        bool on;
    };
    const Item kItems[] = {
        {kViewMenuX, "View/All", false},
        {kViewMenuX, "View/Just Differences", false},
        {kViewMenuX, "View/Just Matching", false},
        {kViewMenuX, "View/Expand All", false},
        {kViewMenuX, "View/Collapse All", false},
        {kViewMenuX, "View/Toggle Word Wrap", false},
        {kViewMenuX, "View/Relational Lines Mode", false},
        {kViewMenuX, "View/Refresh", false},
        {kViewMenuX, "View/Show Line Numbers", false},
        {kViewMenuX, "View/Show Active Line Window", false},
        {kViewMenuX, "View/Show Output Window", true},
        {kViewMenuX, "View/Show Places and Sessions", true},
        {kViewMenuX, "View/Show Preview Files", true},
        {kFileMenuX, "File/Save Result...", false},
        {kFileMenuX, "File/Print Setup/Configuration...", true},
        {kFileMenuX, "File/Find Duplicates...", true},
        {kFileMenuX, "File/Exit", true},
        {kEditMenuX, "Edit/Copy", true},
        {kEditMenuX, "Edit/Preferences...", true},
        {kOptionsTitleX, "Options/Compare Column Ranges...", false},
        {kOptionsTitleX, "Options/Ignore Column Ranges...", false},
        {kOptionsTitleX, "Options/Specify Extensions...", false},
        {kMergeMenuX, "Merge/Prompt On Merge", false},
        {kLayoutTitleX, "Layout/Next Session Tab", false},
        {kLayoutTitleX, "Layout/Previous Session Tab", false},
    };
    int openMenu = -1;
    std::string items;
    for (const Item& item : kItems) {
        if (item.menuX != openMenu) {
            openMenu = item.menuX;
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
    const std::string items = "\n" + OpenedMenu(kFileMenuX) + "\n";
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
    const std::string items = "\n" + OpenedMenu(kLayoutTitleX) + "\n";
    EXPECT_TRUE(Offered(items, "Layout/Vertical Layout", true)) << items;
    EXPECT_TRUE(Offered(items, "Layout/Horizontal Layout", false)) << items;
}

} // namespace
