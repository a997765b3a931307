// Deletions of many items across folders, which a run carries out side by side: each
// ends in the list's order with its own reason, a folder goes only once it is empty,
// nothing goes through a link, and a stop keeps exactly what was not reached.
#include "SyncFixture.h"
#include "folders/ChildRow.h"
#include "support/FolderTree.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

namespace {

// A multiple of 24, so each of the 8 times 3 inner folders gets exactly ten files. The tests below
// count on this: 24 inner and 8 top folders make 32, and replacing one inner folder costs ten
// files.
constexpr int kFiles = 240;

// File 13 is d5/s1/f13, 57 is d1/s0/f57 and 100 is d4/s1/f100.
std::string FilePath(int i)
{
    return "d" + std::to_string(i % 8) + "/s" + std::to_string(i % 3) + "/f" + std::to_string(i);
}

// Items at the root have an empty rel_folder and must not get a leading slash.
std::string PathOf(const DeleteData& e)
{
    return e.rel_folder.empty() ? e.item : e.rel_folder + "/" + e.item;
}

// kFiles files in 8 folders of 3 folders each on the right, each holding its path;
// nothing on the left.
struct DeleteTrees
{
    TempDir dir;
    std::string l = dir.File("L");
    std::string r = dir.File("R");
    // Only a path at first; each test builds there the tree that should be left on the right.
    std::string expected = dir.File("expected");
    SyncRun run;

    DeleteTrees()
    {
        std::vector<TreeEntry> files;
        for (int i = 0; i < kFiles; ++i)
            files.push_back(TreeFile(FilePath(i), FilePath(i)));
        BuildTree(l, {});
        BuildTree(r, files);
    }

