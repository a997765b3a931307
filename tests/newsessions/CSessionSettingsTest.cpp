#include "newsessions/model/CSessionSettings.h"
#include "Config/SettingsSandbox.h"
#include "sessions/PathHistories.h"

#include <gtest/gtest.h>

namespace {

std::vector<wxString> PathsOf(const std::vector<PathObject>* list)
{
    std::vector<wxString> paths;
    for (const PathObject& entry : *list)
        paths.push_back(entry.m_path);
    return paths;
}

PathObject RecordPath(const wxString& path)
{
    PathObject entry;
    entry.m_path = path;
    entry.m_displayPath = path;
    return entry;
}

TEST(CSessionSettingsTest, NewRecordsHaveIdsOfTheirOwnAndTheDefaults)
{
    CSessionSettings a;
    CSessionSettings b;
    EXPECT_EQ(a.GetSessionUUID().length(), 36u);
    EXPECT_NE(a.GetSessionUUID(), b.GetSessionUUID());
    EXPECT_NE(a.m_secondUUID, a.GetSessionUUID());
    EXPECT_EQ(a.GetDirCompIgnoreFilter(), "*.svn");
    EXPECT_EQ(a.GetCompareMode(), 0);
    EXPECT_TRUE(a.GetVerticalViewMode());
    EXPECT_TRUE(a.GetOnReplaceNewerFile());
}

TEST(CSessionSettingsTest, PaneNumbersOutsideOneToThree)
{
    CSessionSettings record;
    record.SetComparePath(1, RecordPath("/one"));
    record.SetComparePath(3, RecordPath("/three"));
    record.SetComparePath(0, RecordPath("/zero"));
    record.SetColumnsData(2, "cols");
    record.SetColumnsData(4, "lost");
    EXPECT_EQ(record.GetComparePath(0).m_path, "/one");
    EXPECT_EQ(record.GetComparePath(7).m_path, "/one");
    EXPECT_EQ(record.GetComparePath(3).m_path, "/three");
    EXPECT_EQ(record.GetComparePathPointer(9), record.GetComparePathPointer(1));
    EXPECT_EQ(record.GetAddressBarHistoryList(4), nullptr);
    EXPECT_EQ(record.GetColumnsData(0), "");
    EXPECT_EQ(record.GetColumnsData(2), "cols");

    const std::vector<PathObject> list = {RecordPath("/h")};
    record.SetAddressBarHistoryList(2, &list);
    ASSERT_EQ(record.GetAddressBarHistoryList(2)->size(), 1u);
    record.SetAddressBarHistoryList(2, nullptr);
    EXPECT_TRUE(record.GetAddressBarHistoryList(2)->empty());
}

TEST(CSessionSettingsTest, HideFilterBitsAreSetAndClearedAlone)
{
    CSessionSettings record;
    record.SetFilterDirHide(0x5);
    record.SetFilterDirHideEx(0x2, false);
    EXPECT_EQ(record.GetFilterDirHide(), 0x5);
    record.SetFilterDirHideEx(0x2, true);
    EXPECT_EQ(record.GetFilterDirHide(), 0x7);
    record.SetFilterDirHideEx(0x4, false);
    EXPECT_EQ(record.GetFilterDirHide(), 0x3);
}

TEST(CSessionSettingsTest, CopiesAreIndependent)
{
    CSessionSettings source;
    source.SetComparePath(2, RecordPath("/two"));
    const std::vector<PathObject> list = {RecordPath("/h1"), RecordPath("/h2")};
    source.SetAddressBarHistoryList(1, &list);
    stTMSIgnoreOptions options;
    options.m_ignoreCase = 1;
    source.SetTMSIgnoreOptions(options);

    CSessionSettings copy(source);
    copy.SetComparePath(2, RecordPath("/changed"));
    copy.SetAddressBarHistoryList(1, nullptr);
    options.m_ignoreCase = 0;
    copy.SetTMSIgnoreOptions(options);

    EXPECT_EQ(copy.GetSessionUUID(), source.GetSessionUUID());
    EXPECT_EQ(source.GetComparePath(2).m_path, "/two");
    EXPECT_EQ(source.GetAddressBarHistoryList(1)->size(), 2u);
    stTMSIgnoreOptions kept;
    source.GetTMSIgnoreOptions(kept);
    EXPECT_EQ(kept.m_ignoreCase, 1);
}

class CSessionSettingsLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zdConfig& settings = sandbox.Settings();
        settings.m_relationLinesMode = true;
        settings.m_showPreviewFile = true;
        settings.m_folderComparisonMethod = 2;
        settings.m_folderCompareRecursiveMode = true;
        settings.m_ignoreFoldersFileTypes = "*.o";
        settings.m_ftpUseCRC = 1;
        settings.m_ignoreCaseWhileComparingText = true;
        settings.m_historyFile1Paths = wxArrayString();
        for (const char* path : {"/f/old", "/f/mid", "/f/old", "/f/new"})
            settings.m_historyFile1Paths.Add(path);
        settings.m_historyFile1PathsCount = 4;
        settings.m_historyDir2Paths = wxArrayString();
        settings.m_historyDir2Paths.Add("/d/only/");
        settings.m_historyDir2PathsCount = 1;
        histories.ReadHistory();
    }

    SettingsSandbox sandbox;
    PathHistories histories{sandbox.Settings()};
};

