#include "common/ThreadCommandParams.h"

#include "common/ThreadCommand.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(ThreadCommand, EveryKindHasItsOwnValue)
{
    const ThreadCommand fresh;
    EXPECT_NE(ThreadExitCmd, ThreadIdleCmd);
    EXPECT_NE(fresh, ThreadExitCmd);
    EXPECT_NE(fresh, ThreadIdleCmd);
    EXPECT_GT(fresh.GetValue(), ThreadIdleCmd.GetValue());
    EXPECT_EQ(ThreadIdleCmd, ThreadIdleCmd);
}

TEST(ThreadCommandParams, CopiesShareTheDataAndSwapExchangesAll)
{
    int input = 0;
    int output = 0;
    ThreadCommandParams original(&ThreadIdleCmd);
    original.m_sText1 = "one";
    original.m_sText2 = "two";
    original.m_sOperationId = "op";
    original.m_input.m_pData = &input;
    original.m_output.m_pData = &output;
    original.m_bFlag = true;

    ThreadCommandParams copy(original);
    EXPECT_EQ(copy.m_sText1, "one");
    EXPECT_EQ(copy.m_sText2, "two");
    EXPECT_EQ(copy.m_sOperationId, "op");
    EXPECT_EQ(copy.m_pCommand, &ThreadIdleCmd);
    EXPECT_EQ(copy.m_input.m_pData, &input);
    EXPECT_EQ(copy.m_output.m_pData, &output);
    EXPECT_TRUE(copy.m_bFlag);

    ThreadCommandParams other(&ThreadExitCmd);
    other.m_sOperationId = "x";
    copy.Swap(other);
    EXPECT_EQ(copy.m_sOperationId, "x");
    EXPECT_EQ(copy.m_pCommand, &ThreadExitCmd);
    EXPECT_EQ(copy.m_input.m_pData, nullptr);
    EXPECT_FALSE(copy.m_bFlag);
    EXPECT_EQ(other.m_sText1, "one");
    EXPECT_EQ(other.m_output.m_pData, &output);

    copy = original;
    EXPECT_EQ(copy.m_sOperationId, "op");
    EXPECT_EQ(copy.m_input.m_pData, &input);

    ThreadCommandEventData data(original);
    original.m_sText1 = "changed";
    EXPECT_EQ(data.GetThreadCommandParams().m_sText1, "one") << "the payload holds a copy";
    data.SetThreadCommandParams(original);
    EXPECT_EQ(ThreadCommandEventData(data).GetThreadCommandParams().m_sText1, "changed");
}
