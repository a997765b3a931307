// Lines as UNIX-like servers (vsftpd, ProFTPD, Pure-FTPd, ls -l, NetWare, IIS in its
// UNIX style), AIX and IIS send them: each family's table holds the lines it reads,
// with their entries, and the lines it refuses, with the reason: a name its steps
// would take from the wrong place or one no path may be built from. Every table also
// meets the other systems' lines. Listings are read on 10 March 2021.
#include "ListingText.h"

#include <gtest/gtest.h>

namespace {

using netparse_test::ExpectRows;
using netparse_test::ForeignRows;
using netparse_test::Joined;
using netparse_test::ParsedLine;
using netparse_test::Row;

// Lines the month-name family reads the same with the Auto type and with the types
// that list as UNIX without DOS.
const std::vector<Row>& MonthNameRows()
{
    // A row's expected text is what Describe prints, so permissions are decimal digits that look
    // octal: "rw-r--r--" is the number 644. A date with a year but no time is expected at 12:00:00
    // here, while GenericRows expects 00:00:00 for the same line, so rows cannot be moved between
    // the two tables unchanged. Some names are split into adjacent literals because a hex escape
    // takes every hex digit after it: in "\x9F" "e" the "e" would otherwise join the escape.
    static const std::vector<Row> rows = {
        {"-rw-r--r--    1 1000     1000         1234 Jan 15 10:22 report.txt",
         "report.txt|1234|2021-01-15 10:22:00|644|"},
        {"-rw-r--r--   1 root     other        531 Jan 29 03:26 README",
         "README|531|2021-01-29 03:26:00|644|"},
        {"dr-xr-xr-x   2 root     other        512 Apr  8  1994 etc",
         "etc|512|1994-04-08 12:00:00|555|d"},
        {"drwxr-xr-x    2 ftp      ftp          4096 Mar  3  2019 old files",
         "old files|4096|2019-03-03 12:00:00|755|d"},
        {"lrwxrwxrwx    1 ftp      ftp            11 Feb 28  2020 latest -> build/latest",
         "latest|11|2020-02-28 12:00:00|777|l>build/latest"},
        {"lrwxrwxrwx    1 ftp      ftp            11 Feb 28  2020 my link -> my target",
         "my link|11|2020-02-28 12:00:00|777|l>my target"},
        {"lrwxrwxrwx   1 root     other          7 Jan 25 00:17 bin -> usr/bin",
         "bin|7|2021-01-25 00:17:00|777|l>usr/bin"},
        // Only the server's "l" makes a link: a name may hold " -> ".
        {"-rw-r--r--    1 user     staff           5 Jan 15 10:22 a -> b.txt",
         "a -> b.txt|5|2021-01-15 10:22:00|644|"},
        {"drwxr-xr-x    2 user     staff        4096 Jan 15 10:22 x -> y",
         "x -> y|4096|2021-01-15 10:22:00|755|d"},
        {"lrwxrwxrwx    1 user     staff           4 Jan 15 10:22 a -> b -> c", "",
         "a link named \"a\" or \"a -> b\": where its name ends is not known"},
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
        {"-rw-r--r--    1 user     staff          10 Jan 15 10:22  lead.txt",
         " lead.txt|10|2021-01-15 10:22:00|644|"},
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
        // An access list, extended attributes, a security context after the mode.
        {"-rw-r--r--@  1 user  staff   1234 Jan 15 10:22 mac.txt",
         "mac.txt|1234|2021-01-15 10:22:00|644|"},
        {"drwxrwxr-x+  2 user  group   4096 Jan 15 10:22 shared",
         "shared|4096|2021-01-15 10:22:00|775|d"},
        {"lrwxrwxrwx.  1 root  root       7 Jan 15 10:22 lib -> usr/lib",
         "lib|7|2021-01-15 10:22:00|777|l>usr/lib"},
        // Servers without a group column, or with numbers for owner and group.
        {"-rw-r--r--  1 owner     531 Mar 29 03:26 no group.txt",
         "no group.txt|531|2020-03-29 03:26:00|644|"},
        {"-rw-r--r-- 1 0 0 10 Jan 01 2000 foo", "foo|10|2000-01-01 12:00:00|644|"},
        // IIS and others in the UNIX style.
        {"-rwxrwxrwx   1 owner    group          1234 Jan 15 10:22 iis unix.txt",
         "iis unix.txt|1234|2021-01-15 10:22:00|777|"},
        {"d---------   1 owner    group               0 May  9 19:45 Softlib",
         "Softlib|0|2020-05-09 19:45:00|0|d"},
        // A month-like owner or group is no date.
        {"-rw-r--r--    1 jun      staff         531 Mar 29 03:26 owned.txt",
         "owned.txt|531|2020-03-29 03:26:00|644|"},
        {"-rw-r--r--    1 user     mar            12 Jan 15 10:22 grouped.txt",
         "grouped.txt|12|2021-01-15 10:22:00|644|"},
        // Sizes grouped in threes, and sizes written short with their unit.
        {"-rw-r--r--    1 owner    group       9,730 Mar 29 03:26 grouped size",
         "grouped size|9730|2020-03-29 03:26:00|644|"},
        {"-rw-r--r--    1 owner    group       33.5k Mar 29 03:26 notes file",
         "notes file|33k|2020-03-29 03:26:00|644|"},
        {"drwxr-xr-x    2 owner    group        4.0K Jan 15 10:22 short dir",
         "short dir|4K|2021-01-15 10:22:00|755|d"},
        {"-rw-r--r--    1 owner    group       97,30 Mar 29 03:26 odd grouping",
         "odd grouping|97|2020-03-29 03:26:00|644|"},
        // A year of two digits, the month names of the other tables, any case.
        {"-rw-r--r--    1 owner    group         531 Mar 29 21 notes file",
         "notes file|531|2021-03-29 12:00:00|644|"},
        {"-rw-r--r--    1 owner    group         531 Mar 29 98 old notes",
         "old notes|531|1998-03-29 12:00:00|644|"},
        {"-rw-r--r--   1 user  group  1234 M\xC3\xA4r 15 10:22 datei.txt",
         "datei.txt|1234|2020-03-15 10:22:00|644|"},
        {"-rw-r--r--   1 user  group  1234 Okt  3  2019 oktober",
         "oktober|1234|2019-10-03 12:00:00|644|"},
        {"-rw-r--r--   1 user  group  1234 D\xC3\xA9"
         "c 24  2019 d\xC3\xA9"
         "cembre",
         "d\xC3\xA9"
         "cembre|1234|2019-12-24 12:00:00|644|"},
        {"-rw-r--r--   1 user  group  1234 Maj 15  2019 maj", "maj|1234|2019-05-15 12:00:00|644|"},
        {"-rw-r--r--   1 user  group  1234 jan 15 10:22 lower.txt",
         "lower.txt|1234|2021-01-15 10:22:00|644|"},
        // Times out of range give no date, not another name.
        {"-rw-r--r--    1 owner    group         531 Mar 29 3:260 notes file",
         "notes file|531|2020-03-29 03:260:00|644|"},
        // NetWare aligns its names; the blanks are none of the name.
        {"d [RWCEAFMS] owner                512 Jun 12 10:15   report dir",
         "report dir|512|2020-06-12 10:15:00|0|d"},
        {"- [R----F--] owner             214059 Oct 20  2020    cx.exe",
         "cx.exe|214059|2020-10-20 12:00:00|0|"},
        {"total 24", "", "the total"},
        {"TOTAL 24", "", "the total"},
        {"-rw-r--r-- 1 user 10 Jan 45 x", "", "day 45 is no day, and 7 fields no numeric date"},
        {"-rw-r--r--    1 owner    group         531 Mar 32 03:26 notes file", "",
         "day 32 is no day of a month"},
        {"-rw-r--r--    1 owner    group         531 Mar 29 two words", "",
         "no year or time after the day: the steps would name it \"words\""},
        {"-rw-r--r--    1 owner    group         531 Mar 29 123 notes", "",
         "no year or time after the day: the steps would name it \"notes\""},
        {"-rw-r--r--    1 owner    group         531 29 Mar 03:26 notes file", "",
         "the day before the month (AIX): the steps would name it \"file\""},
        // Names no path may be built from.
        {"drwxr-xr-x    2 user     staff        4096 Jan 15 10:22 .", "", "the folder itself"},
        {"drwxr-xr-x    2 user     staff        4096 Jan 15 10:22 ..", "", "its parent"},
        {"-rw-r--r--    1 user     staff          10 Jan 15 10:22 ../../etc/passwd", "",
         "a path out of the folder"},
        {"-rw-r--r--    1 user     staff          10 Jan 15 10:22 sub/name", "", "a path"},
        {"lrwxrwxrwx    1 user     staff           4 Jan 15 10:22 up/x -> ..", "", "a path"},
        {"-rw-r--r--    1 user     staff          10 Jan 15 10:22 ", "", "no name"},
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid. Several tests share it; Joined takes its first argument by value, so appending
    // rows there changes a copy and not this table.
    return rows;
}

// Lines of ls with numeric dates (--time-style, other locales), read by the Auto types
// when the month-name family finds no month.
const std::vector<Row>& NumericDateRows()
{
    // The part with four digits tells the order of the date: 2021-01-15 has the year first, and
    // 24-04-2003 has it last and is read as 24 April. A date that cannot be read still leaves the
    // time in place, so 15.01.21 10:22 gives 1970-01-01 10:22. Date and time are the sixth and
    // seventh fields and the name starts at the eighth. With the group missing every field moves
    // one to the left, the eighth is then "file" instead of "notes file", and the line has to be
    // refused rather than given a wrong name.
    static const std::vector<Row> rows = {
        {"drwxr-xr-x 2 user staff 4096 15.01.2021 09:05 archive",
         "archive|4096|2021-01-15 09:05:00|755|d"},
        {"-rw-r--r-- 1 user staff 2048 2021-01-15 10:22 notes 2021.txt",
         "notes 2021.txt|2048|2021-01-15 10:22:00|644|"},
        {"-rw-r--r-- 1 owner group 531 2021-03-29 03:26 notes file",
         "notes file|531|2021-03-29 03:26:00|644|"},
        {"-rw-r--r-- 1 owner group 531 29.03.2021 03:26:59 notes file",
         "notes file|531|2021-03-29 03:26:59|644|"},
        {"-rw-r--r-- 1 owner group 531 24-04-2003 17:12 day first",
         "day first|531|2003-04-24 17:12:00|644|"},
        {"drwxr-xr-x 2 owner group 4096 1999/10/12 17:12 slashes",
         "slashes|4096|1999-10-12 17:12:00|755|d"},
        // No part of four digits, or two parts: the date keeps 1 January 1970.
        {"-rw-r--r-- 1 owner group 531 15.01.21 10:22 short year",
         "short year|531|1970-01-01 10:22:00|644|"},
        {"-rw-r--r-- 1 owner group 531 2021.01 09:05 two parts",
         "two parts|531|1970-01-01 09:05:00|644|"},
        {"-rw-r--r-- 1 owner group 531 2021-03 03:26 notes file",
         "notes file|531|1970-01-01 03:26:00|644|"},
        // Out of range: no date, the same name.
        {"-rw-r--r-- 1 owner group 531 2021-03-29 3:2 notes file",
         "notes file|531|2021-03-29 03:02:00|644|"},
        {"-rw-r--r-- 1 owner group 531 2021-13-29 03:26 notes file",
         "notes file|531|2021-13-29 03:26:00|644|"},
        {"-rw-r--r-- 1 owner group 531 2021-03-29 24:00 notes file",
         "notes file|531|2021-03-29 24:00:00|644|"},
        {"-rw-r--r-- 1 owner group 33.5k 2021-03-29 03:26 human",
         "human|33k|2021-03-29 03:26:00|644|"},
        {"lrwxrwxrwx 1 owner group 11 2021-03-29 03:26 latest -> build/latest",
         "latest|11|2021-03-29 03:26:00|777|l>build/latest"},
        {"-rw-r--r-- 1 owner group 5 2021-03-29 03:26 a -> b.txt",
         "a -> b.txt|5|2021-03-29 03:26:00|644|"},
        {"-rw-r--r-- 1 owner group 5 2021-03-29 03:26  lead.txt",
         " lead.txt|5|2021-03-29 03:26:00|644|"},
        {"-rw-r--r-- 1 owner group 531 2021-03-29 03:26:00.000000000 +0200 notes", "",
         "ls --full-time: the steps would name it \"+0200 notes\""},
        {"-rw-r--r-- 1 owner group 531 2021-03-29 03:26 +0200 notes", "",
         "a zone after the time: the steps would name it \"+0200 notes\""},
        {"-rw-r--r-- 1 owner group 531 2021-03-29 notes file", "",
         "no time: the steps would name it \"file\""},
        {"-rw-r--r-- 1 owner 531 2021-03-29 03:26 notes file", "",
         "the group missing: the steps would name it \"file\""},
        {"-rw-r--r-- 1 owner group 531 3 29 03:26 notes file", "",
         "no date: the steps would name it \"03:26 notes file\""},
    };
    // This table is only read by the tests of types that fall back to numeric dates; GenericRows
    // expects the line with 2021-03-29 03:26 to be refused.
    return rows;
}

// The Auto type has to choose a layout for each line by itself, so it is tested against both UNIX
// tables at once. ExpectRows makes a new parser for every row, so no row depends on the ones
// before it and rows can be added anywhere in the tables.
TEST(UnixListing, AutoReadsMonthNamesAndNumericDates)
{
    // The labels given to ForeignRows are those of the layouts Auto does read; the other 10 of the
    // 13 foreign lines must come back as "". DOS is left out here because Auto accepts it, and its
    // own table is in the DosListing tests. A misspelt label would leave its line among the
    // refused rows, and the test would then fail on a line that is read.
    ExpectRows(orv::ServerTypeAuto, Joined(Joined(MonthNameRows(), NumericDateRows()),
                                           ForeignRows({"unix", "unix numeric", "dos"})));
}

// These two types read the same two tables as Auto with the same results, and differ in that a DOS
// line is refused. A row added to MonthNameRows or NumericDateRows must therefore hold for all
// three types.
TEST(UnixListing, TandemOssAndVShellListAsAutoWithoutDos)
{
    for (const orv::ServerType type : {orv::ServerTypeTandemOSS, orv::ServerTypeVShell}) {
        // The message of ExpectRows names the line and the reason but not the server type, so the
        // trace is what tells which pass of the loop failed.
        SCOPED_TRACE(type);
        // DOS lines are refused twice over: the extra row is a folder with "<DIR>", and the
        // foreign "dos" line, a file with a size, stays in because its label is not in the list.
        // The inner braces make a table of one Row, which Joined then extends with the foreign
        // rows.
        ExpectRows(type, Joined(Joined(MonthNameRows(), NumericDateRows()),
                                Joined({{"01-15-21  10:22AM       <DIR>          Projects", "",
                                         "a DOS line: no month and no date where ls writes them"}},
                                       ForeignRows({"unix", "unix numeric"}))));
    }
}

// The generic family takes the columns of ls -l (or those the account names).
const std::vector<Row>& GenericRows()
{
    // The columns are counted and not searched for, and with a month name the ninth one starts the
    // name. In "531 2021-03-29 03:26 notes file" date and time fill two columns instead of three,
    // so the ninth holds "file" and the line is refused. A dotted date such as 2021.01.15 is
    // accepted, with the name directly after it. A year without a time gives 00:00:00, not the
    // 12:00:00 of MonthNameRows. A date without a year follows the same rule as there: Mar 29
    // would lie 19 days ahead of 10 March 2021, so it becomes 2020.
    static const std::vector<Row> rows = {
        {"-rw-r--r--   1 user  staff   1234 Jan 15 10:22 report.txt",
         "report.txt|1234|2021-01-15 10:22:00|644|"},
        {"drwxr-xr-x   2 user  staff   4096 Mar  3  2019 old files",
         "old files|4096|2019-03-03 00:00:00|755|d"},
        {"-rw-r--r--   1 user  staff     10 Jan 15  2021  leading",
         " leading|10|2021-01-15 00:00:00|644|"},
        {"lrwxrwxrwx   1 user  staff     11 Feb 28  2020 latest -> /srv/latest",
         "latest|11|2020-02-28 00:00:00|777|l>/srv/latest"},
        {"-rw-r--r--   1 user  staff      5 Feb 28  2020 a -> b.txt",
         "a -> b.txt|5|2020-02-28 00:00:00|644|"},
        {"-rw-r--r-- 1 user staff 1234 2021.01.15 report.txt",
         "report.txt|1234|2021-01-15 00:00:00|644|"},
        {"-rw-r--r--   1 user  staff   1234 Jan 15 10:22 caf\xC3\xA9.txt",
         "caf\xC3\xA9.txt|1234|2021-01-15 10:22:00|644|"},
        {"-rw-r--r--    1 owner    group         531 Mar 29 03:26 notes file",
         "notes file|531|2020-03-29 03:26:00|644|"},
        {"-rw-r--r--    1 owner    group       33.5k Mar 29 03:26 notes file",
         "notes file|33k|2020-03-29 03:26:00|644|"},
        {"-rw-r--r--    1 owner    group         531 Mar 29 21 notes file",
         "notes file|531|2021-03-29 00:00:00|644|"},
        {"-rw-r--r--   1 user  group  1234 M\xC3\xA4r 15 10:22 datei.txt",
         "datei.txt|1234|2020-03-15 10:22:00|644|"},
        {"-rw-r--r-- 1 owner group 531 2021.03.29 notes", "notes|531|2021-03-29 00:00:00|644|"},
        {"drwxr-xr-x   2 user  staff   4096 Jan 15 10:22 ..", "", "its parent"},
        {"-rw-r--r-- 1 owner 531 Mar 29 03:26 notes file", "",
         "the group missing: the name column holds \"file\""},
        {"-rw-r--r-- 1 owner group 531 3 29 03:26 notes file", "",
         "no month: the name column holds \"file\""},
        {"-rw-r--r-- 1 owner group 531 Mar 29 notes two words", "",
         "no year or time: the name column holds \"two words\""},
        {"-rw-r--r-- 1 owner group 531 2021-03-29 03:26 notes file", "",
         "a numeric date: the name column holds \"file\""},
        {"d [RWCEAFMS] owner                512 Jun 12 10:15   report dir", "",
         "NetWare's columns: the name column holds \"dir\""},
    };
    // The foreign "unix" line is also a row of this table, with its entry, which is why the test
    // below can leave it out of the refused lines.
    return rows;
}

// The second part passes 0 as the name column, where the default of -1 means that none is named.
// Columns count from 0, so the name starts at the first field and runs to the end of the line,
// permissions included. Size, date and permissions are still read from their usual columns. The
// checks against a misplaced name must not refuse such a line, because the account has asked for
// just that.
TEST(UnixListing, UnixAndVeSoftTypesReadFixedColumns)
{
    for (const orv::ServerType type : {orv::ServerTypeUNIX, orv::ServerTypeHP3000VeSoft}) {
        SCOPED_TRACE(type);
        // Only "unix" is taken out of the foreign lines, so the numeric-date and DOS lines that
        // Auto reads have to be refused by both types here.
        ExpectRows(type, Joined(GenericRows(), ForeignRows({"unix"})));
    }
    // A name column the account names is its own layout, read as the account says.
    EXPECT_EQ(ParsedLine(orv::ServerTypeUNIX, "-rw-r--r-- 1 owner group 531 Mar 29 03:26 notes", 0),
              "-rw-r--r-- 1 owner group 531 Mar 29 03:26 notes|531|2020-03-29 03:26:00|644|");
}

// The day stands before the month, an order that MonthNameRows expects to be refused, so these
// lines need their own server type. The rest follows the month-name family: a year without a time
// gives 12:00:00, and 15 March without a year is five days ahead of the reading day and so becomes
// 2020.
TEST(UnixListing, AixPutsTheDayBeforeTheMonth)
{
    // The name "a -> b" appears twice with the same text and differs only in the first letter of
    // the mode: "-" keeps it whole, "l" splits it into the name "a" and the target "b". In "a Feb
    // b" the date must come from the first month found, or the name would shrink to "b".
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
                   {"-rw-r--r--   1 user     staff          10 15 M\xC3\xA4r 10:22 m\xC3\xA4rz",
                    "m\xC3\xA4rz|10|2020-03-15 10:22:00|644|"},
                   {"-rw-r--r--   1 user     staff          10 15 Jan 10:22 a -> b",
                    "a -> b|10|2021-01-15 10:22:00|644|"},
                   {"lrwxrwxrwx   1 user     staff          10 15 Jan 10:22 a -> b",
                    "a|10|2021-01-15 10:22:00|777|l>b"},
                   {"-rw-r--r--   1 user     staff          10 15 Jan 10:22 up/x", "", "a path"},
               });
}

