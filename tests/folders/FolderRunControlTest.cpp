// Running, stopping and closing: one run at a time, a stop during the scan, the
// matching and a content comparison says so and leaves no listing or thread behind,
// a pair counts as done only once judged, closing during a run waits for its workers,
// and the root chain of "Display root directories".
#include "Config/NativePath.h"
#include "folders/FolderEngineFixture.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <future>

namespace {

// Each tree has 300 equal files in 10 folders, which gives 310 rows: enough to stop a run halfway,
// and identical throughout if it completes.
class RunControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<TreeEntry> tree;
        for (int i = 0; i < 300; ++i)
            tree.push_back(TreeFile("d" + std::to_string(i % 10) + "/f" + std::to_string(i), "x"));
        BuildTree(a, tree);
        BuildTree(b, tree);
    }
    // For use after a stopped run: the engine must be idle and must have dropped the scan listing
    // of each side.
    void ExpectNothingLeft()
    {
        EXPECT_FALSE(f.engine->IsRunning());
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(f.engine->Listing(s), nullptr) << s;
    }

    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    FolderEngineFixture f;
};

TEST_F(RunControl, ASecondRunIsRefusedWhileOneRuns)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> matching{false};
    // The hook holds the first run at the start of its matching until the promise is fulfilled,
    // and the flag tells the test that it got there. So the second call is certain to meet a run
    // in progress, without relying on timing.
    f.host.beforeMatching = [&]() {
        matching.store(true);
        released.wait();
    };
    std::thread first([&]() {
        bool started = false;
        f.engine->GetDirResult(PathText(a), PathText(b), "", 0, started, 0, nullptr, 0, 0, 0,
                               false);
    });
    while (!matching.load())
        std::this_thread::yield();
    // Starts as true, so that the check below shows the refused call setting it to false.
    bool started = true;
    EXPECT_EQ(f.engine->GetDirResult(PathText(a), PathText(b), "", 0, started, 0, nullptr, 0, 0, 0,
                                     false),
              0u);
    EXPECT_FALSE(started);
    // These are the scans of the first run's two sides; the refused call added none.
    EXPECT_EQ(f.host.scanBodies.load(), 2);
    release.set_value();
    first.join();
    // Joining the thread ends only the call that started the run. The rest finishes while the host
    // pumps.
    EXPECT_TRUE(f.host.PumpUntil([&]() { return !f.engine->IsRunning(); }));
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
}

TEST_F(RunControl, AStopDuringTheScanSaysStoppedAndFreesTheListings)
{
    // Stopping from the hook puts the stop at the scan on every machine, however fast the scan is.
    f.host.beforeScan = [&]() { f.host.stop.store(true); };
    f.Run(a, b);
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Stopped);
    EXPECT_FALSE(f.host.LastReport().allIdentical);
    ExpectNothingLeft();
}

TEST_F(RunControl, AStopDuringTheMatchingSaysStoppedAndLeavesTheRestIncomplete)
{
    // Step 40 comes well before the 310 rows are done, so some rows are missing and the top
    // folder's listing must not pass as complete.
    f.host.stopAtStep = 40;
    f.Run(a, b);
    const FolderRunReport report = f.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Stopped);
    EXPECT_FALSE(report.allIdentical);
    EXPECT_FALSE(f.host.summaryAllIdentical);
    ASSERT_NE(f.Top(), nullptr);
    EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
    EXPECT_LT(f.Rows().size(), 310u);
    ExpectNothingLeft();
    // The next run scans again and completes.
    f.host.stopAtStep = -1;
    // The flag outlasts the stopped run; left set, it would end the next run too.
    f.host.stop.store(false);
    f.Run(a, b);
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
    EXPECT_TRUE(f.host.LastReport().allIdentical);
    EXPECT_EQ(f.Rows().size(), 310u);
}

TEST_F(RunControl, AStopDuringAContentComparisonLeavesThePairNotCompared)
{
    // 8 MiB of equal bytes: the comparison cannot finish early at a difference and runs long
    // enough to be interrupted.
    const std::string big(8 << 20, 'b');
    TempDir::WriteFile(a + "/big", big);
    TempDir::WriteFile(b + "/big", big);
    // The limit counts from the polls made so far, because the scan has already used up a number
    // of them.
    f.host.beforeMatching = [&]() { f.host.stopAfterPolls = f.host.Polls() + 30; };
    f.Run(a, b);
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Stopped);
    const auto rows = f.Rows();
    ASSERT_TRUE(rows.count("big"));
    const RowView& row = rows.at("big");
    EXPECT_FALSE(row.Identical(0, 1));
    // Although the contents are equal, the pair must claim neither result, on either side.
    EXPECT_TRUE(row.row->status & ZdSideBit(ZD_ST_NOT_COMPARED, 0));
    EXPECT_TRUE(row.row->status & ZdSideBit(ZD_ST_NOT_COMPARED, 1));
    ExpectNothingLeft();
}

