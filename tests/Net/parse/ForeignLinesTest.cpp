// Each grammar reads only lines laid out as it expects: a line of another system, or
// one whose columns are shifted, gives no entry rather than an entry named by the
// wrong columns, which a later delete, rename or download would take for another
// file. Listings are read on 10 March 2021.
#include "ListingText.h"

#include <gtest/gtest.h>

namespace {

using netparse_test::ExpectRows;
using netparse_test::Row;

// One line of each other system, as its servers list them.
const char* const kVmsLine =
    "REPORT.TXT;1        9/12    29-MAR-2021 21:41:07.00  [OWNER,GROUP]  (RWE,RWE,RE,RE)";
const char* const kVmsDetails = "9/12    29-MAR-2021 21:41:07.00  [OWNER,GROUP]  (RWE,RWE,RE,RE)";
const char* const kTandemLine =
    "REPORT          101            1234 15-Jan-21 10:22:33 255,255 NUNU";
const char* const kStratusLine = "w        4  seq          21-01-15 10:22:33  report.txt";
const char* const kOs9000Line = "   0.0    21/01/15 1022  -----wr         3      1234 report.txt";
const char* const kAs400Line = "QSYS           18432 01/15/21 10:22:33 *FILE      REPORT.FILE";
const char* const kMvsLine =
    "WORK01 3390   2021/01/15  1   15  FB      80  27920  PS  USER.REPORT.DATA";
const char* const kHp3000Line =
    "REPORT            128W  FB          10         10   1       16  1  1";
const char* const kMlsdLine = "type=file;size=1234;modify=20210115102233; report.txt";
const char* const kDosLine = "03-29-21  09:41PM                  531 notes file";
const char* const kUnixLine = "-rw-r--r--    1 owner    group         531 Mar 29 03:26 notes file";

TEST(ForeignLines, AutoReadsUnixDosAndNetWareColumnsAndNothingElse)
{
    ExpectRows(orv::ServerTypeAuto,
               {
                   {kUnixLine, "notes file|531|2020-03-29 03:26:00|644|"},
                   {kDosLine, "notes file|531|2021-03-29 21:41:00|0|"},
                   {"-rw-r--r-- 1 owner group 531 2021-03-29 03:26 notes file",
                    "notes file|531|2021-03-29 03:26:00|644|"},
                   {"-rw-r--r-- 1 owner group 531 29.03.2021 03:26:59 notes file",
                    "notes file|531|2021-03-29 03:26:59|644|"},
                   // NetWare aligns its names; the blanks are none of the name.
                   {"d [RWCEAFMS] owner                512 Jun 12 10:15   report dir",
                    "report dir|512|2020-06-12 10:15:00|0|d"},
                   {"- [R----F--] owner             214059 Oct 20  2020    cx.exe",
                    "cx.exe|214059|2020-10-20 12:00:00|0|"},
                   // A month-like owner or group is no date.
                   {"-rw-r--r--    1 jun      staff         531 Mar 29 03:26 owned.txt",
                    "owned.txt|531|2020-03-29 03:26:00|644|"},
                   {"-rw-r--r--    1 user     mar            12 Jan 15 10:22 grouped.txt",
                    "grouped.txt|12|2021-01-15 10:22:00|644|"},
                   {"-rw-r--r--    1 owner    group       9,730 Mar 29 03:26 grouped size",
                    "grouped size|9730|2020-03-29 03:26:00|644|"},
                   {"01-15-21  02:05PM            1,234,567 big.doc",
                    "big.doc|1234567|2021-01-15 14:05:00|0|"},
                   // The date and time are no date and time the grammars know.
                   {"-rw-r--r-- 1 owner group 531 3 29 03:26 notes file", ""},
                   {"-rw-r--r-- 1 owner group 531 2021-03-29 notes file", ""},
                   {"-rw-r--r-- 1 owner group 531 2021-03 03:26 notes file", ""},
                   {"-rw-r--r-- 1 owner group 531 2021-03-29 3:2 notes file", ""},
                   {"-rw-r--r-- 1 owner group 531 2021-13-29 03:26 notes file", ""},
                   {"-rw-r--r-- 1 owner group 531 2021-03-29 24:00 notes file", ""},
                   {"-rw-r--r-- 1 owner group 531 2021-03-29 03:26:00.000000000 +0200 notes", ""},
                   {"-rw-r--r--    1 owner    group         531 Mar 32 03:26 notes file", ""},
                   {"-rw-r--r--    1 owner    group         531 Mar 29 3:260 notes file", ""},
                   {"-rw-r--r--    1 owner    group         531 Mar 29 21 notes file", ""},
                   {"-rw-r--r--    1 owner    group         531 Mar 29 two words", ""},
                   {"-rw-r--r--    1 owner    group         531 29 Mar 03:26 notes file", ""},
                   // A size that is no number.
                   {"-rw-r--r--    1 owner    group       33.5k Mar 29 03:26 notes file", ""},
                   {"-rw-r--r-- 1 owner group 33.5k 2021-03-29 03:26 notes file", ""},
                   {"-rw-r--r--    1 owner    group       97,30 Mar 29 03:26 notes file", ""},
                   {"-rw-r--r--    1 owner    group      ,9,730 Mar 29 03:26 notes file", ""},
                   // The group missing: every later column one to the left.
                   {"-rw-r--r-- 1 owner 531 2021-03-29 03:26 notes file", ""},
                   // Lines that begin with a digit and are no DOS lines.
                   {"21:41 [owner,group] (RWE,RWE,RE,RE)", ""},
                   {"03-29-21  21:41PM                  531 notes file", ""},
                   {"03-29-21  09:41XM                  531 notes file", ""},
                   {"13-29-21  09:41PM                  531 notes file", ""},
                   {"03-29-21  09:41PM                33.5k notes file", ""},
                   {"03-29  09:41PM                  531 notes file", ""},
                   {"03-29-21  09:41PM       <DIR>", ""},
                   // The other systems' lines.
                   {kVmsLine, ""},
                   {kVmsDetails, ""},
                   {kTandemLine, ""},
                   {kStratusLine, ""},
                   {kOs9000Line, ""},
                   {kAs400Line, ""},
                   {kMvsLine, ""},
                   {kHp3000Line, ""},
                   {kMlsdLine, ""},
               });
}

TEST(ForeignLines, UnixTypeTakesItsFixedColumnsOnlyFromLsLines)
{
    ExpectRows(
        orv::ServerTypeUNIX,
        {
            {kUnixLine, "notes file|531|2020-03-29 03:26:00|644|"},
            {"-rw-r--r-- 1 owner group 531 2021.03.29 notes", "notes|531|2021-03-29 00:00:00|644|"},
            // Without the group the name column holds the name's last word.
            {"-rw-r--r-- 1 owner 531 Mar 29 03:26 notes file", ""},
            {"-rw-r--r-- 1 owner group 33.5k Mar 29 03:26 notes file", ""},
            {"-rw-r--r-- 1 owner group 531 3 29 03:26 notes file", ""},
            {"-rw-r--r-- 1 owner group 531 Mar 29 notes two words", ""},
            {"d [RWCEAFMS] owner                512 Jun 12 10:15   report dir", ""},
            {kDosLine, ""},
            {kVmsLine, ""},
            {kTandemLine, ""},
            {kMvsLine, ""},
            {kHp3000Line, ""},
            {kMlsdLine, ""},
        });
    // A name column the account names is its own layout, read as the account says.
    EXPECT_EQ(netparse_test::ParsedLine(orv::ServerTypeUNIX, kUnixLine, 0),
              std::string(kUnixLine) + "|531|2020-03-29 03:26:00|644|");
}

TEST(ForeignLines, MachineListingsHoldFactsBeforeTheName)
{
    ExpectRows(orv::ServerTypeMLSD,
               {
                   {kMlsdLine, "report.txt|1234|2021-01-15 10:22:33|0|utc"},
                   // A tab ends the facts as a blank does; the name keeps its words.
                   {"type=file;size=12;modify=20210115102233;\tmy notes.txt",
                    "my notes.txt|12|2021-01-15 10:22:33|0|utc"},
                   // No size fact: the size is unknown, not 0.
                   {"type=file;modify=20210115102233; no size.txt",
                    "no size.txt|-1|2021-01-15 10:22:33|0|utc"},
                   {"type=OS.unix=slink:/srv/target;size=7; latest",
                    "latest|7|0000-00-00 00:00:00|0|l>/srv/target"},
                   {"type=OS.unix=symlink;size=11; current", "current|11|0000-00-00 00:00:00|0|l"},
                   {"Type=OS.Unix=SLINK; shout", "shout|-1|0000-00-00 00:00:00|0|l"},
                   {"type=OS.unix=slinky;size=1; no link", "no link|1|0000-00-00 00:00:00|0|"},
                   {"type=file;size=9,730; grouped", ""},
                   {"type=file;size=33.5k; human", ""},
                   {"type=file;size=; empty size", "empty size|-1|0000-00-00 00:00:00|0|"},
                   {"type=file;size=12 no semicolon", ""},
                   {"type=file;;size=12; double", ""},
                   {"=file;size=12; no fact name", ""},
                   {kUnixLine, ""},
                   {kDosLine, ""},
                   {kVmsLine, ""},
                   {kTandemLine, ""},
                   {kAs400Line, ""},
                   {kMvsLine, ""},
               });
}

} // namespace
