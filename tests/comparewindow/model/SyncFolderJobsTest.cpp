// Accept All's plans run by the folder synchronisation's job, on real folders with
// hostile names and a planted link: afterwards rsync finds nothing left to send from
// the source, the link still names its own target and what lay outside is untouched;
// a read-only target folder is reported as a failed item (as an ordinary user); server
// and archive sides are refused with the job's reasons before anything is made.
#include "comparewindow/model/SyncFolderJobs.h"
#include "comparewindow/model/FolderAcceptAll.h"
#include "comparewindow/model/RecordingFolderRunHost.h"
#include "folders/FolderEngineFixture.h"
#include "foldersession/FolderExpansion.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Prepares two folders and carries a copy through its stages. The engine compares the folders into
// a tree of rows, the planner turns rows into a plan, MakeCopyJob checks the plan and returns a
// job or a reason, and DirMerge runs the job and reports to the recording host. The results are
// then read from the disk, mostly by asking rsync, so they do not rest on the program's own
// comparison.
class CopyJobs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This file lies beside the two folders and only the link in a leads to it. Its contents
        // are checked after copies to show that nothing was written through the link.
        TempDir::WriteFile(outside, "outside\n");
        // The names are chosen to break careless handling: "-rf" looks like an option, "q?*" like
        // a pattern, and one name is not valid UTF-8. The two versions of sub/deep.txt have the
        // same length, so only their contents tell them apart.
        BuildTree(a, {TreeFile("same.txt", "one\n"), TreeFile("changed.txt", "old\n"),
                      TreeFile("-rf", "dash\n"), TreeFile("a b", "spaced\n"),
                      TreeFile("q?*", "wild\n"), TreeFile("\xff\xfe-bytes", "latin\n"),
                      TreeFile("sub/deep.txt", "x\n"), TreeFile("new/two/three", "3\n"),
                      TreeFolder("emptynew"), TreeLink("link", outside)});
        BuildTree(b, {TreeFile("same.txt", "one\n"), TreeFile("changed.txt", "new and longer\n"),
                      TreeFile("-rf", "other\n"), TreeFile("onlyright", "r\n"),
                      TreeFile("sub/deep.txt", "y\n")});
    }
    // The plan of Accept All from a to b, as the window makes it.
    FolderCopyPlan Plan(FolderEngineFixture& engine)
    {
        engine.Run(a, b);
        directory_result_file_data* root = engine.engine->GetRootItem();
        ExpandFolderRow(root, true);
        engine.engine->ReNumberItems();
        FolderCopyDirection d;
        // Direction 0 copies from the first side to the second.
        FolderCopyDirectionOf(0, d);
        // The roots end in a slash, and the third is empty because two sides are compared.
        const wxString roots[3] = {PathText(a + "/"), PathText(b + "/"), wxString()};
        return PlanFolderAcceptAll(root, d, roots, false, 1);
    }
    // The callback holds a reference to the engine, so the engine must outlive the jobs. The tests
    // declare it first for that reason, and the lock it hands out is the engine's own, not a copy.
    static SyncFolderJobs Jobs(FolderEngineFixture& engine)
    {
        return SyncFolderJobs(
            [&engine]() -> std::recursive_mutex& { return engine.engine->TreeLock(); },
            [] { return false; });
    }
    // What rsync would still send from a to b (links as links, by content).
    std::string StillToSend()
    {
        // With -n rsync only lists, and with -c it compares contents, which the equal-length
        // versions of sub/deep.txt need. An empty answer means b has everything that a has. Items
        // found only in b are not listed, so they need checks of their own.
        return ProgramOutput({"rsync", "-rlcn", "--itemize-changes", a + "/", b + "/"});
    }

    // The folder must be declared first, as the three paths below are built from it.
    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    std::string outside = dir.File("outside");
};

