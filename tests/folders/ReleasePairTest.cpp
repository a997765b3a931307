// Two releases of a real project: every summary counter is what find and diff -rq
// count, and what the rows show, by content and by size and time.
#include "support/ReleasePair.h"
#include "folders/EngineSummaryCounts.h"
#include "folders/FolderEngineFixture.h"
#include "folders/SummaryCountOracle.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct MethodCase
{
    const char* name;
    int compareMethod;
    OracleMethod oracle;
};

class ReleasePair : public ::testing::TestWithParam<MethodCase>
{
};

TEST_P(ReleasePair, CountersAreWhatTheOraclesCount)
{
    TempDir dir;
    const std::string a = dir.File("a");
    const std::string b = dir.File("b");
    ASSERT_TRUE(UnpackReleasePair(ZD_SOURCE_DIR "/tests/data/folders", a, b));
    FolderEngineFixture f;
    f.host.settings.compareMethod = GetParam().compareMethod;
    f.Run(a, b);
    const SummaryCounts oracle = OracleSummaryCounts(a, b, GetParam().oracle);
    const SummaryCounts counted = CountsFromCounters(f.host.summary);
    EXPECT_EQ(counted, oracle);
    EXPECT_EQ(counted, CountsFromRows(f.Rows()));
    // Every kind of line has something to count, so no line is right by being empty.
    EXPECT_GT(oracle.identicalFiles, 0);
    EXPECT_GT(oracle.differentFiles, 0);
    EXPECT_GT(oracle.sameTimeFiles, 0);
    EXPECT_GT(oracle.firstOnlyFiles, 0);
    EXPECT_GT(oracle.secondOnlyFiles, 0);
    EXPECT_GT(oracle.identicalFolders, 0);
    EXPECT_GT(oracle.differentFolders, 0);
    EXPECT_GT(oracle.firstOnlyFolders, 0);
    EXPECT_GT(oracle.secondOnlyFolders, 0);
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
}

INSTANTIATE_TEST_SUITE_P(Methods, ReleasePair,
                         ::testing::Values(MethodCase{"SizeAndTime", 0, OracleMethod::SizeAndTime},
                                           MethodCase{"Content", 1, OracleMethod::Content}),
                         [](const ::testing::TestParamInfo<MethodCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
