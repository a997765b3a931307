// What a new session takes from the settings, and that a saved session's own values
// and the command line's record win over them.
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "comparewindow/model/SessionDetailsSettings.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"

#include "Config/SettingsSandbox.h"
#include "sessions/zdSessionDetails.h"

#include <gtest/gtest.h>

// Gives each test a fresh sandboxed settings store, since the test library builds a new fixture
// object for each test. The sandbox must stay declared before the reference taken from it, because
// members are initialised in the order of declaration.
class SessionSettingsDefaults : public ::testing::Test
{
protected:
    SettingsSandbox sandbox;
    zdConfig& settings = sandbox.Settings();
};

TEST_F(SessionSettingsDefaults, UntouchedSettingsGiveTheirDefaults)
{
    stSessionSettings s;
    ReadSessionDefaults(settings, s);
    EXPECT_EQ(s.ignore.m_ignoreLineTerminators, 1) << "the setting's default is true";
    EXPECT_EQ(s.ignore.m_ignoreCase, 0);
    EXPECT_EQ(s.ignore.m_ignoreBlankLines, 0);
    EXPECT_EQ(s.markEmptyLines, 1);
    EXPECT_EQ(s.textLineNumbers, 1);
    EXPECT_EQ(s.tabStop, 2);
    EXPECT_EQ(s.recursive, 0);
    EXPECT_EQ(s.ignoreFilter, "*.svn");
}

TEST_F(SessionSettingsDefaults, EverySwitchReachesItsSessionField)
{
    // Where the test above shows a default, the value set here differs from it: the tab stop is 8
    // and not 2, and line numbers are off and not on. A field that was never copied would
    // therefore show up.
    settings.m_relationLinesMode = true;
    settings.m_wrapLongLines = true;
    settings.m_lineModeMerge = true;
    settings.m_useCharacterToCharacterLineComparison = true;
    settings.m_disableCharacterHighlighting = true;
    settings.m_showLineNumbers = false;
    settings.m_showTabs = true;
    settings.m_showLineTerminators = true;
    settings.m_markEmptyLines = false;
    settings.m_tabStopValue = 8;
    settings.m_decimalOffset = true;
    settings.m_ignoreCaseWhileComparingText = true;
    settings.m_ignoreWhiteSpacesWhileComparing = true;
    settings.m_ignoreLineTerminatorInTextCompare = false;
    settings.m_ignoreLinesContaining = "TODO";
    settings.m_ignoreFirstSpecifiedNumbersOfLines = 3;
    settings.m_folderComparisonMethod = 2;
    settings.m_folderCompareRecursiveMode = true;
    settings.m_ignoreTimestampDifferences = true;
    stSessionSettings s;
    // The column rules are filled in before the call to show that reading the defaults clears
    // them: the use goes from 2 to 0 and the first range from 3 back to 0.
    s.columnRangeUse = 2;
    s.ignoreRanges[0] = {3, 5};
    ReadSessionDefaults(settings, s);
    EXPECT_EQ(s.relationalLines, 1);
    EXPECT_EQ(s.wordWrap, 1);
    EXPECT_EQ(s.lineModeMerge, 1);
    EXPECT_EQ(s.charToCharLines, 1);
    EXPECT_EQ(s.disableCharHighlighting, 1);
    EXPECT_EQ(s.textLineNumbers, 0);
    EXPECT_EQ(s.showTabsAndSpaces, 1);
    EXPECT_EQ(s.showLineTerminators, 1);
    EXPECT_EQ(s.markEmptyLines, 0);
    EXPECT_EQ(s.tabStop, 8);
    EXPECT_EQ(s.decimalOffsets, 1);
    EXPECT_EQ(s.ignore.m_ignoreCase, 1);
    EXPECT_EQ(s.ignore.m_ignoreWhiteSpace, 1);
    // Tabs are given no assignment of their own above; they are expected to be ignored along with
    // white space.
    EXPECT_EQ(s.ignore.m_ignoreTabs, 1);
    EXPECT_EQ(s.ignore.m_ignoreLineTerminators, 0);
    EXPECT_EQ(s.ignore.m_linesContaining, "TODO");
    EXPECT_EQ(s.ignore.m_ignoreFirstLines, 3);
    EXPECT_EQ(s.folderCompareMethod, 2);
    EXPECT_EQ(s.recursive, 1);
    EXPECT_EQ(s.ignoreTimestamps, 1);
    EXPECT_EQ(s.columnRangeUse, 0) << "column rules are the session's own";
    EXPECT_EQ(s.ignoreRanges[0].from, 0);
}

// A window over a saved session reads the settings first and the string over them.
TEST_F(SessionSettingsDefaults, ASavedSessionsOwnValuesWin)
{
    stSessionSettings saved;
    saved.mode = 3;
    saved.panes[0].path = "/a.txt";
    saved.panes[1].path = "/b.txt";
    saved.ignore.m_ignoreCase = 1;
    // The zeros matter most. Line terminators default to 1 and wrapping is switched on in the
    // settings below, so the string must carry a saved "off" as firmly as an "on".
    saved.ignore.m_ignoreLineTerminators = 0;
    saved.wordWrap = 0;
    const wxString text = WriteSessionString(saved);
    settings.m_wrapLongLines = true;
    stSessionSettings s;
    // In the reverse order the wrapping switch would overwrite the saved 0.
    ReadSessionDefaults(settings, s);
    ASSERT_TRUE(ReadSessionString(text, s));
    EXPECT_EQ(s.ignore.m_ignoreCase, 1);
    EXPECT_EQ(s.ignore.m_ignoreLineTerminators, 0);
    EXPECT_EQ(s.wordWrap, 0);
}

TEST_F(SessionSettingsDefaults, TheRecordsValuesWinAndTheRestKeepsTheSettings)
{
    // Both values differ from the defaults 2 and 1, so finding them in the result proves they came
    // through from the settings.
    settings.m_tabStopValue = 6;
    settings.m_showLineNumbers = false;
    stSessionSettings s;
    ReadSessionDefaults(settings, s);
    zdSessionDetails details;
    details.m_stIgnore.m_ignoreCase = 1;
    const stSessionSettings got = SettingsFromDetails(details, s);
    EXPECT_EQ(got.ignore.m_ignoreCase, 1);
    // The settings had put 1 here. The record's group of ignore options replaces the whole group,
    // including members the test never set, so its own 0 wins. The tab stop and line numbers lie
    // outside that group and pass through from the settings.
    EXPECT_EQ(got.ignore.m_ignoreLineTerminators, 0) << "the record's options, whole";
    EXPECT_EQ(got.tabStop, 6);
    EXPECT_EQ(got.textLineNumbers, 0);
}
