// The controller's synchronisation half on compared real trees: actions from the set
// in use at every renumbering, the user's changes kept and spread to parents and
// contents, the one question before Start's job (No changes nothing, Yes runs exactly
// the plan: rsync then finds nothing to do), and the session's sets kept in step with
// the program's.
#include "FolderSynchronization/CDirMergeD3M.h"
#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/GlobalRules.h"
#include "FolderSynchronization/SyncStates.h"
#include "folders/ChildRow.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderExpansion.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class NoQuestions : public SyncRunHost
{
public:
    bool StopRequested() override { return false; }
    void ReportProgress(uint64_t, uint64_t) override {}
    FolderRowUpdates* Rows() override { return nullptr; }
    int AskToDelete(const wxString*, const int*, int&, bool) override
    {
        ADD_FAILURE() << "a synchronisation asked to delete";
        return 4;
    }
};

class SyncController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ApplicationRules().Load(wxString::FromUTF8(dir.File("rules.zdr")));
        BuildTree(a, {TreeFile("same", "1"), TreeFile("newer -rf", "new!", kTreeTime + 60),
                      TreeFile("left only \"*?\\", "l"), TreeFile("sub/x", "x", kTreeTime + 60),
                      TreeFile("sub/deep/y", "y")});
        BuildTree(b, {TreeFile("same", "1"), TreeFile("newer -rf", "old", kTreeTime),
                      TreeFile("right\nonly", "r"), TreeFile("sub/x", "x0")});
        Compare();
    }
    void Compare()
    {
        s.host.settings.compareMode = 7;
        s.modes.SyncRules().Load("Update Left To Right");
        s.Run(a, b);
        s.modes.AfterRenumber();
    }
    directory_result_file_data* Root() { return s.modes.Engine().GetRootItem(); }
    std::string Rsync()
    {
        return ProgramOutput({"rsync", "-rlcn", "--delete", "--out-format=%n", a + "/", b + "/"});
    }
    std::string Manifest() { return ProgramOutput({"find", a, b, "-printf", "%P %y %s %T@\n"}); }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    ScriptedPrompts prompts;
    FolderSession s;
};

TEST_F(SyncController, StartAsksOnceNoChangesNothingYesLeavesNothingForRsync)
{
    ASSERT_EQ(s.modes.GetSyncState(), 1);
    ASSERT_NE(Rsync(), "");
    const std::string before = Manifest();

    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_EQ(s.modes.OnSFStartBtn(), nullptr);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].style & zdxBoxStyle::kNoDefault, 0);
    EXPECT_EQ(Manifest(), before);

    prompts.AnswerBox(zdxANSWER_YES);
    std::unique_ptr<CDirMergeD3M> job = s.modes.OnSFStartBtn();
    ASSERT_NE(job, nullptr);
    NoQuestions host;
    int rows = 0, stopped = 0, aborted = 0;
    job->ResetStatInfo();
    job->delete_files_or_folders(host, rows, 0, 0, &stopped);
    job->merge(host, job->m_nLeftToRightCopyBytes, rows, &aborted);
    EXPECT_EQ(job->m_strErrors, "");
    EXPECT_EQ(Rsync(), "");
    EXPECT_EQ(ProgramOutput({"sh", "-c", "diff -r \"$0\" \"$1\" && echo same", a, b}), "same\n");
}

// A session that does not recurse, its folders folded: the plan and its question still
// take every level, as rsync does.
TEST_F(SyncController, StartPlansAndCountsEveryLevelWhateverIsExpandedOrRecursive)
{
    s.host.settings.recursive = false;
    Compare();
    ASSERT_NE(ChildRow(Root(), "sub"), nullptr);
    ASSERT_NE(ChildRow(ChildRow(Root(), "sub"), "deep"), nullptr) << "the sync did not recurse";
    CollapseFolderTree(Root());
    s.modes.Engine().ReNumberItems();
    s.modes.AfterRenumber();
    ASSERT_EQ(ChildRow(Root(), "sub")->view_flags & ZD_VIEW_SHOWN, 0);

    prompts.AnswerBox(zdxANSWER_YES);
    std::unique_ptr<CDirMergeD3M> job = s.modes.OnSFStartBtn();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // rsync's plan: left only and sub/deep/y copied, sub/deep made, newer -rf and sub/x
    // replaced, right only deleted.
    EXPECT_NE(prompts.boxes[0].text.Find("copy 2 files"), wxNOT_FOUND) << prompts.boxes[0].text;
    EXPECT_NE(prompts.boxes[0].text.Find("and 1 folder\n"), wxNOT_FOUND);
    EXPECT_NE(prompts.boxes[0].text.Find("replace 2 files"), wxNOT_FOUND);
    NoQuestions host;
    int rows = 0, stopped = 0, aborted = 0;
    job->ResetStatInfo();
    job->delete_files_or_folders(host, rows, 0, 0, &stopped);
    job->merge(host, job->m_nLeftToRightCopyBytes, rows, &aborted);
    EXPECT_EQ(job->m_strErrors, "");
    EXPECT_EQ(Rsync(), "");
}

