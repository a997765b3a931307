/*
 * Builds small pairs of real trees, plans sync, delete and merge jobs on them, and checks the
 * files on disk, the job's counters and the prompts. A comparison turns the trees into rows; a
 * sync job is built from the actions assigned to those rows, while delete and merge jobs take rows
 * picked by name. The trees must be written before the comparison, and a job needs its roots
 * before it is filled. Delete prompts are answered by the fake host, message boxes by the scripted
 * prompts.
 */
#include "FolderSynchronization/SyncStates.h"
#include "SyncFixture.h"
#include "support/FolderTree.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// A compile-time constant, so which side is newer depends on the offsets in each test and not on
// the clock.
constexpr int64_t kJobTime = kTreeTime;

// The order of the members matters: l and r are made from dir, and run, declared last, is
// destroyed before the directory it compared.
struct JobTrees
{
    TempDir dir;
    std::string l = dir.File("L");
    std::string r = dir.File("R");
    SyncRun run;
};

// Searches one level only, files before folders, by exact name, and returns null if neither list
// has it. A file therefore hides a folder of the same name.
directory_result_file_data* RowNamed(directory_result_file_data* folder, const wchar_t* name)
{
    for (directory_result_file_data* row = folder->files; row; row = row->next)
        if (std::wcscmp(row->name, name) == 0)
            return row;
    for (directory_result_file_data* row = folder->folders; row; row = row->next)
        if (std::wcscmp(row->name, name) == 0)
            return row;
    return nullptr;
}

TEST(SyncConfirmation, OneQuestionWithTheListsCountsAndNoChangesNothing)
{
    JobTrees t;
    BuildTree(t.l, {TreeFile("new", "12345", kJobTime), TreeFile("both", "newer!", kJobTime + 9),
                    TreeFolder("dir")});
    BuildTree(t.r, {TreeFile("both", "old", kJobTime), TreeFile("orphan", "xy", kJobTime)});
    // Rule set 1 makes the right side match the left: new is copied (5 bytes), dir is created, the
    // newer both replaces the old one (6 bytes) and orphan is deleted (2 bytes). That is why the
    // counts below are read at index 1.
    auto job = t.run.Plan(t.l, t.r, 1, false);
    const SyncPlanCounts counts = CountPlan(*job);
    EXPECT_EQ(counts.filesCopied[1], 1u);
    EXPECT_EQ(counts.foldersCopied[1], 1u);
    EXPECT_EQ(counts.filesReplaced[1], 1u);
    // The replaced file's bytes are the replacement's, not the copy's.
    EXPECT_EQ(counts.bytesCopied[1], 5u);
    EXPECT_EQ(counts.bytesReplaced[1], 6u);
    EXPECT_EQ(counts.filesDeleted[1], 1u);
    EXPECT_EQ(counts.bytesDeleted[1], 2u);
    // Taken over the parent of both trees, so a change on either side would show.
    const std::string before = Manifest(t.dir.Path());
    ScriptedPrompts prompts;
    // Enter takes the default button, which wxNO_DEFAULT makes No, so a careless keypress starts
    // nothing.
    prompts.PressEnter();
    EXPECT_FALSE(ConfirmSynchronization(*job));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].style & wxNO_DEFAULT);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("copy 1 file (5 bytes) and 1 folder\n"))
        << prompts.boxes[0].text;
    EXPECT_TRUE(prompts.boxes[0].text.Contains("replace 1 file (6 bytes)\n"))
        << prompts.boxes[0].text;
    EXPECT_TRUE(prompts.boxes[0].text.Contains("delete 1 file (2 bytes) and 0 folders\n"))
        << prompts.boxes[0].text;
    EXPECT_EQ(Manifest(t.dir.Path()), before);
}

TEST(SyncConfirmation, NothingToDoSaysSo)
{
    JobTrees t;
    BuildTree(t.l, {TreeFile("same", "s", kJobTime)});
    BuildTree(t.r, {TreeFile("same", "s", kJobTime)});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    ScriptedPrompts prompts;
    prompts.AnswerBox(zdxANSWER_OK);
    // Even after OK the result is false, so a caller that goes on only after true does not run an
    // empty job.
    EXPECT_FALSE(ConfirmSynchronization(*job));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "There is nothing to synchronize.");
}

