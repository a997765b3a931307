// What a listing line gives of its entry's time: a date only, hours and minutes, or the
// second. Only that much is shown and compared of it later.
#include "Net/parse/ListingLineParser.h"
#include "Net/parse/ListingText.h"

#include <gtest/gtest.h>

namespace {

const char* GrainName(TimeGrain grain)
{
    return grain == TimeGrain::Second ? "second" : grain == TimeGrain::Minute ? "minute" : "day";
}

TEST(ListingTimeGrain, EachLineGivesTheGrainItsTimeIsWrittenTo)
{
    const struct
    {
        orv::ServerType type;
        const char* line;
        TimeGrain grain;
    } cases[] = {
        {orv::ServerTypeAuto, "-rw-r--r-- 1 user staff 10 Mar 29  2019 old.txt", TimeGrain::Day},
        {orv::ServerTypeAuto, "-rw-r--r-- 1 user staff 10 Jan 15 10:22 recent.txt",
         TimeGrain::Minute},
        {orv::ServerTypeAuto, "-rw-r--r-- 1 user staff 10 Jan 15 2021 10:22 both.txt",
         TimeGrain::Minute},
        {orv::ServerTypeAuto, "-rw-r--r-- 1 user staff 10 Jan 15 2021 10:22:33 exact.txt",
         TimeGrain::Second},
        {orv::ServerTypeAuto, "01-15-21  10:22AM                  123 dos.txt", TimeGrain::Minute},
        {orv::ServerTypeMLSD, "type=file;size=5;modify=20210115102233; machine.txt",
         TimeGrain::Second},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        orv::ListingLineParser parser(netparse_test::March10th2021);
        orv::FTPDirEntry entry;
        ASSERT_TRUE(parser.ParseLine(false, true, c.type, -1, -1, -1, true, &entry, c.line));
        EXPECT_STREQ(GrainName(entry.grain), GrainName(c.grain));
    }
}

} // namespace
