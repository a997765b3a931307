/*
 * Checks that a settings file marked as kept is replaced, for the rest of the run, by a path of
 * the same name in the temporary folder, and that the message lists each file with its reason. The
 * marks outlive a single call and are looked up by full path.
 */
#include "files/KeptOwnFiles.h"

#include "Config/SettingsSandbox.h"

#include <gtest/gtest.h>

namespace {

class KeptOwnFiles_ : public ::testing::Test
{
protected:
    void SetUp() override { sandbox_.Settings(); }
    // The marks are not held in the fixture, so without this they would reach the next test.
    void TearDown() override { ForgetKeptOwnFiles(); }
    SettingsSandbox sandbox_;
};

TEST_F(KeptOwnFiles_, AKeptFileIsUsedThroughAStandInOfTheRun)
{
    const wxString menus = "/home/someone/.local/share/zandolin/MenuConfig.xml";
    const wxString tools = "/home/someone/.local/share/zandolin/ToolConfig.xml";
    EXPECT_EQ(OwnFileInUse(menus), menus);
    KeepOwnFile(menus, "it is not well-formed XML (line 3: Premature end of data)");
    EXPECT_EQ(OwnFileInUse(menus), zdConfig::TempPath(true) + "MenuConfig.xml");
    EXPECT_FALSE(zdConfig::TempPath(false).empty());
    // Marking one file leaves its neighbour in the same folder alone.
    EXPECT_EQ(OwnFileInUse(tools), tools);
    ForgetKeptOwnFiles();
    EXPECT_EQ(OwnFileInUse(menus), menus);
}

TEST_F(KeptOwnFiles_, TheMessageNamesEachFileAndWhatIsWrong)
{
    EXPECT_EQ(KeptOwnFilesMessage({}), wxString());
    const wxString message =
        KeptOwnFilesMessage({{"/data/zdx.conf", "it holds bytes that are not text"},
                             {"/data/commands.xml", "it cannot be read (Permission denied)"}});
    EXPECT_NE(message.Find("/data/zdx.conf: it holds bytes that are not text\n"), wxNOT_FOUND);
    EXPECT_NE(message.Find("/data/commands.xml: it cannot be read (Permission denied)\n"),
              wxNOT_FOUND);
    EXPECT_NE(message.Find("not saved"), wxNOT_FOUND) << message;
}

} // namespace