TEST_F(SyncController, NothingToDoSaysSoAndStartNeedsACompletedScan)
{
    s.modes.SyncRules().Choose("Newer Right To Left");
    s.modes.AfterRenumber();
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_EQ(s.modes.OnSFStartBtn(), nullptr);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.Find("nothing"), wxNOT_FOUND) << prompts.boxes[0].text;

    // A new comparison clears the scan state until it completes.
    s.modes.Compare(0, 0, false);
    s.WaitIdle();
    EXPECT_EQ(s.modes.GetSyncState(), 1);
}

TEST_F(SyncController, UserChangesSurviveRenumberingAndSpreadToParentsAndContents)
{
    directory_result_file_data* newer = ChildRow(Root(), "newer -rf");
    directory_result_file_data* sub = ChildRow(Root(), "sub");
    ASSERT_TRUE(newer && sub);
    EXPECT_EQ(newer->sync_action[0], ZD_SYNC_COPY_RIGHT);
    EXPECT_EQ(newer->sync_action[1], ZD_SYNC_DELETE);

    // Refused: a copy to the right from the right pane, a side the row is not on.
    struct Refusal
    {
        const char* row;
        uint8_t code;
        int pane;
    };
    for (const Refusal& r :
         {Refusal{"newer -rf", ZD_SYNC_COPY_RIGHT, 2}, Refusal{"newer -rf", ZD_SYNC_COPY_LEFT, 1},
          Refusal{"left only \"*?\\", ZD_SYNC_DELETE, 2}}) {
        s.host.selected = {ChildRow(Root(), r.row)};
        EXPECT_FALSE(s.modes.ChangeItemAction(r.code, r.pane)) << r.row << " " << int(r.code);
    }

    s.host.selected = {newer};
    ASSERT_TRUE(s.modes.ChangeItemAction(ZD_SYNC_NONE, 1));
    s.modes.Engine().ReNumberItems();
    s.modes.AfterRenumber();
    EXPECT_EQ(newer->sync_action[0], ZD_SYNC_NONE);

    // A folder's new action reaches everything in it, with one notice.
    prompts.AnswerBoxEx(zdxANSWER_OK);
    s.host.selected = {sub};
    ASSERT_TRUE(s.modes.ChangeItemAction(ZD_SYNC_NONE, 1));
    directory_result_file_data* deep = ChildRow(sub, "deep");
    ASSERT_TRUE(deep);
    EXPECT_EQ(ChildRow(sub, "x")->sync_action[0], ZD_SYNC_NONE);
    EXPECT_EQ(ChildRow(deep, "y")->sync_action[0], ZD_SYNC_NONE);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_NE(prompts.boxesEx[0].message.Find("all the files and folders"), wxNOT_FOUND);

    // A copy below a folder that is deleted keeps the folder: its Delete becomes None.
    sub->sync_action[1] = ZD_SYNC_DELETE;
    prompts.AnswerBoxEx(zdxANSWER_OK);
    s.host.selected = {ChildRow(deep, "y")};
    ASSERT_TRUE(s.modes.ChangeItemAction(ZD_SYNC_COPY_RIGHT, 1));
    EXPECT_EQ(sub->sync_action[1], ZD_SYNC_NONE);
    EXPECT_NE(prompts.boxesEx.back().message.Find("parent folder"), wxNOT_FOUND);

    // A new comparison gives the rules' actions again.
    Compare();
    EXPECT_EQ(ChildRow(Root(), "newer -rf")->sync_action[0], ZD_SYNC_COPY_RIGHT);
}

TEST_F(SyncController, TheSessionsSetsFollowTheProgramsAndTheRulesDialog)
{
    // The program's set changes (as another session's dialog applies it).
    RulesList& program = ApplicationRules().List();
    __zdxNode node = nullptr;
    stRules* set = CZD_RulesList::FindRulesByName(program, L"Update Left To Right", node);
    ASSERT_TRUE(set);
    for (stRule* rule = set->rules; rule; rule = rule->next)
        if (rule->state == 1)
            rule->left_action = ZD_SYNC_NONE, rule->right_action = ZD_SYNC_NONE;
    s.modes.UpdateSFRulesWithGlobalRules();
    EXPECT_EQ(ChildRow(Root(), "newer -rf")->sync_action[0], ZD_SYNC_NONE);

    // The dialog renamed the session's set: the session uses it under its new name and
    // the program's list takes it.
    stRules* own = s.modes.SyncRules().Current();
    ASSERT_TRUE(own);
    own->name = "Mine";
    s.modes.RulesApplied("Mine");
    EXPECT_EQ(s.modes.SyncRules().Name(), "Mine");
    EXPECT_TRUE(CZD_RulesList::FindRulesByName(program, L"Mine", node));

    // A change of the set in use elsewhere asks for a new scan.
    s.modes.SetSessionsReSyncFlag(own->guid.Upper());
    prompts.AnswerBoxEx(zdxANSWER_OK);
    EXPECT_TRUE(s.modes.TestReSyncFlag());
    EXPECT_EQ(s.modes.GetSyncState(), 0);
    EXPECT_EQ(s.modes.OnSFStartBtn(), nullptr);
}

} // namespace
