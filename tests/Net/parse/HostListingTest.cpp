// Lines as the other host systems' FTP servers send them (OpenVMS, Tandem Guardian,
// OS-9000, AS/400, MVS, HP3000, BS2000, MLSD facts, bare names): each family's table
// holds the lines it reads, with their entries, and the lines it refuses, with the
// reason, the other systems' lines among them.
#include "ListingText.h"

#include <gtest/gtest.h>

namespace {

using netparse_test::ExpectRows;
using netparse_test::ForeignRows;
using netparse_test::Joined;
using netparse_test::ListedWhole;
using netparse_test::OptionsFor;
using netparse_test::ParsedLine;

// OpenVMS takes every line with a version's ";", and nothing else.
TEST(HostListing, OpenVms)
{
    // The name keeps its version, and the size is the number before the slash: "12/16" gives 12.
    // Hundredths of a second are dropped, a two-digit 98 is 1998, and the owner and protection
    // columns may be absent. A name ending in .DIR marks a folder, yet stays whole in the entry.
    // The last two rows do have a version, so they are refused for the brackets of a path alone.
    ExpectRows(orv::ServerTypeOpenVMS,
               {
                   {"REPORT.TXT;3   12/16   15-JAN-2021 10:22:33.45  [USER]  (RWED,RWED,RE,)",
                    "REPORT.TXT;3|12|2021-01-15 10:22:33|0|"},
                   {"SUBDIR.DIR;1        1/3     02-MAR-2020 08:00:00.00  [USER]  (RWE,RWE,RE,E)",
                    "SUBDIR.DIR;1|1|2020-03-02 08:00:00|0|d"},
                   {"OLD.LOG;1           4/4     05-NOV-98 23:59:59.00",
                    "OLD.LOG;1|4|1998-11-05 23:59:59|0|"},
                   {"\xC3\x84PFEL.TXT;1         1/3     15-JAN-2021 10:22:33.45",
                    "\xC3\x84PFEL.TXT;1|1|2021-01-15 10:22:33|0|"},
                   {"Directory DKA0:[USERS.ME]", "", "the header"},
                   {"Total of 3 files, 17/23 blocks.", "", "the summary"},
                   {"README.TXT", "", "no version: no entry line"},
                   {"[-]UP.TXT;1  1/3  15-JAN-2021 10:22:33.45", "", "a name holding a path"},
                   {"DKA0:[X]UP.TXT;1  1/3  15-JAN-2021 10:22:33.45", "", "a name holding a path"},
               });
}

// Tandem takes every line but its header.
TEST(HostListing, TandemGuardian)
{
    // The size comes from the third column, so REPORT gives 1234 and not its code 101. The
    // two-digit years fall in different centuries, 21 as 2021 and 98 as 1998. No ForeignRows are
    // joined here, because this family refuses a line only for being the header or for its name.
    ExpectRows(orv::ServerTypeTandemGuardian,
               {
                   {"File         Code             EOF  Last Modification    Owner  RWEP", "",
                    "the header"},
                   {"REPORT          101            1234 15-Jan-21 10:22:33 255,255 NUNU",
                    "REPORT|1234|2021-01-15 10:22:33|0|"},
                   {"OLDLOG            0             512 05-Nov-98 23:59:59 100,1   OOOO",
                    "OLDLOG|512|1998-11-05 23:59:59|0|"},
                   {"$DATA.SUB        101              10 15-Jan-21 10:22:33 255,255 NUNU", "",
                    "a name holding a path"},
               });
}

// Year, month and day stand in that order, and the time has no colon: "21/01/15 1022" is 10:22 on
// 15 January 2021.
TEST(HostListing, Os9000)
{
    // The size is the byte count just before the name, 1234, and not the sector 3 in front of it.
    // A "d" at the start of the attributes marks a folder, but the other attributes give no mode,
    // so it stays 0. The name runs to the end of the line with its blanks. The refused "0.0" row
    // differs from the first row just in its missing leading blanks.
    ExpectRows(
        orv::ServerTypeOS9000,
        Joined(
            {
                {"   0.0    21/01/15 1022  -----wr         3      1234 report.txt",
                 "report.txt|1234|2021-01-15 10:22:00|0|"},
                {"   0.0    20/12/01 0900  d-ewrewr        1       128 Old Stuff",
                 "Old Stuff|128|2020-12-01 09:00:00|0|d"},
                // Its listings mark no links.
                {"   0.0    21/01/15 1022  -----wr         3        10 a -> b",
                 "a -> b|10|2021-01-15 10:22:00|0|"},
                {"0.0    21/01/15 1022  -----wr         3      1234 report.txt", "",
                 "an entry begins with a blank"},
                {"Owner    Last modified  Attributes Sector Bytecount Name", "", "the header"},
                {"   0.0    21/01/15 1022  -----wr         3      1234 a/b", "", "a path"},
            },
            ForeignRows({"os9000"})));
}

// Lines come with a size and date or without them, and the object type, a word with a star in
// front, is what places the name after it.
TEST(HostListing, As400)
{
    // Dates are month first, or year first with dashes. The two-digit years 00, 69 and 75 give
    // 2000, 2069 and 1975, so the century changes somewhere between 69 and 75. A closing "/" is
    // taken off the name and marks a folder even for *FILE, which without it is a plain file.
    // Lines without a date get size 0 and second -1, which EntryDateTime turns into an invalid
    // time. Paths are let through here, but each part between slashes must be a real name.
    ExpectRows(
        orv::ServerTypeAS400,
        Joined(
            {
                {"QSYS           77824 02/23/00 15:09:55 *DIR       QOpenSys/",
                 "QOpenSys|77824|2000-02-23 15:09:55|0|d"},
                {"QDOC           24576 09/20/75 14:24:06 *FLR       QDOC/",
                 "QDOC|24576|1975-09-20 14:24:06|0|d"},
                {"QSYS           18432 01/15/69 10:22:33 *FILE      REPORT.FILE",
                 "REPORT.FILE|18432|2069-01-15 10:22:33|0|"},
                {"USER    8192 2021-01-15 10:22:33 *DIR  projects/",
                 "projects|8192|2021-01-15 10:22:33|0|d"},
                {"MYUSER         4096 01/15/21 10:22:33 *STMF      read me.txt",
                 "read me.txt|4096|2021-01-15 10:22:33|0|"},
                {"MYUSER         4096 01/15/21 10:22:33 *STMF      a -> b.txt",
                 "a -> b.txt|4096|2021-01-15 10:22:33|0|"},
                {"QSYS    *MEM       CL1.MBR", "CL1.MBR|0|1970-01-01 00:00:-1|0|"},
                // Qualified object paths, below the folder listed and never out of it.
                {"QSYS           18432 01/15/21 10:22:33 *FILE      QSYS/QGPL.LIB/REPORT.FILE",
                 "QSYS/QGPL.LIB/REPORT.FILE|18432|2021-01-15 10:22:33|0|"},
                {"QSYS    *MEM       QGPL/QCLSRC.FILE/CL1.MBR",
                 "QGPL/QCLSRC.FILE/CL1.MBR|0|1970-01-01 00:00:-1|0|"},
                {"QSYS    *FILE      QGPL/QCLSRC.FILE/",
                 "QGPL/QCLSRC.FILE|0|1970-01-01 00:00:-1|0|d"},
                {"QSYS    *MEM       QGPL/../CL1.MBR", "", "a path out of the folder"},
                {"QSYS    *MEM       /etc/passwd", "", "an absolute path"},
                {"QSYS    *MEM       QGPL//CL1.MBR", "", "an empty part"},
                {"QSYS    *MEM       ./CL1.MBR", "", "a \".\" part"},
                {"QSYS    *MEM       QGPL/..", "", "a \"..\" part"},
                {"QSYS    FILE       CL1.MBR", "",
                 "no object type where the layout puts it: the name is elsewhere"},
            },
            ForeignRows({"as400"})));
}

// Three layouts share this family: data sets with their volume, migrated data sets with no
// details, and members of a library, with or without statistics.
TEST(HostListing, Mvs)
{
    // The size of a data set is its used space, 15, not the extent count 1 before it, and its date
    // has no time of day, so it reads as midnight. PO in the organization column makes a folder,
    // PS a file. A member takes the changed date, 2021/01/15 10:22, and not the created one. Where
    // a line gives no details, the size is -1 and the second -1, both meaning unknown. The bare
    // member rows mark the edges of a valid name: "MEMBER02" has eight characters and passes,
    // "MEMBER001" has nine and does not.
    ExpectRows(orv::ServerTypeMVS,
               Joined(
                   {
                       {"Volume Unit    Referred Ext Used Recfm Lrecl BlkSz Dsorg Dsname", "",
                        "the header"},
                       {"WORK01 3390   2021/01/15  1   15  FB      80  27920  PS  USER.REPORT.DATA",
                        "USER.REPORT.DATA|15|2021-01-15 00:00:00|0|"},
                       {"WORK01 3390   2021/01/15  1   15  FB      80  27920  PO  USER.SOURCE.LIB",
                        "USER.SOURCE.LIB|15|2021-01-15 00:00:00|0|d"},
                       {"Migrated                                                USER.OLD.DATA",
                        "USER.OLD.DATA|-1|1970-01-01 00:00:-1|0|"},
                       {"Name     VV.MM   Created       Changed      Size  Init   Mod   Id", "",
                        "the members' header"},
                       {"MEMBER01  01.01 2020/12/01 2021/01/15 10:22    40    40     0 USER",
                        "MEMBER01|40|2021-01-15 10:22:00|0|"},
                       {"MEMBER02", "MEMBER02|-1|1970-01-01 00:00:-1|0|"},
                       {"#MEMBER", "#MEMBER|-1|1970-01-01 00:00:-1|0|"},
                       {"MEMBER001", "", "a member name has at most 8 characters"},
                       {"1MEMBER", "", "a member name begins with a letter"},
                       {" MEMBER", "", "a member name begins the line"},
                       {"WORK01 3390   2021/01/15  1   15  FB      80  27920  PS  USER/DATA", "",
                        "a path"},
                   },
                   ForeignRows({"mvs"})));
}

// The facts come before the first blank and the name is what follows it, so a second blank already
// belongs to the name.
TEST(HostListing, MachineListingFacts)
{
    // Fact names and type values match in any case. A modify time sets the utc flag and loses its
    // fraction, so "20210115102233.123" is 10:22:33, and without that fact the date stays zero and
    // the flag off. A size that is absent or no plain number gives -1: "9,730" must not be read as
    // 9. A link's target is what follows "slink:", and "symlink" gives a link without a target.
    // The "slinky" row shows that the type has to match as a whole word.
    ExpectRows(
        orv::ServerTypeMLSD,
        Joined(
            {
                {"type=file;size=1234;modify=20210115102233;UNIX.mode=0644; report.txt",
                 "report.txt|1234|2021-01-15 10:22:33|644|utc"},
                // The last fact without its ";", a size that is no number, a fact without
                // a value, facts of any case: the name is after the first blank.
                {"type=file;size=1234;modify=20210115102233 report.txt",
                 "report.txt|1234|2021-01-15 10:22:33|0|utc"},
                {"type=file;size=12 no semicolon", "no semicolon|12|0000-00-00 00:00:00|0|"},
                {"type=file;size=9,730; grouped", "grouped|-1|0000-00-00 00:00:00|0|"},
                {"type=file;size=33.5k; human", "human|-1|0000-00-00 00:00:00|0|"},
                {"type=file;size=; empty size", "empty size|-1|0000-00-00 00:00:00|0|"},
                {"type=file;perm;size=3; no value", "no value|3|0000-00-00 00:00:00|0|"},
                {"type=file;;size=12; double", "double|12|0000-00-00 00:00:00|0|"},
                {"=file;size=12; no fact name", "no fact name|12|0000-00-00 00:00:00|0|"},
                {"Type=File;Size=5;Modify=20210115102233; caps",
                 "caps|5|2021-01-15 10:22:33|0|utc"},
                {"type=DIR;size=0; Archive", "Archive|0|0000-00-00 00:00:00|0|d"},
                {"size=12; a b.txt", "a b.txt|12|0000-00-00 00:00:00|0|"},
                {"type=file;size=12;modify=20210115102233;\tmy notes.txt",
                 "my notes.txt|12|2021-01-15 10:22:33|0|utc"},
                {"type=file;modify=20210115102233; no size.txt",
                 "no size.txt|-1|2021-01-15 10:22:33|0|utc"},
                {"type=file;size=5;modify=20210115102233.123;  two blanks",
                 " two blanks|5|2021-01-15 10:22:33|0|utc"},
                {"type=file;size=3;modify=20201231235959; na\xC3\xAFve.txt",
                 "na\xC3\xAFve.txt|3|2020-12-31 23:59:59|0|utc"},
                // Links are what the type says; " -> " in a name is a name.
                {"type=OS.unix=slink:/srv/target;size=7; latest",
                 "latest|7|0000-00-00 00:00:00|0|l>/srv/target"},
                {"type=OS.unix=symlink;size=11; current", "current|11|0000-00-00 00:00:00|0|l"},
                {"Type=OS.Unix=SLINK; shout", "shout|-1|0000-00-00 00:00:00|0|l"},
                {"type=OS.unix=slinky;size=1; no link", "no link|1|0000-00-00 00:00:00|0|"},
                {"type=file;size=5; a -> b.txt", "a -> b.txt|5|0000-00-00 00:00:00|0|"},
                {"type=cdir;modify=20210115102233; .", "", "the folder itself"},
                {"type=pdir;modify=20210115102233; ..", "", "its parent"},
                {"type=file;size=3; sub/evil", "", "a path"},
                {"type=file;size=3; ..", "", "its parent"},
                {"type=file;size=3;", "", "no name"},
                {"plain words here", "", "no facts: the steps would name it \"words here\""},
            },
            ForeignRows({"mlsd"})));
}

// The name has no column of its own here: it starts a fixed number of bytes after the start of the
// eighth column.
TEST(HostListing, Hp3000)
{
    // In the first row "X" and the first byte of the accented letter fill the two bytes, so the
    // name would begin with the letter's second byte, which is no valid UTF-8 start. In the second
    // row "XY" fills them and "name" follows. The size is the third column, 10. The REPORT line
    // refused here is read in the ListingSink tests, where OptionsFor is given true as its second
    // argument.
    ExpectRows(orv::ServerTypeHP3000MPE,
               {
                   // The eighth column holds two bytes: the name would start inside the "é".
                   {" A B 10 D E F G X\xC3\xA9name", "", "a name cut inside a character"},
                   {" A B 10 D E F G XY name", "name|10|0000-00-00 00:00:00|0|"},
                   {"FILENAME  CODE  ------------LOGICAL RECORD-----------", "", "the header"},
                   {"REPORT            128W  FB          10         10   1       16  1  1", "",
                    "without a filter an entry begins with a blank"},
               });
}

// Catalog lines as FSTAT writes them: the size in pages and the name without the
// catalog and user ids of the folder listed.
TEST(HostListing, Bs2000)
{
    // A name is found by its catalog path: the id between two colons, then the user id from "$" to
    // the first dot. So ":2OSH:$USER1.TEST.FILE" leaves TEST.FILE, and ":2OSG:DATA.BIN", which has
    // no user id, leaves DATA.BIN. The "%" in front is optional. Leading zeros of the size drop
    // out, as 0000000096 is 96. The refused rows lack the size, the catalog id or a usable name,
    // one thing missing being enough.
    ExpectRows(
        orv::ServerTypeBS2000,
        Joined(
            {
                {"%  0000000003 :2OSH:$USER1.TEST.FILE", "TEST.FILE|3|0000-01-01 00:00:00|0|"},
                {"%       12 :N:$TSOS.SYSLNK.FTP", "SYSLNK.FTP|12|0000-01-01 00:00:00|0|"},
                {"0000000045 :2OSG:DATA.BIN", "DATA.BIN|45|0000-01-01 00:00:00|0|"},
                {"%  0000000096 :A:$USER1.LIB.SRC#1-$@", "LIB.SRC#1-$@|96|0000-01-01 00:00:00|0|"},
                {"%:2OSH: PUBSET 2OSH:     2 FILES RES=      15 FRE=       3 REL=       0 PAGES",
                 "", "the summary"},
                {"%  SUM         15 PAGES IN         2 FILES", "", "the summary"},
                {"%  0000000003 :2OSH:$USER1.", "", "no name after the user id"},
                {"%  0000000003 :2OSH:$USER1..", "", "\".\" after the user id"},
                {"%  0000000003 ::$USER1.TEST", "", "no catalog id"},
                {"%  0000000003 $USER1.TEST", "", "no catalog path"},
                {"TEST.FILE", "", "no size and no catalog path"},
            },
            ForeignRows({"bs2000"})));
    // The two numbers are the name column and the size column, counted from 0. Even when the
    // columns are given, the catalog and user id are taken off the name.
    EXPECT_EQ(ParsedLine(orv::ServerTypeBS2000, "7 x :CAT:$U.NAMED", 2, 0),
              "NAMED|7|0000-01-01 00:00:00|0|");
}

// With no layout to check, even a line holding more than a name gives an entry, named by its first
// word.
TEST(HostListing, NameOnlyTakesEachLineAsAName)
{
    // The "12" in the second row is ignored, because no size column is set and the size stays 0. A
    // slash still refuses the line, so the check on names holds for this family too.
    ExpectRows(orv::ServerTypeFileNameOnly,
               {
                   {"README", "README|0|0000-01-01 00:00:00|0|"},
                   {"notes.txt  12", "notes.txt|0|0000-01-01 00:00:00|0|"},
                   {"sub/notes.txt", "", "a path"},
               });
    // A name column of -1 leaves the name where the family looks for it, while size column 1 now
    // picks up the 12.
    EXPECT_EQ(ParsedLine(orv::ServerTypeFileNameOnly, "notes.txt  12", -1, 1),
              "notes.txt|12|0000-01-01 00:00:00|0|");
}

// A name is at most 255 bytes as the server wrote it: a longer one has no place on a
// file system, and a cut one would be another file's.
TEST(HostListing, NamesOverTheirLimitAreNoEntries)
{
    // The columns before the name are valid for both types below, so the length of the name alone
    // decides whether there is an entry.
    const std::string head = "-rw-r--r-- 1 u g 10 Jan 15 10:22 ";
    // Auto and the UNIX type find their columns in different ways, so the limit is checked through
    // both.
    for (const orv::ServerType type : {orv::ServerTypeAuto, orv::ServerTypeUNIX}) {
        EXPECT_EQ(ListedWhole(OptionsFor(type), head + std::string(255, 'x')).size(), 1u);
        // One byte over the limit gives no entry at all, not an entry with a shortened name.
        EXPECT_TRUE(ListedWhole(OptionsFor(type), head + std::string(256, 'x')).empty());
        // Latin-1 bytes grow in UTF-8, and the limit counts the server's bytes.
        EXPECT_EQ(ListedWhole(OptionsFor(type), head + std::string(255, '\xE9')).size(), 1u);
        EXPECT_TRUE(ListedWhole(OptionsFor(type), head + std::string(256, '\xE9')).empty());
    }
    // The limit holds for machine listings as well, where the name has no columns before it.
    EXPECT_TRUE(
        ListedWhole(OptionsFor(orv::ServerTypeMLSD), "type=file;size=1; " + std::string(256, 'm'))
            .empty());
    // The path is 401 bytes long, yet neither of its parts passes 255. The limit applies to the
    // names between the slashes, not to the path as a whole.
    EXPECT_EQ(
        ListedWhole(OptionsFor(orv::ServerTypeAS400),
                    "QSYS    *MEM       " + std::string(200, 'A') + "/" + std::string(200, 'B'))
            .size(),
        1u);
}

} // namespace
