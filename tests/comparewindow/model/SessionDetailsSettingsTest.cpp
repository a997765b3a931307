#include "comparewindow/model/SessionDetailsSettings.h"
#include "sessions/SessionStringWriter.h"

#include "sessions/zdSessionDetails.h"

#include <gtest/gtest.h>

TEST(SessionDetailsSettings, TheRecordBecomesTheWindowsSettings)
{
    zdSessionDetails details;
    details.m_strUUID = "ID";
    details.m_strName = "left | right";
    details.m_nCompareMode = 4;
    details.SetSidePath(1, "/a/x.txt");
    details.SetSidePath(3, "/c/x.txt");
    details.Side(1).hasTitle = true;
    details.Side(1).title = "left";
    details.m_stIgnore.m_ignoreCase = 1;
    details.m_nShowMode = 1;
    details.m_bVertical = false;
    const stSessionSettings got = SettingsFromDetails(details);
    EXPECT_EQ(got.guid, "ID");
    EXPECT_EQ(got.mode, 4);
    EXPECT_EQ(got.panes[0].path, "/a/x.txt");
    EXPECT_TRUE(got.panes[0].hasObject);
    EXPECT_FALSE(got.panes[1].hasObject);
    EXPECT_TRUE(got.panes[2].hasObject);
    EXPECT_TRUE(got.panes[0].hasTitle);
    EXPECT_EQ(got.ignore.m_ignoreCase, 1);
    EXPECT_EQ(got.showMode, 1);
    EXPECT_EQ(got.verticalText3, 0);
    EXPECT_EQ(got.verticalText, 1);
    EXPECT_EQ(SessionNameForString(got), " | right"); // only the later panes trim

    details.m_nCompareMode = 1;
    details.m_nFolderMethod = 2;
    details.m_bRecursive = true;
    const stSessionSettings folder = SettingsFromDetails(details);
    EXPECT_EQ(folder.folderCompareMethod, 2);
    EXPECT_EQ(folder.recursive, 1);
    details.m_nFolderMethod = -1;
    EXPECT_EQ(SettingsFromDetails(details).folderCompareMethod, 0);
}
