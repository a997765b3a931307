// The View menu's display options as a person meets them in each kind of session (their
// states read from the accessibility bus): line numbers where there are lines or rows to
// number, in text and binary sessions; the active line window, tabs and spaces and line
// terminators only in a text session, which has lines to show them in. A folder session
// offers none of them, and only it offers Expand All and Collapse All, for its trees.
#include "journeys/MainWindowPlaces.h"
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

enum class ViewSessionKind
{
    kFolders,
    kBinary,
    kText,
};

struct ViewMenuCase
{
    const char* name;
    ViewSessionKind kind;
    bool lineNumbers, activeLine, tabs, terminators;
    bool trees; // Expand All and Collapse All
};

void PrintTo(const ViewMenuCase& c, std::ostream* os)
{
    *os << c.name;
}

const ViewMenuCase kViewMenuCases[] = {
    {"Folders", ViewSessionKind::kFolders, false, false, false, false, true},
    {"Binary", ViewSessionKind::kBinary, true, false, false, false, false},
    {"Text", ViewSessionKind::kText, true, true, true, true, false},
};

class ViewMenuStates : public ::testing::TestWithParam<ViewMenuCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    std::vector<std::string> Arguments(ViewSessionKind kind)
    {
        const std::string home = desktop.Home();
        switch (kind) {
        case ViewSessionKind::kFolders:
            BuildTree(home + "/L", {TreeFile("a.txt", "one\n")});
            BuildTree(home + "/R", {TreeFile("a.txt", "two\n")});
            return {home + "/L", home + "/R"};
        case ViewSessionKind::kBinary:
            TempDir::WriteFile(home + "/a.bin", std::string(64, 'a'));
            TempDir::WriteFile(home + "/b.bin", std::string(64, 'b'));
            return {"-p", home + "/a.bin", home + "/b.bin"};
        case ViewSessionKind::kText:
            TempDir::WriteFile(home + "/a.txt", "one\ntwo\n");
            TempDir::WriteFile(home + "/b.txt", "one\nthree\n");
            return {home + "/a.txt", home + "/b.txt"};
        }
        return {};
    }

    std::string OpenedViewMenu()
    {
        desktop.Click(kViewMenuX, kMenuBarY);
        EXPECT_TRUE(desktop.WaitForMenu());
        const std::string items = "\n" + accessibility.MenuItems(desktop) + "\n";
        desktop.Keys({"Escape"});
        EXPECT_TRUE(desktop.WaitForNoMenu());
        return items;
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_P(ViewMenuStates, DisplayOptionsAreOfferedWhereTheyShow)
{
    const ViewMenuCase& c = GetParam();
    ASSERT_TRUE(desktop.Start(Arguments(c.kind), accessibility.Environment()));
    // The items' states follow the comparison: the program is let end it.
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string items = OpenedViewMenu();
    const auto state = [](const char* item, bool on) {
        return "\nView/" + std::string(item) + (on ? "\ton\n" : "\toff\n");
    };
    EXPECT_NE(items.find(state("Show Line Numbers", c.lineNumbers)), std::string::npos) << items;
    EXPECT_NE(items.find(state("Show Active Line Window", c.activeLine)), std::string::npos)
        << items;
    EXPECT_NE(items.find(state("Show Tabs/Spaces", c.tabs)), std::string::npos) << items;
    EXPECT_NE(items.find(state("Show Line Terminators", c.terminators)), std::string::npos)
        << items;
    EXPECT_NE(items.find(state("Expand All", c.trees)), std::string::npos) << items;
    EXPECT_NE(items.find(state("Collapse All", c.trees)), std::string::npos) << items;
}

INSTANTIATE_TEST_SUITE_P(ViewMenuStatesJourney, ViewMenuStates, ::testing::ValuesIn(kViewMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
