// Lines as the other host systems' FTP servers send them (OpenVMS, Tandem Guardian,
// OS-9000, AS/400, MVS, MLSD facts, bare names), with the entries they must give.
#include "ListingText.h"

#include <gtest/gtest.h>

namespace {

using netparse_test::ExpectRows;
using netparse_test::ParsedLine;

TEST(HostListing, OpenVms)
{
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
                   {"Directory DKA0:[USERS.ME]", ""},
                   {"Total of 3 files, 17/23 blocks.", ""},
                   {"README.TXT", ""},
                   {"[-]UP.TXT;1  1/3  15-JAN-2021 10:22:33.45", ""},
               });
}

TEST(HostListing, TandemGuardian)
{
    ExpectRows(orv::ServerTypeTandemGuardian,
               {
                   {"File         Code             EOF  Last Modification    Owner  RWEP", ""},
                   {"REPORT          101            1234 15-Jan-21 10:22:33 255,255 NUNU",
                    "REPORT|1234|2021-01-15 10:22:33|0|"},
                   {"OLDLOG            0             512 05-Nov-98 23:59:59 100,1   OOOO",
                    "OLDLOG|512|1998-11-05 23:59:59|0|"},
                   {"$DATA.SUB        101              10 15-Jan-21 10:22:33 255,255 NUNU", ""},
               });
}

TEST(HostListing, Os9000)
{
    ExpectRows(orv::ServerTypeOS9000,
               {
                   {"   0.0    21/01/15 1022  -----wr         3      1234 report.txt",
                    "report.txt|1234|2021-01-15 10:22:00|0|"},
                   {"   0.0    20/12/01 0900  d-ewrewr        1       128 Old Stuff",
                    "Old Stuff|128|2020-12-01 09:00:00|0|d"},
                   {"0.0    21/01/15 1022  -----wr         3      1234 report.txt", ""},
                   {"Owner    Last modified  Attributes Sector Bytecount Name", ""},
               });
}

TEST(HostListing, As400)
{
    ExpectRows(
        orv::ServerTypeAS400,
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
            {"QSYS    *MEM       CL1.MBR", "CL1.MBR|0|1970-01-01 00:00:-1|0|"},
            // Qualified object paths, below the folder listed and never out of it.
            {"QSYS           18432 01/15/21 10:22:33 *FILE      QSYS/QGPL.LIB/REPORT.FILE",
             "QSYS/QGPL.LIB/REPORT.FILE|18432|2021-01-15 10:22:33|0|"},
            {"QSYS    *MEM       QGPL/QCLSRC.FILE/CL1.MBR",
             "QGPL/QCLSRC.FILE/CL1.MBR|0|1970-01-01 00:00:-1|0|"},
            {"QSYS    *FILE      QGPL/QCLSRC.FILE/", "QGPL/QCLSRC.FILE|0|1970-01-01 00:00:-1|0|d"},
            {"QSYS    *MEM       QGPL/../CL1.MBR", ""},
            {"QSYS    *MEM       /etc/passwd", ""},
            {"QSYS    *MEM       QGPL//CL1.MBR", ""},
            {"QSYS    *MEM       ./CL1.MBR", ""},
            {"QSYS    *MEM       QGPL/..", ""},
        });
}

TEST(HostListing, Mvs)
{
    ExpectRows(orv::ServerTypeMVS,
               {
                   {"Volume Unit    Referred Ext Used Recfm Lrecl BlkSz Dsorg Dsname", ""},
                   {"WORK01 3390   2021/01/15  1   15  FB      80  27920  PS  USER.REPORT.DATA",
                    "USER.REPORT.DATA|15|2021-01-15 00:00:00|0|"},
                   {"WORK01 3390   2021/01/15  1   15  FB      80  27920  PO  USER.SOURCE.LIB",
                    "USER.SOURCE.LIB|15|2021-01-15 00:00:00|0|d"},
                   {"Migrated                                                USER.OLD.DATA",
                    "USER.OLD.DATA|-1|1970-01-01 00:00:-1|0|"},
                   {"MEMBER01  01.01 2020/12/01 2021/01/15 10:22    40    40     0 USER",
                    "MEMBER01|40|2021-01-15 10:22:00|0|"},
                   {"MEMBER02", "MEMBER02|-1|1970-01-01 00:00:-1|0|"},
                   {"#MEMBER", "#MEMBER|-1|1970-01-01 00:00:-1|0|"},
                   {"MEMBER001", ""},
                   {"1MEMBER", ""},
                   {" MEMBER", ""},
               });
}

