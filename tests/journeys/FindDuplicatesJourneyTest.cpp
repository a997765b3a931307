// Find Duplicates over a local folder as a person runs it: a file of a group ticked and
// deleted with Delete Checked. The question names the file and the window stays in
// front of the main window through it; afterwards the deleted file's row stays in the
// deleted colours, the group's count is of the files left, and the Trash holds it. A deletion a
// read-only folder refuses is named and changes neither the list nor the file. (A move to the Trash
// writes no file's bytes: a full disk is no case of its own.) After a rename the row
// clicked next is the only one chosen: its Delete asks about that file alone. A member
// deleted from a tar leaves the archive its root entry and its other members.
#include "journeys/DragSource.h"
#include "journeys/FindDuplicatesWindow.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/DesktopTrash.h"
#include "support/FileWaits.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramOutput.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kGone = "-gone 'q'.txt";

class FindDuplicatesJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        set = desktop.Home() + "/set";
        ::mkdir(set.c_str(), 0755);
        for (const std::string& name :
             {kGone, std::string("kept one.txt"), std::string("kept two.txt")})
            TempDir::WriteFile(set + "/" + name, "the same bytes\n");
        // A link to one of them is neither taken nor touched.
        ASSERT_EQ(::symlink("kept one.txt", (set + "/link.txt").c_str()), 0);
        CompareContentsOnly(desktop);
        window.AskThrough(&accessibility);
    }
    // The boxes' texts and the search's end are asked of the program.
    bool Start() { return desktop.Start({}, accessibility.Environment()); }

    // Opens the window, searches the folder and ticks the file to go.
    // The row of the file to go, in the group's list.
    int TickTheFileToGo()
    {
        EXPECT_TRUE(window.Open());
        window.AddFolder(set);
        const std::vector<std::string> groups = window.Search(1);
        EXPECT_EQ(groups.size(), 1u) << desktop.Output();
        EXPECT_TRUE(!groups.empty() && groups[0].find("(3)") != std::string::npos);
        window.Locations();
        const int row = window.RowOf("gone");
        EXPECT_GE(row, 0) << window.LocationsShown();
        window.Tick(row);
        return row;
    }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    FindDuplicatesWindow window{desktop};
    std::string set;
};

