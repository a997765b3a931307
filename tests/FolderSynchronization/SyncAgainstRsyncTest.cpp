/*
 * Plans a synchronisation of two trees that differ in many ways, holds the plan against the one
 * rsync gives for the same trees, then runs the job and checks the result with rsync again.
 * BuildPair makes the trees, RsyncOfSet turns the number of a set into one or two rsync plans, and
 * the parameterised test joins them for ten cases. Both plans have to be taken before the job
 * runs, because the run changes the trees they describe. Plans are compared as sets, so the order
 * in which either side lists its items does not count.
 */
#include "SyncFixture.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t T = kTreeTime;

// Names a shell or a pattern would misread, and bytes that are no UTF-8.
const std::vector<std::string> kHostileNames = {
    "with space",          "-dash",    "*star",     "q?mark",
    "back\\slash",         "quote'\"", "new\nline", "\xff\xfe bytes",
    std::string(255, 'n'), ".hidden"};

void BuildPair(const std::string& left, const std::string& right, bool sameTimePairs)
{
    std::vector<TreeEntry> l = {TreeFile("same.txt", "same", T),
                                TreeFile("newer_l", "left is newer", T + 100),
                                TreeFile("newer_r", "left older", T),
                                TreeFolder("empty_l"),
                                TreeFile("full_l/a/b.txt", "deep", T + 5),
                                TreeLink("link_file", "same.txt"),
                                TreeLink("link_dir", "full_l"),
                                TreeLink("dangling", "nowhere"),
                                TreeFile("sub/newer_l", "nested newer", T + 50),
                                TreeFile("sub/same", "s", T),
                                TreeFile("sub/only_l", "nested orphan", T),
                                TreeMode("full_l/a", 0700)};
    std::vector<TreeEntry> r = {TreeFile("same.txt", "same", T),
                                TreeFile("newer_l", "old", T),
                                TreeFile("newer_r", "right is newer", T + 100),
                                TreeFolder("empty_r"),
                                TreeFile("full_r/x/y", "orphan right", T),
                                TreeLink("rlink", "../outside"),
                                TreeFile("sub/newer_l", "nested old", T),
                                TreeFile("sub/same", "s", T),
                                TreeFile("sub/only_r", "nested right", T)};
    // Even indexes go to the left and odd ones to the right, so each hostile name exists on one
    // side only, once at the root and once inside sub. Index 0, "with space", is on the left;
    // index 1, "-dash", is on the right.
    for (size_t i = 0; i < kHostileNames.size(); ++i) {
        (i % 2 ? r : l)
            .push_back(TreeFile(kHostileNames[i], "hostile " + std::to_string(i), T + 1));
        (i % 2 ? r : l).push_back(TreeFile("sub/" + kHostileNames[i], "in sub", T + 2));
    }
    if (sameTimePairs) {
        // Equal length and equal time: size and date cannot tell this pair apart, only the bytes
        // can.
        l.push_back(TreeFile("stcd", "aaaa", T + 7));
        r.push_back(TreeFile("stcd", "bbbb", T + 7));
    }
    BuildTree(left, l);
    BuildTree(right, r);
}

struct SetCase
{
    unsigned char kind;
    bool checksum;
};

class SyncAgainstRsync : public ::testing::TestWithParam<SetCase>
{
};

// The third argument of RsyncPlan is 1 where the right side receives and 0 where the left does.
// Sets 1 and 2 also delete what the sender lacks; sets 4 and 5 touch only what the receiver
// already has.
std::set<PlanItem> RsyncOfSet(unsigned char kind, const std::string& l, const std::string& r,
                              bool checksum)
{
    std::vector<std::string> extra;
    if (checksum)
        extra.push_back("--checksum");
    // Takes the options by value and appends to that copy, so a checksum case extends each rsync
    // call below in the same way.
    auto with = [&](std::vector<std::string> options) {
        options.insert(options.end(), extra.begin(), extra.end());
        return options;
    };
    switch (kind) {
    case 1:
        return RsyncPlan(l, r, 1, with({"--update", "--delete"}));
    case 2:
        return RsyncPlan(r, l, 0, with({"--update", "--delete"}));
    case 4:
        return RsyncPlan(l, r, 1, with({"--update", "--existing"}));
    case 5:
        return RsyncPlan(r, l, 0, with({"--update", "--existing"}));
    default: {
        // The two directions are asked separately and united. --update skips a file that is newer
        // at the receiver, so newer_l (T + 100 against T) comes from the first call only and
        // newer_r from the second only.
        std::set<PlanItem> both = RsyncPlan(l, r, 1, with({"--update"}));
        const std::set<PlanItem> back = RsyncPlan(r, l, 0, with({"--update"}));
        both.insert(back.begin(), back.end());
        return both;
    }
    }
}

