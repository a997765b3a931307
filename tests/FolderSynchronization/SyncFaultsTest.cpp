/*
 * Plans a job over two small trees, upsets something before or after the comparison, runs the job
 * and checks what became of each entry. The upsets are size limits, missing permissions, removed
 * or rewritten files and folders swapped for links. An entry that cannot be carried out must end
 * with its own reason while the others go on, and neither the old target nor anything outside the
 * roots may suffer. Where the upset comes after the comparison, it has to lie between Plan and
 * Execute. The last tests cover the end box and the jobs refused before a run.
 */
#include "SyncFixture.h"
#include "support/FolderTree.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int64_t kFaultsTime = kTreeTime;

// One line for each failed entry in the order of the outcomes, with the reason but not the step.
std::string Failures(const CDirMergeD3M& job)
{
    std::string text;
    for (const SyncEntryOutcome& o : job.Outcomes())
        if (o.result == SyncEntryOutcome::Failed)
            text += o.path + ": " + o.error.reason + "\n";
    return text;
}

std::string Skips(const CDirMergeD3M& job)
{
    std::string text;
    for (const SyncEntryOutcome& o : job.Outcomes())
        if (o.result == SyncEntryOutcome::Skipped)
            text += o.path + ": " + o.error.reason + "\n";
    return text;
}

// Searches the whole tree below root, so a temporary file left in a subfolder is found too.
bool NoTemporaryFiles(const std::string& root)
{
    return ProgramOutput({"find", root, "-name", ".zd-*"}) == "";
}

// Names the two roots without making them; each test builds its own.
struct Trees
{
    TempDir dir;
    std::string l = dir.File("L");
    std::string r = dir.File("R");
    SyncRun run;
};

// Runs the job in a child under a file-size limit; the child's answer is whether its
// checks held.
bool RunLimited(CDirMergeD3M& job, rlim_t limit, const std::function<bool()>& check)
{
    // The limit cannot be raised again by an ordinary process, so it is set in a child. The child
    // works on a copy of the job: its counters and outcomes never reach the parent, but its files
    // do, so check runs in the child. It leaves through _exit, which runs no destructors for
    // objects the parent still owns.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past this size fails with an error and does not kill the
        // process.
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        FakeRunHost host;
        SyncRun::Execute(job, host);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal counts as a failure, not only one whose checks did not hold.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SyncFaults, AFullDiskFailsThatCopyAndKeepsTheOldTarget)
{
    Trees t;
    BuildTree(t.l, {TreeFile("big", std::string(300000, 'b'), kFaultsTime + 10),
                    TreeFile("small", "s", kFaultsTime + 10)});
    BuildTree(t.r,
              {TreeFile("big", "old bytes", kFaultsTime), TreeFile("small", "old", kFaultsTime)});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    const CDirMergeD3M& j = *job;
    // The limit of 100000 bytes holds for each file on its own: big, with 300000, cannot be
    // written, while small fits.
    EXPECT_TRUE(RunLimited(*job, 100000, [&] {
        return j.FailedCount() == 1 && Failures(j).find("big: ") == 0 && j.m_nFilesCopied == 1 &&
               j.m_strErrors.Contains("big");
    }));
    // The files are shared with the child, so the parent can check them after it has ended.
    EXPECT_EQ(TempDir::ReadFile(t.r + "/big"), "old bytes");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/small"), "s");
    EXPECT_TRUE(NoTemporaryFiles(t.r));
}

TEST(SyncFaults, AReadOnlyTargetFolderFailsItsCopiesWithTheReason)
{
    Trees t;
    BuildTree(t.l,
              {TreeFile("ro/f", "new", kFaultsTime + 10), TreeFile("ro/g", "orphan", kFaultsTime)});
    BuildTree(t.r, {TreeFile("ro/f", "old", kFaultsTime), TreeMode("ro", 0555)});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    const CDirMergeD3M& j = *job;
    // Run without privileges because root could write into the folder despite its mode 0555. Both
    // the replacement of ro/f and the new ro/g need to change the folder, hence two failures.
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            FakeRunHost host;
            SyncRun::Execute(*job, host);
            return j.FailedCount() == 2 &&
                   Failures(j).find("Permission denied") != std::string::npos;
        },
        t.dir.Path()));
    EXPECT_EQ(TempDir::ReadFile(t.r + "/ro/f"), "old");
    EXPECT_FALSE(TempDir::Exists(t.r + "/ro/g"));
}