TEST(SyncPlanRows, HiddenRowsAreLeftAloneAndAFolderKeepsWhatIsNotShown)
{
    JobTrees t;
    BuildTree(t.l, {TreeFile("keep", "k", kJobTime)});
    BuildTree(t.r, {TreeFile("dir/shown", "s", kJobTime), TreeFile("dir/hidden", "h", kJobTime),
                    TreeFile("hidden_top", "h", kJobTime)});
    // Compares the first six characters, the length of hidden, so it hides both dir/hidden and
    // hidden_top.
    const RowShown shown = [](const directory_result_file_data& row) {
        return std::wcsncmp(row.name, L"hidden", 6) != 0;
    };
    auto job = t.run.Plan(t.l, t.r, 1, false, shown);
    FakeRunHost host;
    SyncRun::Execute(*job, host);
    EXPECT_FALSE(TempDir::Exists(t.r + "/dir/shown"));
    EXPECT_EQ(TempDir::ReadFile(t.r + "/dir/hidden"), "h");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/hidden_top"), "h");
    EXPECT_EQ(job->FailedCount(), 0);
    // dir exists on the right only and is due for deletion, but the hidden file still in it keeps
    // it from being removed. That counts as skipped with kNotEmpty and not as a failure, so
    // FailedCount stays 0.
    const auto folder = std::find_if(job->Outcomes().begin(), job->Outcomes().end(),
                                     [](const SyncEntryOutcome& o) { return o.path == "dir"; });
    ASSERT_NE(folder, job->Outcomes().end());
    EXPECT_EQ(folder->result, SyncEntryOutcome::Skipped);
    EXPECT_EQ(folder->error.reason, zdPlatform::kNotEmpty);
}

TEST(SyncPlanRows, AUsersActionSurvivesAssignmentAndACopyOntoAnItemIsAReplacement)
{
    JobTrees t;
    BuildTree(t.l, {TreeFile("f", "left", kJobTime + 5)});
    BuildTree(t.r, {TreeFile("f", "right", kJobTime)});
    directory_result_file_data* top = t.run.Compare(t.l, t.r, false);
    stRules* rules = t.run.Set(4);
    SetActions(top, rules, RowIsShown);
    directory_result_file_data* f = RowNamed(top, L"f");
    ASSERT_NE(f, nullptr);
    f->sync_action[1] = ZD_SYNC_NONE; // as the chooser may leave it
    // This flag marks the row's actions as the user's, so the second SetActions, with another rule
    // set, must leave both of them as they are.
    f->sync_flags |= ZD_SYNCF_USER;
    SetActions(top, t.run.Set(2), RowIsShown);
    EXPECT_EQ(f->sync_action[0], ZD_SYNC_COPY_RIGHT);
    EXPECT_EQ(f->sync_action[1], ZD_SYNC_NONE);
    // The job is built by hand because Plan would compare again and assign actions anew, losing
    // the edit made above.
    CDirMergeD3M job(1, 1);
    wxString why;
    ASSERT_TRUE(job.SetRoots(PathText(t.l), PathText(t.r), why));
    BuildSyncJob(top, job);
    const SyncPlanCounts counts = CountPlan(job);
    // One action gives one entry: f already exists on the right, so it counts as replaced and not
    // as copied.
    EXPECT_EQ(counts.filesReplaced[1], 1u);
    EXPECT_EQ(counts.filesCopied[1], 0u);
}

TEST(SyncPlanRows, SameTimeDifferentContentIsStateSix)
{
    JobTrees t;
    // Size and time are equal on both sides, so only the comparison by content, asked for with
    // true below, can tell the files apart.
    BuildTree(t.l, {TreeFile("f", "aaaa", kJobTime)});
    BuildTree(t.r, {TreeFile("f", "bbbb", kJobTime)});
    directory_result_file_data* top = t.run.Compare(t.l, t.r, true);
    EXPECT_EQ(RowSyncState(*RowNamed(top, L"f")), 6);
}