TEST_F(CSessionSettingsLoadTest, LoadsOptionsAndKeepsIdentityAndPaths)
{
    CSessionSettings record;
    record.SetCompareMode(5);
    record.SetSessionName("name");
    record.SetComparePath(1, RecordPath("/kept"));
    record.SetVerticalViewMode(false);
    record.SetShowMode(2);
    record.SetColumnsData(1, "cols");
    stTMSIgnoreOptions own;
    own.m_ignoreBlankLines = 1;
    record.SetTMSIgnoreOptions(own);

    record.LoadSessionSettings(sandbox.Settings(), &histories);

    EXPECT_EQ(record.GetSessionName(), "name");
    EXPECT_EQ(record.GetComparePath(1).m_path, "/kept");
    EXPECT_TRUE(record.GetVerticalViewMode());
    EXPECT_EQ(record.GetShowMode(), 0);
    EXPECT_EQ(record.GetColumnsData(1), "");
    EXPECT_TRUE(record.GetRelationLinesMode());
    EXPECT_EQ(record.GetFMSCompareMode(), 2);
    EXPECT_TRUE(record.GetRecursive());
    EXPECT_EQ(record.GetDirCompIgnoreFilter(), "*.o");
    EXPECT_TRUE(record.GetUseCRC());
    stTMSIgnoreOptions loaded;
    record.GetTMSIgnoreOptions(loaded);
    EXPECT_EQ(loaded.m_ignoreBlankLines, 1) << "a binary session keeps its ignore options";
    EXPECT_EQ(loaded.m_ignoreCase, 0);

    record.SetCompareMode(4);
    record.LoadSessionSettings(sandbox.Settings(), &histories);
    record.GetTMSIgnoreOptions(loaded);
    EXPECT_EQ(loaded.m_ignoreCase, 1);
    EXPECT_EQ(loaded.m_ignoreBlankLines, 0);
}

TEST_F(CSessionSettingsLoadTest, RefreshAfterMergeIsNotReadFromThePreviewSetting)
{
    CSessionSettings record;
    record.LoadSessionSettings(sandbox.Settings(), &histories);
    EXPECT_FALSE(record.GetRefreshAfterMerge());
    record.SetRefreshAfterMerge(true);
    sandbox.Settings().m_showPreviewFile = false;
    record.LoadSessionSettings(sandbox.Settings(), &histories);
    EXPECT_TRUE(record.GetRefreshAfterMerge());
}

TEST_F(CSessionSettingsLoadTest, HistoriesComeFromTheStoreOfTheModesKindWithoutRepeats)
{
    CSessionSettings text;
    text.SetCompareMode(3);
    text.LoadHistoryData(&histories);
    EXPECT_EQ(PathsOf(text.GetAddressBarHistoryList(1)),
              (std::vector<wxString>{"/f/old", "/f/mid", "/f/new"}));
    EXPECT_TRUE(text.GetAddressBarHistoryList(2)->empty());

    CSessionSettings folder;
    folder.SetCompareMode(7);
    folder.LoadHistoryData(&histories);
    EXPECT_TRUE(folder.GetAddressBarHistoryList(1)->empty());
    EXPECT_EQ(PathsOf(folder.GetAddressBarHistoryList(2)), (std::vector<wxString>{"/d/only/"}));

    text.LoadHistoryData(nullptr);
    EXPECT_TRUE(text.GetAddressBarHistoryList(1)->empty());
}

TEST_F(CSessionSettingsLoadTest, GlobalFolderOptionsFollowTheStoreInFolderModesOnly)
{
    for (int mode : {3, 7}) {
        CSessionSettings record;
        record.SetCompareMode(mode);
        record.SetSMSCompareMode(1);
        record.SetFilterDirHide(4);
        record.UpdateGlobalSettingsFromConfig(sandbox.Settings());
        const bool folder = mode == 7;
        EXPECT_EQ(record.GetFMSCompareMode(), folder ? 2 : 0) << mode;
        EXPECT_EQ(record.GetRecursive(), folder) << mode;
        EXPECT_EQ(record.GetDirCompIgnoreFilter(), folder ? "*.o" : "*.svn") << mode;
        EXPECT_EQ(record.GetUseCRC(), folder) << mode;
        EXPECT_EQ(record.GetSMSCompareMode(), 1);
        EXPECT_EQ(record.GetFilterDirHide(), 4);
    }
}

} // namespace
