// Menus a person customised, over a restart: the menu file the Menu Configuration
// writes keeps a tag a line, and so does the program's reading of one an earlier run
// wrote on one line. Either way the Merge menu leaves the menu bar in a binary session
// and comes back on the text session's tab.
#include "journeys/PreferencesWindow.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// In the Menu Configuration from its window's corner: the Help menu in the tree and the
// command Copy in the list of commands.
constexpr int kHelpMenuX = 75, kHelpMenuY = 211;
constexpr int kCopyX = 565, kCopyY = 162;

struct MenuFileCase
{
    const char* name;
    // Leaves the menu file of a first run behind.
    std::function<void(DesktopProgram&)> earlierRun;
};

void PrintTo(const MenuFileCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string MenuFile(DesktopProgram& desktop)
{
    return desktop.OwnFolder() + "/MenuConfig.xml";
}

void CustomiseMenus(DesktopProgram& desktop)
{
    ASSERT_TRUE(OpenMenuConfiguration(desktop));
    for (const auto& [x, y] : {std::pair{kHelpMenuX, kHelpMenuY}, std::pair{kCopyX, kCopyY},
                               std::pair{kAddMenuCommand.x, kAddMenuCommand.y},
                               std::pair{kMenuConfigurationOk.x, kMenuConfigurationOk.y}})
        ASSERT_TRUE(desktop.ClickInWindow("Menu Configuration", x, y));
    ASSERT_TRUE(ClickPreferences(desktop, kPreferencesOk));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    // One tag a line: the index of the menus reads it so.
    DesktopProgram::WaitFor(
        [&] {
            return TempDir::ReadFile(MenuFile(desktop)).find("ID_EDIT_COPY") != std::string::npos;
        },
        std::chrono::seconds(20));
    const std::string file = TempDir::ReadFile(MenuFile(desktop));
    EXPECT_GT(std::count(file.begin(), file.end(), '\n'), 200) << file.substr(0, 400);
    EXPECT_NE(file.find("<CommandItem IDName=\"ID_EDIT_COPY\"/>\n    </Menu>\n"
                        "  </MenuBar>\n"),
              std::string::npos)
        << file;
}

// The file as the first run wrote it, with everything after its declaration on one line.
void OnOneLine(DesktopProgram& desktop)
{
    std::string file = TempDir::ReadFile(MenuFile(desktop));
    const size_t body = file.find('\n') + 1;
    std::string joined = file.substr(0, body);
    for (char c : file.substr(body))
        if (c != '\n')
            joined += c;
    TempDir::WriteFile(MenuFile(desktop), joined + "\n");
}

class CustomMenus : public ::testing::TestWithParam<MenuFileCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    // Whether the menu bar of the window in front holds the Merge menu.
    bool MergeMenuShown()
    {
        return accessibility.MenuItems(desktop).find("Merge/Merge First To Second\t") !=
               std::string::npos;
    }
    // Waits until the menu bar shows the Merge menu, or no longer does.
    void WaitMergeMenu(bool shown)
    {
        DesktopProgram::WaitFor([&] { return MergeMenuShown() == shown; },
                                std::chrono::seconds(20));
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_P(CustomMenus, TheMergeMenuComesBackAfterABinarySession)
{
    ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
    GetParam().earlierRun(desktop);
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();

    const std::string a = desktop.Home() + "/a.txt", b = desktop.Home() + "/b.txt";
    TempDir::WriteFile(a, "one\ntwo\n");
    TempDir::WriteFile(b, "one\nthree\n");
    ASSERT_TRUE(desktop.Start({a, b}, accessibility.Environment()));
    WaitMergeMenu(true);
    EXPECT_TRUE(MergeMenuShown());
    desktop.Keys({"ctrl+shift+b"}); // Session > New Session > Binary (fast)
    WaitMergeMenu(false);
    EXPECT_FALSE(MergeMenuShown()) << "a binary session has no Merge menu";
    desktop.Keys({"ctrl+shift+Left"}); // Layout > Previous Session Tab
    WaitMergeMenu(true);
    EXPECT_TRUE(MergeMenuShown()) << accessibility.MenuItems(desktop);
}

const MenuFileCase kMenuFiles[] = {
    {"CustomisedInTheMenuConfiguration", &CustomiseMenus},
    {"WrittenOnOneLineByAnEarlierRun", &OnOneLine},
};

INSTANTIATE_TEST_SUITE_P(CustomMenusJourney, CustomMenus, ::testing::ValuesIn(kMenuFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
