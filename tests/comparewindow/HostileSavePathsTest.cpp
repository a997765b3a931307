// Save As from the compare window onto paths a user can pick by mistake or a folder
// can hold: a folder ("<dir>/." and "<dir>/.."), a ".bak" name that is a symbolic
// link pointing out of the folder. Each is refused or passed over visibly, the
// pane keeps its file, and nothing outside the folder is written.
#include "CompareWindowFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

class HostileSavePathsTest : public CompareWindowFixture
{
protected:
    zdMDIChildFrame& Compared()
    {
        first = Write("a.txt", "one\ntwo\n");
        zdMDIChildFrame& w = Open(3, first, Write("b.txt", "one\nTWO\n"));
        ClickGo();
        EXPECT_TRUE(WaitForComparison());
        return w;
    }
    bool SaveFirstAs(const std::string& target)
    {
        stSaveFormat format;
        format.encoding = window->PaneSession(1).encoding;
        window->SetSaveAsChooser(std::make_unique<ScriptedSaveAs>(target, format));
        window->TextController()->m_nActivePane = 1;
        window->OnFileSaveAs(1);
        return WaitForComparison();
    }
    std::string first;
};

TEST_F(HostileSavePathsTest, AFolderAsTheTargetIsRefusedVisiblyAndThePaneKeepsItsFile)
{
    Compared();
    ASSERT_EQ(0, ::mkdir(dir.File("sub").c_str(), 0700));
    for (const std::string target :
         {dir.File("sub") + "/.", dir.File("sub") + "/..", dir.File("sub")}) {
        SCOPED_TRACE(target);
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        ASSERT_TRUE(SaveFirstAs(target));
        EXPECT_EQ(window->PaneSession(1).path, wxString::FromUTF8(first));
        ASSERT_EQ(prompts.boxes.size(), 1u) << "the failure is said";
        EXPECT_TRUE(prompts.boxes[0].text.Contains("could not be written"));
        struct stat status;
        ASSERT_EQ(0, ::stat(dir.File("sub").c_str(), &status));
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(TempDir::ReadFile(first), "one\ntwo\n");
    }
    // Nothing of the failed saves is left in the folders.
    EXPECT_FALSE(TempDir::Exists(dir.File("sub") + "/..SBK"));
    EXPECT_FALSE(TempDir::Exists(dir.File("sub") + "/...SBK"));
    EXPECT_FALSE(TempDir::Exists(dir.File("sub.SBK")));
}

TEST_F(HostileSavePathsTest, ABackupNameThatLinksOutOfTheFolderIsNotWrittenThrough)
{
    settings.Settings().m_createABackupCopyOfFile = true;
    settings.Settings().m_mergeBackupPath = wxString();
    TempDir outside;
    const std::string victim = outside.File("victim.txt");
    TempDir::WriteFile(victim, "keep\n");
    Compared();
    const std::string target = dir.File("b.txt");
    ASSERT_EQ(0, ::symlink(victim.c_str(), (target + ".bak").c_str()));
    ASSERT_TRUE(SaveFirstAs(target));
    EXPECT_EQ(TempDir::ReadFile(target), "one\ntwo\n");
    EXPECT_EQ(TempDir::ReadFile(victim), "keep\n");
    struct stat status;
    ASSERT_EQ(0, ::lstat((target + ".bak").c_str(), &status));
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // The backup went under the next free name instead.
    EXPECT_EQ(TempDir::ReadFile(dir.File("b.txt1.bak")), "one\nTWO\n");
}

} // namespace