TEST_F(CopyJobs, AcceptAllLeavesNothingForRsyncToSend)
{
    FolderEngineFixture engine;
    const FolderCopyPlan plan = Plan(engine);
    ASSERT_FALSE(plan.items.empty());
    // There has to be something to send beforehand, or the empty answer after the copy would prove
    // nothing.
    ASSERT_NE(StillToSend(), "");
    SyncFolderJobs jobs = Jobs(engine);
    wxString why;
    std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
    ASSERT_NE(job, nullptr) << why;
    // Asked before the run, since moving the job into DirMerge leaves this pointer empty.
    EXPECT_EQ(job->GetSyncMode(), 0);
    RecordingHost host;
    DirMerge(std::move(job), host);
    EXPECT_EQ(StillToSend(), "");
    EXPECT_TRUE(host.failures.empty());
    // readlink adds no terminating zero. The zeroed buffer and the size reduced by one make sure
    // there is one.
    char target[512] = {};
    ASSERT_GT(::readlink((b + "/link").c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), outside);
    EXPECT_EQ(TempDir::ReadFile(outside), "outside\n");
    EXPECT_EQ(TempDir::ReadFile(b + "/onlyright"), "r\n") << "the target's own items stay";
    EXPECT_EQ(host.steps, (std::vector<std::string>{"tree", "line"})) << "compared again";
}

// A merge of selected rows copies those rows (a folder with its shown rows) and
// nothing else; the plan counts what the copy writes.
TEST_F(CopyJobs, AMergeOfSelectedRowsCopiesThoseRowsOnly)
{
    FolderEngineFixture engine;
    engine.Run(a, b);
    directory_result_file_data* root = engine.engine->GetRootItem();
    ExpandFolderRow(root, true);
    engine.engine->ReNumberItems();
    const auto rows = engine.Rows();
    std::vector<directory_result_file_data*> selected;
    for (const char* path : {"sub/deep.txt", "a b", "new/", "new/two/three", "same.txt"}) {
        const auto row = rows.find(path);
        // A path without a row becomes a null entry, so the count below stops the test before the
        // entry is used.
        selected.push_back(
            row == rows.end() ? nullptr : const_cast<directory_result_file_data*>(row->second.row));
    }
    ASSERT_EQ(std::count(selected.begin(), selected.end(), nullptr), 0);
    // The index follows the order of the path list above and must change with it.
    selected[3]->view_flags &= ~ZD_VIEW_SHOWN; // new/two/three, hidden by a filter
    FolderCopyDirection d;
    FolderCopyDirectionOf(0, d);
    const wxString roots[3] = {PathText(a + "/"), PathText(b + "/"), wxString()};
    const FolderCopyPlan plan = PlanFolderMerge(root, selected, d, roots, 1);
    EXPECT_EQ(plan.items.size(), 4u) << "new/two/three goes with new";
    // The two files are sub/deep.txt, which replaces one in b, and "a b", which is new there. The
    // two folders are new and new/two. same.txt is equal on both sides and adds nothing, and the
    // hidden file is not counted.
    EXPECT_EQ(plan.files, 2);
    EXPECT_EQ(plan.replaced, 1);
    EXPECT_EQ(plan.folders, 2);
    SyncFolderJobs jobs = Jobs(engine);
    wxString why;
    std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    DirMerge(std::move(job), host);
    EXPECT_TRUE(host.failures.empty());
    // What is still to send: the rows not selected (rsync escapes the bytes name).
    std::istringstream left(ProgramOutput({"rsync", "-rlcn", "--out-format=%n", a + "/", b + "/"}));
    // A set makes the comparison independent of the order in which rsync lists the names.
    std::set<std::string> names;
    for (std::string line; std::getline(left, line);)
        names.insert(line);
    // new/two/three is still to send because it was hidden, even though it had been selected
    // itself. The last name is rsync's octal form of the bytes 0xFF and 0xFE.
    EXPECT_EQ(names, (std::set<std::string>{"-rf", "changed.txt", "emptynew/", "link", "q?*",
                                            "new/two/three", "\\#377\\#376-bytes"}));
    struct stat made = {};
    // The folder new/two is made although the only file in it was hidden.
    EXPECT_EQ(::stat((b + "/new/two").c_str(), &made), 0);
    EXPECT_EQ(TempDir::ReadFile(outside), "outside\n");
}