TEST_P(SyncAgainstRsync, PlanEqualsRsyncAndTheRunLeavesWhatRsyncWould)
{
    const SetCase c = GetParam();
    TempDir dir;
    const std::string l = dir.File("L");
    const std::string r = dir.File("R");
    // Only the sets that copy same-time pairs, judged by content, see them.
    const bool sameTime = c.checksum && (c.kind == 1 || c.kind == 2);
    BuildPair(l, r, sameTime);
    SyncRun run;
    auto job = run.Plan(l, r, c.kind, c.checksum);
    const std::set<PlanItem> plan = PlanOf(*job);
    const std::set<PlanItem> rsync = RsyncOfSet(c.kind, l, r, c.checksum);
    EXPECT_EQ(DescribePlan(plan), DescribePlan(rsync));

    const SyncPlanCounts counts = CountPlan(*job);
    // Only the total is compared: an item counted twice, or in none of these fields, breaks the
    // sum.
    uint64_t counted = 0;
    for (int side = 0; side < 2; ++side)
        counted += counts.filesCopied[side] + counts.foldersCopied[side] +
                   counts.filesReplaced[side] + counts.filesDeleted[side] +
                   counts.foldersDeleted[side];
    EXPECT_EQ(counted, rsync.size());

    const bool oneWay = c.kind != 3;
    const std::string source = c.kind == 2 || c.kind == 5 ? r : l;
    const std::string target = source == l ? r : l;
    // Read before the run, since a one-way set must leave its source exactly in this state.
    const std::string sourceManifest = Manifest(source);
    FakeRunHost host;
    SyncRun::Execute(*job, host);
    EXPECT_EQ(job->FailedCount(), 0) << job->m_strErrors;
    if (oneWay)
        EXPECT_EQ(Manifest(source), sourceManifest);
    // Both ways: nothing is left to differ.
    if (c.kind == 3)
        EXPECT_NE(ProgramOutput({"diff", "-r", "--no-dereference", l, r}), "<failed>");
    // One way: what the set leaves alone is only what is newer on the target.
    if (c.kind <= 2)
        EXPECT_EQ(ProgramOutput({"rsync", "-n", "-i", "-a", "-O", "--delete", "--checksum",
                                 "--update", source + "/", target + "/"}),
                  "");
    // With -n and -i rsync changes nothing and prints a line for each change it would make, so
    // empty output means no work is left. Orphans stay out of it through --existing, and -O leaves
    // out folder times. The slash after each root compares the contents, not the folder itself.
    if (c.kind >= 4)
        EXPECT_EQ(ProgramOutput({"rsync", "-n", "-i", "-a", "-O", "--update", "--existing",
                                 source + "/", target + "/"}),
                  "");
    // The job has no separate counter for replaced files, so a replacement has to raise this sum
    // by exactly one as well.
    EXPECT_EQ(job->m_nFilesCopied + job->m_nFoldersCopied + job->m_nFilesDeleted +
                  job->m_nFoldersDeleted,
              static_cast<int>(rsync.size()));
}

INSTANTIATE_TEST_SUITE_P(BuiltInSets, SyncAgainstRsync,
                         ::testing::Values(SetCase{1, false}, SetCase{1, true}, SetCase{2, false},
                                           SetCase{2, true}, SetCase{3, false}, SetCase{3, true},
                                           SetCase{4, false}, SetCase{4, true}, SetCase{5, false},
                                           SetCase{5, true}));

} // namespace