// The copies of a merge (a job that is no synchronisation) into a read-only folder: each
// failed file copy is said at once, in the box of the default caption, and the run still
// names every failure; a synchronisation of the same copies asks nothing.
TEST(SyncFaults, AFailedFileCopyOfAMergeIsSaidAtOnceAndNotInASynchronisation)
{
    Trees t;
    BuildTree(t.l,
              {TreeFile("ro/f", "new", kFaultsTime + 10), TreeFile("ro/g", "orphan", kFaultsTime)});
    BuildTree(t.r, {TreeFile("ro/f", "old", kFaultsTime), TreeMode("ro", 0555)});
    auto planned = t.run.Plan(t.l, t.r, 1, false);
    auto merge = std::make_unique<CDirMergeD3M>(1, 0);
    wxString why;
    ASSERT_TRUE(merge->SetRoots(PathText(t.l), PathText(t.r), why)) << why;
    // The merge gets the very entries of the synchronisation, so the two runs below differ in the
    // kind of job and not in what they copy.
    for (const MergeData& entry : planned->MergeList())
        merge->AddDataToMergeList(entry);
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            ScriptedPrompts prompts;
            prompts.AnswerBox(zdxANSWER_OK);
            prompts.AnswerBox(zdxANSWER_OK);
            FakeRunHost host;
            // The merge blocks on its boxes, so it runs on another thread while this one answers
            // them.
            std::thread worker([&] {
                int rows = 0;
                merge->merge(host, 0, rows, nullptr);
            });
            const bool asked = prompts.RunPosted(2);
            worker.join();
            EXPECT_TRUE(asked);
            EXPECT_EQ(prompts.boxes.size(), 2u);
            for (const auto& box : prompts.boxes) {
                EXPECT_EQ(box.text, "Unable to copy file; this file may already exist");
                EXPECT_EQ(box.title, "Message");
            }
            EXPECT_EQ(merge->FailedCount(), 2);
            EXPECT_TRUE(merge->m_strErrors.Contains("ro/f") && merge->m_strErrors.Contains("ro/g"));
            // The merge changed nothing in the read-only folder, so the same two copies fail again
            // here. The list is cleared so that a box of this run alone would show.
            prompts.boxes.clear();
            SyncRun::Execute(*planned, host);
            EXPECT_TRUE(prompts.boxes.empty());
            EXPECT_EQ(planned->FailedCount(), 2);
            // Turns the checks made in this function into the one answer that RunUnprivileged
            // passes on.
            return !::testing::Test::HasFailure();
        },
        t.dir.Path()));
    EXPECT_EQ(TempDir::ReadFile(t.r + "/ro/f"), "old");
}

// A copy whose target folder went after the comparison: the folders leading to it are
// made again below the side's root, and the copy lands; where a link to a folder outside
// took that folder's place, nothing is made or written through it.
TEST(SyncFaults, ACopyMakesTheFoldersLeadingToItButNeverThroughALink)
{
    for (const bool planted : {false, true}) {
        SCOPED_TRACE(planted ? "a planted link" : "a removed folder");
        Trees t;
        BuildTree(t.l, {TreeFile("sub/deep/new.txt", "new", kFaultsTime)});
        BuildTree(t.r, {TreeFolder("sub/deep")});
        // sub/deep exists on both sides at this point, so the comparison sees only the file as
        // missing. The folders disappear afterwards.
        auto job = t.run.Plan(t.l, t.r, 1, false);
        ASSERT_EQ(ProgramOutput({"rm", "-rf", t.r + "/sub"}), "");
        const std::string outside = t.dir.File("outside");
        // outside has a folder deep as well, so a copy that followed the link would find a place
        // ready and leave new.txt there.
        BuildTree(outside, {TreeFile("deep/secret", "s")});
        if (planted)
            ASSERT_EQ(::symlink(outside.c_str(), (t.r + "/sub").c_str()), 0);
        FakeRunHost host;
        SyncRun::Execute(*job, host);
        EXPECT_EQ(TempDir::Names(outside + "/deep"), std::set<std::string>{"secret"});
        if (planted) {
            EXPECT_EQ(job->FailedCount(), 1);
        } else {
            EXPECT_EQ(Failures(*job), "");
            EXPECT_EQ(TempDir::ReadFile(t.r + "/sub/deep/new.txt"), "new");
        }
    }
}