TEST_F(FindDuplicatesJourney, DeleteCheckedNamesTheFileKeepsTheWindowInFrontAndListsWhatIsLeft)
{
    ASSERT_TRUE(Start());
    const int gone = TickTheFileToGo();
    ASSERT_FALSE(HasFailure());
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    ASSERT_TRUE(window.WaitForBox("ZandolinX")) << "no question in front";
    window.Keep("question");
    EXPECT_TRUE(window.InFront()) << "the window went behind the main window";
    const std::string question = window.WaitForBoxText("gone");
    EXPECT_NE(question.find("Trash"), std::string::npos) << question;
    EXPECT_NE(question.find("gone"), std::string::npos) << "the file is not named: " << question;

    window.ConfirmDeletion();
    ASSERT_TRUE(window.WaitForBox("Find Duplicates")) << "no end box";
    window.WaitForBoxText("1 file was moved to the Trash.");
    EXPECT_NE(window.BoxText().find("1 file was moved to the Trash."), std::string::npos)
        << window.BoxText();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    ASSERT_TRUE(window.WaitForNoBox());
    DesktopProgram::WaitFor([&] { return window.RowColourShare(gone, "#D9D9FF") > 50; },
                            std::chrono::seconds(20));
    window.Keep("deleted");
    EXPECT_TRUE(window.InFront()) << "the window stays behind the main window";
    EXPECT_EQ(desktop.ActiveTitle(), "Find Duplicates");
    EXPECT_GT(window.RowColourShare(gone, "#D9D9FF"), 50) << "the deleted row is not shown deleted";
    EXPECT_EQ(window.RowsHolding("kept"), 2) << window.LocationsShown();
    const std::vector<std::string> groups = window.Groups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NE(groups[0].find("(2)"), std::string::npos) << groups[0];

    EXPECT_FALSE(TempDir::Exists(set + "/" + kGone));
    const std::vector<TrashedEntry> trashed = TrashedEntries(desktop.DataHome() + "/Trash");
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0].path, set + "/" + kGone);
    EXPECT_EQ(TempDir::ReadFile(set + "/kept one.txt"), "the same bytes\n");
    EXPECT_EQ(TempDir::ReadFile(set + "/kept two.txt"), "the same bytes\n");
    struct stat link;
    ASSERT_EQ(::lstat((set + "/link.txt").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
}

TEST_F(FindDuplicatesJourney, ADeletionAReadOnlyFolderRefusesIsNamedAndTheFileStaysListed)
{
    // As an ordinary user, for whom the folder's bits hold.
    ASSERT_EQ(::chmod(set.c_str(), 0555), 0);
    // The ordinary user cannot reach the test's own bus: its boxes are read off the screen.
    window.AskThrough(nullptr);
    ASSERT_TRUE(desktop.StartUnprivileged({}));
    const int gone = TickTheFileToGo();
    ASSERT_FALSE(HasFailure());
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    ASSERT_TRUE(window.WaitForBox("ZandolinX")) << "no question in front";
    window.ConfirmDeletion();
    ASSERT_TRUE(window.WaitForBox("Find Duplicates")) << "no end box";
    window.Keep("refused");
    const std::string said = window.WaitForBoxText("Permission denied");
    EXPECT_NE(said.find("not deleted"), std::string::npos) << said;
    EXPECT_NE(said.find("gone"), std::string::npos) << said;
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    ASSERT_TRUE(window.WaitForNoBox());
    // The list is to stay as it was: the program is let end what it does.
    desktop.WaitSettled();
    EXPECT_GE(window.RowOf("gone"), 0) << window.LocationsShown();
    EXPECT_LT(window.RowColourShare(gone, "#D9D9FF"), 10) << "the kept file is shown deleted";
    const std::vector<std::string> groups = window.Groups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NE(groups[0].find("(3)"), std::string::npos) << groups[0];
    ::chmod(set.c_str(), 0755);
    EXPECT_EQ(TempDir::ReadFile(set + "/" + kGone), "the same bytes\n");
    EXPECT_TRUE(TrashedEntries(desktop.DataHome() + "/Trash").empty());
}

// The box's text is read as it is copied; the folder added is searched.
TEST_F(FindDuplicatesJourney, AFolderDroppedOnTheSearchFolderBoxIsAddedAndAFileIsRefused)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(window.Open());
    const int boxX = window.x + 293, boxY = window.y + 64;
    {
        DragSource source(desktop, {set});
        ASSERT_TRUE(source.Ready());
        source.DropAt(boxX, boxY);
    }
    window.Keep("dropped-folder");
    accessibility.WaitForText(desktop, set);
    desktop.Click(boxX, boxY);
    desktop.Keys({"ctrl+a", "ctrl+c"});
    EXPECT_EQ(desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"}), set);
    desktop.Keys({"Return"});
    const std::vector<std::string> groups = window.Search(1);
    ASSERT_EQ(groups.size(), 1u) << "the dropped folder was not searched";
    EXPECT_NE(groups[0].find("(3)"), std::string::npos) << groups[0];

    desktop.Click(window.x + 68, window.y - 1); // the "Search Criteria" tab
    // The page is shown once its first label reads.
    std::string label;
    ASSERT_TRUE(WaitUntilReads(
        [&] { return ScreenText(desktop, window.x, window.y + 20, 250, 26); }, "Folders", label))
        << label;
    {
        DragSource source(desktop, {set + "/kept one.txt"});
        ASSERT_TRUE(source.Ready());
        window.Keep("file-source");
        source.DropAt(boxX, boxY);
    }
    window.Keep("dropped-file");
    // The box is a second window of the program's name (the toolkit keeps a window of
    // its own after a drop).
    const auto boxes = [&] {
        const std::vector<std::string> titles = desktop.WindowTitles();
        return std::count(titles.begin(), titles.end(), "ZandolinX");
    };
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return boxes() == 2; }, std::chrono::seconds(20)))
        << "a dropped file is not refused";
    // The box is read once it is the active window, before its key is sent.
    ASSERT_TRUE(window.WaitForBox("ZandolinX")) << "the refusal is not in front";
    const std::string said = window.WaitForBoxText("Not a valid folder.");
    EXPECT_NE(said.find("Not a valid folder."), std::string::npos) << said;
    desktop.Keys({"Return"});
    EXPECT_TRUE(DesktopProgram::WaitFor([&] { return boxes() == 1; }, std::chrono::seconds(20)));
}

