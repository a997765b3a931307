#include "binary/CBinaryNavigation.h"
#include "support/ScriptedPrompts.h"
#include "zdxBinaryHostFake.h"

#include <gtest/gtest.h>

namespace {

class BinaryNavigation : public ::testing::Test
{
protected:
    BinaryNavigation()
    {
        host.session.result = std::make_unique<zdxResult>(nullptr);
        navigation.SetFrames(&host.views[0], &host.views[1]);
    }
    void Block(char kind, std::int64_t f0, std::int64_t l0, std::int64_t f1, std::int64_t l1)
    {
        change_info record;
        record.m_kind = kind;
        record.m_first0 = f0;
        record.m_last0 = l0;
        record.m_first1 = f1;
        record.m_last1 = l1;
        host.session.result->AddNodeToCurrent(&record);
    }
    void End() { Block(0, 0, 0, 0, 0); }
    std::pair<std::int64_t, std::int64_t> Current() const
    {
        return {navigation.DiffPosA(), navigation.DiffEndA()};
    }

    FakeBinaryHost host{5};
    CBinaryNavigation navigation{&host};
    ScriptedPrompts prompts;
};

TEST_F(BinaryNavigation, StepsThroughTheRangesAndReportsTheEnds)
{
    Block('c', 5, 6, 5, 6);
    Block('c', 100, 100, 100, 100);
    Block('d', 400, 420, 0, 0);
    End();
    navigation.Reset();
    navigation.GoNext();
    EXPECT_EQ(Current(), std::make_pair(std::int64_t{4}, std::int64_t{5}));
    EXPECT_FALSE(host.prev);
    EXPECT_TRUE(host.next);
    navigation.GoNext();
    EXPECT_EQ(Current(), std::make_pair(std::int64_t{99}, std::int64_t{99}));
    EXPECT_TRUE(host.prev);
    const int refreshed = host.views[1].refreshes;
    navigation.GoNext();
    EXPECT_EQ(Current(), std::make_pair(std::int64_t{399}, std::int64_t{419}));
    EXPECT_EQ(navigation.DiffPosB(), -1);
    // The second side holds none of this block: painted again, it loses the last mark.
    EXPECT_GT(host.views[1].refreshes, refreshed);
    EXPECT_FALSE(host.next);
    EXPECT_EQ(host.views[0].centred.back(), 399 / 16 - 1);
    prompts.AnswerBox(zdxANSWER_OK);
    navigation.GoNext();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "No next difference");
    navigation.GoPrev();
    EXPECT_EQ(Current(), std::make_pair(std::int64_t{99}, std::int64_t{99}));
    navigation.GoPrev();
    EXPECT_EQ(Current(), std::make_pair(std::int64_t{4}, std::int64_t{5}));
    EXPECT_FALSE(host.prev);
}

// After a click on a row, Next goes to the first range below it, also one that
// starts at the first byte of the next row; Previous to the last range ending before it.
TEST_F(BinaryNavigation, ClickedRowStartsTheStep)
{
    Block('c', 3, 3, 3, 3);
    Block('c', 33, 33, 33, 33); // first byte of row 2
    Block('c', 70, 70, 70, 70);
    End();
    navigation.Reset();
    host.views[0].selected = 1;
    navigation.SetClick(true);
    navigation.GoNext();
    EXPECT_EQ(navigation.DiffPosA(), 32);
    host.views[0].selected = 5;
    navigation.SetClick(true);
    navigation.GoPrev();
    EXPECT_EQ(navigation.DiffPosA(), 69);
    host.views[0].selected = 0;
    navigation.SetClick(true);
    prompts.AnswerBox(zdxANSWER_OK);
    navigation.GoPrev();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "No previous difference");
}

// A block the clicked side has no bytes of stands where the other side's bytes go in:
// Next and Previous from a clicked row reach it as they reach the blocks around it.
TEST_F(BinaryNavigation, AClickedRowReachesBlocksOfTheOtherSideOnly)
{
    Block('c', 3, 3, 3, 3);
    Block('a', 0, 0, 201, 205);   // in after the first side's byte 200: its row 12
    Block('d', 3001, 3006, 0, 0); // out of the second side after its byte 3005: row 187
    End();
    const auto step = [&](int side, int row, bool next) {
        navigation.SetActiveView(side);
        host.views[side - 1].selected = row;
        navigation.SetClick(true);
        next ? navigation.GoNext() : navigation.GoPrev();
        return std::make_pair(navigation.DiffPosA(), navigation.DiffPosB());
    };
    navigation.Reset();
    EXPECT_EQ(step(1, 1, true), std::make_pair(std::int64_t{-1}, std::int64_t{200}));
    EXPECT_EQ(step(2, 100, true), std::make_pair(std::int64_t{3000}, std::int64_t{-1}));
    EXPECT_EQ(step(2, 190, false), std::make_pair(std::int64_t{3000}, std::int64_t{-1}));
    EXPECT_EQ(step(1, 13, false), std::make_pair(std::int64_t{-1}, std::int64_t{200}));
    EXPECT_EQ(step(1, 150, true), std::make_pair(std::int64_t{3000}, std::int64_t{-1}));
    EXPECT_TRUE(prompts.boxes.empty());
}

// A difference in the first row, reached with the views scrolled far below it, is
// brought into view: the row above it, which the centring starts from, does not exist.
TEST_F(BinaryNavigation, ADifferenceInTheFirstRowIsBroughtIntoView)
{
    Block('c', 3, 3, 3, 3);
    Block('c', 9000, 9000, 9000, 9000);
    End();
    navigation.Reset();
    navigation.GoNext();
    navigation.GoNext();
    for (FakeBinaryView& view : host.views)
        view.top = 9000 / 16 - 10;
    navigation.GoPrev();
    ASSERT_EQ(navigation.DiffPosA(), 2);
    for (const FakeBinaryView& view : host.views)
        EXPECT_EQ(view.centred.back(), 0);
}

TEST_F(BinaryNavigation, NothingOutsideTheBinaryModes)
{
    Block('c', 3, 3, 3, 3);
    End();
    host.lcs.mode = 3;
    navigation.Reset();
    navigation.GoNext();
    EXPECT_EQ(navigation.DiffPosA(), -1);
}

} // namespace
