// The folder runs' bodies over a scripted job: the synchronisation log's lines in
// order with their counts, failures never reported as a clean run (a copy or a
// deletion that failed ends as incomplete), a stop in the delete phase skipping the
// copies, the refresh that ends every synchronisation, and jobs discarded unrun when
// the window goes.
#include "comparewindow/model/FolderRunBodies.h"
#include "comparewindow/model/RecordingFolderRunHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives SyncFolders, DirMerge and DeleteFolders with a job whose results are scripted and a host
// that records what it is asked to do. A test fills a Script, wraps it in a ScriptedJob, hands the
// job over to the body, and then compares the recorded calls, steps, output and failures. The
// Script stays with the test, because the job itself has been given away by the time the results
// are read.
struct Script
{
    // Returned by delete_files_or_folders, as copied is by merge. The log's numbers come from
    // counts instead.
    int deleted = 0;
    int copied = 0;
    // Handed out by both operations. Without an archive, 1 lets the rows be updated in place and 0
    // leads to a full refresh.
    int rowsUpdated = 1;
    // -1 leaves the caller's variable untouched, as a job with nothing to say would; 0 and 1 are
    // written to it.
    int nestedRequested = -1;
    bool stopInDelete = false;
    bool archive = false;
    int syncMode = 1;
    FolderJobCounts counts;
    // Job calls in the order they happened, so a test can see both order and omissions.
    std::vector<std::string> calls;
};

// Keeps a reference to the Script, which must outlive the job; the tests declare it before the
// body is called.
class ScriptedJob : public FolderJob
{
public:
    explicit ScriptedJob(Script& script) : m_script(script) {}
    int GetSyncMode() const override { return m_script.syncMode; }
    bool HasArchive() const override { return m_script.archive; }
    // Differs from SyncBytes so that the recorded call shows which total was used: a
    // synchronisation must record "merge 20", not "merge 10".
    uint64_t TotalBytes() const override { return 10; }
    uint64_t SyncBytes() const override { return 20; }
    void ResetStatInfo() override { m_script.calls.push_back("reset"); }
    int merge(uint64_t bytes, int& rowsUpdated, std::atomic<int>*) override
    {
        m_script.calls.push_back("merge " + std::to_string(bytes));
        rowsUpdated = m_script.rowsUpdated;
        return m_script.copied;
    }
    int delete_files_or_folders(int& rowsUpdated, bool, int& nestedRequested,
                                std::atomic<int>* stopped) override
    {
        m_script.calls.push_back("delete");
        rowsUpdated = m_script.rowsUpdated;
        if (m_script.nestedRequested >= 0)
            nestedRequested = m_script.nestedRequested;
        // Raises the flag during the deletion, as a user's stop would. The pointer is tested first
        // because a caller may pass none.
        if (m_script.stopInDelete && stopped)
            stopped->store(1);
        return m_script.deleted;
    }
    FolderJobCounts Counts() const override { return m_script.counts; }

private:
    Script& m_script;
};

// Written as an output entry of its own, before the result is known.
const char kStart[] = "\n==================================\nSynchronization started.\n";

TEST(FolderRunBodies, TheSynchronisationLogHoldsItsLinesInOrder)
{
    struct Row
    {
        const char* name;
        bool stop;
        int filesCopied, filesDeleted;
        const char* errors;
        const char* log;
    };
    // The error count is the number of lines in errors: two lines give "2 errors". Paths with
    // spaces or a leading dash must come through unaltered. A stopped run prints the cancel line
    // in place of counts.
    const Row rows[] = {
        {"clean", false, 3, 1, "",
         "Files Copied: 3\nFiles Deleted: 1\nFolders Copied: 0\nFolders Deleted: 0\n"
         "Synchronization completed.\n=================================="},
        {"failures", false, 1, 0, "/t/a b: Permission denied\n/t/-rf: No space left on device\n",
         "Files Copied: 1\nFiles Deleted: 0\nFolders Copied: 0\nFolders Deleted: 0\n"
         "Errors:\n/t/a b: Permission denied\n/t/-rf: No space left on device\n"
         "Synchronization finished with 2 errors.\n=================================="},
        {"stopped", true, 0, 0, "", "Folder Synchronization was canceled.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Script script;
        // Both returns are 1 in every row, while the clean row logs 3 copied and 1 deleted. This
        // shows that the log takes its numbers from Counts().
        script.deleted = 1;
        script.copied = 1;
        script.stopInDelete = row.stop;
        script.counts.filesCopied = row.filesCopied;
        script.counts.filesDeleted = row.filesDeleted;
        script.counts.errors = row.errors;
        RecordingHost host;
        SyncFolders(std::make_unique<ScriptedJob>(script), host);
        // Stops the test here on a mismatch, since the next lines index both entries.
        ASSERT_EQ(host.output.size(), 2u);
        EXPECT_EQ(host.output[0], kStart);
        EXPECT_EQ(host.output[1], row.log);
        // Deletions come before copies, so a stop raised while deleting must leave merge uncalled.
        const std::vector<std::string> calls =
            row.stop ? std::vector<std::string>{"reset", "delete"}
                     : std::vector<std::string>{"reset", "delete", "merge 20"};
        EXPECT_EQ(script.calls, calls);
        // However it went, the run ends idle, repacks and refreshes fully.
        ASSERT_GE(host.steps.size(), 4u);
        EXPECT_EQ(host.steps.front(), "running");
        // Only the last four steps are compared, since those in between may differ from row to
        // row. The size check above keeps end() - 4 inside the vector.
        const std::vector<std::string> tail(host.steps.end() - 4, host.steps.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"line", "idle", "repack", "full"}));
    }
}

