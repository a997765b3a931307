/*
 * Checks the list of running remote operations that a close can wait for, and the steps an upload
 * goes on with. Add makes an entry for each id that is not empty, and AbortAll calls back for each
 * entry but removes none. If its flag asked to wait, the Remove that empties the list returns
 * true, once.
 */
#include "comparewindow/model/RemoteOperations.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RemoteOperations, RepeatedIdsAreSeparateEntriesAndEmptyOnesAreIgnored)
{
    RemoteOperations ops;
    ops.Add("a");
    ops.Add("a");
    ops.Add("");
    ops.Add("b");
    EXPECT_EQ(ops.Count(), 3u);
    // One of the two "a" entries goes and the other stays.
    EXPECT_FALSE(ops.Remove("a"));
    EXPECT_FALSE(ops.Remove("unknown"));
    EXPECT_FALSE(ops.Remove(""));
    EXPECT_EQ(ops.Count(), 2u);
    std::vector<wxString> aborted;
    EXPECT_EQ(ops.AbortAll([&](const wxString& id) { aborted.push_back(id); }, false), 2u);
    EXPECT_EQ(aborted, (std::vector<wxString>{"a", "b"}));
    EXPECT_EQ(ops.Count(), 2u); // each ends with its own remove
}

TEST(RemoteOperations, ACloseWaitingForTheOperationsGoesOnOnceTheLastHasEnded)
{
    RemoteOperations ops;
    int aborts = 0;
    EXPECT_EQ(ops.AbortAll([&](const wxString&) { ++aborts; }, true), 0u); // nothing to wait for
    ops.Add("a");
    ops.Add("b");
    EXPECT_FALSE(ops.Remove("a")); // no close asked for yet
    ops.Add("a");
    ops.AbortAll([&](const wxString&) { ++aborts; }, true);
    EXPECT_EQ(aborts, 2);
    EXPECT_FALSE(ops.Remove("b"));
    EXPECT_FALSE(ops.Remove("unknown"));
    EXPECT_TRUE(ops.Remove("a"));
    ops.Add("c");
    EXPECT_FALSE(ops.Remove("c")); // resumed once only
}

TEST(RemoteOperations, TheUploadChainGoesOnWithTheStepItsFlagsName)
{
    struct Case
    {
        int flags;
        bool chained;
        int first;
        int second;
    };
    // 9 is 1 and 8, giving steps 2 and 1. Where both bits of a pair are set the lower one decides:
    // 3 gives 2 first, 24 gives 1 second.
    const Case cases[] = {{0, false, 0, 0}, {9, true, 2, 1},  {18, true, 3, 2},
                          {3, true, 2, 0},  {24, true, 0, 1}, {4, true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const stUploadChainStep step = UploadChainStep(c.flags);
        EXPECT_EQ(step.chained, c.chained);
        EXPECT_EQ(step.first, c.first);
        EXPECT_EQ(step.second, c.second);
    }
}
