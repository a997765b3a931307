/*
 * Runs whole synchronization jobs in which one side is a folder served through ServedFolderFiles,
 * and judges them by what is left on disk. The expected trees come from rsync: copies of both
 * trees are taken first, rsync treats the copies by the same set kind, and after the job diff must
 * find no difference. The job compares the real trees first; only then is its served root
 * exchanged for a download folder, through which files pass to and from the server. Further tests
 * cover a refusal, a stop, and names that would leave the served folder.
 */
#include "FolderSynchronization/RemoteFilesSyncSide.h"
#include "ServedFolderFiles.h"
#include "SyncFixture.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr int64_t kServedTime = kTreeTime;

// File times are offsets from one base, so which copy is newer never depends on when the test
// runs: newer_l is 100 seconds ahead on the left, newer_r 100 ahead on the right. Orphans, empty
// folders and names with blanks, quotes, a star or a leading dash exist on one side only, so each
// must be created, deleted or left according to the set.
void BuildServedPair(const std::string& left, const std::string& right)
{
    std::vector<TreeEntry> l = {TreeFile("same.txt", "same", kServedTime),
                                TreeFile("newer_l", "left is newer", kServedTime + 100),
                                TreeFile("newer_r", "left older", kServedTime),
                                TreeFolder("empty_l"),
                                TreeFile("full_l/a/b.txt", "deep", kServedTime + 5),
                                TreeFile("sub/newer_l", "nested newer", kServedTime + 50),
                                TreeFile("sub/only_l", "nested orphan", kServedTime),
                                TreeFile("with space/-dash", "hostile", kServedTime),
                                TreeFile("sub/q?mark *star", "hostile", kServedTime)};
    std::vector<TreeEntry> r = {TreeFile("same.txt", "same", kServedTime),
                                TreeFile("newer_l", "old", kServedTime),
                                TreeFile("newer_r", "right is newer", kServedTime + 100),
                                TreeFolder("empty_r"),
                                TreeFile("full_r/x/y", "orphan right", kServedTime),
                                TreeFile("sub/newer_l", "nested old", kServedTime),
                                TreeFile("sub/only_r", "nested right", kServedTime),
                                TreeFile("quote'\"", "hostile", kServedTime),
                                TreeFile(".hidden", "hidden", kServedTime)};
    BuildTree(left, l);
    BuildTree(right, r);
}

// What rsync makes of two copies of the trees for the built-in set kind.
void RsyncSet(unsigned char kind, const std::string& l, const std::string& r)
{
    const auto rsync = [](std::vector<std::string> options, const std::string& from,
                          const std::string& to) {
        // -t carries file times over, which the two-way default case needs: after the first pass
        // newer_l has the same time on both sides, so the second pass leaves it alone. --update
        // keeps a target that is newer than its source.
        std::vector<std::string> args = {"rsync", "-rt", "--update"};
        args.insert(args.end(), options.begin(), options.end());
        // The trailing slash makes rsync copy the folder's contents; without it the folder itself
        // would land inside the target.
        args.push_back(from + "/");
        args.push_back(to + "/");
        ASSERT_NE(ProgramOutput(args), "<failed>");
    };
    switch (kind) {
    case 1:
        return rsync({"--delete"}, l, r);
    case 2:
        return rsync({"--delete"}, r, l);
    // --existing creates nothing: newer_l is updated on the right, while sub/only_l stays missing
    // there.
    case 4:
        return rsync({"--existing"}, l, r);
    case 5:
        return rsync({"--existing"}, r, l);
    default:
        rsync({}, l, r);
        rsync({}, r, l);
    }
}

struct ServedCase
{
    unsigned char kind;
    // 0 serves the left tree, 1 the right.
    int remoteSide;
};

class SyncWithServedSide : public ::testing::TestWithParam<ServedCase>
{
};

// The job on the pair, its side remoteSide on the served folder through a download folder.
std::unique_ptr<CDirMergeD3M> ServedJob(SyncRun& run, const std::string& l, const std::string& r,
                                        unsigned char kind, int remoteSide,
                                        std::shared_ptr<ServedFolderFiles> files,
                                        const std::string& download)
{
    // Planned on the real trees, before the roots change, because the download folder is still
    // empty and a comparison with it would find every file missing.
    auto job = run.Plan(l, r, kind, false);
    ::mkdir(download.c_str(), 0700);
    auto side = std::make_shared<RemoteFilesSyncSide>(files, orv::RemoteAddress{"served", ""},
                                                      "sftp://host/served", PathText(download));
    wxString why;
    // With remoteSide 1 the roots become l and the download folder. The checks here are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(job->SetRoots(PathText(remoteSide == 0 ? download : l),
                              PathText(remoteSide == 1 ? download : r), why))
        << why;
    // The side is set by index 0 or 1, but the job's own field holds that index plus one: 1 for
    // left, 2 for right.
    job->SetRemoteSide(remoteSide, side);
    (remoteSide == 0 ? job->m_nLeftRemoteSide : job->m_nRightRemoteSide) = remoteSide + 1;
    EXPECT_TRUE(job->CheckRunnable(why)) << why;
    return job;
}

