// The summary counters of a run count each folder once: held on one side only, or on
// both and then identical or different, as find and diff -rq see the trees and as the
// rows show them.
#include "folders/EngineSummaryCounts.h"
#include "folders/FolderEngineFixture.h"
#include "folders/SummaryCountOracle.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct FolderCounts
{
    int identical;
    int different;
    int firstOnly;
    int secondOnly;
};

struct TreeCase
{
    const char* what;
    std::vector<TreeEntry> first;
    std::vector<TreeEntry> second;
    FolderCounts folders;
    int compareMethod; // 0 size and time, 1 content
};

TEST(FolderSummaryCounts, EachFolderIsCountedOnceWhereTheOraclesPutIt)
{
    const TreeCase cases[] = {
        {"one-sided folders in one-sided folders",
         {TreeFile("only/a/f", "1"), TreeFile("only/b/g", "2"), TreeFile("same/x", "x")},
         {TreeFile("same/x", "x")},
         {1, 0, 3, 0},
         1},
        {"a shared folder holding a one-sided one",
         {TreeFile("s/sub/f", "1"), TreeFile("s/x", "x")},
         {TreeFile("s/x", "x")},
         {0, 1, 1, 0},
         1},
        {"a difference deep down",
         {TreeFile("p/q/r/f", "a"), TreeFile("p/same", "s")},
         {TreeFile("p/q/r/f", "bb"), TreeFile("p/same", "s")},
         {0, 3, 0, 0},
         1},
        {"second-side folders beside an identical one",
         {TreeFile("k/x", "x")},
         {TreeFile("k/x", "x"), TreeFile("new/y/z", "z"), TreeFile("top/w", "w")},
         {1, 0, 0, 3},
         1},
        // Two empty files are alike by every method, whatever their times.
        {"empty files of other times, by size and time",
         {TreeFile("x/e", "", kTreeTime)},
         {TreeFile("x/e", "", kTreeTime + 3600)},
         {1, 0, 0, 0},
         0},
    };
    for (const TreeCase& c : cases) {
        TempDir dir;
        const std::string a = dir.File("a");
        const std::string b = dir.File("b");
        BuildTree(a, c.first);
        BuildTree(b, c.second);
        FolderEngineFixture f;
        f.host.settings.compareMethod = c.compareMethod;
        f.Run(a, b);
        const SummaryCounts counted = CountsFromCounters(f.host.summary);
        const OracleMethod method =
            c.compareMethod == 0 ? OracleMethod::SizeAndTime : OracleMethod::Content;
        EXPECT_EQ(counted, OracleSummaryCounts(a, b, method)) << c.what;
        EXPECT_EQ(counted, CountsFromRows(f.Rows())) << c.what;
        EXPECT_EQ(counted.identicalFolders, c.folders.identical) << c.what;
        EXPECT_EQ(counted.differentFolders, c.folders.different) << c.what;
        EXPECT_EQ(counted.firstOnlyFolders, c.folders.firstOnly) << c.what;
        EXPECT_EQ(counted.secondOnlyFolders, c.folders.secondOnly) << c.what;
    }
}

} // namespace
