// Lines as UNIX-like servers (vsftpd, ProFTPD, Pure-FTPd, ls -l), AIX and IIS send
// them, with the entries they must give. Listings are read on 10 March 2021.
#include "ListingText.h"

#include <gtest/gtest.h>

namespace {

using netparse_test::ExpectRows;
using netparse_test::ParsedLine;

TEST(UnixListing, AutoReadsLsLongLines)
{
    ExpectRows(
        orv::ServerTypeAuto,
        {
            {"-rw-r--r--    1 1000     1000         1234 Jan 15 10:22 report.txt",
             "report.txt|1234|2021-01-15 10:22:00|644|"},
            {"drwxr-xr-x    2 ftp      ftp          4096 Mar  3  2019 old files",
             "old files|4096|2019-03-03 12:00:00|755|d"},
            {"lrwxrwxrwx    1 ftp      ftp            11 Feb 28  2020 latest -> build/latest",
             "latest|11|2020-02-28 12:00:00|777|l>build/latest"},
            {"lrwxrwxrwx    1 ftp      ftp            11 Feb 28  2020 my link -> my target",
             "my link|11|2020-02-28 12:00:00|777|l>my target"},
            // A date without year lies at most a day ahead of today.
            {"-rw-r--r--    1 user     staff          10 Dec 24 18:00 xmas.txt",
             "xmas.txt|10|2020-12-24 18:00:00|644|"},
            {"-rw-r--r--    1 user     staff          10 Mar 11 08:00 ahead.txt",
             "ahead.txt|10|2021-03-11 08:00:00|644|"},
            {"-rw-r--r--    1 user     staff          10 Mar 12 08:00 last year.txt",
             "last year.txt|10|2020-03-12 08:00:00|644|"},
            // ls puts one blank before the name; more belong to it.
            {"-rw-r--r--    1 user     staff          10 Jan 15  2021   two blanks",
             "  two blanks|10|2021-01-15 12:00:00|644|"},
            {"-rw-r--r--    1 user     staff        2048 Jan 15 10:22 Gr\xC3\xBC\xC3\x9F"
             "e \xE6\x97\xA5\xE6\x9C\xAC.txt",
             "Gr\xC3\xBC\xC3\x9F"
             "e \xE6\x97\xA5\xE6\x9C\xAC.txt|2048|2021-01-15 10:22:00|644|"},
            {"-rw-r--r-- 1 user staff 10 Jan 15 2021 10:22 data.csv",
             "data.csv|10|2021-01-15 10:22:00|644|"},
            {"-rwsr-xr-x    1 root     root        43200 Jan 15  2021 su",
             "su|43200|2021-01-15 12:00:00|655|"},
            {"-rw-r--r--    1 user     staff        5000000000 Jan 15  2021 big.iso",
             "big.iso|5000000000|2021-01-15 12:00:00|644|"},
            {"drwxr-xr-x    2 user     staff        4096 Jan 15 10:22 -leading-dash",
             "-leading-dash|4096|2021-01-15 10:22:00|755|d"},
            {"-rw-r--r-- 1 user staff 2048 Jan 15 10:22 \"quoted\" 'name'",
             "\"quoted\" 'name'|2048|2021-01-15 10:22:00|644|"},
            // ls -F marks folders with a trailing "/".
            {"drwxr-xr-x    2 user     staff        4096 Jan 15 10:22 marked/",
             "marked|4096|2021-01-15 10:22:00|755|d"},
            // Numeric dates.
            {"drwxr-xr-x 2 user staff 4096 15.01.2021 09:05 archive",
             "archive|4096|2021-01-15 09:05:00|755|d"},
            {"-rw-r--r-- 1 user staff 2048 2021-01-15 10:22 notes 2021.txt",
             "notes 2021.txt|2048|2021-01-15 10:22:00|644|"},
            {"total 24", ""},
            {"TOTAL 24", ""},
            {"-rw-r--r-- 1 user 10 Jan 45 x", ""},
            // Names no path may be built from.
            {"drwxr-xr-x    2 user     staff        4096 Jan 15 10:22 .", ""},
            {"drwxr-xr-x    2 user     staff        4096 Jan 15 10:22 ..", ""},
            {"-rw-r--r--    1 user     staff          10 Jan 15 10:22 ../../etc/passwd", ""},
            {"-rw-r--r--    1 user     staff          10 Jan 15 10:22 sub/name", ""},
            {"lrwxrwxrwx    1 user     staff           4 Jan 15 10:22 up/x -> ..", ""},
            {"-rw-r--r--    1 user     staff          10 Jan 15 10:22 ", ""},
        });
}

TEST(UnixListing, UnixTypeReadsFixedColumns)
{
    ExpectRows(orv::ServerTypeUNIX,
               {
                   {"-rw-r--r--   1 user  staff   1234 Jan 15 10:22 report.txt",
                    "report.txt|1234|2021-01-15 10:22:00|644|"},
                   {"drwxr-xr-x   2 user  staff   4096 Mar  3  2019 old files",
                    "old files|4096|2019-03-03 00:00:00|755|d"},
                   {"-rw-r--r--   1 user  staff     10 Jan 15  2021  leading",
                    " leading|10|2021-01-15 00:00:00|644|"},
                   {"lrwxrwxrwx   1 user  staff     11 Feb 28  2020 latest -> /srv/latest",
                    "latest|11|2020-02-28 00:00:00|777|l>/srv/latest"},
                   {"-rw-r--r-- 1 user staff 1234 2021.01.15 report.txt",
                    "report.txt|1234|2021-01-15 00:00:00|644|"},
                   {"-rw-r--r--   1 user  staff   1234 Jan 15 10:22 caf\xC3\xA9.txt",
                    "caf\xC3\xA9.txt|1234|2021-01-15 10:22:00|644|"},
                   {"drwxr-xr-x   2 user  staff   4096 Jan 15 10:22 ..", ""},
               });
}

TEST(UnixListing, AixPutsTheDayBeforeTheMonth)
{
    ExpectRows(orv::ServerTypeAIX,
               {
                   {"-rw-r--r--   1 user     staff        1234 15 Jan 10:22 report.txt",
                    "report.txt|1234|2021-01-15 10:22:00|644|"},
                   {"drwxr-xr-x   2 user     staff         512 03 Mar  2019 old stuff",
                    "old stuff|512|2019-03-03 12:00:00|755|d"},
                   // A later three-letter word of the name is no date.
                   {"-rw-r--r--   1 user     staff          10 15 Jan  2021 a Feb b",
                    "a Feb b|10|2021-01-15 12:00:00|644|"},
                   {"-rw-r--r--   1 user     staff          10 15 Jan 10:22 \xC3\x85r.txt",
                    "\xC3\x85r.txt|10|2021-01-15 10:22:00|644|"},
               });
}

TEST(DosListing, ReadsIisLines)
{
    ExpectRows(orv::ServerTypeAuto,
               {
                   {"01-15-21  10:22AM       <DIR>          Projects",
                    "Projects|0|2021-01-15 10:22:00|0|d"},
                   {"01-15-21  02:05PM                 4096 my report.doc",
                    "my report.doc|4096|2021-01-15 14:05:00|0|"},
                   {"01-15-21  12:05AM                   10 midnight.txt",
                    "midnight.txt|10|2021-01-15 00:05:00|0|"},
                   {"12-01-20  12:05PM                   10 noon.txt",
                    "noon.txt|10|2020-12-01 12:05:00|0|"},
                   {"01-15-2021  01:05PM                 10 four digits.txt",
                    "four digits.txt|10|2021-01-15 13:05:00|0|"},
                   {"03-04-99  11:59PM                  123 \xC3\x9C"
                    "bersicht.xls",
                    "\xC3\x9C"
                    "bersicht.xls|123|1999-03-04 23:59:00|0|"},
                   {"01-15-21  02:05PM                   10 back\\slash.txt", ""},
                   {"01-15-21  02:05PM       <DIR>          ..", ""},
               });
}

TEST(DosListing, AutoStopsTryingDosOnceTheListingShowedUnixYearAndTime)
{
    orv::ListingLineParser parser(netparse_test::March10th2021);
    auto parse = [&](bool first, const char* line) {
        orv::FTPDirEntry entry;
        return parser.ParseLine(false, first, orv::ServerTypeAuto, -1, -1, -1, true, &entry, line)
                   ? netparse_test::Describe(entry)
                   : std::string();
    };
    EXPECT_EQ(parse(true, "01-15-21  10:22AM       <DIR>          Projects"),
              "Projects|0|2021-01-15 10:22:00|0|d");
    EXPECT_EQ(parse(false, "-rw-r--r-- 1 user staff 10 Jan 15 2021 10:22 a.txt"),
              "a.txt|10|2021-01-15 10:22:00|644|");
    EXPECT_EQ(parse(false, "01-15-21  10:22AM       <DIR>          Projects"), "");
    EXPECT_EQ(parse(true, "01-15-21  10:22AM       <DIR>          Projects"),
              "Projects|0|2021-01-15 10:22:00|0|d");
}

} // namespace
