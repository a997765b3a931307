// Real trees: commits of the project's own history far apart, extracted with git
// archive and tar, compared by content against diff -rq (2-way, and 3-way pair by
// pair). Skipped when the checkout has no history.
#include "folders/FolderEngineFixture.h"
#include "folders/FolderOracleCheck.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> Output(const std::vector<std::string>& argv)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    return run.started && run.exitStatus == 0 ? run.out : std::vector<std::string>{};
}

class HistoryTrees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        commits = Output({"/usr/bin/git", "-C", ZD_SOURCE_DIR, "rev-list", "HEAD"});
        if (commits.size() < 100)
            GTEST_SKIP() << "the checkout has no history to compare";
    }

    // The tree of the commit at this share of the history back from HEAD (0 is HEAD),
    // extracted below the temporary folder.
    std::string Extract(int percentBack)
    {
        const std::string commit = commits[(commits.size() - 1) * percentBack / 100];
        const std::string name = "tree" + std::to_string(percentBack);
        const std::string archive = dir.File(name + ".tar");
        const std::string folder = dir.File(name);
        Output({"/usr/bin/git", "-C", ZD_SOURCE_DIR, "archive", "-o", archive, commit});
        ::mkdir(folder.c_str(), 0755);
        Output({"/usr/bin/tar", "-xf", archive, "-C", folder});
        return folder;
    }

    TempDir dir;
    std::vector<std::string> commits;
};

TEST_F(HistoryTrees, TwoWayVerdictsByContentEqualDiff)
{
    const std::string a = Extract(50);
    const std::string b = Extract(0);
    FolderEngineFixture f;
    f.Run(a, b);
    const auto rows = f.Rows();
    ASSERT_GT(rows.size(), 500u);
    const auto oracle = DiffRq(a, b);
    ASSERT_GT(oracle.size(), 20u);
    ExpectAgreesWithOracle(rows, oracle);
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
}

TEST_F(HistoryTrees, ThreeWayPairsEqualDiffOfEachPair)
{
    const std::string a = Extract(60);
    const std::string b = Extract(30);
    const std::string c = Extract(0);
    // A file the middle tree lacks, so some rows are on the outer sides only.
    ASSERT_TRUE(TempDir::Exists(a + "/README.md") && TempDir::Exists(c + "/README.md"));
    ::unlink((b + "/README.md").c_str());
    FolderEngineFixture f;
    f.host.settings.compareMode = 2;
    f.host.settings.loaded[2] = true;
    f.Run(a, b, c);
    const auto rows = f.Rows();
    ExpectAgreesWithOracle(rows, DiffRq(a, b), 0, 1);
    ExpectAgreesWithOracle(rows, DiffRq(b, c), 1, 2);
    const uint64_t verdicts = ZdSideBit(ZD_ST_IDENTICAL, 0) | ZdSideBit(ZD_ST_IDENTICAL, 2) |
                              ZdSideBit(ZD_ST_NEWER, 0) | ZdSideBit(ZD_ST_NEWER, 2) |
                              ZdSideBit(ZD_ST_OLDER, 0) | ZdSideBit(ZD_ST_OLDER, 2) |
                              ZdSideBit(ZD_ST_SAME_TIME, 0) | ZdSideBit(ZD_ST_SAME_TIME, 2);
    int outerOnly = 0;
    for (const auto& [path, view] : rows) {
        if (view.folder || view.Present(1) || !view.Present(0) || !view.Present(2))
            continue;
        ++outerOnly;
        EXPECT_EQ(view.row->status & verdicts, 0u)
            << path << " has no verdict between sides 1 and 3";
    }
    EXPECT_GT(outerOnly, 0);
}

} // namespace