TEST(DeleteJob, PromptAnswersYesYesToAllCancelAndAbort)
{
    const struct
    {
        // Answer 1 deletes the item, 2 deletes it and the rest without asking again, 3 ends the
        // job and 4 keeps the item but goes on. In the last case a is deleted, then 3 at b leaves
        // b and c after two prompts.
        std::vector<std::pair<int, int>> answers;
        std::vector<bool> left; // still there afterwards: a, b, c
        size_t asked;
    } cases[] = {
        {{{1, 0}, {1, 0}, {1, 0}}, {false, false, false}, 3},
        {{{2, 0}}, {false, false, false}, 1},
        {{{4, 0}, {1, 0}, {4, 0}}, {true, false, true}, 3},
        {{{1, 0}, {3, 0}}, {false, true, true}, 2},
    };
    for (const auto& c : cases) {
        // Each case needs new trees, since the run before it deleted files.
        JobTrees t;
        BuildTree(t.l, {TreeFile("a", "a", kJobTime), TreeFile("b", "b", kJobTime),
                        TreeFile("c", "c", kJobTime)});
        BuildTree(t.r, {});
        directory_result_file_data* top = t.run.Compare(t.l, t.r, false);
        directory_result_file_data* rows[] = {RowNamed(top, L"a"), RowNamed(top, L"b"),
                                              RowNamed(top, L"c")};
        CDirMergeD3M job(1, 0);
        wxString why;
        ASSERT_TRUE(job.SetRoots(PathText(t.l), PathText(t.r), why));
        BuildDeleteJob(rows, 3, job);
        FakeRunHost host;
        host.answers = c.answers;
        int rowsUpdated = 0;
        job.delete_files_or_folders(host, rowsUpdated, 0, 0, nullptr);
        EXPECT_EQ(host.asked_paths.size(), c.asked);
        EXPECT_EQ(TempDir::Exists(t.l + "/a"), c.left[0]);
        EXPECT_EQ(TempDir::Exists(t.l + "/b"), c.left[1]);
        EXPECT_EQ(TempDir::Exists(t.l + "/c"), c.left[2]);
    }
}

// The delete job of both, r (on the second side only) and both2.
void DeleteBothAndOneSided(JobTrees& t, CDirMergeD3M& job)
{
    BuildTree(t.l, {TreeFile("both", "1", kJobTime), TreeFile("both2", "1", kJobTime)});
    BuildTree(t.r, {TreeFile("both", "2", kJobTime), TreeFile("r", "r", kJobTime),
                    TreeFile("both2", "2", kJobTime)});
    directory_result_file_data* top = t.run.Compare(t.l, t.r, false);
    // The prompts follow this order, which puts the one-sided r between the two items that have a
    // side to choose.
    directory_result_file_data* rows[] = {RowNamed(top, L"both"), RowNamed(top, L"r"),
                                          RowNamed(top, L"both2")};
    wxString why;
    // A fatal failure returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_TRUE(job.SetRoots(PathText(t.l), PathText(t.r), why));
    BuildDeleteJob(rows, 3, job);
}

