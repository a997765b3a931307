/*
 * Converts a session record into the settings of a compare window and checks the result field by
 * field. A second argument can supply starting settings, and a recursion value in the record
 * replaces theirs only when it is given.
 */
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
    // The record counts sides from 1 and the settings count panes from 0, so side 3 arrives in
    // panes[2]. Side 2 is left unset, which is why panes[1] has no object.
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
    // In mode 4 the record's false shows up in verticalText3, while verticalText still reads 1.
    EXPECT_EQ(got.verticalText3, 0);
    EXPECT_EQ(got.verticalText, 1);
    EXPECT_EQ(SessionNameForString(got), " | right"); // only the later panes trim

    details.m_nCompareMode = 1;
    details.m_nFolderMethod = 2;
    details.m_nRecursive = 1;
    const stSessionSettings folder = SettingsFromDetails(details);
    EXPECT_EQ(folder.folderCompareMethod, 2);
    EXPECT_EQ(folder.recursive, 1);
    // A method of -1 means none was given and ends up as 0.
    details.m_nFolderMethod = -1;
    EXPECT_EQ(SettingsFromDetails(details).folderCompareMethod, 0);
}

// A record that gives no recursion keeps the default the window read from the
// settings; one that gives it, on or off, replaces it.
TEST(SessionDetailsSettings, RecursionGivenReplacesTheDefaultAndNoneKeepsIt)
{
    zdSessionDetails details;
    details.m_nCompareMode = 1;
    stSessionSettings recursiveDefault;
    recursiveDefault.recursive = recursiveDefault.recursive3 = 1;
    // Both flags start at 1, so -1 and 1 give 1 and only an explicit 0 turns them off. The two
    // flags change together, although the mode stays 1.
    for (const int given : {-1, 0, 1}) {
        details.m_nRecursive = given;
        const stSessionSettings got = SettingsFromDetails(details, recursiveDefault);
        EXPECT_EQ(got.recursive, given == 0 ? 0 : 1) << given;
        EXPECT_EQ(got.recursive3, given == 0 ? 0 : 1) << given;
    }
}