TEST_P(SyncWithServedSide, BothTreesEndAsRsyncLeavesTwoLocalCopies)
{
    const ServedCase c = GetParam();
    TempDir dir;
    const std::string l = dir.File("L"), r = dir.File("R");
    BuildServedPair(l, r);
    const std::string l2 = dir.File("L2"), r2 = dir.File("R2");
    // Copied before the job touches anything, and with -a so that the times --update decides by
    // survive.
    ASSERT_NE(ProgramOutput({"cp", "-a", l, l2}), "<failed>");
    ASSERT_NE(ProgramOutput({"cp", "-a", r, r2}), "<failed>");
    RsyncSet(c.kind, l2, r2);

    SyncRun run;
    // The served folder is the tree itself, so the diff below reads the server's state straight
    // from disk.
    auto files = std::make_shared<ServedFolderFiles>(c.remoteSide == 0 ? l : r);
    auto job = ServedJob(run, l, r, c.kind, c.remoteSide, files, dir.File("dl"));
    FakeRunHost host;
    const SyncRunResult result = SyncRun::Execute(*job, host);
    EXPECT_EQ(result.failed, 0) << job->m_strErrors;
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(ProgramOutput({"diff", "-r", "--no-dereference", l, l2}), "");
    EXPECT_EQ(ProgramOutput({"diff", "-r", "--no-dereference", r, r2}), "");
}

INSTANTIATE_TEST_SUITE_P(BuiltInSets, SyncWithServedSide,
                         ::testing::Values(ServedCase{1, 1}, ServedCase{1, 0}, ServedCase{2, 1},
                                           ServedCase{2, 0}, ServedCase{3, 1}, ServedCase{3, 0},
                                           ServedCase{4, 1}, ServedCase{5, 1}, ServedCase{5, 0}));

TEST(SyncWithServedSide, AnItemTheServerRefusesFailsByNameAndTheRestIsDone)
{
    // Set 1 keeps newer_r, newer on the server, in every case.
    const struct
    {
        // One refused name can stop several items: newer_l also hits sub/newer_l, and "with space"
        // fails as a folder and again for the file in it, hence two failures each.
        const char* refused;
        int failed;
        const char* step;
        const char* left; // rsync's list of what still differs
    } cases[] = {
        {"newer_l", 2, "upload sub/newer_l", "newer_l\nnewer_r\nsub/newer_l\n"},
        {"with space", 2, "upload with space/-dash", "newer_r\nwith space/\nwith space/-dash\n"},
        {"only_r", 1, "delete sub/only_r", "newer_r\ndeleting sub/only_r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        TempDir dir;
        const std::string l = dir.File("L"), r = dir.File("R");
        BuildServedPair(l, r);
        SyncRun run;
        auto files = std::make_shared<ServedFolderFiles>(r);
        files->refuse.insert(c.refused);
        auto job = ServedJob(run, l, r, 1, 1, files, dir.File("dl"));
        FakeRunHost host;
        const SyncRunResult result = SyncRun::Execute(*job, host);
        EXPECT_EQ(result.failed, c.failed) << job->m_strErrors;
        EXPECT_NE(job->m_strErrors.find(c.step), wxNOT_FOUND) << job->m_strErrors;
        // What the server did not take waits for the upload dialog.
        const std::set<wxString> waiting = job->RemoteSide(1)->Waiting();
        // "upload " and "delete " are both seven characters long, so the same offset yields the
        // path in every case; a refused deletion leaves nothing waiting.
        EXPECT_EQ(waiting.count(c.step + std::strlen("upload ")),
                  std::string(c.step).rfind("upload", 0) == 0 ? 1u : 0u);
        // A dry run by checksum without --update, so newer_r, which the set rightly kept, is
        // listed in every case.
        EXPECT_EQ(ProgramOutput({"rsync", "-rcn", "--delete", "--out-format=%n", l + "/", r + "/"}),
                  c.left);
    }
}

TEST(SyncWithServedSide, AStopSendsNothingAndCountsNothingAsDone)
{
    TempDir dir;
    const std::string l = dir.File("L"), r = dir.File("R");
    BuildServedPair(l, r);
    const std::string before = Manifest(r);
    SyncRun run;
    auto files = std::make_shared<ServedFolderFiles>(r);
    auto job = ServedJob(run, l, r, 4, 1, files, dir.File("dl"));
    // An empty list would leave the server unchanged without any stop.
    ASSERT_FALSE(job->MergeList().empty());
    FakeRunHost host;
    host.stopAfter = 1;
    const SyncRunResult result = SyncRun::Execute(*job, host);
    EXPECT_TRUE(result.stopped);
    // Files already placed in the download folder are not counted as copied, since the server has
    // not taken them.
    EXPECT_EQ(job->m_nFilesCopied, 0);
    EXPECT_EQ(Manifest(r), before);
    // What was placed in the download folder waits to be uploaded.
    const std::set<wxString> waiting = job->RemoteSide(1)->Waiting();
    EXPECT_FALSE(waiting.empty());
    for (const wxString& path : waiting)
        EXPECT_TRUE(TempDir::Exists(dir.File("dl/") + path.ToStdString())) << path;
}

TEST(RemoteFilesSyncSide, NamesThatLeaveTheServerFolderAreNeverSent)
{
    TempDir dir;
    auto files = std::make_shared<ServedFolderFiles>(dir.Path());
    RemoteFilesSyncSide side(files, {"served", ""}, "sftp://host/x", PathText(dir.File("dl")));
    // "a/../../b" climbs one level above the root. "a//b" and "./a" would stay inside, yet are
    // refused as well: only plain relative paths pass.
    for (const char* path : {"../escape", "a/../../b", "/etc/passwd", "a//b", "./a", ""}) {
        SCOPED_TRACE(path);
        std::vector<RemoteItemResult> results;
        wxString why;
        EXPECT_FALSE(side.Apply({{"", path, false}}, false, results, why, nullptr));
        // A refused item still gets its own result, marked as not done.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].done);
        EXPECT_FALSE(side.Fetch({"", path, false}, why, nullptr));
    }
    // Zero calls after all the names shows that the refusal comes before the server is asked, for
    // deletions and fetches alike.
    EXPECT_EQ(files->calls.load(), 0);
}

} // namespace
