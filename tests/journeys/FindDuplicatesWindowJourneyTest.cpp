// The Find Duplicates window as a person meets it. The box at a search's end
// stands over the window that asked it: a click on the window leaves it in front, and the
// key it waits for reaches it. A row's menu is not hidden by the row's path tip: its Rename
// takes the click where the tip stood. A move to the Trash is asked with an information icon,
// "Do not show this message again", Cancel and OK; ticked, the next move asks nothing. In
// a window maximised before its search the paths' column takes its share of the wide list,
// so two copies in different folders read apart. A size box left shows the end of its value.
#include "journeys/FindDuplicatesWindow.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/DesktopTrash.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <sys/stat.h>

namespace {

class FindDuplicatesWindowJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        for (const char* folder : {"/first", "/second"}) {
            ::mkdir((desktop.Home() + folder).c_str(), 0755);
            TempDir::WriteFile(desktop.Home() + folder + "/same.txt", "the same bytes\n");
        }
        TempDir::WriteFile(desktop.Home() + "/first/same copy.txt", "the same bytes\n");
        CompareContentsOnly(desktop);
        window.AskThrough(&accessibility);
        ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
        ASSERT_TRUE(window.Open());
    }
    std::string Folder(const char* name) const { return desktop.Home() + "/" + name; }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    FindDuplicatesWindow window{desktop};
};

TEST_F(FindDuplicatesWindowJourney, TheEndOfSearchBoxStaysOverTheWindowThatAskedIt)
{
    window.AddFolder(Folder("first"));
    window.AddFolder(Folder("second"));
    // The second search folder is a file by the time the search reaches it.
    ProgramOutput({"rm", "-rf", "--", Folder("second")});
    TempDir::WriteFile(Folder("second"), "no folder\n");
    desktop.Keys({"alt+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no box at the search's end";
    ASSERT_TRUE(accessibility.WaitForText(desktop, "not a folder")) << window.BoxText();
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();

    // The person clicks the window behind the box, away from it.
    desktop.Click(window.x + 40, window.y + 500);
    desktop.WaitSettled();
    window.Keep("end-box-after-click");
    const std::string shown =
        ScreenText(desktop, box.x, box.y - FindDuplicatesWindow::kTitleBar, box.width, box.height);
    EXPECT_NE(shown.find("not a folder"), std::string::npos)
        << "the box went behind the window: " << shown;
    desktop.Keys({"Return"});
    EXPECT_TRUE(desktop.WaitForWindowCount(2)) << "the box did not take its key";
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == "Find Duplicates"; },
                                        std::chrono::seconds(10)));
}

TEST_F(FindDuplicatesWindowJourney, ARowsMenuTakesTheClickWhereThePathTipStood)
{
    window.AddFolder(Folder("first"));
    window.AddFolder(Folder("second"));
    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    const int row = window.RowOf("second");
    ASSERT_GE(row, 0) << window.LocationsShown();
    // The pointer rests on the row until its whole path shows below it.
    const int px = window.x + 400, py = window.y + 88 + FindDuplicatesWindow::kRowHeight * row;
    desktop.Click(px, py);
    desktop.Tool({"xdotool", "mousemove", std::to_string(px + 5), std::to_string(py + 2)});
    const bool tip = DesktopProgram::WaitFor(
        [&] {
            return ScreenText(desktop, px - 200, py + 8, 400, 50).find("second/same") !=
                   std::string::npos;
        },
        std::chrono::seconds(10));
    ASSERT_TRUE(tip) << "no path tip below the row";
    ASSERT_TRUE(desktop.OpenContextMenuAt(px + 5, py + 2));
    window.Keep("row-menu");
    // Rename, the second item, lies where the tip stood.
    desktop.Click(px + 60, py + 2 + 41);
    ASSERT_TRUE(desktop.WaitForNoMenu()) << "the click on Rename was lost";
    desktop.WaitSettled();
    desktop.Keys({"ctrl+a"});
    desktop.Type("renamed.txt");
    desktop.Keys({"Return"});
    EXPECT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::Exists(Folder("second") + "/renamed.txt"); },
                                std::chrono::seconds(10)))
        << "no rename";
    EXPECT_FALSE(TempDir::Exists(Folder("second") + "/same.txt"));
}

