#include "newsessions/model/FolderSessionString.h"

#include "diff/stTMSIgnoreOptions.h"
#include "newsessions/model/CSessionSettings.h"
#include "sessions/SessionFields.h"

#include <gtest/gtest.h>

namespace {

PathObject Path(const wxString& text)
{
    PathObject path;
    path.m_path = text;
    path.m_displayPath = text;
    return path;
}

CSessionSettings FolderSession(int mode)
{
    CSessionSettings settings;
    settings.SetCompareMode(mode);
    settings.SetSessionName("left | right");
    for (int pane = 1; pane <= 3; ++pane)
        settings.SetComparePath(pane, Path(wxString::Format("/data/side%d/", pane)));
    return settings;
}

std::vector<wxString> Fields(const wxString& text)
{
    return SplitPlain(text, ';');
}

TEST(FolderSessionStringTest, HasTheModesFieldsWithNameAndPathsAsTheyStand)
{
    struct Case
    {
        int mode;
        size_t fields;
    } const cases[] = {{1, 36}, {2, 37}};
    for (const Case& c : cases) {
        CSessionSettings settings = FolderSession(c.mode);
        const std::vector<wxString> fields = Fields(GetFolderSessionString(settings));
        ASSERT_EQ(fields.size(), c.fields) << c.mode;
        EXPECT_EQ(fields[0], settings.GetSessionUUID());
        EXPECT_EQ(fields[1], "left | right");
        EXPECT_EQ(fields[3], "/data/side1/");
        EXPECT_EQ(fields[4], "/data/side2/");
        if (c.mode == 2)
            EXPECT_EQ(fields[5], "/data/side3/");
        EXPECT_EQ(fields[c.mode == 2 ? 13 : 12], "false");
        EXPECT_EQ(fields[c.mode == 2 ? 16 : 15], "0");
    }
}

TEST(FolderSessionStringTest, AnEmptyNameAndIdAreFilledIn)
{
    for (int mode : {1, 2}) {
        CSessionSettings settings = FolderSession(mode);
        settings.SetSessionName("");
        settings.SetSessionUUID("");
        const std::vector<wxString> fields = Fields(GetFolderSessionString(settings));
        EXPECT_EQ(fields[1], mode == 2 ? "Folder(3) Compare" : "Folder Compare");
        EXPECT_EQ(fields[0].length(), 36u);
        EXPECT_EQ(fields[0], settings.GetSessionUUID());
        EXPECT_EQ(Fields(GetFolderSessionString(settings))[0], fields[0]);
    }
}

TEST(FolderSessionStringTest, ReadsBackWhatItWrote)
{
    CSessionSettings written = FolderSession(2);
    written.SetDirCompIgnoreFilter("*.o;*.tmp");
    written.SetFMSCompareMode(2);
    written.SetRecursive(true);
    written.SetFilterDirHide(0x0A);
    written.SetUseCRC(true);
    written.SetShowMode(1);
    written.SetColumnsData(3, "1|1|200");
    stTMSIgnoreOptions ignore;
    ignore.m_ignoreCase = 1;
    ignore.m_ignoreBlankLines = 2; // only 1 counts as set
    ignore.m_linesStartingWith = "#";
    ignore.m_ignoreLastLines = 4;
    written.SetTMSIgnoreOptions(ignore);
    const wxString text = GetFolderSessionString(written);
    EXPECT_EQ(Fields(text)[9], "*.o/*.tmp");

    CSessionSettings read;
    ReadFolderSessionString(text, read);
    EXPECT_EQ(read.GetSessionUUID(), written.GetSessionUUID());
    EXPECT_EQ(read.GetCompareMode(), 2);
    EXPECT_EQ(read.GetComparePath(3).m_path, "/data/side3/");
    EXPECT_EQ(read.GetDirCompIgnoreFilter(), "*.o;*.tmp");
    EXPECT_EQ(read.GetFMSCompareMode(), 2);
    EXPECT_TRUE(read.GetRecursive());
    EXPECT_EQ(read.GetFilterDirHide(), 0x0A);
    EXPECT_TRUE(read.GetUseCRC());
    EXPECT_EQ(read.GetShowMode(), 1);
    EXPECT_EQ(read.GetColumnsData(3), "1|1|200");
    stTMSIgnoreOptions back;
    read.GetTMSIgnoreOptions(back);
    EXPECT_EQ(back.m_ignoreCase, 1);
    EXPECT_EQ(back.m_ignoreBlankLines, 0);
    EXPECT_EQ(back.m_linesStartingWith, "#");
    EXPECT_EQ(back.m_ignoreLastLines, 4);
}

// A ";" in a name, a path or an ignore text used to split its field in two, so
// every later setting was read from the wrong field.
TEST(FolderSessionStringTest, SemicolonsInsideFieldsSurviveTheRoundTrip)
{
    CSessionSettings written = FolderSession(1);
    written.SetSessionName("a;b");
    written.SetComparePath(2, Path("/data/x;y/"));
    stTMSIgnoreOptions ignore;
    ignore.m_linesContaining = "for (;;)";
    written.SetTMSIgnoreOptions(ignore);
    written.SetRecursive(true);
    written.SetUseCRC(true);
    CSessionSettings read;
    ReadFolderSessionString(GetFolderSessionString(written), read);
    EXPECT_EQ(read.GetSessionName(), "a;b");
    EXPECT_EQ(read.GetComparePath(1).m_path, "/data/side1/");
    EXPECT_EQ(read.GetComparePath(2).m_path, "/data/x;y/");
    stTMSIgnoreOptions back;
    read.GetTMSIgnoreOptions(back);
    EXPECT_EQ(back.m_linesContaining, "for (;;)");
    EXPECT_TRUE(read.GetRecursive());
    EXPECT_TRUE(read.GetUseCRC());
}

TEST(FolderSessionStringTest, ShortAndOddFieldsReadAsEmpty)
{
    CSessionSettings read;
    read.SetRecursive(true);
    read.SetComparePath(3, Path("/kept/"));
    ReadFolderSessionString("ID-ONLY", read);
    EXPECT_EQ(read.GetSessionUUID(), "ID-ONLY");
    EXPECT_EQ(read.GetCompareMode(), 0);
    EXPECT_FALSE(read.GetRecursive());
    EXPECT_EQ(read.GetComparePath(3).m_path, "/kept/");

    CSessionSettings written = FolderSession(1);
    std::vector<wxString> fields = Fields(GetFolderSessionString(written));
    fields[6] = "TRUE";
    for (const auto& [last, expected] :
         {std::pair<const char*, bool>{"1", true}, {"0", false}, {"", false}, {"x", false}}) {
        fields.back() = last;
        CSessionSettings crc;
        crc.SetUseCRC(!expected);
        ReadFolderSessionString(JoinSessionFields(fields), crc);
        EXPECT_EQ(crc.GetUseCRC(), expected) << last;
        EXPECT_TRUE(crc.GetTextModeCompareResultInDirMode());
    }

    CSessionSettings untouched;
    untouched.SetSessionName("kept");
    ReadFolderSessionString("", untouched);
    EXPECT_EQ(untouched.GetSessionName(), "kept");
}

} // namespace
