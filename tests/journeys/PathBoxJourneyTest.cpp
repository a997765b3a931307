// A text pane's path box and what lands on a pane, as a person uses them: a file dragged
// from a file manager onto a path box loads into that box's pane, which waits for the
// next comparison without the last one's marks beside it, and so does a text naming a
// file, dropped on a pane or a path box; a folder dropped on
// a pane is refused with the program's warning and the comparison stays as it was. The
// box's right-button menu is its own: Cut, Copy, Paste and Delete, none of the entry's
// Select All or Insert Emoji; Cut empties the box into the clipboard and Paste brings
// the path back. Tab from the last box marks Go, between the headers, as the tool the
// keys are on: Enter starts the comparison and Tab goes on from it.
#include "journeys/DragSource.h"
#include "journeys/ScreenReading.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include <sys/stat.h>

namespace {

// On the 1400 by 900 screen: the path boxes, a place on the first pane's rows, Go
// between the headers, the panes with the map beside them, and a changed row.
constexpr int kPathBoxFirstX = 400, kPathBoxSecondX = 898, kPathBoxY = 240;
constexpr int kPathBoxRowsX = 470, kPathBoxRowsY = 500;
constexpr int kBetweenHeadersGoX = 711, kBetweenHeadersGoY = 237;

class PathBoxJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        TempDir::WriteFile(first, "alpha\nbravo\ncharlie\ndelta\n");
        TempDir::WriteFile(second, "alpha\nBRAVO\ncharlie\nDELTA\n");
        ASSERT_TRUE(desktop.Start({first, second}, accessibility.Environment()))
            << desktop.Output();
        ASSERT_TRUE(desktop.WaitSettled());
    }
    void TearDown() override
    {
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/path-box-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    }

    // The colour of the first pane's second row, a changed line, as the comparison shows.
    void LearnChangedRowColour()
    {
        const std::map<std::string, int> row = desktop.Colours(290, 278, 300, 10);
        const auto most =
            std::max_element(row.begin(), row.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        ASSERT_NE(most, row.end());
        changed = most->first;
    }
    // The pixels of the panes and the map in the colour of a changed line.
    int ChangedRowPixels()
    {
        const std::map<std::string, int> panes = desktop.Colours(224, 250, 950, 410);
        const auto found = panes.find(changed);
        return found == panes.end() ? 0 : found->second;
    }
    // What the second path box reads on the screen.
    std::string SecondBoxText()
    {
        return ScreenLine(desktop, kPathBoxSecondX - 170, kPathBoxY - 12, 300, 24);
    }
    bool BoxShows(const std::string& path)
    {
        return accessibility.WaitForText(desktop, "\n" + path + "\n", std::chrono::seconds(10));
    }
    // The words of the menu a right click at (x, y) opened, once it is up.
    std::string MenuBelow(int x, int y)
    {
        return desktop.OpenContextMenuAt(x, y) ? ScreenText(desktop, x, y, 108, 112)
                                               : std::string();
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    std::string first = desktop.Home() + "/first.txt";
    std::string second = desktop.Home() + "/second.txt";
    std::string changed;
};

TEST_F(PathBoxJourney, AFolderDroppedOnAPaneIsRefusedAndTheComparisonStays)
{
    LearnChangedRowColour();
    const int shown = ChangedRowPixels();
    ASSERT_GT(shown, 2000) << "the comparison shows no changed rows";
    const std::string folder = desktop.Home() + "/a folder";
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    {
        DragSource source(desktop, {folder});
        ASSERT_TRUE(source.Ready());
        source.DropAt(kPathBoxRowsX, kPathBoxRowsY);
    }
    const std::string warning =
        "Warning: You are trying to load a folder into a non-Folder mode session.";
    ASSERT_TRUE(accessibility.WaitForText(desktop, warning))
        << "no word about the folder: " << accessibility.ActiveWindowText(desktop);
    desktop.Keys({"Return"});
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return accessibility.ActiveWindowText(desktop).find(warning) == std::string::npos; },
        std::chrono::seconds(10)));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ChangedRowPixels(), shown) << "the comparison changed";
    EXPECT_EQ(accessibility.ActiveWindowText(desktop).find(folder), std::string::npos)
        << "a box names the folder";
}

