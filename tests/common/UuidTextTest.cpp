#include "common/UuidText.h"

#include <gtest/gtest.h>

#include <wx/regex.h>

TEST(GenerateUUIDTest, GivesDifferentUpperCaseUuidsOf36Characters)
{
    wxRegEx shape("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    ASSERT_TRUE(shape.IsValid());
    const wxString first = orv::GenerateUUID();
    const wxString second = orv::GenerateUUID();
    EXPECT_EQ(36u, first.length());
    EXPECT_TRUE(shape.Matches(first)) << first;
    EXPECT_TRUE(shape.Matches(second)) << second;
    EXPECT_NE(first, second);
}
