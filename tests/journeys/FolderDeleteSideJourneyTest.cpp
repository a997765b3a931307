// A file on both sides of a folder comparison deleted from its row's menu: the
// question proposes the side whose pane was clicked, and Yes deletes it there only,
// the folder's copy from the disk (into no trash), the zip's entry out of the archive.
#include "journeys/FolderPaneInput.h"
#include "support/DesktopProgram.h"
#include "support/DesktopTrash.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

namespace {

const std::string kItem = "-x 'q\" item.txt"; // row 1, before y.txt

struct SideCase
{
    const char* name;
    int paneX;     // the pane clicked
    bool rightZip; // the right side is a zip of the same names
    bool leftGoes; // the left side's copy is deleted, else the right side's
};

void PrintTo(const SideCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolderDeleteSide : public ::testing::TestWithParam<SideCase>
{
};

TEST_P(FolderDeleteSide, TheQuestionProposesTheSideClicked)
{
    const SideCase& c = GetParam();
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string folder = desktop.Home() + "/B";
    BuildTree(left, {TreeFile(kItem, "left\n"), TreeFile("y.txt", "y\n")});
    BuildTree(folder, {TreeFile(kItem, "right\n"), TreeFile("y.txt", "y\n")});
    const std::string zip = desktop.Home() + "/B.zip";
    if (c.rightZip)
        ASSERT_NE(ProgramOutput({"zip", "-q", "-j", zip, folder + "/" + kItem, folder + "/y.txt"}),
                  "<failed>");
    const std::string right = c.rightZip ? zip : folder;
    ASSERT_TRUE(desktop.Start({"-d", "-r", "-dmf", left, right}));

    ChooseRow(desktop, c.paneX, 1);
    ASSERT_TRUE(RowMenu(desktop, c.paneX, 1)) << "no row menu";
    // Past Open, the merges, Accept All and Mark: Delete Selected file(s)/folder(s)...
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(AnswerYes(desktop));
    // The side's row goes; a zip is written anew without it.
    if (c.leftGoes)
        WaitForNoFile(left + "/" + kItem);
    else if (c.rightZip)
        WaitForProgramOutput({"unzip", "-Z1", zip}, "y.txt\n");
    else
        WaitForNoFile(folder + "/" + kItem);

    EXPECT_TRUE(TrashedEntries(desktop.DataHome() + "/Trash").empty());
    if (c.leftGoes) {
        EXPECT_FALSE(TempDir::Exists(left + "/" + kItem));
    } else {
        EXPECT_EQ(TempDir::ReadFile(left + "/" + kItem), "left\n");
    }
    if (c.rightZip) {
        EXPECT_EQ(ProgramOutput({"unzip", "-Z1", zip}),
                  c.leftGoes ? kItem + "\ny.txt\n" : "y.txt\n");
    } else if (!c.leftGoes) {
        EXPECT_FALSE(TempDir::Exists(folder + "/" + kItem));
    } else {
        EXPECT_EQ(TempDir::ReadFile(folder + "/" + kItem), "right\n");
    }
}

const SideCase kSides[] = {
    {"LeftPane", kLeftPaneX, false, true},
    {"RightPane", kRightPaneX, false, false},
    {"LeftPaneBesideAZip", kLeftPaneX, true, true},
    {"RightPaneOfAZip", kRightPaneX, true, false},
};

INSTANTIATE_TEST_SUITE_P(FolderDeleteSideJourney, FolderDeleteSide, ::testing::ValuesIn(kSides),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