// Rows chosen inside folders only the source holds, without those folders: the copy
// makes the folders above them, each once, and counts them.
TEST_F(CopyJobs, RowsChosenInsideFoldersTheTargetLacksAreCopiedIntoFoldersMadeForThem)
{
    // In the first case new and new/two are made for one file. In the second new is made above the
    // chosen new/two, which again gives 2. The third adds a file in sub, which b already has, so
    // the number stays 2.
    const struct
    {
        std::vector<const char*> chosen;
        int folders; // made
        std::vector<std::string> written;
    } cases[] = {
        {{"new/two/three"}, 2, {"new/two/three"}},
        {{"new/two/"}, 2, {"new/two/three"}},
        {{"new/two/three", "sub/deep.txt"}, 2, {"new/two/three", "sub/deep.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.front());
        // Each case needs untouched folders: those made by the case before would already exist in
        // b and lower the count. SetUp then builds both trees again.
        ASSERT_EQ(ProgramOutput({"rm", "-rf", a, b}), "");
        SetUp();
        FolderEngineFixture engine;
        engine.Run(a, b);
        directory_result_file_data* root = engine.engine->GetRootItem();
        ExpandFolderRow(root, true);
        engine.engine->ReNumberItems();
        const auto rows = engine.Rows();
        std::vector<directory_result_file_data*> selected;
        for (const char* path : c.chosen) {
            ASSERT_TRUE(rows.count(path)) << path;
            selected.push_back(const_cast<directory_result_file_data*>(rows.at(path).row));
        }
        FolderCopyDirection d;
        FolderCopyDirectionOf(0, d);
        const wxString roots[3] = {PathText(a + "/"), PathText(b + "/"), wxString()};
        const FolderCopyPlan plan = PlanFolderMerge(root, selected, d, roots, 1);
        EXPECT_EQ(plan.folders, c.folders);
        SyncFolderJobs jobs = Jobs(engine);
        wxString why;
        std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
        ASSERT_NE(job, nullptr) << why;
        RecordingHost host;
        DirMerge(std::move(job), host);
        EXPECT_TRUE(host.failures.empty());
        // cmp prints nothing when two files are equal.
        for (const std::string& path : c.written)
            EXPECT_EQ(ProgramOutput({"cmp", a + "/" + path, b + "/" + path}), "") << path;
    }
}

// A merge that takes a row which could not be read on the source or the target side,
// itself or below a selected folder, is refused by name; other sides' errors do not
// count.
TEST_F(CopyJobs, AMergeTakingAnUnreadRowIsRefused)
{
    FolderEngineFixture engine;
    engine.Run(a, b);
    directory_result_file_data* root = engine.engine->GetRootItem();
    ExpandFolderRow(root, true);
    engine.engine->ReNumberItems();
    const auto rows = engine.Rows();
    auto* sub = const_cast<directory_result_file_data*>(rows.at("sub/").row);
    auto* deep = const_cast<directory_result_file_data*>(rows.at("sub/deep.txt").row);
    const wxString roots[3] = {PathText(a + "/"), PathText(b + "/"), wxString()};
    FolderCopyDirection d;
    FolderCopyDirectionOf(0, d);
    // The plan is made anew at each call, so it sees the flags changed in between. Only the folder
    // sub is selected, which means that deep.txt is reached as a row below it.
    const auto refusal = [&] {
        return FolderRowsRefusal(PlanFolderMerge(root, {sub}, d, roots, 1));
    };
    EXPECT_EQ(refusal(), "");
    // Sides count from 0 here, so 2 is the third side and the 1 used next is the target. The bits
    // add up: the third side's error stays set through the checks that follow.
    deep->status |= ZdSideBit(ZD_ST_ERROR, 2);
    EXPECT_EQ(refusal(), "") << "a third side's error";
    deep->status |= ZdSideBit(ZD_ST_ERROR, 1);
    EXPECT_EQ(refusal(), "deep.txt could not be read: nothing is copied.");
    deep->view_flags &= ~ZD_VIEW_SHOWN;
    // The error bits are still set; hiding the row takes it out of the plan, and its error with
    // it.
    EXPECT_EQ(refusal(), "") << "a hidden row is not copied";
}

TEST_F(CopyJobs, AReadOnlyTargetFolderIsReportedAsAFailure)
{
    // The superuser could write to the folder despite its mode, so the test runs as an ordinary
    // user. The function returns its verdict as a bool, which is why it uses EXPECT checks
    // throughout: a failing ASSERT returns without a value and would not compile here.
    const bool passed = RunUnprivileged(
        [&]() {
            FolderEngineFixture engine;
            const FolderCopyPlan plan = Plan(engine);
            ::chmod((b + "/sub").c_str(), 0555);
            // The folder loses its write permission only after planning, so sub/deep.txt is in the
            // plan and the failure arises during the copy.
            SyncFolderJobs jobs = Jobs(engine);
            wxString why;
            std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
            EXPECT_NE(job, nullptr) << why;
            RecordingHost host;
            DirMerge(std::move(job), host);
            ::chmod((b + "/sub").c_str(), 0755);
            EXPECT_EQ(TempDir::ReadFile(b + "/sub/deep.txt"), "y\n");
            EXPECT_EQ(host.failures.size(), 1u);
            // EXPECT does not stop the test, so the first entry may be read only when there is
            // one.
            if (!host.failures.empty()) {
                EXPECT_NE(host.failures[0].find("Folder operation finished with 1 error."),
                          std::string::npos)
                    << host.failures[0];
                EXPECT_NE(host.failures[0].find(b + "/sub/deep.txt"), std::string::npos)
                    << host.failures[0];
            }
            // Everything else went across.
            EXPECT_EQ(ProgramOutput({"rsync", "-rlcn", "--out-format=%n", a + "/", b + "/"}),
                      "sub/deep.txt\n");
            return !::testing::Test::HasFailure();
        },
        dir.Path());
    EXPECT_TRUE(passed);
}

// Another program rewrites a target after the comparison: the copy keeps it and says
// which and why, beside the copies done.
TEST_F(CopyJobs, ATargetChangedSinceTheComparisonIsKeptAndSaid)
{
    FolderEngineFixture engine;
    const FolderCopyPlan plan = Plan(engine);
    // The new text has another length than the compared "y\n", so the change does not show in the
    // file's time alone.
    TempDir::WriteFile(b + "/sub/deep.txt", "theirs, written after the comparison\n");
    SyncFolderJobs jobs = Jobs(engine);
    wxString why;
    std::unique_ptr<FolderJob> job = jobs.MakeCopyJob(plan, why);
    ASSERT_NE(job, nullptr) << why;
    RecordingHost host;
    DirMerge(std::move(job), host);
    EXPECT_EQ(TempDir::ReadFile(b + "/sub/deep.txt"), "theirs, written after the comparison\n");
    ASSERT_EQ(host.failures.size(), 1u);
    // A target kept on purpose is worded as an item left as it was, unlike the write failure
    // above, which is counted as an error.
    EXPECT_EQ(host.failures[0], "Folder operation left 1 item as it was:\n" + b +
                                    "/sub/deep.txt: replace deep.txt: the target changed since "
                                    "the comparison; kept\n");
    // Only the kept file still differs, so the other items were copied in the same run.
    EXPECT_EQ(ProgramOutput({"rsync", "-rlcn", "--out-format=%n", a + "/", b + "/"}),
              "sub/deep.txt\n");
}

TEST_F(CopyJobs, ServerAndArchiveSidesAreRefusedBeforeAnythingIsMade)
{
    FolderEngineFixture engine;
    // The cases reuse a plan that has items and change only its roots. A refusal must then come
    // from the roots and not from an empty plan, which is refused too, as the last check shows.
    const FolderCopyPlan real = Plan(engine);
    ASSERT_FALSE(real.items.empty());
    const std::string archive = dir.File("packed.zip");
    TempDir::WriteFile(archive, "PK\x03\x04");
    struct Case
    {
        wxString left, right;
        wxString why;
    };
    // The third case names a regular file where a folder is required. In the last the target lies
    // inside the source, where a copy would write into the tree it is reading.
    const Case cases[] = {
        {"ftp://host/x/", PathText(b + "/"),
         "ftp://host/x/ cannot be reached: this window has no remote files."},
        {PathText(a + "/"), "sftp://host/y/",
         "sftp://host/y/ cannot be reached: this window has no remote files."},
        {PathText(archive), PathText(b + "/"), PathText(archive) + " is not a folder."},
        {PathText(a + "/"), PathText(a + "/sub/"),
         wxString::Format("%s and %s are the same folder or lie one inside the other.",
                          PathText(a + "/"), PathText(a + "/sub/"))},
    };
    // Taken before the refusals and compared after them, this listing shows that b did not gain or
    // lose anything that matters to the copy.
    const std::string before = StillToSend();
    SyncFolderJobs jobs = Jobs(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left + " " + c.right);
        FolderCopyPlan plan = real;
        plan.pairRoots[0] = c.left;
        plan.pairRoots[1] = c.right;
        wxString why;
        EXPECT_EQ(jobs.MakeCopyJob(plan, why), nullptr);
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(StillToSend(), before);
    wxString why;
    EXPECT_EQ(jobs.MakeCopyJob(FolderCopyPlan{}, why), nullptr);
}

} // namespace
