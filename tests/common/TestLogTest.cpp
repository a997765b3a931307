#include "common/TestLog.h"

#include "InFolder.h"

#include <gtest/gtest.h>

#include <wx/time.h>

#include <regex>

TEST(ZDx_WriteTestLogTest, AppendsTextUnchangedToTheDefaultFile)
{
    InFolder folder;
    ZDx_WriteTestLog("one %s");
    ZDx_WriteTestLog(wxString::FromUTF8("\xC3\xA9\n"));
    EXPECT_EQ("one %s\xC3\xA9\n", TempDir::ReadFile(folder.File("ZDX_Test.txt")));
}

TEST(ZDx_WriteTestLogTest, AppendsToTheNamedFile)
{
    InFolder folder;
    TempDir::WriteFile(folder.File("mine.txt"), "old ");
    ZDx_WriteTestLog("new", L"mine.txt");
    EXPECT_EQ("old new", TempDir::ReadFile(folder.File("mine.txt")));
    EXPECT_FALSE(TempDir::Exists(folder.File("ZDX_Test.txt")));
}

TEST(ZDx_WriteTestLogTest, WritesNothingWhenTheFileCannotBeOpened)
{
    InFolder folder;
    ZDx_WriteTestLog("text", L"missing-folder/log.txt");
    EXPECT_FALSE(TempDir::Exists(folder.File("missing-folder")));
}

TEST(ZDx_WriteTestLogTimingTest, NullLabelWritesNothingAndKeepsLast)
{
    InFolder folder;
    wxLongLong last = 12345;
    ZDx_WriteTestLogTiming(nullptr, last);
    EXPECT_EQ(12345, last.GetValue());
    EXPECT_FALSE(TempDir::Exists(folder.File("ZDX_TimeTest.txt")));
}

TEST(ZDx_WriteTestLogTimingTest, AppendsLabelAndElapsedMillisecondsThenMovesLast)
{
    InFolder folder;
    const wxLongLong before = wxGetLocalTimeMillis();
    wxLongLong last = before - 5000;
    ZDx_WriteTestLogTiming(L"load %d", last);
    EXPECT_GE(last, before);

    const std::string written = TempDir::ReadFile(folder.File("ZDX_TimeTest.txt"));
    std::smatch match;
    ASSERT_TRUE(std::regex_match(written, match, std::regex("load %d - ([0-9]+)\n"))) << written;
    EXPECT_GE(std::stol(match[1]), 5000);
}