// IIS and other DOS-like servers: date, time, "<DIR>" or the size, the name. Read by
// the Auto type for lines that begin with a digit.
TEST(DosListing, ReadsIisLinesOfEveryDateAndSizeForm)
{
    // The month comes first unless the first part is above 12: 03-04-99 is 4 March 1999, 15-01-21
    // is 15 January 2021. Two-digit years fall in both centuries, 99 giving 1999 and 00 giving
    // 2000. On the 12-hour clock 12:05AM becomes 00:05, 12:05PM stays 12:05 and 02:05PM becomes
    // 14:05, while 21:41PM is left at 21:41. These lines carry no mode, so permissions are 0, and
    // a folder has the size 0. Foreign lines that also begin with a digit, such as "vms details",
    // must still be refused.
    ExpectRows(
        orv::ServerTypeAuto,
        Joined(
            {
                {"01-15-21  10:22AM       <DIR>          Projects",
                 "Projects|0|2021-01-15 10:22:00|0|d"},
                {"04-27-00  09:09PM       <DIR>          licensed",
                 "licensed|0|2000-04-27 21:09:00|0|d"},
                {"04-14-00  03:47PM                  589 readme.htm",
                 "readme.htm|589|2000-04-14 15:47:00|0|"},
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
                // The year first, the day first, dots, slashes, a 24-hour clock, seconds.
                {"2021-01-15  10:22  <DIR>  Projects", "Projects|0|2021-01-15 10:22:00|0|d"},
                {"15-01-21  10:22AM  <DIR>  Projects", "Projects|0|2021-01-15 10:22:00|0|d"},
                {"15.01.2021  14:05       <DIR>          Projekte",
                 "Projekte|0|2021-01-15 14:05:00|0|d"},
                {"01/15/2021  02:05PM                 4096 slashes.doc",
                 "slashes.doc|4096|2021-01-15 14:05:00|0|"},
                {"01-15-21  10:22:33AM  4096 report.doc", "report.doc|4096|2021-01-15 10:22:33|0|"},
                {"01-15-21  10:22:33PM  4096 evening.doc",
                 "evening.doc|4096|2021-01-15 22:22:33|0|"},
                // Sizes grouped in threes, or written short.
                {"01-15-21  10:22  9,730 report.doc", "report.doc|9730|2021-01-15 10:22:00|0|"},
                {"01-15-21  02:05PM            1,234,567 big.doc",
                 "big.doc|1234567|2021-01-15 14:05:00|0|"},
                {"15.01.2021  14:05            1.234.567 gro\xC3\x9F.doc",
                 "gro\xC3\x9F.doc|1234567|2021-01-15 14:05:00|0|"},
                {"03-29-21  09:41PM                33.5k notes file",
                 "notes file|33k|2021-03-29 21:41:00|0|"},
                // Odd times and dates still leave the name where it is.
                {"03-29-21  21:41PM                  531 notes file",
                 "notes file|531|2021-03-29 21:41:00|0|"},
                {"03-29-21  09:41XM                  531 notes file",
                 "notes file|531|2021-03-29 09:41:00|0|"},
                {"13-29-21  09:41PM                  531 notes file",
                 "notes file|531|2021-29-13 21:41:00|0|"},
                // A DOS listing marks no links.
                {"01-15-21  02:05PM                   10 a -> b.txt",
                 "a -> b.txt|10|2021-01-15 14:05:00|0|"},
                {"01-15-21  02:05PM                   10 back\\slash.txt", "",
                 "\"\\\" separates a DOS path"},
                {"01-15-21  02:05PM       <DIR>          ..", "", "its parent"},
                {"03-29-21  09:41PM       <DIR>", "", "no name"},
                {"01-15-21  10:22 AM  <DIR>  Projects", "",
                 "AM apart from the time: the steps would name it \"<DIR>  Projects\""},
                {"03-29  09:41PM                  531 notes file", "",
                 "a date of two parts is no DOS date: the line's layout is not known"},
                {"21:41 [owner,group] (RWE,RWE,RE,RE)", "",
                 "begins with a digit but holds no date: the steps would name it "
                 "\"(RWE,RWE,RE,RE)\""},
            },
            ForeignRows({"unix", "unix numeric", "dos"})));
}

