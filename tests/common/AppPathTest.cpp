/*
 * Compares orv::GetAppPath with the running program's folder as read from /proc/self/exe, which
 * ties the test to Linux; the flag adds one trailing slash.
 */
#include "common/AppPath.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(GetAppPathTest, IsTheFolderOfThisProgramWithOrWithoutSeparator)
{
    const wxString folder = orv::GetAppPath(false);
    const wxString withSeparator = orv::GetAppPath(true);
    const std::string expected =
        std::filesystem::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(wxString::FromUTF8(expected.c_str()), folder);
    EXPECT_FALSE(folder.EndsWith("/"));
    EXPECT_EQ(folder + "/", withSeparator);
}
