#include "platform/DetachedProcess.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

// The started program runs on its own; wait (bounded) for its visible effect.
bool AppearsWithin(const std::string& path, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (TempDir::Exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(DetachedProcess, StartsFromPathWithLiteralArguments)
{
    TempDir dir;
    // One argument holding a space and a semicolon: a shell would make two files.
    const std::string target = dir.File("a b;c");
    ASSERT_TRUE(zdPlatform::StartDetached({"touch", target}));
    EXPECT_TRUE(AppearsWithin(target, std::chrono::seconds(10)));
    EXPECT_FALSE(TempDir::Exists(dir.File("a")));
}

TEST(DetachedProcess, MissingProgramOrEmptyVectorIsFalse)
{
    EXPECT_FALSE(zdPlatform::StartDetached({}));
    EXPECT_FALSE(zdPlatform::StartDetached({""}));
    EXPECT_FALSE(zdPlatform::StartDetached({"/nonexistent/program-zd"}));
}

} // namespace

namespace {

TEST(DetachedProcess, RunsInTheGivenWorkingFolder)
{
    TempDir dir;
    const std::string folder = dir.File("-w d");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // A relative name lands in the working folder, whatever this process's one is.
    ASSERT_TRUE(zdPlatform::StartDetachedIn({"touch", "made"}, folder));
    EXPECT_TRUE(AppearsWithin(folder + "/made", std::chrono::seconds(10)));
    EXPECT_FALSE(zdPlatform::StartDetachedIn({"touch", "x"}, dir.File("missing")));
}

} // namespace
