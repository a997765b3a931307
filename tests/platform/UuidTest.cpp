/*
 * Checks that NewUuid returns nothing but hex digits grouped 8-4-4-4-12, in either letter case,
 * and that two calls in a row differ.
 */
#include "platform/Uuid.h"

#include <gtest/gtest.h>

#include <regex>

TEST(UuidTest, NewUuidsHaveTheCanonicalShapeAndDiffer)
{
    const std::regex shape(
        "[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    const std::string first = zdPlatform::NewUuid();
    const std::string second = zdPlatform::NewUuid();
    EXPECT_TRUE(std::regex_match(first, shape)) << first;
    EXPECT_TRUE(std::regex_match(second, shape)) << second;
    EXPECT_NE(first, second);
}