TEST(FolderRunBodies, ASynchronisationWithoutTheLogWritesNothingAndStillRefreshes)
{
    Script script; // nothing deleted, nothing copied
    RecordingHost host;
    host.showLog = false;
    SyncFolders(std::make_unique<ScriptedJob>(script), host);
    EXPECT_TRUE(host.output.empty());
    EXPECT_EQ(host.steps, (std::vector<std::string>{"running", "line", "idle", "repack", "full"}));
}

// Every row scripts one error, so "incomplete" and "line" must close each list of steps, whichever
// refresh came before.
TEST(FolderRunBodies, CopiesAndDeletesUpdateRowsOrRefreshAndSayTheirFailures)
{
    struct Row
    {
        const char* name;
        bool remove;
        bool archive;
        int rowsUpdated;
        std::vector<std::string> steps;
        // Used for both the copied and the deleted result; 0 stands for a job that did nothing.
        int acted = 1;
        int nested = -1; // what the job says of a comparison asked for
    };
    // A comparison the job asked for (nested 1) gives "tree" in place of "focus" and "full". With
    // an archive, "repack" comes first, so that whatever reads the rows next sees the written
    // archive.
    const Row rows[] = {
        {"copy, rows in place", false, false, 1, {"tree", "incomplete", "line"}},
        {"copy, refresh", false, false, 0, {"focus", "full", "incomplete", "line"}},
        {"copy into an archive", false, true, 0, {"repack", "compare", "incomplete", "line"}},
        // What was unpacked to be read goes even when nothing was copied.
        {"nothing copied with an archive", false, true, 0, {"repack", "incomplete", "line"}, 0},
        {"delete, rows in place", true, false, 1, {"incomplete", "line"}},
        {"delete, refresh", true, false, 0, {"focus", "full", "incomplete", "line"}},
        // Deletions in an archive are written before the rows are compared again.
        {"delete in an archive", true, true, 1, {"repack", "focus", "full", "incomplete", "line"}},
        {"nothing deleted with an archive", true, true, 1, {"repack", "incomplete", "line"}, 0},
        // A comparison the job asked for runs after the archive is written.
        {"delete, comparison asked for", true, false, 1, {"tree", "incomplete", "line"}, 1, 1},
        {"delete in an archive, comparison asked for",
         true,
         true,
         1,
         {"repack", "tree", "incomplete", "line"},
         1,
         1},
        {"delete, no comparison asked for",
         true,
         false,
         0,
         {"focus", "full", "incomplete", "line"},
         1,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Script script;
        script.syncMode = 0;
        script.copied = script.deleted = row.acted;
        script.archive = row.archive;
        script.rowsUpdated = row.rowsUpdated;
        script.nestedRequested = row.nested;
        // A single line, so the message must use the singular "1 error.".
        script.counts.errors = "/t/q?: Read-only file system\n";
        RecordingHost host;
        if (row.remove)
            DeleteFolders(std::make_unique<ScriptedJob>(script), host);
        else
            DirMerge(std::make_unique<ScriptedJob>(script), host);
        EXPECT_EQ(host.steps, row.steps);
        // Copies and deletions report through the host's failures, not through the synchronisation
        // log.
        EXPECT_TRUE(host.output.empty());
        ASSERT_EQ(host.failures.size(), 1u);
        EXPECT_NE(host.failures[0].find("finished with 1 error."), std::string::npos)
            << host.failures[0];
        EXPECT_NE(host.failures[0].find("/t/q?: Read-only file system"), std::string::npos);
    }
}

// A copy that kept targets another program changed names them under a count whose
// words agree with its number.
TEST(FolderRunBodies, ACopyThatKeptChangedTargetsCountsThemInTheRightNumber)
{
    // The second list has a space inside a path and must still count as 2 items, because lines are
    // counted, not words.
    const struct
    {
        const char* kept;
        const char* said;
    } cases[] = {
        {"/t/a.txt\n", "Folder operation left 1 item as it was:\n/t/a.txt\n"},
        {"/t/a.txt\n/t/b c.txt\n",
         "Folder operation left 2 items as they were:\n/t/a.txt\n/t/b c.txt\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        Script script;
        script.syncMode = 0;
        // With errors left empty, the kept list must be the whole of the only message.
        script.counts.skipped = c.kept;
        RecordingHost host;
        DirMerge(std::make_unique<ScriptedJob>(script), host);
        EXPECT_EQ(host.failures, std::vector<std::string>{c.said});
    }
}

TEST(FolderRunBodies, AClosingWindowDiscardsTheJobUnrun)
{
    // The three bodies share a signature, so one loop covers them all.
    for (auto body : {&DirMerge, &SyncFolders, &DeleteFolders}) {
        Script script;
        RecordingHost host;
        host.closing = true;
        body(std::make_unique<ScriptedJob>(script), host);
        // Not even "reset" may be recorded: the window's state is looked at before the job is
        // touched.
        EXPECT_TRUE(script.calls.empty());
        EXPECT_TRUE(host.steps.empty());
        // A closing host must also cope with no job at all.
        body(nullptr, host);
    }
}

} // namespace
