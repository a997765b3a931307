// The engine compares the same folders again after both trees were deleted and built
// anew: the rows kept from the first comparison show what a first comparison of the
// new trees shows.
#include "folders/RebuiltTrees.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class RebuiltTrees : public ::testing::TestWithParam<Rebuild>
{
protected:
    TempDir dir;
};

TEST_P(RebuiltTrees, ASecondComparisonShowsWhatAFirstOneShows)
{
    const Rebuild& rebuild = GetParam();
    const std::string roots[2] = {dir.File("a"), dir.File("b")};
    FolderEngineFixture again;
    for (int s = 0; s < 2; ++s)
        BuildAnew(roots[s], rebuild.before[s]);
    again.Run(roots[0], roots[1]);
    for (int s = 0; s < 2; ++s)
        BuildAnew(roots[s], rebuild.after[s]);
    again.Run(roots[0], roots[1]);
    FolderEngineFixture fresh;
    fresh.Run(roots[0], roots[1]);
    EXPECT_EQ(Shown(again.Rows()), Shown(fresh.Rows()));
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, RebuiltTrees, ::testing::ValuesIn(Rebuilds()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