// The group stays listed until the next search, its row in the deleted colours, and
// shows what went as a deleted row beside the file left.
TEST_F(FindDuplicatesJourney, AGroupLeftWithOneFileStaysListedInTheDeletedColours)
{
    const std::string pair = desktop.Home() + "/pair";
    ::mkdir(pair.c_str(), 0755);
    for (const char* name : {"/one.txt", "/two.txt"})
        TempDir::WriteFile(pair + name, "a pair of bytes\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(window.Open());
    window.AddFolder(set);
    window.AddFolder(pair);
    ASSERT_EQ(window.Search(2).size(), 2u) << desktop.Output();
    const std::vector<std::string> listed = window.Groups(); // in the list's order
    const int pairGroup = listed[0].find("(2)") != std::string::npos ? 0 : 1;
    window.Locations(pairGroup);
    window.WidenPaths(); // the home's name may push the file's name past the column
    const int two = window.RowOf("two.txt");
    ASSERT_GE(two, 0) << window.LocationsShown();
    window.Tick(two);
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    ASSERT_TRUE(window.WaitForBox("ZandolinX")) << "no question in front";
    window.ConfirmDeletion();
    ASSERT_TRUE(window.WaitForBox("Find Duplicates")) << "no end box";
    window.WaitForBoxText("1 file was moved to the Trash.");
    EXPECT_NE(window.BoxText().find("1 file was moved to the Trash."), std::string::npos)
        << window.BoxText();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    ASSERT_TRUE(window.WaitForNoBox());
    DesktopProgram::WaitFor([&] { return window.RowColourShare(two, "#D9D9FF") > 50; },
                            std::chrono::seconds(20));
    window.Keep("group-of-one");
    EXPECT_FALSE(TempDir::Exists(pair + "/two.txt"));
    EXPECT_EQ(TempDir::ReadFile(pair + "/one.txt"), "a pair of bytes\n");
    EXPECT_EQ(window.Groups().size(), 2u) << "the group of one left the list";
    // The deleted row's pale text is no reading's: its colours show it.
    const int one = window.RowOf("one.txt");
    ASSERT_EQ(one, 1 - two) << window.LocationsShown();
    EXPECT_GT(window.RowColourShare(two, "#D9D9FF"), 50) << "the deleted row is not listed";
    EXPECT_LT(window.RowColourShare(one, "#D9D9FF"), 10) << "the file left is shown deleted";

    // With the other group chosen, the group of one shows its deleted colours.
    window.Locations(1 - pairGroup);
    window.Keep("group-of-one-coloured");
    EXPECT_GT(window.GroupColourShare(pairGroup, "#D9D9FF"), 30)
        << "the group of one is not in the deleted colours";
    EXPECT_LT(window.GroupColourShare(1 - pairGroup, "#D9D9FF"), 10);
    window.Locations(pairGroup);
    EXPECT_EQ(window.RowOf("one.txt"), one) << window.LocationsShown();
    EXPECT_GT(window.RowColourShare(two, "#D9D9FF"), 50) << "the deleted row went";
}

// A tar made of a folder starts with the folder's own entry "./": a member deleted from
// the results leaves the archive with that entry and every other member.
TEST_F(FindDuplicatesJourney, AMemberDeletedFromATarLeavesItsRootEntryAndOtherMembers)
{
    const std::string packed = desktop.Home() + "/packed";
    ::mkdir(packed.c_str(), 0755);
    TempDir::WriteFile(packed + "/twin.txt", "the same bytes\n");
    TempDir::WriteFile(packed + "/keep.txt", "kept in the tar\n");
    const std::string tar = desktop.Home() + "/pack.tar";
    ASSERT_NE(ProgramOutput({"tar", "-cf", tar, "-C", packed, "."}), "<failed>");
    ASSERT_EQ(ProgramOutput({"tar", "-tf", tar}), "./\n./keep.txt\n./twin.txt\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(window.Open());
    window.AddFolder(set);
    window.AddFolder(tar);
    const std::vector<std::string> groups = window.Search(1);
    ASSERT_EQ(groups.size(), 1u) << desktop.Output();
    EXPECT_NE(groups[0].find("(4)"), std::string::npos) << groups[0];
    window.Locations();
    window.WidenPaths();
    const int member = window.RowOf("pack.tar");
    ASSERT_GE(member, 0) << window.LocationsShown();
    window.Tick(member);
    window.DeleteChecked();
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    ASSERT_TRUE(window.WaitForBox("ZandolinX")) << "no question in front";
    window.WaitForBoxText("archive");
    window.ConfirmDeletion(false);
    ASSERT_TRUE(window.WaitForBox("Find Duplicates")) << "no end box";
    window.WaitForBoxText("1 file was deleted.");
    EXPECT_NE(window.BoxText().find("1 file was deleted."), std::string::npos) << window.BoxText();
    desktop.Keys({"Return"});
    ASSERT_TRUE(window.WaitForNoBox());
    EXPECT_EQ(ProgramOutput({"tar", "-tf", tar}), "./\n./keep.txt\n");
    EXPECT_EQ(ProgramOutput({"tar", "-xOf", tar, "./keep.txt"}), "kept in the tar\n");
}

// The renamed row is chosen again once the list is refilled; a click on another row then
// chooses that row alone, so the Delete of its menu asks about that file only.
TEST_F(FindDuplicatesJourney, TheRowClickedAfterARenameIsTheOnlyOneDeleted)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(window.Open());
    window.AddFolder(set);
    ASSERT_EQ(window.Search(1).size(), 1u) << desktop.Output();
    window.Locations();
    window.WidenPaths(); // the home's name may push the file's name past the column
    const int two = window.RowOf("kept two");
    ASSERT_GE(two, 0) << window.LocationsShown();
    window.Rename(two, "kept zwei.txt");
    WaitForFile(set + "/kept zwei.txt");
    ASSERT_TRUE(TempDir::Exists(set + "/kept zwei.txt"));
    // The list is filled again with the new name.
    DesktopProgram::WaitFor([&] { return window.RowOf("zwei") >= 0; }, std::chrono::seconds(20));
    const int gone = window.RowOf("gone");
    ASSERT_GE(gone, 0) << window.LocationsShown();
    ASSERT_NE(gone, window.RowOf("zwei"));
    // Open, Rename, Open Containing Folder, Check, Uncheck, Delete.
    window.ChooseFromMenu(gone, 6);
    ASSERT_TRUE(desktop.WaitForWindowCount(3)) << "no question";
    ASSERT_TRUE(window.WaitForBox("ZandolinX")) << "no question in front";
    const std::string question = window.WaitForBoxText("gone");
    EXPECT_NE(question.find("gone"), std::string::npos) << question;
    EXPECT_EQ(question.find("zwei"), std::string::npos) << question;
    desktop.Keys({"Escape"}); // Cancel
    ASSERT_TRUE(desktop.WaitForWindowCount(2));
    EXPECT_TRUE(TempDir::Exists(set + "/" + kGone));
    EXPECT_TRUE(TempDir::Exists(set + "/kept zwei.txt"));
}

} // namespace