// The pane waits for the next comparison with the dropped file: meanwhile nothing of
// the last comparison shows beside it, and Refresh compares it.
TEST_F(PathBoxJourney, AFileDroppedOnAPathBoxLoadsIntoItsPane)
{
    LearnChangedRowColour();
    const std::string third = desktop.Home() + "/third.txt";
    TempDir::WriteFile(third, "alpha\nbravo\nCHARLIE\ndelta\n");
    {
        DragSource source(desktop, {third});
        ASSERT_TRUE(source.Ready());
        source.DropAt(kPathBoxSecondX, kPathBoxY);
    }
    EXPECT_TRUE(BoxShows(third)) << accessibility.ActiveWindowText(desktop);
    EXPECT_EQ(ChangedRowPixels(), 0) << "the last comparison still shows beside the new file";
    desktop.Keys({"ctrl+r"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_GT(ChangedRowPixels(), 1000) << "the dropped file is not compared";
}

// The text as an editor or a browser drags a file's name: a file URL with "%20" for each
// blank and a line break after it.
TEST_F(PathBoxJourney, ATextNamingAFileDroppedOnAPaneOrAPathBoxLoadsThatFile)
{
    const struct
    {
        std::string path;
        int x, y;
    } drops[] = {
        {desktop.Home() + "/my file.txt", kPathBoxRowsX, kPathBoxRowsY},
        {desktop.Home() + "/your other file.txt", kPathBoxSecondX, kPathBoxY},
    };
    for (const auto& drop : drops) {
        TempDir::WriteFile(drop.path, "alpha\nbravo\n");
        std::string url = "file://";
        for (const char c : drop.path)
            url += c == ' ' ? std::string("%20") : std::string(1, c);
        {
            DragSource source(desktop, {url + "\n"}, DragSource::Offer::Text);
            ASSERT_TRUE(source.Ready());
            source.DropAt(drop.x, drop.y);
        }
        EXPECT_TRUE(BoxShows(drop.path)) << accessibility.ActiveWindowText(desktop);
        EXPECT_EQ(accessibility.ActiveWindowText(desktop).find("file:"), std::string::npos)
            << "the dropped text shows as it was dragged: "
            << accessibility.ActiveWindowText(desktop);
    }
}

TEST_F(PathBoxJourney, TheBoxsOwnMenuCutsAndPastesThePath)
{
    desktop.Click(kPathBoxSecondX, kPathBoxY);
    desktop.Keys({"ctrl+a"});
    const std::string menu = MenuBelow(kPathBoxSecondX, kPathBoxY);
    ASSERT_NE(menu.find("Delete"), std::string::npos) << "no menu: " << menu;
    for (const char* item : {"Cut", "Copy", "Paste", "Delete"})
        EXPECT_NE(menu.find(item), std::string::npos) << item << " in: " << menu;
    // Four items and nothing below them: the entry's menu goes on with Select All and
    // Insert Emoji.
    const ScreenBox face = LightBox(desktop, kPathBoxSecondX, kPathBoxY, 240, 300);
    ASSERT_TRUE(face.Found());
    EXPECT_LT(face.height, 130) << "the menu holds more than its four items";
    for (const char* item : {"Select All", "Emoji"})
        EXPECT_EQ(menu.find(item), std::string::npos) << item << " in: " << menu;
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"})); // Cut
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"}), second);
    EXPECT_EQ(SecondBoxText().find("second.txt"), std::string::npos) << "the box keeps its path";

    const std::string again = MenuBelow(kPathBoxSecondX, kPathBoxY);
    ASSERT_NE(again.find("Paste"), std::string::npos) << "no menu: " << again;
    // Paste: Cut and Copy are off without a selection.
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"}));
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_NE(SecondBoxText().find("second.txt"), std::string::npos) << "nothing pasted";
}

// Tab in the second box of two moves the keys on to Go, drawn as under the pointer;
// Enter there starts the comparison, with the path typed into the box, and Tab goes on.
TEST_F(PathBoxJourney, TabFromTheLastBoxMarksGoAndEnterStartsIt)
{
    LearnChangedRowColour();
    const std::string same = desktop.Home() + "/same.txt";
    TempDir::WriteFile(same, "alpha\nbravo\ncharlie\ndelta\n");
    const auto goColours = [&] {
        return desktop.Colours(kBetweenHeadersGoX - 10, kBetweenHeadersGoY - 10, 20, 20);
    };
    const std::map<std::string, int> plain = goColours();
    desktop.Click(kPathBoxFirstX, kPathBoxY);
    desktop.Keys({"Tab"});
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+a"});
    desktop.Type(same);
    desktop.Keys({"Tab"});
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return goColours() != plain; }, std::chrono::seconds(10)))
        << "Go is not marked";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(ChangedRowPixels(), 0) << "Enter on Go compares nothing";
    desktop.Keys({"Tab"});
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return goColours() == plain; }, std::chrono::seconds(10)))
        << "the keys stay on Go";
}

} // namespace