    std::string Differences() const
    {
        // Empty when the trees agree. Links are compared by where they point, not by what lies
        // behind them.
        return ProgramOutput({"diff", "-rq", "--no-dereference", r, expected});
    }
};

// Keeps the order of the outcomes, so comparing this text checks the order as well as the reasons.
std::string Ended(const CDirMergeD3M& job, SyncEntryOutcome::Result result)
{
    std::string text;
    for (const SyncEntryOutcome& o : job.Outcomes())
        if (o.result == result)
            text += o.path + ": " + o.error.reason + "\n";
    return text;
}

// A delete job of the eight top folders on the right, as the delete command builds it.
std::unique_ptr<CDirMergeD3M> DeleteJobOfEveryFolder(DeleteTrees& t)
{
    // Gives null when the roots are refused, so callers have to check the job before using it.
    directory_result_file_data* top = t.run.Compare(t.l, t.r, false);
    std::vector<directory_result_file_data*> rows;
    for (int d = 0; d < 8; ++d)
        rows.push_back(ChildRow(top, "d" + std::to_string(d)));
    auto job = std::make_unique<CDirMergeD3M>(1, 0);
    wxString why;
    if (!job->SetRoots(PathText(t.l), PathText(t.r), why))
        return nullptr;
    BuildDeleteJob(rows.data(), rows.size(), *job);
    return job;
}

TEST(SyncDeletions, ManyAcrossFoldersEndInTheListsOrderWithEachFailureInItsPlace)
{
    for (const bool synchronisation : {true, false}) {
        SCOPED_TRACE(synchronisation ? "synchronisation" : "delete job after Yes to All");
        DeleteTrees t;
        std::unique_ptr<CDirMergeD3M> job =
            synchronisation ? t.run.Plan(t.l, t.r, 1, false) : DeleteJobOfEveryFolder(t);
        ASSERT_TRUE(job);
        // 240 files and 32 folders, 272 entries, however the job was built.
        ASSERT_EQ(job->DeleteList().size(), size_t{kFiles + 32});
        // After the comparison: two files rewritten, one removed, and a folder swapped
        // for a link to it, moved outside.
        const std::string changed[] = {FilePath(13), FilePath(100)};
        for (const std::string& path : changed)
            BuildTree(t.r, {TreeFile(path, "rewritten", kTreeTime + 5)});
        ASSERT_EQ(::unlink((t.r + "/" + FilePath(57)).c_str()), 0);
        const std::string outside = t.dir.File("outside");
        // The folder has to move away first to free its name for the link.
        ASSERT_EQ(::rename((t.r + "/d6/s2").c_str(), outside.c_str()), 0);
        ASSERT_EQ(::symlink(outside.c_str(), (t.r + "/d6/s2").c_str()), 0);
        // Read after the move, so it holds the ten files that must survive outside.
        const std::string outsideBefore = Manifest(outside);

        FakeRunHost host;
        ScriptedPrompts prompts;
        if (synchronisation) {
            // Two rewritten files, one removed, the link in place of d6/s2 and the ten files
            // listed below it make 14.
            EXPECT_EQ(RunSyncJob(*job, host).failed, 14);
        } else {
            // "Try again" for the removed file and the ten below the link: no.
            for (int i = 0; i < 11; ++i)
                prompts.AnswerBox(zdxANSWER_NO);
            host.answers = {{2, 1}};
            job->ResetStatInfo();
            // The deletion runs on its own thread while this one answers the eleven boxes it
            // posts. The join has to come before the job's results are read.
            std::thread worker([&] {
                int rows = 0;
                job->delete_files_or_folders(host, rows, 0, 0, nullptr);
            });
            EXPECT_TRUE(prompts.RunPosted(11));
            worker.join();
            ASSERT_EQ(prompts.boxes.size(), 11u);
            EXPECT_EQ(prompts.boxes.back().text, "Cannot delete file");
            EXPECT_EQ(host.asked_paths.size(), 1u);
        }

        std::vector<std::string> listed, ended;
        std::string failures, skips, errorPaths;
        for (const DeleteData& e : job->DeleteList()) {
            const std::string path = PathOf(e);
            listed.push_back(path);
            // The slash in "d6/s2/" separates the files below the link from d6/s2 itself, which
            // counts as changed because a link now stands there.
            const char* reason =
                path == changed[0] || path == changed[1] || path == "d6/s2" ? zdPlatform::kChanged
                : path == FilePath(57)                                      ? zdPlatform::kVanished
                : path.compare(0, 6, "d6/s2/") == 0 ? "no folder (a link or a file)"
                                                    : nullptr;
            if (reason) {
                failures += path + ": " + reason + "\n";
                errorPaths += t.r + "/" + path + ": \n";
            }
            // These folders still hold something: d4/s1 keeps file 100, d5/s1 keeps file 13, and
            // d6 keeps the link. d1/s0 is not among them, since its removed file left nothing
            // behind.
            if (path == "d4" || path == "d4/s1" || path == "d5" || path == "d5/s1" || path == "d6")
                skips += path + ": " + zdPlatform::kNotEmpty + "\n";
        }
        for (const SyncEntryOutcome& o : job->Outcomes())
            ended.push_back(o.path);
        EXPECT_EQ(ended, listed);
        EXPECT_EQ(Ended(*job, SyncEntryOutcome::Failed), failures);
        EXPECT_EQ(Ended(*job, SyncEntryOutcome::Skipped), skips);
        // The errors name the same paths in the same order.
        std::string said;
        const std::string errors = job->m_strErrors.ToStdString();
        // Cuts each line after its first colon and space, which leaves the path and drops the
        // wording. Each error has to end with a newline, which is what moves at to the next one.
        for (size_t at = 0; at < errors.size();) {
            const size_t end = errors.find('\n', at);
            said += errors.substr(at, errors.find(": ", at) + 2 - at) + "\n";
            at = end + 1;
        }
        EXPECT_EQ(said, errorPaths);
        // 13 files were not deleted by the run: two rewritten, one already gone and ten behind the
        // link. The 6 folders are the five skipped ones and d6/s2.
        EXPECT_EQ(job->m_nFilesDeleted, kFiles - 13);
        EXPECT_EQ(job->m_nFoldersDeleted, 32 - 6);

        BuildTree(t.expected, {TreeFile(changed[0], "rewritten"), TreeFile(changed[1], "rewritten"),
                               TreeLink("d6/s2", outside)});
        EXPECT_EQ(t.Differences(), "");
        EXPECT_EQ(Manifest(outside), outsideBefore);
    }
}

TEST(SyncDeletions, AStopEndsTheRunAtItsNextEntryWithWhatWasDoneRecorded)
{
    for (const bool synchronisation : {true, false})
        for (const int stopAfter : {1, 100, kFiles + 20}) {
            SCOPED_TRACE(synchronisation ? "synchronisation" : "delete job after Yes to All");
            SCOPED_TRACE(stopAfter);
            DeleteTrees t;
            std::unique_ptr<CDirMergeD3M> job =
                synchronisation ? t.run.Plan(t.l, t.r, 1, false) : DeleteJobOfEveryFolder(t);
            ASSERT_TRUE(job);
            FakeRunHost host;
            host.stopAfter = stopAfter;
            if (synchronisation) {
                const SyncRunResult result = RunSyncJob(*job, host);
                EXPECT_TRUE(result.stopped);
                EXPECT_EQ(SyncEndLine(*job, result), "Synchronization stopped.");
            } else {
                host.answers = {{2, 1}};
                job->ResetStatInfo();
                int rows = 0;
                // Runs on this thread, unlike in the test above: nothing was changed after the
                // comparison, so no box is expected. The result 1 stands for the stop.
                EXPECT_EQ(job->delete_files_or_folders(host, rows, 0, 0, nullptr), 1);
            }

            std::vector<std::string> reached, ended;
            std::vector<TreeEntry> left;
            for (const DeleteData& e : job->DeleteList()) {
                const std::string path = PathOf(e);
                // The first stopAfter entries of the list must be gone and the rest untouched.
                // With 260 of 272 entries, twelve are left.
                if (reached.size() < static_cast<size_t>(stopAfter))
                    reached.push_back(path);
                else if (e.facts[1].kind == zdPlatform::EntryKind::Folder)
                    left.push_back(TreeFolder(path));
                else
                    left.push_back(TreeFile(path, path));
            }
            for (const SyncEntryOutcome& o : job->Outcomes()) {
                ended.push_back(o.path);
                EXPECT_EQ(o.result, SyncEntryOutcome::Done) << o.path;
            }
            // Entries after the stop must have no outcome at all, not even a skipped one.
            EXPECT_EQ(ended, reached);
            EXPECT_EQ(job->m_nFilesDeleted + job->m_nFoldersDeleted, stopAfter);
            EXPECT_EQ(job->m_nFilesCopied, 0);
            BuildTree(t.expected, left);
            EXPECT_EQ(t.Differences(), "");
        }
}

} // namespace