// After Yes to All an item on both sides is deleted on the side chosen in the prompt,
// whatever the one-sided items between them were.
TEST(DeleteJob, YesToAllKeepsTheSideChosenInThePrompt)
{
    const struct
    {
        const char* what;
        // 0 and 1 delete on that side only, 3 on both. r goes in every case, even when 0 is
        // chosen, because it exists on the right only.
        int side;                      // chosen with Yes to All at the first item
        std::vector<bool> left, right; // still there afterwards: both, r, both2
    } cases[] = {
        {"all sides", 3, {false, false, false}, {false, false, false}},
        {"the first side", 0, {false, false, false}, {true, false, true}},
        {"the second side", 1, {true, false, true}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JobTrees t;
        CDirMergeD3M job(1, 0);
        ASSERT_NO_FATAL_FAILURE(DeleteBothAndOneSided(t, job));
        FakeRunHost host;
        // A single answer is enough: were the job to ask again, the host would reply 4 and the
        // count of prompts would no longer be 1.
        host.answers = {{2, c.side}};
        int rowsUpdated = 0;
        job.delete_files_or_folders(host, rowsUpdated, 0, 0, nullptr);
        EXPECT_EQ(host.asked_paths.size(), 1u);
        const char* names[] = {"both", "r", "both2"};
        for (int i = 0; i < 3; ++i) {
            // r was never on the left, so there is nothing to check for it there.
            if (i != 1)
                EXPECT_EQ(TempDir::Exists(t.l + "/" + names[i]), c.left[i]) << names[i];
            EXPECT_EQ(TempDir::Exists(t.r + "/" + names[i]), c.right[i]) << names[i];
        }
    }
}

// An item on both sides is first proposed for the side clicked last, then for the side
// the user chose for such an item, whatever the one-sided items between them were.
TEST(DeleteJob, TheQuestionProposesTheSideClickedUntilTheUserChoosesOne)
{
    const struct
    {
        int activeSide;
        std::vector<std::pair<int, int>> answers; // for both, r, both2
        // Active side 2 proposes 1 at first, while 1 and 0 propose 0. In the second case both is
        // proposed for 1 and the user picks 0; r is proposed for 1, the side it is on; both2 is
        // then proposed for 0, so the answer for r did not replace the user's choice.
        std::vector<int> proposed;
    } cases[] = {
        {2, {{1, 1}, {1, 1}, {1, 1}}, {1, 1, 1}},
        {2, {{1, 0}, {1, 1}, {1, 0}}, {1, 1, 0}},
        {1, {{1, 0}, {1, 1}, {1, 0}}, {0, 1, 0}},
        {0, {{1, 1}, {1, 1}, {1, 1}}, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activeSide);
        JobTrees t;
        CDirMergeD3M job(1, 0);
        ASSERT_NO_FATAL_FAILURE(DeleteBothAndOneSided(t, job));
        // Must come before the run, as it decides the first proposal.
        job.SetActiveSide(c.activeSide);
        FakeRunHost host;
        host.answers = c.answers;
        int rowsUpdated = 0;
        job.delete_files_or_folders(host, rowsUpdated, 0, 0, nullptr);
        EXPECT_EQ(host.proposed, c.proposed);
    }
}

TEST(DeleteJob, FoldersCountAsFoldersAndAChangedFileIsNotDeleted)
{
    JobTrees t;
    BuildTree(t.l, {TreeFile("d/x", "x", kJobTime), TreeFile("d/y", "y", kJobTime),
                    TreeFile("z", "z", kJobTime)});
    BuildTree(t.r, {});
    directory_result_file_data* top = t.run.Compare(t.l, t.r, false);
    directory_result_file_data* rows[] = {RowNamed(top, L"d"), RowNamed(top, L"z")};
    CDirMergeD3M job(1, 0);
    wxString why;
    ASSERT_TRUE(job.SetRoots(PathText(t.l), PathText(t.r), why));
    BuildDeleteJob(rows, 2, job);
    // z is rewritten after the job was built, so its content and time no longer match what was
    // compared. The job must then keep it and count one failure.
    BuildTree(t.l, {TreeFile("z", "changed", kJobTime + 3)});
    FakeRunHost host;
    // Yes to All at the first prompt covers the rest: x and y make two files, and d itself one
    // folder.
    host.answers = {{2, 0}};
    int rowsUpdated = 0;
    job.delete_files_or_folders(host, rowsUpdated, 0, 0, nullptr);
    EXPECT_EQ(job.m_nFilesDeleted, 2);
    EXPECT_EQ(job.m_nFoldersDeleted, 1);
    EXPECT_EQ(TempDir::ReadFile(t.l + "/z"), "changed");
    EXPECT_EQ(job.FailedCount(), 1);
}

TEST(MergeJob, OlderOverNewerAsksOnceWhenToldNotToShowAgain)
{
    JobTrees t;
    BuildTree(t.l, {TreeFile("a", "old a", kJobTime), TreeFile("b", "old b", kJobTime)});
    // The right side is five seconds newer, so copying from the left raises the question. Unlike
    // Plan, this test leaves m_bPromptReplaceNewer as the job sets it.
    BuildTree(t.r, {TreeFile("a", "new a", kJobTime + 5), TreeFile("b", "new b", kJobTime + 5)});
    directory_result_file_data* top = t.run.Compare(t.l, t.r, false);
    directory_result_file_data* rows[] = {RowNamed(top, L"a"), RowNamed(top, L"b")};
    CDirMergeD3M job(1, 0);
    wxString why;
    ASSERT_TRUE(job.SetRoots(PathText(t.l), PathText(t.r), why));
    BuildMergeJob(rows, 2, true, job);
    ScriptedPrompts prompts;
    prompts.AnswerBoxEx(zdxANSWER_YES, true);
    FakeRunHost host;
    int rowsUpdated = 0;
    // The merge runs on a worker because its questions are posted to this thread, which has to be
    // free to serve them in RunPosted.
    std::thread worker([&] { job.merge(host, 0, rowsUpdated, nullptr); });
    // The second question is answered from the remembered answer, unseen.
    EXPECT_TRUE(prompts.RunPosted(2));
    // The join comes before the checks, so the files are final when read. The check above is an
    // EXPECT because an ASSERT would return early, and destroying a thread that is still joinable
    // ends the program.
    worker.join();
    EXPECT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_EQ(TempDir::ReadFile(t.r + "/a"), "old a");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/b"), "old b");
}

} // namespace
