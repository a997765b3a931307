// Listings as they arrive: in blocks cut anywhere, one after another on the same
// connection, on several connections at once, and in the encodings servers use.
#include "ListingText.h"
#include "support/Iconv.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <unistd.h>

namespace {

using netparse_test::ListedWhole;
using netparse_test::OptionsFor;

// One listing as a server sends it, with the entries it must give however it is cut into blocks.
struct Listing
{
    const char* what;
    orv::ListingOptions options;
    std::string text;
    // An entry is described as name, size, time, mode and flags, with "|" between them. In the
    // flags "d" is a folder, "l" a link, ">" comes before the link's target and "utc" marks a time
    // in UTC.
    std::vector<std::string> entries;
};

// The samples favour layouts where a line depends on earlier ones, because that is the state a cut
// between blocks could lose.
std::vector<Listing> Listings()
{
    // A date without a year is placed by the day of reading, 10 March 2021, so "Jan 15 10:22" is
    // 2021. One with a year but no time reads as noon. An OpenVMS name alone on its line waits for
    // the details on the next line; if another name or the end comes first, it becomes an entry
    // with size 0. For Stratus VOS the last heading says whether lines are files, folders or
    // links, and after "Files: 0" the line that follows is dropped.
    return {
        {"UNIX, CR LF, last line unended",
         OptionsFor(orv::ServerTypeAuto),
         "total 8\r\n"
         "drwxr-xr-x    2 ftp      ftp          4096 Mar  3  2019 old files\r\n"
         "lrwxrwxrwx    1 ftp      ftp            11 Feb 28  2020 latest -> build/latest\r\n"
         "-rw-r--r--    1 ftp      ftp          1234 Jan 15 10:22 report.txt",
         {"old files|4096|2019-03-03 12:00:00|755|d",
          "latest|11|2020-02-28 12:00:00|777|l>build/latest",
          "report.txt|1234|2021-01-15 10:22:00|644|"}},
        {"OpenVMS with a name the server wrapped",
         OptionsFor(orv::ServerTypeOpenVMS),
         "\r\nDirectory DKA0:[USERS.ME]\r\n\r\n"
         "A_VERY_LONG_FILE_NAME_THAT_WRAPS.TXT;1\r\n"
         "                    12/16   15-JAN-2021 10:22:33.45  [USER]  (RWED,RWED,RE,)\r\n"
         "SUBDIR.DIR;1        1/3     02-MAR-2020 08:00:00.00  [USER]  (RWE,RWE,RE,E)\r\n"
         "\r\nTotal of 2 files, 13/19 blocks.\r\n",
         {"A_VERY_LONG_FILE_NAME_THAT_WRAPS.TXT;1|12|2021-01-15 10:22:33|0|",
          "SUBDIR.DIR;1|1|2020-03-02 08:00:00|0|d"}},
        {"OpenVMS ending on a wrapped name",
         OptionsFor(orv::ServerTypeOpenVMS),
         "REPORT.TXT;3   12/16   15-JAN-2021 10:22:33.45\nLAST.TXT;1\n",
         {"REPORT.TXT;3|12|2021-01-15 10:22:33|0|", "LAST.TXT;1|0|1970-01-01 00:00:00|0|"}},
        // The details go on after the name as a field of their own, not as more of
        // its version number.
        {"OpenVMS details at the start of their line",
         OptionsFor(orv::ServerTypeOpenVMS),
         "REPORT.TXT;1\r\n10  29-MAR-2021 21:41:07.00  [OWNER,GROUP]  (RWE,RWE,RE,RE)\r\n"
         "NOTES.TXT;2\r\n9/12  29-MAR-2021 21:41:07.00\r\n",
         {"REPORT.TXT;1|10|2021-03-29 21:41:07|0|", "NOTES.TXT;2|9|2021-03-29 21:41:07|0|"}},
        {"OpenVMS name whose details never came",
         OptionsFor(orv::ServerTypeOpenVMS),
         "LOST.TXT;1\r\nREPORT.TXT;3   12/16   15-JAN-2021 10:22:33.45\r\n",
         {"LOST.TXT;1|0|1970-01-01 00:00:00|0|", "REPORT.TXT;3|12|2021-01-15 10:22:33|0|"}},
        {"Stratus VOS sections",
         OptionsFor(orv::ServerTypeStratusVOS),
         "Files: 2  Blocks: 12\n"
         "\n"
         "w        4  seq          21-01-15 10:22:33  report.txt\n"
         "w        8  seq          20-12-01 08:00:00  data file.bin\n"
         "\n"
         "Dirs: 1\n"
         "\n"
         "m        3  21-01-10 09:00:00  archive\n"
         "\n"
         "Links: 1\n"
         "\n"
         "  21-01-11 12:00:00  latest -> report.txt\n",
         {"report.txt|4|2021-01-15 10:22:33|0|", "data file.bin|8|2020-12-01 08:00:00|0|",
          "archive|3|2021-01-10 09:00:00|0|d", "latest|0|2021-01-11 12:00:00|0|l>report.txt"}},
        {"Stratus VOS empty section",
         OptionsFor(orv::ServerTypeStratusVOS),
         "Files: 0\nw        4  seq          21-01-15 10:22:33  stray.txt\n",
         {}},
        {"HP3000 with its header",
         OptionsFor(orv::ServerTypeHP3000MPE, true),
         "ACCOUNT=  SYS         GROUP=  PUB\n"
         "\n"
         "FILENAME  CODE  ------------LOGICAL RECORD-----------  ----SPACE----\n"
         "                  SIZE  TYP        EOF      LIMIT R/B  SECTORS #X MX\n"
         "\n"
         "REPORT            128W  FB          10         10   1       16  1  1\n"
         "SUBDIR/           128W  FB          20         20   1       16  1  1\n",
         {"REPORT|10|0000-00-00 00:00:00|0|", "SUBDIR|20|0000-00-00 00:00:00|0|d"}},
        {"MLSD",
         OptionsFor(orv::ServerTypeMLSD),
         "type=cdir;modify=20210115102233; /pub\r\n"
         "type=file;size=1234;modify=20210115102233;UNIX.mode=0644; report.txt\r\n"
         "type=dir;modify=20201231235959; Archive\r\n",
         {"report.txt|1234|2021-01-15 10:22:33|644|utc", "Archive|-1|2020-12-31 23:59:59|0|dutc"}},
    };
}

// The cuts are offsets into the text where one block ends and the next begins. They must not
// decrease or pass the end of the text, since the unsigned block length would otherwise wrap
// around to a huge number.
std::vector<std::string> ListedInBlocks(const Listing& listing, const std::vector<size_t>& cuts)
{
    orv::ListingSink sink(netparse_test::March10th2021);
    sink.Start(listing.options);
    size_t from = 0;
    for (size_t cut : cuts) {
        // A cut at 0, or at the same place as the one before, adds an empty block, which must
        // change nothing.
        sink.Add(listing.text.data() + from, cut - from);
        from = cut;
    }
    sink.Add(listing.text.data() + from, listing.text.size() - from);
    // Finish must come before the entries are read: it completes a last line that has no line end,
    // and a wrapped name still waiting for its details.
    sink.Finish();
    return netparse_test::Described(sink.Entries());
}

TEST(ListingSink, BlocksCutAtEveryByteGiveTheEntriesOfTheWholeListing)
{
    for (const Listing& listing : Listings()) {
        // The uncut listing is checked first, so a mistake in reading the lines can be told from
        // one in joining the blocks.
        EXPECT_EQ(ListedWhole(listing.options, listing.text), listing.entries) << listing.what;
        std::vector<size_t> everyByte;
        // Both ends are included, so the listing also arrives whole with an empty block before or
        // after it. In between, the cuts fall inside numbers, names and the CR LF pairs.
        for (size_t cut = 0; cut <= listing.text.size(); ++cut) {
            EXPECT_EQ(ListedInBlocks(listing, {cut}), listing.entries)
                << listing.what << ", cut at " << cut;
            everyByte.push_back(cut);
        }
        // Now a block holds at most one byte, so a line has to be gathered over many calls and not
        // just over two.
        EXPECT_EQ(ListedInBlocks(listing, everyByte), listing.entries) << listing.what;
    }
}

TEST(ListingSink, NothingOfAnUnfinishedListingReachesTheNext)
{
    orv::ListingSink sink(netparse_test::March10th2021);
    // The second line breaks off in the middle of "Jan". Joined with the next listing's text it
    // would read as a complete line for b.txt.
    const std::string broken = "-rw-r--r-- 1 u g 10 Jan 15 10:22 a.txt\n-rw-r--r-- 1 u g 10 Ja";
    const std::string next = "n 15 10:22 b.txt\n";
    sink.Start(OptionsFor(orv::ServerTypeAuto));
    sink.Add(broken.data(), broken.size());
    // Started again without a Finish, as after a transfer that broke off. This must drop both the
    // half line and the entry for a.txt already read.
    sink.Start(OptionsFor(orv::ServerTypeAuto));
    sink.Add(next.data(), next.size());
    sink.Finish();
    EXPECT_TRUE(sink.Entries().empty());

    // Here the line is complete, but the name is held back for its details. That is separate state
    // from a half line, and Start has to clear it too.
    const std::string wrapped = "LONG_NAME.TXT;1\n";
    const std::string details = "12/16   15-JAN-2021 10:22:33.45\n";
    sink.Start(OptionsFor(orv::ServerTypeOpenVMS));
    sink.Add(wrapped.data(), wrapped.size());
    sink.Start(OptionsFor(orv::ServerTypeOpenVMS));
    // Had the name been kept, these details would have made an entry LONG_NAME.TXT;1 of size 12.
    sink.Add(details.data(), details.size());
    sink.Finish();
    EXPECT_TRUE(sink.Entries().empty());
}

TEST(ListingSink, ListingsOnTwoConnectionsAtOnceKeepTheirOwnState)
{
    // The calls to the sinks are interleaved, so anything they shared, such as a held name or a
    // detected layout, would show up in the wrong listing.
    orv::ListingSink vms(netparse_test::March10th2021);
    orv::ListingSink dos(netparse_test::March10th2021);
    vms.Start(OptionsFor(orv::ServerTypeOpenVMS));
    dos.Start(OptionsFor(orv::ServerTypeAuto));
    auto add = [](orv::ListingSink& sink, const std::string& text) {
        sink.Add(text.data(), text.size());
    };
    add(dos, "01-15-21  10:22AM       <DIR>          Projects\r\n");
    // The name now waits in this sink while the other one reads a line, and its details must still
    // find it afterwards.
    add(vms, "LONG_NAME.TXT;1\r\n");
    add(dos, "01-15-21  02:05PM                 4096 my report.doc\r\n");
    add(vms, "   12/16   15-JAN-2021 10:22:33.45\r\n");
    // A UNIX line with year and time tells one listing it is not DOS, not the other.
    orv::ListingSink unixSink(netparse_test::March10th2021);
    unixSink.Start(OptionsFor(orv::ServerTypeAuto));
    add(unixSink, "-rw-r--r-- 1 user staff 10 Jan 15 2021 10:22 data.csv\n");
    // This line comes after the UNIX line on the other connection, and must still be read as DOS.
    add(dos, "01-16-21  02:05PM                   10 later.txt\r\n");
    // Pointers are used because a braced list of the sinks themselves would hold copies, and
    // Finish would then act on those.
    for (orv::ListingSink* sink : {&vms, &dos, &unixSink})
        sink->Finish();
    EXPECT_EQ(netparse_test::Described(vms.Entries()),
              (std::vector<std::string>{"LONG_NAME.TXT;1|12|2021-01-15 10:22:33|0|"}));
    EXPECT_EQ(netparse_test::Described(dos.Entries()),
              (std::vector<std::string>{"Projects|0|2021-01-15 10:22:00|0|d",
                                        "my report.doc|4096|2021-01-15 14:05:00|0|",
                                        "later.txt|10|2021-01-16 14:05:00|0|"}));
}

// A name is shown as UTF-8, but a later command must send the bytes the server listed. The entry
// therefore remembers the encoding it was read in.
TEST(ListingSink, NamesGoBackInTheBytesTheServerListed)
{
    struct Case
    {
        const char* what;
        std::string name;
        std::string shown;
        orv::RemoteNameEncoding encoding;
    };
    // Bytes that are valid UTF-8 are kept as they are. Others fall back to Latin-1, where any byte
    // is a character: \xFC becomes \xC3\xBC, and even \xFF\xFE\x80 can be turned back without
    // loss. Some literals are split before an "e" because the compiler would otherwise take that
    // letter as another digit of the hex escape.
    const std::vector<Case> cases = {
        {"UTF-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE6\x97\xA5\xE6\x9C\xAC.txt",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE6\x97\xA5\xE6\x9C\xAC.txt",
         orv::RemoteNameEncoding::Utf8},
        {"Latin-1",
         "Gr\xFC\xDF"
         "e.txt",
         "Gr\xC3\xBC\xC3\x9F"
         "e.txt",
         orv::RemoteNameEncoding::Latin1},
        {"bytes no encoding reads", "\xFF\xFE\x80 x", "\xC3\xBF\xC3\xBE\xC2\x80 x",
         orv::RemoteNameEncoding::Latin1},
        {"ASCII", "plain.txt", "plain.txt", orv::RemoteNameEncoding::Utf8},
    };
    for (const Case& c : cases) {
        const std::string listing = "-rw-r--r-- 1 u g 10 Jan 15 10:22 " + c.name + "\n";
        orv::ListingSink sink(netparse_test::March10th2021);
        sink.Start(OptionsFor(orv::ServerTypeUNIX));
        sink.Add(listing.data(), listing.size());
        sink.Finish();
        // An ASSERT, since taking the front of an empty list below would be undefined.
        ASSERT_EQ(sink.Entries().size(), 1u) << c.what;
        const orv::FTPDirEntry& entry = sink.Entries().front();
        EXPECT_EQ(entry.name, c.shown) << c.what;
        EXPECT_EQ(entry.nameEncoding, c.encoding) << c.what;
        // The round trip is compared with the original bytes; a name that only looks the same
        // would not be found on the server.
        EXPECT_EQ(orv::EncodeRemoteName(orv::RemoteNameText(entry.name), entry.nameEncoding),
                  c.name)
            << c.what;
    }
}

// A server of a KOI8-R system lists its Russian names in KOI8-R bytes, which are no
// UTF-8; under a KOI8-R locale they read as the locale's text and go back unchanged.
TEST(ListingSink, NamesInTheLocalesEncodingReadAndGoBackInIt)
{
    TempDir locales;
    // The C library looks for locales in this folder, so the variable has to be set before
    // setlocale is asked for the new one.
    const ScopedEnv path("LOCPATH", locales.Path().c_str());
    const std::string made = locales.File("ru_RU.KOI8-R");
    RunProgram({"localedef", "-i", "ru_RU", "-f", "KOI8-R", made});
    // Copied into a string, because a later setlocale call may overwrite the text its result
    // points to.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    // Building the locale needs the system's locale sources, so a machine without them skips the
    // test. The compiled file is checked first, and the locale is switched only if it exists.
    if (::access((made + "/LC_CTYPE").c_str(), R_OK) != 0 ||
        !std::setlocale(LC_CTYPE, "ru_RU.KOI8-R"))
        GTEST_SKIP() << "localedef could not build a KOI8-R locale";
    const std::string shown =
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80.txt";
    const std::string bytes = Iconv(shown, "UTF-8", "KOI8-R");
    const std::string listing = "-rw-r--r-- 1 u g 10 Jan 15 10:22 " + bytes + "\n";
    orv::ListingSink sink(netparse_test::March10th2021);
    sink.Start(OptionsFor(orv::ServerTypeUNIX));
    sink.Add(listing.data(), listing.size());
    sink.Finish();
    // The old locale is restored before the checks, as a failing ASSERT leaves the function at
    // once and later tests would run under KOI8-R.
    std::setlocale(LC_CTYPE, saved.c_str());
    ASSERT_EQ(sink.Entries().size(), 1u);
    const orv::FTPDirEntry& entry = sink.Entries().front();
    EXPECT_EQ(entry.name, shown);
    EXPECT_EQ(entry.nameEncoding, orv::RemoteNameEncoding::Locale);
    // Names marked Locale are encoded with the locale in force at that moment, so it has to be
    // switched on again before encoding.
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "ru_RU.KOI8-R"));
    EXPECT_EQ(orv::EncodeRemoteName(orv::RemoteNameText(entry.name), entry.nameEncoding), bytes);
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(ListingSink, LinesNoGrammarReadsAreKeptToBeReported)
{
    orv::ListingSink sink(netparse_test::March10th2021);
    // The month is the number 3, which no layout accepts, so the line must be reported instead of
    // guessed at.
    const std::string shifted = "-rw-r--r-- 1 owner group 531 3 29 03:26 notes file";
    // The total line, the blank lines and the two dot folders are expected in a listing and are
    // not reported. The path "up/x" has valid columns but no usable name, so it counts as unread.
    const std::string listing = "total 8\n\n   \n"
                                "drwxr-xr-x 2 u g 4096 Jan 15 10:22 .\n"
                                "drwxr-xr-x 2 u g 4096 Jan 15 10:22 ..\n"
                                "-rw-r--r-- 1 u g 10 Jan 15 10:22 a.txt\n" +
                                shifted + "\n-rw-r--r-- 1 u g 10 Jan 15 10:22 up/x\n";
    sink.Start(OptionsFor(orv::ServerTypeAuto));
    sink.Add(listing.data(), listing.size());
    sink.Finish();
    EXPECT_EQ(sink.Entries().size(), 1u);
    EXPECT_EQ(sink.UnreadLines(),
              (std::vector<std::string>{shifted, "-rw-r--r-- 1 u g 10 Jan 15 10:22 up/x"}));
    EXPECT_EQ(sink.UnreadCount(), 2u);

    // A listing of junk: the first lines, each cut to its start on a character, and
    // the count of them all.
    std::string junk;
    std::string accents;
    for (int letter = 0; letter < 400; ++letter)
        accents += "\xC3\xA9";
    // Every line is its number, a blank, an "x" and 400 letters of two bytes, over 800 bytes in
    // length.
    for (int line = 0; line < 30; ++line)
        junk += std::to_string(line) + " x" + accents + "\n";
    // Starting again also clears the unread lines and their count, or the two from above would
    // make the 30 below 32.
    sink.Start(OptionsFor(orv::ServerTypeAuto));
    sink.Add(junk.data(), junk.size());
    sink.Finish();
    EXPECT_TRUE(sink.Entries().empty());
    EXPECT_EQ(sink.UnreadCount(), 30u);
    // The kept lines stop at 20 while the count goes on, so a report can still tell how many there
    // were.
    ASSERT_EQ(sink.UnreadLines().size(), 20u);
    // Three bytes of "0 x" and 98 letters of two bytes make 199. A 200th byte would be half of the
    // next letter, so the cut falls before it.
    EXPECT_EQ(sink.UnreadLines().front(), "0 x" + accents.substr(0, 196) + "...");
    // The entries for the folder itself and its parent are left out on purpose, so they must not
    // be counted as unread.
    const std::string mlsd = "type=cdir;modify=20210115102233; /pub\ntype=pdir; ..\n";
    sink.Start(OptionsFor(orv::ServerTypeMLSD));
    sink.Add(mlsd.data(), mlsd.size());
    sink.Finish();
    EXPECT_EQ(sink.UnreadCount(), 0u);
}

