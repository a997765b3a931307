// A synchronisation request keeps each path one value, whatever it holds.
#include "mainframe/SyncSessionArguments.h"

#include <gtest/gtest.h>

// Checks the argument list built for a synchronisation: "-s", the two paths, "-isi", then the
// caller's extra options, so a single extra makes five entries and none makes four.
TEST(SyncSessionArguments, APathWithQuotesAndOptionNamesStaysOnePath)
{
    const wxString tricky = "/data/a\" -o \"/tmp/out";
    const auto arguments = BuildSyncSessionArguments(tricky, "/data/b", {"-r"});
    ASSERT_EQ(arguments.size(), 5u);
    EXPECT_EQ(arguments[0], "-s");
    EXPECT_EQ(arguments[1], tricky);
    EXPECT_EQ(arguments[2], "/data/b");
    EXPECT_EQ(arguments[3], "-isi");
    EXPECT_EQ(arguments[4], "-r");
}

TEST(SyncSessionArguments, ASideWithoutAPathIsTheMarker)
{
    const auto arguments = BuildSyncSessionArguments("/data/a", "", {});
    ASSERT_EQ(arguments.size(), 4u);
    // The marker keeps the empty side's place at index 2.
    EXPECT_EQ(arguments[2], kEmptySideMarker);
}
