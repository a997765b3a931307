// Times in the first hour after midnight in the default format "M/d/yyyy h:mm:ss tt", as
// an unattended folder report (-o) shows them: the compared folder's time in the header
// and a file's time in its row read hour 0 ("0:40:11 AM", "0:46:01 am"), not 12.
#include "support/DesktopProgram.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <utime.h>

namespace {

// 2024-05-06 in UTC, the zone the program runs in here.
constexpr time_t kMidnight = 1714953600;

void SetTime(const std::string& path, time_t when)
{
    const utimbuf times{when, when};
    ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
}

TEST(MidnightHour, TheFirstHourReadsZeroInTheHeaderAndTheRows)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L", right = desktop.Home() + "/R";
    BuildTree(left, {TreeFile("night.txt", "one\n")});
    BuildTree(right, {TreeFile("night.txt", "two\n")});
    ASSERT_NO_FATAL_FAILURE(SetTime(left + "/night.txt", kMidnight + 46 * 60 + 1));
    ASSERT_NO_FATAL_FAILURE(SetTime(left, kMidnight + 40 * 60 + 11));
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-d", left, right, "-o", report}, {"TZ=UTC"}), 0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    EXPECT_NE(text.find("[ 1 ] " + left + "/ 5/6/2024, 0:40:11 AM"), std::string::npos) << text;
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    const size_t date = listing.Column("Date");
    ASSERT_LT(date, listing.header.size());
    bool found = false;
    for (const std::vector<std::string>& row : listing.rows)
        if (row[0] == "night.txt") {
            found = true;
            EXPECT_EQ(row[date], "5/6/2024 0:46:01 am") << text;
        }
    EXPECT_TRUE(found) << text;
}

} // namespace