TEST(ListingSink, LinesWithNulOrBeyondTheLimitAreNoEntries)
{
    // The length is given because a string made from the bare literal would end at the NUL: 33
    // bytes before the name, then "a", the NUL, "b" and the line end. The line must be refused
    // whole, not give an entry named "a".
    const std::string nul("-rw-r--r-- 1 u g 10 Jan 15 10:22 a\0b\n", 37);
    const std::string longName(1100, 'x');
    const std::string tooLong = "-rw-r--r-- 1 u g 10 Jan 15 10:22 " + longName + "\n";
    // The longest name that still gives an entry. It has no line end, so Finish is what completes
    // it.
    const std::string longest = "-rw-r--r-- 1 u g 10 Jan 15 10:22 " + longName.substr(0, 255);
    EXPECT_TRUE(ListedWhole(OptionsFor(orv::ServerTypeAuto), nul).empty());
    EXPECT_TRUE(ListedWhole(OptionsFor(orv::ServerTypeAuto), tooLong).empty());
    EXPECT_EQ(ListedWhole(OptionsFor(orv::ServerTypeAuto), longest).size(), 1u);
    // Here the excess length stands before the date, and the name itself is short.
    EXPECT_TRUE(
        ListedWhole(OptionsFor(orv::ServerTypeAuto), std::string(2100, 'a') + " Jan 15 10:22 a.txt")
            .empty());
    // 200 Latin-1 letters are 400 bytes of UTF-8, and still one name.
    const std::string latin1 = "-rw-r--r-- 1 u g 10 Jan 15 10:22 " + std::string(200, '\xE9');
    EXPECT_EQ(ListedWhole(OptionsFor(orv::ServerTypeAuto), latin1).size(), 1u);
    // Three megabytes without a line end come first. They are given up as one line, and reading
    // has to resume right after the line end, so that the valid line behind it still gives its
    // entry.
    const std::string endless = std::string(3 << 20, 'z') + "\n" + longest;
    EXPECT_EQ(ListedWhole(OptionsFor(orv::ServerTypeAuto), endless).size(), 1u);
}

} // namespace