// What the parser learns from one line changes how it reads later ones, which the tables cannot
// show because each of their rows gets a new parser. The four calls below are one sequence, and
// changing their order changes what they prove.
TEST(DosListing, AutoStopsTryingDosOnceTheListingShowedUnixYearAndTime)
{
    // One parser serves all the calls, since its memory of the listing is what is tested. Made
    // inside the lambda, it would forget the UNIX line and the third call would read the DOS line
    // again.
    orv::ListingLineParser parser(netparse_test::March10th2021);
    auto parse = [&](bool first, const char* line) {
        // A new entry for each call keeps the fields of an earlier line from showing up in the
        // result of a later one.
        orv::FTPDirEntry entry;
        // ParseLine runs before Describe reads the entry it has filled. A refused line gives "",
        // which no accepted line can equal, because Describe writes its "|" separators even around
        // empty fields.
        return parser.ParseLine(false, first, orv::ServerTypeAuto, -1, -1, -1, true, &entry, line)
                   ? netparse_test::Describe(entry)
                   : std::string();
    };
    // This shows that the DOS line is readable to begin with, so that the refusal further down can
    // only come from the line in between.
    EXPECT_EQ(parse(true, "01-15-21  10:22AM       <DIR>          Projects"),
              "Projects|0|2021-01-15 10:22:00|0|d");
    // The line holds both a year and a time, 2021 and 10:22, and this is the form that makes Auto
    // give up DOS for the rest of the listing.
    EXPECT_EQ(parse(false, "-rw-r--r-- 1 user staff 10 Jan 15 2021 10:22 a.txt"),
              "a.txt|10|2021-01-15 10:22:00|644|");
    // The same text as in the first call is now refused; only the parser's state and the
    // first-line flag differ.
    EXPECT_EQ(parse(false, "01-15-21  10:22AM       <DIR>          Projects"), "");
    // Passing true starts a new listing and clears what the last one showed, so a parser that is
    // used again reads DOS lines once more.
    EXPECT_EQ(parse(true, "01-15-21  10:22AM       <DIR>          Projects"),
              "Projects|0|2021-01-15 10:22:00|0|d");
}

} // namespace
