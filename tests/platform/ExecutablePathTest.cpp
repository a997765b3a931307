/*
 * Checks that the program finds its own absolute path, compared with what the /proc/self/exe link
 * resolves to.
 */
#include "platform/ExecutablePath.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ExecutablePathTest, IsTheRealPathOfThisTestProgram)
{
    const std::string path = zdPlatform::ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ('/', path.front());
    EXPECT_EQ(std::filesystem::canonical("/proc/self/exe").string(), path);
    // Tied to the name the test program is built under.
    EXPECT_EQ("zd_platform_tests", std::filesystem::path(path).filename().string());
}