TEST_F(FindDuplicatesWindowJourney, AMoveToTheTrashAsksWithTheTickAndTickedAsksNoMore)
{
    window.AddFolder(Folder("first"));
    window.AddFolder(Folder("second"));
    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    const int second = window.RowOf("second");
    ASSERT_GE(second, 0) << window.LocationsShown();
    window.Tick(second);
    desktop.WaitSettled();
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    ASSERT_TRUE(accessibility.WaitForText(desktop, "Trash"));
    window.Keep("trash-question");
    const std::string question = accessibility.ActiveWindowText(desktop);
    for (const char* part : {"Do you wish to move this file to the Trash?",
                             "Do not show this message again", "Cancel", "OK"})
        EXPECT_NE(question.find(part), std::string::npos) << part << " in " << question;
    EXPECT_EQ(question.find("Yes"), std::string::npos) << question;
    // The information icon: blue beside the question.
    const DesktopProgram::Geometry box = desktop.ActiveGeometry();
    const std::map<std::string, int> icon = desktop.Colours(box.x, box.y, 70, box.height / 2);
    int blue = 0;
    for (const auto& [colour, count] : icon) {
        const unsigned long rgb = std::stoul(colour.substr(1), nullptr, 16);
        if ((rgb & 0xff) > 0xb0 && ((rgb >> 16) & 0xff) < 0x60)
            blue += count;
    }
    EXPECT_GT(blue, 200) << "no information icon";

    // The tick, then OK (the third control).
    desktop.Keys({"space", "Tab", "Tab", "Return"});
    ASSERT_TRUE(accessibility.WaitForText(desktop, "moved to the Trash")) << window.BoxText();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    EXPECT_FALSE(TempDir::Exists(Folder("second") + "/same.txt"));

    // The next move goes without a question: only the end box comes.
    const int copy = window.RowOf("copy");
    ASSERT_GE(copy, 0) << window.LocationsShown();
    window.Tick(copy);
    desktop.WaitSettled();
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3));
    EXPECT_TRUE(accessibility.WaitForText(desktop, "moved to the Trash")) << window.BoxText();
    desktop.Keys({"Return"});
    EXPECT_TRUE(desktop.WaitForWindowCount(2));
    EXPECT_FALSE(TempDir::Exists(Folder("first") + "/same copy.txt"));
    EXPECT_EQ(TrashedEntries(desktop.DataHome() + "/Trash").size(), 2u);
}

TEST_F(FindDuplicatesWindowJourney, TheMaximisedWindowShowsTwoDeepCopiesApart)
{
    for (const char* folder : {"alpha", "beta"}) {
        const std::string deep = desktop.Home() + "/deep/" + folder + "/src";
        ProgramOutput({"mkdir", "-p", "--", deep});
        TempDir::WriteFile(deep + "/ArchiveBackup.cpp", "int main() { return 0; }\n");
    }
    window.AddFolder(desktop.Home() + "/deep");
    // Maximised by a double click on its title bar, with the search page shown.
    desktop.DoubleClick(window.x + 200, window.y - FindDuplicatesWindow::kTitleBar - 12);
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveGeometry().width > 1300; },
                                        std::chrono::seconds(10)))
        << "not maximised";
    desktop.WaitSettled();
    const DesktopProgram::Geometry at = desktop.ActiveGeometry();
    window.x = at.x;
    window.y = at.y;
    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    window.Keep("maximised");
    const std::string rows = ScreenText(desktop, at.x + 255, at.y + 77, at.width - 270,
                                        2 * FindDuplicatesWindow::kRowHeight);
    EXPECT_NE(rows.find("alpha/src"), std::string::npos) << rows;
    EXPECT_NE(rows.find("beta/src"), std::string::npos) << rows;
}

TEST_F(FindDuplicatesWindowJourney, ASizeBoxLeftShowsTheEndOfItsValue)
{
    desktop.Click(window.x + 50, window.y + 269); // the Size criterion
    desktop.WaitSettled();
    window.Keep("size-criterion");
    desktop.Click(window.x + 214, window.y + 257); // Min File Size
    desktop.Click(window.x + 372, window.y + 257); // its box
    desktop.WaitSettled();
    desktop.Type("1234.5678901234");
    desktop.Keys({"Home", "Tab"});
    desktop.WaitSettled();
    window.Keep("size-box-left");
    std::string shown;
    DesktopProgram::WaitFor(
        [&] {
            shown = ScreenLine(desktop, window.x + 328, window.y + 247, 92, 20);
            return shown.find("901234") != std::string::npos;
        },
        std::chrono::seconds(5));
    EXPECT_NE(shown.find("901234"), std::string::npos) << "the box shows " << shown;
    EXPECT_EQ(shown.find("1234.5"), std::string::npos) << "the box shows " << shown;
}

// With the maker's text editor configured (ZANDOLIN_PELLMARK names its program), a row's
// menu offers Open in Pellmark after Open, and it hands the editor the row's file.
TEST(FindDuplicatesEditorJourney, ARowsMenuOpensTheFileInTheConfiguredEditor)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string opened = desktop.Home() + "/opened.txt";
    const std::string editor = desktop.Home() + "/pellmark";
    TempDir::WriteFile(editor, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + opened + "'\n");
    ::chmod(editor.c_str(), 0755);
    for (const char* folder : {"/first", "/second"}) {
        ::mkdir((desktop.Home() + folder).c_str(), 0755);
        TempDir::WriteFile(desktop.Home() + folder + "/same.txt", "the same bytes\n");
    }
    CompareContentsOnly(desktop);
    ASSERT_TRUE(desktop.Start({}, {"ZANDOLIN_PELLMARK=" + editor}));
    FindDuplicatesWindow window{desktop};
    ASSERT_TRUE(window.Open());
    window.AddFolder(desktop.Home() + "/first");
    window.AddFolder(desktop.Home() + "/second");
    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    const int row = window.RowOf("second");
    ASSERT_GE(row, 0) << window.LocationsShown();
    window.ChooseFromMenu(row, 2); // Open, Open in Pellmark
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return TempDir::Exists(opened); }, std::chrono::seconds(10)))
        << "the editor was not started";
    EXPECT_EQ(TempDir::ReadFile(opened), desktop.Home() + "/second/same.txt\n");
}

} // namespace