TEST(SyncFaults, SourcesRemovedOrRewrittenAfterTheComparisonAreNotCopied)
{
    Trees t;
    BuildTree(t.l, {TreeFile("gone", "g", kFaultsTime + 10),
                    TreeFile("rewritten", "r", kFaultsTime + 10),
                    TreeFile("kept", "k", kFaultsTime + 10)});
    BuildTree(t.r, {TreeFile("gone", "old gone", kFaultsTime),
                    TreeFile("rewritten", "old rewritten", kFaultsTime),
                    TreeFile("kept", "old", kFaultsTime)});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    ::unlink((t.l + "/gone").c_str());
    // Both length and time differ from what the comparison saw.
    BuildTree(t.l, {TreeFile("rewritten", "rewritten later", kFaultsTime + 20)});
    FakeRunHost host;
    SyncRun::Execute(*job, host);
    // The reasons differ: a missing source has vanished, one that is still there with other facts
    // has changed.
    EXPECT_EQ(Failures(*job), "gone: vanished\nrewritten: changed since the comparison\n");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/gone"), "old gone");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/rewritten"), "old rewritten");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/kept"), "k");
    EXPECT_EQ(job->m_nFilesCopied, 1);
}

// Another program writes the targets after the comparison: what it wrote stays, each
// item said as left with the reason, and the rest of the run goes on.
TEST(SyncFaults, TargetsChangedAfterTheComparisonKeepTheirNewContent)
{
    Trees t;
    BuildTree(t.l, {TreeFile("d/rewritten", "left", kFaultsTime + 10),
                    TreeFile("d/appeared", "left only", kFaultsTime),
                    TreeFile("d/new folder/f", "f", kFaultsTime),
                    TreeFile("d/kept", "k", kFaultsTime + 10)});
    BuildTree(
        t.r, {TreeFile("d/rewritten", "old", kFaultsTime), TreeFile("d/kept", "old", kFaultsTime)});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    // One change for each way a target can be in the way: a replaced file with newer content, a
    // file where none was, and a file where a folder should go.
    BuildTree(t.r, {TreeFile("d/rewritten", "written later", kFaultsTime + 20),
                    TreeFile("d/appeared", "made later", kFaultsTime),
                    TreeFile("d/new folder", "a file where the folder goes", kFaultsTime)});
    FakeRunHost host;
    SyncRun::Execute(*job, host);
    const std::string reason = ": the target changed since the comparison; kept\n";
    EXPECT_EQ(Skips(*job),
              "d/appeared" + reason + "d/rewritten" + reason + "d/new folder" + reason);
    // The file below the folder fails and is not skipped, because the folder it needs could not be
    // made.
    EXPECT_EQ(Failures(*job), "d/new folder/f: no folder (a link or a file)\n");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/d/rewritten"), "written later");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/d/appeared"), "made later");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/d/new folder"), "a file where the folder goes");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/d/kept"), "k");
    // The job's own text also holds the step, "replace rewritten", which Skips leaves out.
    EXPECT_NE(job->m_strSkipped.Find("d/rewritten: replace rewritten: the target changed"),
              wxNOT_FOUND)
        << job->m_strSkipped;
    EXPECT_TRUE(NoTemporaryFiles(t.r));
}

