// Accept-all of the controller: the merge question asks only while bit 0 of the
// "Prompt on merge" setting says so, the pane takes the other side's text and one
// undo gives it back.
#include "textcompare/CTextModesMergeFixture.h"

namespace {

constexpr const char* k_left = "a\nleft only\nc\nd\n";
constexpr const char* k_right = "a\nc\nright\nd\ne\n";

class CTextModesAcceptAllTest : public CTextModesMergeFixture
{
protected:
    int Accept(int fromLeft)
    {
        int merged = -1;
        RunCommand([&] { merged = modes->AcceptAll(fromLeft); });
        return merged;
    }
};

class CTextModesAcceptAllDirection : public CTextModesAcceptAllTest,
                                     public ::testing::WithParamInterface<int>
{
};

TEST_P(CTextModesAcceptAllDirection, GivesTheSourceAndOneUndoTheOriginal)
{
    const int fromLeft = GetParam();
    Start(k_left, k_right);
    const int destination = fromLeft ? 1 : 0;
    ASSERT_EQ(1, Accept(fromLeft));
    EXPECT_EQ(0, result);
    EXPECT_EQ(fromLeft ? k_left : k_right, Saved(destination));
    EXPECT_EQ(1, modes->m_bSame12);
    EXPECT_EQ(1, Records());
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(fromLeft ? k_right : k_left, Saved(destination));
    EXPECT_EQ(0, Records());
    EXPECT_TRUE(prompts.boxesEx.empty());
}

INSTANTIATE_TEST_SUITE_P(Directions, CTextModesAcceptAllDirection, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "FromLeft" : "FromRight");
                         });

struct PromptCase
{
    const char* name;
    int setting;
    bool asks;
    int answer; // when it asks
    int merged;
    int settingAfter;
};

class CTextModesAcceptAllPrompt : public CTextModesAcceptAllTest,
                                  public ::testing::WithParamInterface<PromptCase>
{
};

// An even setting never asks, whatever it holds above bit 0 (4: answer Yes; 2: the
// remembered answer 1, not Yes).
TEST_P(CTextModesAcceptAllPrompt, AsksOnlyForAnOddSetting)
{
    const PromptCase& c = GetParam();
    Start(k_left, k_right);
    settings.Settings().m_promptOnMerge = c.setting;
    if (c.asks)
        prompts.AnswerBoxEx(c.answer);
    EXPECT_EQ(c.merged, Accept(1));
    EXPECT_EQ(c.asks ? 1u : 0u, prompts.boxesEx.size());
    EXPECT_EQ(c.merged ? k_left : k_right, Saved(1));
    EXPECT_EQ(c.settingAfter, settings.Settings().m_promptOnMerge);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CTextModesAcceptAllPrompt,
    ::testing::Values(PromptCase{"OneAskedYes", 1, true, wxYES, 1, (wxYES << 1) | 1},
                      PromptCase{"OneAskedNo", 1, true, wxNO, 0, (wxNO << 1) | 1},
                      PromptCase{"ThreeAskedYes", 3, true, wxYES, 1, (wxYES << 1) | 1},
                      PromptCase{"FourMergesUnasked", 4, false, 0, 1, 4},
                      PromptCase{"TwoDoesNotMerge", 2, false, 0, 0, 4}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

// The undo command undoes an edit before any merge; the merged blocks are told of an
// undo only when it is a merge's (marked for every undo, undoing an edit would
// drop a merged block's mark).
TEST_F(CTextModesAcceptAllTest, AnEditUndoComesFirstAndLeavesTheMergedBlocksAlone)
{
    Start(k_left, k_right);
    ASSERT_EQ(1, Accept(1));
    host->editUndoCount = 1;
    EXPECT_FALSE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_TRUE(host->mergeUndos.empty());
    EXPECT_EQ(1, Records());
    EXPECT_EQ(k_left, Saved(1));
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(std::vector<int>{1}, host->mergeUndos);
    EXPECT_EQ(0, Records());
    EXPECT_EQ(k_right, Saved(1));
}

TEST_F(CTextModesAcceptAllTest, RefusedWhileAComparisonRuns)
{
    Start(k_left, k_right);
    host->compareRunning = true;
    EXPECT_EQ(0, modes->AcceptAll(1));
    host->compareRunning = false;
    EXPECT_EQ(k_right, Saved(1));
    EXPECT_EQ(0, Records());
}

} // namespace