TEST(HostListing, MachineListingFactsAreUtc)
{
    ExpectRows(orv::ServerTypeMLSD,
               {
                   {"type=file;size=1234;modify=20210115102233;UNIX.mode=0644; report.txt",
                    "report.txt|1234|2021-01-15 10:22:33|644|utc"},
                   {"type=cdir;modify=20210115102233; .", ""},
                   {"type=pdir;modify=20210115102233; ..", ""},
                   {"type=DIR;size=0; Archive", "Archive|0|0000-00-00 00:00:00|0|d"},
                   {"size=12; a b.txt", "a b.txt|12|0000-00-00 00:00:00|0|"},
                   {"type=file;size=5;modify=20210115102233.123;  two blanks",
                    " two blanks|5|2021-01-15 10:22:33|0|utc"},
                   {"type=file;size=3;modify=20201231235959; na\xC3\xAFve.txt",
                    "na\xC3\xAFve.txt|3|2020-12-31 23:59:59|0|utc"},
                   {"type=file;size=3; sub/evil", ""},
                   {"type=file;size=3;", ""},
               });
}

TEST(HostListing, Hp3000ColumnsThatCutACharacterGiveNoName)
{
    // The eighth column holds two bytes: the name would start inside the "é".
    ExpectRows(orv::ServerTypeHP3000MPE,
               {
                   {" A B 10 D E F G X\xC3\xA9name", ""},
                   {" A B 10 D E F G XY name", "name|10|0000-00-00 00:00:00|0|"},
               });
}

// Catalog lines as FSTAT writes them: the size in pages and the name without the
// catalog and user ids of the folder listed.
TEST(HostListing, Bs2000)
{
    ExpectRows(
        orv::ServerTypeBS2000,
        {
            {"%  0000000003 :2OSH:$USER1.TEST.FILE", "TEST.FILE|3|0000-01-01 00:00:00|0|"},
            {"%       12 :N:$TSOS.SYSLNK.FTP", "SYSLNK.FTP|12|0000-01-01 00:00:00|0|"},
            {"0000000045 :2OSG:DATA.BIN", "DATA.BIN|45|0000-01-01 00:00:00|0|"},
            {"%  0000000096 :A:$USER1.LIB.SRC#1-$@", "LIB.SRC#1-$@|96|0000-01-01 00:00:00|0|"},
            {"%:2OSH: PUBSET 2OSH:     2 FILES RES=      15 FRE=       3 REL=       0 PAGES", ""},
            {"%  SUM         15 PAGES IN         2 FILES", ""},
            {"%  0000000003 :2OSH:$USER1.", ""},
            {"%  0000000003 :2OSH:$USER1..", ""},
            {"%  0000000003 ::$USER1.TEST", ""},
            {"%  0000000003 $USER1.TEST", ""},
            {"TEST.FILE", ""},
        });
    EXPECT_EQ(ParsedLine(orv::ServerTypeBS2000, "7 x :CAT:$U.NAMED", 2, 0),
              "NAMED|7|0000-01-01 00:00:00|0|");
}

TEST(HostListing, NameOnlyTakesEachLineAsAName)
{
    ExpectRows(orv::ServerTypeFileNameOnly,
               {
                   {"README", "README|0|0000-01-01 00:00:00|0|"},
                   {"notes.txt  12", "notes.txt|0|0000-01-01 00:00:00|0|"},
               });
    EXPECT_EQ(ParsedLine(orv::ServerTypeFileNameOnly, "notes.txt  12", -1, 1),
              "notes.txt|12|0000-01-01 00:00:00|0|");
}

} // namespace