TEST(SyncEndBox, ALongListShowsItsFirstItemsAndHowManyMore)
{
    wxString list;
    for (int i = 0; i < 46; ++i)
        list += wxString::Format("/disk/file %d: No space left on device\n", i);
    const wxString capped = CappedItemList(list, 10, 160);
    // Ten items and the closing line make 11 newlines, and 46 less 10 gives the 36 in that line.
    EXPECT_EQ(capped.Freq('\n'), 11u);
    EXPECT_TRUE(capped.StartsWith("/disk/file 0: No space"));
    EXPECT_TRUE(capped.EndsWith("... and 36 more.\n")) << capped;
    EXPECT_EQ(CappedItemList("a\nb\n", 10, 160), "a\nb\n");
    // The line has 503 characters and is cut to 63, with the newline 64. Its end survives, which
    // is where the reason stands.
    const wxString line = CappedItemList(wxString('x', 500) + "END\n", 10, 63);
    EXPECT_EQ(line.length(), 64u);
    EXPECT_TRUE(line.EndsWith("xEND\n"));
}

// Needs a count of at least 200, as d9/f199 is among the files it spoils.
void ManyCopies(int count)
{
    Trees t;
    std::vector<TreeEntry> files;
    for (int i = 0; i < count; ++i)
        files.push_back(TreeFile("d" + std::to_string(i % 10) + "/f" + std::to_string(i),
                                 "file " + std::to_string(i), kFaultsTime));
    BuildTree(t.l, files);
    BuildTree(t.r, {});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    const std::set<std::string> spoilt = {"d3/f13", "d7/f57", "d1/f101", "d9/f199", "d0/f0"};
    // path[1] is the digit of the folder, and the codes of digits are even and odd like the
    // digits. Files in d1, d3, d7 and d9 are rewritten, and d0/f0 is removed.
    for (const std::string& path : spoilt)
        if (path[1] % 2)
            BuildTree(t.l, {TreeFile(path, "rewritten later", kFaultsTime + 5)});
        else
            ::unlink((t.l + "/" + path).c_str());
    FakeRunHost host;
    SyncRun::Execute(*job, host);

    std::vector<std::string> listed, ended;
    for (const MergeData& e : job->MergeList())
        listed.push_back(e.rel_folder.empty() ? e.item : e.rel_folder + "/" + e.item);
    std::string failures;
    for (const std::string& path : listed)
        if (spoilt.count(path))
            failures +=
                path + ": " + (path[1] % 2 ? "changed since the comparison" : "vanished") + "\n";
    for (const SyncEntryOutcome& o : job->Outcomes())
        ended.push_back(o.path);
    EXPECT_EQ(ended, listed);
    EXPECT_EQ(Failures(*job), failures);
    EXPECT_EQ(job->m_nFilesCopied, count - 5);
    // The folders of the five spoilt files are still made, as each has other files to copy.
    EXPECT_EQ(job->m_nFoldersCopied, 10);
    std::string differences;
    // A rewritten file remains on the left only and diff reports it. The removed one is missing on
    // both sides and gives no line.
    for (const std::string& path : listed)
        if (spoilt.count(path))
            differences += path[1] % 2 ? "Only in " + t.l + "/" + path.substr(0, 2) + ": " +
                                             path.substr(3) + "\n"
                                       : "";
    // Both texts are sorted, because diff walks the folders in another order than the job's list.
    // The pipe also ends with the status of sort, so the nonzero status diff gives for differences
    // does not count.
    EXPECT_EQ(ProgramOutput(
                  {"sh", "-c", "diff -rq --no-dereference \"$1\" \"$2\" | sort", "sh", t.l, t.r}),
              ProgramOutput({"sh", "-c", "printf '%s' \"$1\" | sort", "sh", differences}));
    EXPECT_TRUE(NoTemporaryFiles(t.r));
}

// Also past the batches that reach the disk together.
TEST(SyncFaults, ManyCopiesEndInTheListsOrderWithEachFailureInItsPlace)
{
    for (const int count : {200, 2500})
        ManyCopies(count);
}

