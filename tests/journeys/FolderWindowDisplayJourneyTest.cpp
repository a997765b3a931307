// The Action column, a synchronisation's planned actions, shows only in a
// synchronisation, read off the screen: started as one, or reached with the
// " Sync Folders" box, which shows the result again in the new mode.
#include "FolderWindowScreen.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

namespace {

class FolderWindowDisplay : public FolderWindow
{
protected:
    void SetUp() override
    {
        FolderWindow::SetUp();
        BuildTree(left, {TreeFile("COPYING", kLicence, kTreeTime),
                         TreeFile("changed.txt", "left, newer\n", kTreeTime + 3600)});
        BuildTree(right, {TreeFile("COPYING", kLicence, kTreeTime + 86400),
                          TreeFile("changed.txt", "right, older\n", kTreeTime)});
    }

    // Each pane's header has no Action column and its rows no planned action.
    void ExpectNoActions()
    {
        for (const int pane : {kLeftPaneLeft, kRightPaneLeft}) {
            const std::string header = Header(pane);
            EXPECT_NE(header.find("File/Folder"), std::string::npos) << header;
            EXPECT_EQ(header.find("Action"), std::string::npos) << header;
            const std::string rows = Rows(pane);
            EXPECT_NE(rows.find("changed.txt"), std::string::npos) << "rows gone:\n" << rows;
            for (const char* action : {"Copy", "Delete", "None"})
                EXPECT_EQ(rows.find(action), std::string::npos) << action << " in\n" << rows;
        }
    }

    // The rule set shown first copies the newer left file and leaves the rest.
    void ExpectPlannedActions()
    {
        EXPECT_NE(Header(kLeftPaneLeft).find("Action"), std::string::npos) << Header(kLeftPaneLeft);
        EXPECT_NE(Header(kRightPaneLeft).find("Action"), std::string::npos);
        const std::string rows = Rows(kLeftPaneLeft);
        EXPECT_NE(LineWith(rows, "changed.txt").find("Copy-->"), std::string::npos) << rows;
        EXPECT_NE(LineWith(rows, "COPYING").find("None"), std::string::npos) << rows;
    }
};

TEST_F(FolderWindowDisplay, APlainComparisonShowsNoActionColumn)
{
    Open({});
    ExpectNoActions();
}

TEST_F(FolderWindowDisplay, ASynchronisationShowsThePlannedActions)
{
    Open({"-s"});
    ExpectPlannedActions();
}

// The box turns the window into the other mode and shows its result again: the rows
// stay, with the actions only while it is checked.
TEST_F(FolderWindowDisplay, TheSyncFoldersBoxShowsAndHidesTheActionColumn)
{
    Open({});
    ClickSyncBox(kBoxYComparing);
    ExpectPlannedActions();
    std::string status;
    EXPECT_TRUE(
        WaitUntilReadsAll([&] { return Status(); }, {"Compare method: Basic", "Different"}, status))
        << status;
    ClickSyncBox(kBoxYSynchronising);
    ExpectNoActions();
    ClickSyncBox(kBoxYComparing);
    ExpectPlannedActions();
}

} // namespace