TEST_F(RunControl, APairCountsAsDoneOnlyOnceItsContentIsJudged)
{
    const std::string c = dir.File("c");
    const std::string d = dir.File("d");
    BuildTree(c, {TreeFile("x.txt", "one\n"), TreeFile("y.txt", "same\n")});
    BuildTree(d, {TreeFile("x.txt", "two\n"), TreeFile("y.txt", "same\n")});
    f.host.settings.compareMethod = 2;
    std::vector<uint64_t> stepsWhileJudging;
    // Notes the progress at the moment a pair is being judged. With a total of 4, each noted step
    // must be below 4, and 4 is reached only when the run is over.
    f.host.compareText = [&](const wxString&, const wxString&) {
        stepsWhileJudging.push_back(f.host.progressStep.load());
        return TextPairAnswer::Differ;
    };
    f.Run(c, d);
    ASSERT_EQ(f.host.progressTotal.load(), 4u);
    // Without this the loop would pass even if the engine never asked for a text comparison.
    ASSERT_FALSE(stepsWhileJudging.empty());
    for (const uint64_t step : stepsWhileJudging)
        EXPECT_LT(step, f.host.progressTotal.load());
    EXPECT_EQ(f.host.progressStep.load(), f.host.progressTotal.load());
}

TEST_F(RunControl, ClosingDuringARunWaitsForItsWorkers)
{
    std::thread start([&]() {
        bool started = false;
        f.engine->GetDirResult(PathText(a), PathText(b), "", 0, started, 0, nullptr, 0, 0, 0,
                               false);
    });
    start.join();
    // The matching worker now waits for a validation nobody runs: closing ends it.
    f.engine->Close();
    EXPECT_FALSE(f.engine->IsRunning());
    // Destroying the engine here keeps a worker that outlived Close from showing up only in the
    // fixture's teardown.
    f.engine.reset();
}

// The sides lie at different depths, Users/a/x against Users/b. The common folders down to Users
// come first, then a, which only the left side has, and below it the compared pair x and b.
TEST_F(RunControl, DisplayRootDirectoriesGivesTheChainAboveTheComparedFolders)
{
    const std::string x = dir.File("Users/a/x");
    const std::string other = dir.File("Users/b");
    BuildTree(dir.Path(), {TreeFile("Users/a/x/f", "1"), TreeFile("Users/b/f", "1")});
    f.host.settings.displayRootDirs = true;
    f.Run(x, other);
    std::vector<std::string> chain;
    const directory_result_file_data* row = f.engine->GetRootItem();
    // The flagged rows hang below each other through folders. The loop leaves row at the first one
    // without the flag, which is the compared pair checked further down.
    for (; row && (row->row_flags & ZD_ROW_ROOT); row = row->folders)
        chain.push_back(NativeBytes(row->name));
    // "/", the folders of the temporary folder, then Users and a.
    ASSERT_GE(chain.size(), 3u);
    EXPECT_EQ(chain[0], "");
    // Counted from the end, because the number of folders above the temporary one depends on the
    // machine.
    EXPECT_EQ(chain[chain.size() - 2], "Users");
    EXPECT_EQ(chain.back(), "a");
    // Stops at the last flagged row, directly above the pair. This a is a row and hides the
    // fixture's path of the same name.
    const directory_result_file_data* a = f.engine->GetRootItem();
    while (a->folders && (a->folders->row_flags & ZD_ROW_ROOT))
        a = a->folders;
    EXPECT_TRUE(a->status & ZdSideBit(ZD_ST_PRESENT, 0));
    EXPECT_FALSE(a->status & ZdSideBit(ZD_ST_PRESENT, 1));
    // Shifted by one, the flag speaks of the second side. That side has no folder at this level,
    // but its text still names b.
    EXPECT_TRUE(a->view_flags & (ZD_VIEW_NO_FOLDER << 1));
    EXPECT_EQ(NativeBytes(a->side_text[1]), "b");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(NativeBytes(row->name), "x");
    EXPECT_EQ(NativeBytes(row->side_text[0]), "x");
    EXPECT_EQ(NativeBytes(row->side_text[1]), "b");
    EXPECT_EQ(row->parent, a);
    ASSERT_NE(row->files, nullptr);
    // The files named f are paired and found equal although the folders holding them have
    // different names.
    EXPECT_TRUE(row->files->status & ZdSideBit(ZD_ST_IDENTICAL, 0));
}

} // namespace