TEST(SyncFaults, ATargetFolderSwappedForALinkChangesNothingOutside)
{
    Trees t;
    const std::string outside = t.dir.File("outside");
    // Uses the names the job will replace and delete, so a step that followed the link would
    // change these files.
    BuildTree(outside, {TreeFile("f", "outside", kFaultsTime),
                        TreeFile("only_r", "outside too", kFaultsTime)});
    BuildTree(t.l,
              {TreeFile("d/f", "new", kFaultsTime + 10), TreeFile("d/g", "orphan", kFaultsTime)});
    BuildTree(t.r, {TreeFile("d/f", "old", kFaultsTime), TreeFile("d/only_r", "x", kFaultsTime)});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    const std::string before = Manifest(outside);
    TempDir::WriteFile(t.dir.File("keep"), "");
    ::rename((t.r + "/d").c_str(), t.dir.File("moved").c_str());
    ::symlink(outside.c_str(), (t.r + "/d").c_str());
    FakeRunHost host;
    SyncRun::Execute(*job, host);
    EXPECT_EQ(Manifest(outside), before);
    // The replacement of d/f, the copy of d/g and the deletion of d/only_r each fail for
    // themselves.
    EXPECT_EQ(job->FailedCount(), 3) << Failures(*job);
    EXPECT_NE(Failures(*job).find("no folder (a link or a file)"), std::string::npos);
}

TEST(SyncFaults, LinksAreCopiedAsLinksAndPipesAreSkipped)
{
    Trees t;
    const std::string outside = t.dir.File("outside");
    BuildTree(outside, {TreeFile("secret", "outside", kFaultsTime)});
    // Following these links would copy what lies outside, fail on the dangling one and never end
    // on the loop. Opening the pipe to read would wait for a writer.
    BuildTree(t.l, {TreeLink("to_file", outside + "/secret"), TreeLink("to_dir", outside),
                    TreeLink("dangling", "nowhere"), TreeLink("loop", "loop"), TreeFifo("pipe"),
                    TreeFile("plain", "p", kFaultsTime)});
    BuildTree(t.r, {});
    auto job = t.run.Plan(t.l, t.r, 1, false);
    FakeRunHost host;
    SyncRun::Execute(*job, host);
    for (const char* name : {"to_file", "to_dir", "dangling", "loop"}) {
        // readlink writes no closing zero, so the arrays start out zeroed to make the comparison
        // as strings possible.
        char a[4096] = {}, b[4096] = {};
        EXPECT_GT(::readlink((t.l + "/" + name).c_str(), a, sizeof a), 0) << name;
        EXPECT_GT(::readlink((t.r + "/" + name).c_str(), b, sizeof b), 0) << name;
        EXPECT_STREQ(a, b) << name;
    }
    EXPECT_FALSE(TempDir::Exists(t.r + "/pipe"));
    EXPECT_EQ(Skips(*job), "pipe: no file, folder or link; skipped\n");
    EXPECT_EQ(TempDir::ReadFile(t.r + "/plain"), "p");
    EXPECT_EQ(job->FailedCount(), 0) << Failures(*job);
}

TEST(SyncFaults, AFolderTheScanCouldNotReadRefusesTheSynchronisation)
{
    Trees t;
    BuildTree(t.l, {TreeFile("closed/f", "x", kFaultsTime), TreeFile("open", "o", kFaultsTime),
                    TreeMode("closed", 0)});
    BuildTree(t.r, {TreeFile("other", "r", kFaultsTime)});
    const std::string before = Manifest(t.dir.Path());
    // Run without privileges, as root could read the folder despite its mode 0. A folder that was
    // not read looks empty, and set 1 deletes on the right what the left lacks, so the check has
    // to refuse before a plan is made.
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            directory_result_file_data* top = t.run.Compare(t.l, t.r, false);
            wxString why;
            return !CheckListingsComplete(top, why) && why.Contains("closed");
        },
        t.dir.Path()));
    EXPECT_EQ(Manifest(t.dir.Path()), before);
}

