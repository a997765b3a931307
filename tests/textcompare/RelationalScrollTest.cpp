// The scroll amounts that keep the difference block in view level in relational lines
// mode, on a page of 20 rows with both panes at the top.
#include "textcompare/RelationalScroll.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RelationalScrollCase
{
    const char* name;
    int slot;
    stRelationalBlock block;
    int step;
    bool moves;
    // The expected amounts for the two panes; where moves is false they are the start value -9,
    // not 0.
    int a;
    int b;
};

// The block {2, 4, 5, 9} that is not ignored runs with step 1 and with -1: the first moves b by 5,
// the second answers true yet gives 0 for both, so a true answer alone does not mean that a pane
// scrolls.
const RelationalScrollCase k_cases[] = {
    {"FirstBlockBelowThePage", 0, {30, 32, 30, 32, true, true}, 1, false, -9, -9},
    {"IgnoredBlockScrollsBothByTheStep", 0, {2, 4, 5, 9, false, false}, 3, true, 3, 3},
    {"BlockAboveTheMiddleLiftsThePartner", 0, {2, 4, 5, 9, false, true}, 1, true, 0, 5},
    {"AgainstAStepUpThatGivesNoScroll", 0, {2, 4, 5, 9, false, true}, -1, true, 0, 0},
    {"BlockBelowTheMiddleOfASecondSide", 1, {15, 16, 12, 14, false, true}, 1, true, 3, 0},
    {"MiddleBlockScrollingDownStaysPut", 0, {8, 13, 5, 6, false, true}, 1, true, 0, 0},
    {"MiddleBlockScrollingUpFollowsUp", 0, {8, 13, 5, 6, false, true}, -1, true, 0, -4},
    {"MiddleBlockOfASecondSideScrollingDown", 1, {20, 22, 8, 13, false, true}, 1, true, 8, 0},
};

class RelationalScroll : public ::testing::TestWithParam<RelationalScrollCase>
{
};

TEST_P(RelationalScroll, GivesTheAmountsOfBothPanes)
{
    const RelationalScrollCase& c = GetParam();
    // No moving case expects -9, so the case that answers false and expects -9 twice shows that
    // both outputs were left unwritten.
    int a = -9;
    int b = -9;
    EXPECT_EQ(c.moves, RelationalScrollAmounts(c.slot, c.block, 0, 0, 20, c.step, a, b));
    EXPECT_EQ(c.a, a);
    EXPECT_EQ(c.b, b);
}

INSTANTIATE_TEST_SUITE_P(Blocks, RelationalScroll, ::testing::ValuesIn(k_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
