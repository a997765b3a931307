// The roll-up: folder sizes equal find's sums of what lies below them, and the
// session's summary counters count the files as the oracles see them.
#include "folders/FolderEngineFixture.h"
#include "folders/FolderOracleCheck.h"
#include "platform/Process.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>

namespace {

// find's sizes of every entry that is no folder below each folder (relative paths of
// the folders end with "/", the root is "").
std::map<std::string, uint64_t> FolderSums(const std::string& root)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(
        {"/usr/bin/find", root, "-not", "-type", "d", "-printf", "%s %P\\n"});
    std::map<std::string, uint64_t> sums;
    for (const std::string& line : run.out) {
        // Only the first space separates size and path; later ones belong to the name.
        const size_t space = line.find(' ');
        const uint64_t size = std::stoull(line.substr(0, space));
        const std::string path = line.substr(space + 1);
        // For d1/e2/f7 the size is added to the root, to d1/ and to d1/e2/. The slash stays in the
        // key so that it matches the paths of folder rows.
        sums[""] += size;
        for (size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + 1))
            sums[path.substr(0, at + 1)] += size;
    }
    return sums;
}

// Links are left out here, unlike in FolderSums, so the test counts its link separately.
std::set<std::string> Files(const std::string& root)
{
    const zdPlatform::ProcessOutput run =
        zdPlatform::RunProcess({"/usr/bin/find", root, "-type", "f", "-printf", "%P\\n"});
    return std::set<std::string>(run.out.begin(), run.out.end());
}

TEST(FolderRollUp, FolderSizesAndSummaryCountersAgreeWithTheOracles)
{
    TempDir dir;
    const std::string a = dir.File("a");
    const std::string b = dir.File("b");
    // The fixed seed brings a failing tree back on the next run.
    std::mt19937 random(3);
    std::vector<TreeEntry> left;
    std::vector<TreeEntry> right;
    for (int i = 0; i < 200; ++i) {
        const std::string path = "d" + std::to_string(random() % 5) + "/e" +
                                 std::to_string(random() % 4) + "/f" + std::to_string(i);
        const std::string data(random() % 300, static_cast<char>('a' + random() % 3));
        // A value of 1 leaves the file out on the left, 2 leaves it out on the right, and 3 gives
        // the right side one more byte. With 0, 4 and 5 both sides are equal.
        const int where = static_cast<int>(random() % 6);
        if (where != 1)
            left.push_back(TreeFile(path, data));
        if (where != 2)
            right.push_back(TreeFile(path, where == 3 ? data + "!" : data));
    }
    left.push_back(TreeLink("link", "somewhere"));
    right.push_back(TreeLink("link", "somewhere"));
    BuildTree(a, left);
    BuildTree(b, right);
    FolderEngineFixture f;
    f.Run(a, b);
    const auto rows = f.Rows();
    const auto sumsA = FolderSums(a);
    const auto sumsB = FolderSums(b);
    EXPECT_EQ(f.Top()->size[0], sumsA.at(""));
    EXPECT_EQ(f.Top()->size[1], sumsB.at(""));
    for (const auto& [path, view] : rows) {
        if (!view.folder)
            continue;
        // A folder that is missing on a side, or has nothing but folders below it there, has no
        // sum in the map and must show 0.
        EXPECT_EQ(view.row->size[0], sumsA.count(path) ? sumsA.at(path) : 0u) << path;
        EXPECT_EQ(view.row->size[1], sumsB.count(path) ? sumsB.at(path) : 0u) << path;
    }
    const std::set<std::string> filesA = Files(a);
    const std::set<std::string> filesB = Files(b);
    const auto oracle = DiffRq(a, b);
    int onlyA = 0, onlyB = 0, same = 0, differ = 0;
    // Files of one side are told from find's lists and not from the oracle, because diff names
    // only the topmost missing folder and not the files in it. A line for a file that both sides
    // have means that it differs.
    for (const std::string& path : filesA) {
        if (!filesB.count(path))
            ++onlyA;
        else if (oracle.count(path))
            ++differ;
        else
            ++same;
    }
    for (const std::string& path : filesB)
        onlyB += filesA.count(path) ? 0 : 1;
    // The engine counts the equal link among the identical files, while Files leaves it out.
    ++same; // the link
    const int32_t* counts = f.host.summary;
    EXPECT_EQ(counts[0], onlyA);
    EXPECT_EQ(counts[1], onlyB);
    EXPECT_EQ(counts[9], same);
    EXPECT_EQ(counts[10], same);
    // A differing pair may be counted in any of these three, so only their sum is compared.
    EXPECT_EQ(counts[3] + counts[6] + counts[27], differ);
    // Without a differing file the sum above would agree at zero and prove little.
    EXPECT_GT(differ, 0);
    EXPECT_FALSE(f.host.summaryAllIdentical);
}

// The host's flag and the run's report must both say so, and a folder that is empty on both sides
// must not spoil the verdict.
TEST(FolderRollUp, OnlyACompleteRunWithoutDifferencesIsAllIdentical)
{
    TempDir dir;
    BuildTree(dir.File("a"), {TreeFile("x/y", "1"), TreeFolder("empty")});
    BuildTree(dir.File("b"), {TreeFile("x/y", "1"), TreeFolder("empty")});
    FolderEngineFixture f;
    f.Run(dir.File("a"), dir.File("b"));
    EXPECT_TRUE(f.host.summaryAllIdentical);
    EXPECT_TRUE(f.host.LastReport().allIdentical);
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
    // Two empty folders show no difference: identical or not compared on both sides.
    const RowView empty = f.Rows().at("empty/");
    EXPECT_EQ(empty.codes[0], 13);
    EXPECT_EQ(empty.codes[1], 13);
    // diff has nothing to say about this pair either, so the code expected above must not count as
    // a difference.
    EXPECT_TRUE(DiffRq(dir.File("a/empty"), dir.File("b/empty")).empty());
}

} // namespace
