// Sides typed into their boxes, as a person starts a comparison from an empty session
// (New Session on the toolbar): in a folder session both paths typed, then Go, which
// is there to be clicked and compares them; the merge and print commands are then on
// as they are for the same folders given on the command line. In a binary session
// both files typed with Return: Preview First and Second and Print Result are on.
// The menus' states are read from the accessibility bus as the menus open.
#include "journeys/FolderPaneInput.h"
#include "journeys/MainWindowPlaces.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/PrivateKeyring.h"

#include <gtest/gtest.h>

namespace {

// The New Session tool, and the places of the side boxes and the folder session's Go.
constexpr int kTypedNewSessionX = 275, kTypedNewSessionY = 168;
constexpr int kTypedFirstBoxX = 390, kTypedSecondBoxX = 880, kTypedBoxY = 237;
constexpr int kTypedFolderGoX = 700, kTypedFolderGoY = 230;
// A binary session's boxes stand in its headers' row, its Go between them.
constexpr int kTypedBinaryBoxY = 237;
constexpr int kTypedBinaryGoX = 697, kTypedBinaryGoY = 237;

class TypedSides : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
    }

    // A new session of the kind the New Session tool's menu offers at position (from 1).
    void NewSession(int position)
    {
        desktop.Click(kTypedNewSessionX, kTypedNewSessionY);
        ASSERT_TRUE(desktop.WaitForMenu());
        std::vector<std::string> keys(static_cast<size_t>(position), "Down");
        keys.push_back("Return");
        ASSERT_TRUE(desktop.ChooseMenuItem(keys));
    }

    void TypeInto(int x, const std::string& path, const std::vector<std::string>& then = {},
                  int y = kTypedBoxY)
    {
        desktop.Click(x, y);
        desktop.Keys({"ctrl+a"});
        desktop.Type(path);
        desktop.Keys(then);
    }

    // The items of the menu at x as it opens: "\nMenu/Item\ton" or "\toff" a line.
    std::string OpenedMenu(int x)
    {
        desktop.Click(x, kMenuBarY);
        EXPECT_TRUE(desktop.WaitForMenu());
        const std::string items = "\n" + accessibility.MenuItems(desktop) + "\n";
        desktop.Keys({"Escape"});
        EXPECT_TRUE(desktop.WaitForNoMenu());
        return items;
    }

    static bool On(const std::string& items, const std::string& item)
    {
        return items.find("\n" + item + "\ton\n") != std::string::npos;
    }

    bool WaitForStatus(const std::string& word)
    {
        return DesktopProgram::WaitFor(
            [&] { return ScreenLine(desktop, 205, 798, 205, 22).find(word) != std::string::npos; },
            std::chrono::seconds(30));
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

// How the typed folders are taken: Go after both are typed, or Return in each box.
struct FolderEntryCase
{
    const char* name;
    bool returnInEachBox;
};

class TypedFolders : public TypedSides, public ::testing::WithParamInterface<FolderEntryCase>
{
};

TEST_P(TypedFolders, AreComparedAndCanBeMergedAndPrinted)
{
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("a.txt", "one\n"), TreeFile("only.txt", "left only\n")});
    BuildTree(right, {TreeFile("a.txt", "uno\n")});
    NewSession(5); // Folder
    const std::vector<std::string> then = GetParam().returnInEachBox
                                              ? std::vector<std::string>{"Return"}
                                              : std::vector<std::string>{};
    TypeInto(kTypedFirstBoxX, left, then);
    TypeInto(kTypedSecondBoxX, right, then);
    if (!GetParam().returnInEachBox)
        desktop.Click(kTypedFolderGoX, kTypedFolderGoY);
    ASSERT_TRUE(WaitForStatus("Complete")) << "nothing was compared";

    ChooseRow(desktop, kLeftPaneX, 2); // only.txt, on the left side only
    const std::string merge = OpenedMenu(kMergeMenuX);
    EXPECT_TRUE(On(merge, "Merge/Merge First To Second")) << merge;
    const std::string file = OpenedMenu(kFileMenuX);
    EXPECT_TRUE(On(file, "File/Print Preview")) << file;
    EXPECT_TRUE(On(file, "File/Print Result")) << file;

    desktop.Keys({"alt+Right"});
    ASSERT_TRUE(AnswerYes(desktop));
    EXPECT_EQ(TempDir::ReadFile(right + "/only.txt"), "left only\n");
}

INSTANTIATE_TEST_SUITE_P(TypedSidesJourney, TypedFolders,
                         ::testing::Values(FolderEntryCase{"Go", false},
                                           FolderEntryCase{"ReturnInEachBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypedSides, BinaryFilesTypedCanBePreviewedAndPrinted)
{
    const std::string first = desktop.Home() + "/one.bin";
    const std::string second = desktop.Home() + "/two.bin";
    TempDir::WriteFile(first, std::string("\x01\x02\x03\x04", 4));
    TempDir::WriteFile(second, std::string("\x01\x02\x07\x04", 4));
    NewSession(3); // Binary (fast)
    TypeInto(kTypedFirstBoxX, first, {"Return"}, kTypedBinaryBoxY);
    TypeInto(kTypedSecondBoxX, second, {"Return"}, kTypedBinaryBoxY);
    const std::string loaded = OpenedMenu(kFileMenuX);
    EXPECT_TRUE(On(loaded, "File/Preview First")) << loaded;
    EXPECT_TRUE(On(loaded, "File/Preview Second")) << loaded;
    desktop.Click(kTypedBinaryGoX, kTypedBinaryGoY);
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return On(OpenedMenu(kFileMenuX), "File/Print Result"); }, std::chrono::seconds(20)))
        << OpenedMenu(kFileMenuX);
    EXPECT_TRUE(On(OpenedMenu(kFileMenuX), "File/Print Preview"));
}

} // namespace
