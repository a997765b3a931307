/*
 * Checks that FolderDateTimeFormat keeps the format text of the latest update but the runs of the
 * first non-empty one. Each test starts from a fresh object, since the runs depend on the updates
 * made before.
 */
#include "folders/FolderDateTimeFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderDateTimeFormat, StartsEmpty)
{
    const FolderDateTimeFormat folder;
    EXPECT_TRUE(folder.GetFormat().empty());
    EXPECT_TRUE(folder.GetParsedFormat().empty());
}

TEST(FolderDateTimeFormat, RunsAreParsedOnlyOnce)
{
    FolderDateTimeFormat folder;
    folder.UpdateFormatVariables("M/d");
    EXPECT_EQ(folder.GetFormat(), "M/d");
    ASSERT_EQ(folder.GetParsedFormat().size(), 3u);

    folder.UpdateFormatVariables("yyyy");
    EXPECT_EQ(folder.GetFormat(), "yyyy");
    const std::vector<stDateTimeFormat> runs = folder.GetParsedFormat();
    // Still the three runs of "M/d", the first of them M, although the format now reads "yyyy".
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].run, "M");
    EXPECT_EQ(runs[0].code, 15);
}

TEST(FolderDateTimeFormat, EmptyFormatLeavesTheRunsToALaterOne)
{
    FolderDateTimeFormat folder;
    folder.UpdateFormatVariables("");
    EXPECT_TRUE(folder.GetParsedFormat().empty());
    folder.UpdateFormatVariables("HH");
    ASSERT_EQ(folder.GetParsedFormat().size(), 1u);
    EXPECT_EQ(folder.GetParsedFormat()[0].code, 4);
}

} // namespace
