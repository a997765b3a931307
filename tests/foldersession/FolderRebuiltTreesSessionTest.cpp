// A folder session runs two comparisons of the same folders, their trees deleted and
// built anew in between: its rows show what a new session's first comparison shows.
#include "folders/RebuiltTrees.h"
#include "foldersession/FolderSessionHostFake.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class RebuiltTreesSession : public ::testing::TestWithParam<Rebuild>
{
protected:
    TempDir dir;
};

TEST_P(RebuiltTreesSession, ASecondComparisonShowsWhatAFirstOneShows)
{
    const Rebuild& rebuild = GetParam();
    const std::string roots[2] = {dir.File("a"), dir.File("b")};
    FolderSession again;
    for (int s = 0; s < 2; ++s)
        BuildAnew(roots[s], rebuild.before[s]);
    again.Run(roots[0], roots[1]);
    for (int s = 0; s < 2; ++s)
        BuildAnew(roots[s], rebuild.after[s]);
    again.Run(roots[0], roots[1]);
    FolderSession fresh;
    fresh.Run(roots[0], roots[1]);
    EXPECT_EQ(Shown(FolderEngineFixture::RowsOf(again.modes.Engine())),
              Shown(FolderEngineFixture::RowsOf(fresh.modes.Engine())));
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, RebuiltTreesSession, ::testing::ValuesIn(Rebuilds()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