TEST(SyncFaults, TreesDeeperThanPathMaxAreCopiedAndDeleted)
{
    Trees t;
    BuildTree(t.l, {});
    BuildTree(t.r, {TreeFile("stale", "x", kFaultsTime)});
    // 40 levels of 120-byte names: about 4,800 bytes of path.
    ASSERT_NE(ProgramOutput({"python3", "-c",
                             "import os,sys\n"
                             "fd=os.open(sys.argv[1],os.O_RDONLY)\n"
                             "for i in range(40):\n"
                             "  n='d'*119+str(i%10); os.mkdir(n,dir_fd=fd)\n"
                             "  nf=os.open(n,os.O_RDONLY,dir_fd=fd); os.close(fd); fd=nf\n"
                             "f=os.open('leaf',os.O_WRONLY|os.O_CREAT,0o644,dir_fd=fd)\n"
                             "os.write(f,b'deep'); os.close(f)\n",
                             t.l}),
              "<failed>");
    auto job = t.run.Plan(t.l, t.r, 1, false);
    FakeRunHost host;
    SyncRun::Execute(*job, host);
    EXPECT_EQ(job->FailedCount(), 0) << Failures(*job);
    // os.fwalk works through folder descriptors, so it reaches the leaf although its full path is
    // too long for a single call. The count of 1 also shows that stale was deleted.
    const std::string walk = "import os,sys\n"
                             "print(sum(len(f) for _,_,f,_ in os.fwalk(sys.argv[1])))\n";
    EXPECT_EQ(ProgramOutput({"python3", "-c", walk, t.r}), "1\n");
    // Gone on the left: the same set deletes it on the right, deepest first.
    ASSERT_NE(ProgramOutput({"python3", "-c", "import shutil,sys\nshutil.rmtree(sys.argv[1])\n",
                             t.l + "/" + std::string(119, 'd') + "0"}),
              "<failed>");
    // A new comparison is needed, since the first one describes the tree before it was removed.
    SyncRun again;
    auto remove = again.Plan(t.l, t.r, 1, false);
    SyncRun::Execute(*remove, host);
    EXPECT_EQ(remove->FailedCount(), 0) << Failures(*remove);
    EXPECT_EQ(remove->m_nFoldersDeleted, 40);
    // -mindepth 1 leaves out the root itself, which has to stay.
    EXPECT_EQ(ProgramOutput({"find", t.r, "-mindepth", "1"}), "");
}

TEST(SyncRoots, SpellingsOfOneFolderPlanAlikeAndNestedRootsAreRefused)
{
    TempDir dir;
    BuildTree(dir.File("X"), {TreeFile("a", "a", kFaultsTime)});
    BuildTree(dir.File("Y"), {});
    const std::string x = dir.File("X");
    // The accepted spellings all lead to X and must give it as the same root. Refused are two
    // names for one folder, a folder inside the other, the root of the file system in two
    // spellings, and a path that is not absolute.
    const struct
    {
        std::string left, right;
        bool accepted;
    } cases[] = {
        {x + "/.", dir.File("Y"), true},
        {x + "/", dir.File("Y"), true},
        {x + "//", dir.File("Y") + "/", true},
        {dir.File("Y") + "/../X", dir.File("Y"), true},
        {x, x + "/.", false},
        {x, dir.Path(), false},
        {x + "/sub/..", x, false},
        {"/.", x, false},
        {"/usr/..", x, false},
        {"relative", x, false},
    };
    for (const auto& c : cases) {
        CDirMergeD3M job(1, 1);
        wxString why;
        EXPECT_EQ(job.SetRoots(PathText(c.left), PathText(c.right), why), c.accepted) << c.left;
        // A refusal must come with an explanation; its wording is left open here.
        if (c.accepted)
            EXPECT_EQ(job.Root(0), x) << c.left;
        else
            EXPECT_FALSE(why.empty());
    }
}

TEST(SyncRefusals, RemoteSidesWithoutServerAndHandOversAreRefusedBeforeAnythingChanges)
{
    CDirMergeD3M remote(1, 1);
    remote.m_nRightRemoteSide = 2;
    wxString why;
    EXPECT_FALSE(remote.CheckRunnable(why));
    EXPECT_EQ(why, "The server side of the job cannot be reached.");
    // Each way of handing over is tried alone, with -1 for the one not used.
    for (const auto& [finder, secure] : {std::pair<int, int>{0, -1}, {-1, 0}}) {
        CDirMergeD3M handOver(1, 0, finder, secure);
        EXPECT_FALSE(handOver.CheckRunnable(why));
        EXPECT_EQ(why, "The application to hand these items to is not installed.");
    }
}

} // namespace
