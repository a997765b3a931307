// The report layouts on small laid-out rows: exact bytes of each layout and show mode,
// the relational-lines rows (a side held back so the columns stay in step), and the
// hunk measure of differences in context.
#include "reports/ClassicListReport.h"
#include "reports/ContextReport.h"
#include "reports/OnePaneReport.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"
#include "reports/SideBySideReport.h"

#include "ReportSessionFake.h"

#include <gtest/gtest.h>

namespace {

class Bodies : public ::testing::Test
{
protected:
    Bodies()
    {
        settings.header = settings.footer = "";
        settings.disableHeader = settings.disableFooter = true;
    }
    // The bytes written, in UTF-8 or, with latin1Unmappable, in ISO 8859-1 with the
    // count of characters written as "?".
    template <typename Write>
    std::string Written(Write write, long long* latin1Unmappable = nullptr)
    {
        std::string bytes;
        ReportOut out(!latin1Unmappable, [&bytes](const char* data, size_t length, std::string*) {
            bytes.append(data, length);
            return true;
        });
        write(out);
        out.Flush();
        if (latin1Unmappable)
            *latin1Unmappable = out.Unmappable();
        return bytes;
    }
    std::string Classic(unsigned showMode)
    {
        return Written([&](ReportOut& out) { SaveResToFile_Old(session, out, showMode); });
    }
    std::string OnePane(unsigned showMode)
    {
        return Written(
            [&](ReportOut& out) { OnlyForOneFrameResult(session, settings, out, showMode); });
    }
    std::string SideBySide(int width, unsigned showMode)
    {
        return Written([&](ReportOut& out) { SideBySideReport(session, out, width, showMode); });
    }
    std::string Context(unsigned showMode)
    {
        return Written(
            [&](ReportOut& out) { DifferencesInContext(session, settings, out, showMode); });
    }

    ReportSessionFake session;
    stReportSettings settings;
};

TEST_F(Bodies, ClassicListInEachShowMode)
{
    session.SetPair(1,
                    {{' ', "same", ""}, {'c', "old", "new"}, {'a', "", "added"}, {' ', "end", ""}});
    EXPECT_EQ(Classic(0), "1\t  \tsame\r\n=======\r\n2\t* \told\r\n \t* \tnew\r\n"
                          " \t!>\tadded\r\n=======\r\n3\t  \tend\r\n");
    // The separators stay where the listing passes between differences and matches.
    EXPECT_EQ(Classic(1), "=======\r\n2\t* \told\r\n \t* \tnew\r\n \t!>\tadded\r\n=======\r\n");
    EXPECT_EQ(Classic(2), "1\t  \tsame\r\n=======\r\n=======\r\n3\t  \tend\r\n");
    session.lineNumbers = false;
    EXPECT_EQ(Classic(1), "=======\r\n\t* \told\r\n\t* \tnew\r\n\t!>\tadded\r\n=======\r\n");
}

// A line of file 2 opposite a padding row of file 3 is listed in pair 2-3 as in pair
// 1-2 (the pair 2-3 rules once asked for padding type 2 only and left it out).
TEST_F(Bodies, ClassicListThreeWayListsEveryShapeOfPairTwoThree)
{
    session.mode = 4;
    session.paths[2] = "/c.txt";
    session.SetPair(1, {{' ', "a", ""}, {' ', "b", ""}});
    session.SetPair(2, {{' ', "a", ""}, {'d', "b", ""}});
    session.slots[3][1].type = 3; // a padding row of the pair's second side
    EXPECT_EQ(Classic(0), "1\t[ 1 - 2 ]\t  \ta\r\n\r\n \t[ 2 - 3 ]\t  \ta\r\n\r\n"
                          "2\t[ 1 - 2 ]\t  \tb\r\n=======\r\n\r\n \t[ 2 - 3 ]\t<!\tb\r\n\r\n");
}

// Relational lines: a block only the left file has is listed row by row while the
// right side waits on its row.
TEST_F(Bodies, ClassicListRelationalHoldsTheWaitingSide)
{
    session.relational = true;
    session.slots[0] = {{0, 0, 1, "a"}, {1, 'd', 2, "x"}, {1, 'd', 3, "y"}, {0, 0, 4, "b"}};
    session.slots[1] = {{0, 0, 1, "a"}, {0, 0, 2, "b"}};
    EXPECT_EQ(Classic(0), "1\t  \ta\r\n=======\r\n2\t<!\tx\r\n3\t<!\ty\r\n=======\r\n4\t  \tb\r\n");
}

// Empty lines of the file are written, with their marker and number.
TEST_F(Bodies, OnePaneWritesEmptyLines)
{
    session.SetPair(
        1, {{' ', "a", ""}, {' ', "", ""}, {'c', "b", "B"}, {'d', "gone", ""}, {' ', "", ""}});
    EXPECT_EQ(OnePane(0), "1\t  \ta\r\n2\t  \t\r\n-------\r\n3\t* \tb\r\n4\t<!\tgone\r\n"
                          "-------\r\n5\t  \t\r\n");
    session.activePane = 2;
    EXPECT_EQ(OnePane(1), "3\t* \tB\r\n \t<!\t\r\n");
    // The header and its separator are the layout's own; the footer's separator follows
    // "Disable Footer Sparator".
    settings.disableHeader = false;
    settings.header = "&cTitle";
    settings.disableFooter = false;
    const std::string withHeader = OnePane(2);
    EXPECT_EQ(withHeader.substr(0, 122),
              std::string(57, ' ') + "Title" + std::string(58, ' ') + "\r\n");
    EXPECT_EQ(withHeader.substr(122, 122), std::string(120, '-') + "\r\n");
    EXPECT_EQ(withHeader.substr(withHeader.size() - 122), std::string(120, '-') + "\r\n");
}

TEST_F(Bodies, SideBySideRowsCutAtTheColumnWidth)
{
    session.SetPair(1,
                    {{' ', "same", ""}, {'c', "\told", std::string(70, 'n')}, {'a', "", "added"}});
    session.lines[0] = 2;
    EXPECT_EQ(SideBySide(10, 0), "1   \t  \tsame      " + std::string(5, ' ') +
                                     "same\r\n"
                                     "2   \t* \t    old   " +
                                     std::string(5, ' ') + std::string(10, 'n') +
                                     "\r\n"
                                     "    \t!>\t" +
                                     std::string(15, ' ') + "added\r\n");
    // Differences only: a number taken from a side without a line is blank.
    session.activePair = 1;
    EXPECT_EQ(SideBySide(10, 1), "2   \t* \t    old   " + std::string(5, ' ') +
                                     std::string(10, 'n') + "\r\n    \t!>\t" +
                                     std::string(15, ' ') + "added\r\n");
    EXPECT_EQ(SideBySide(10, 2), "1   \t  \tsame      " + std::string(5, ' ') + "same\r\n");
}

// A column is cut at its width in characters after tab expansion: a tab that crosses the
// cut, characters of several bytes, a damaged byte (it stands for itself), a NUL,
// whitespace shown, and line ends shown (a mark is a character, cut like the others).
TEST_F(Bodies, SideBySideCutsAfterExpansionInCharacters)
{
    struct Case
    {
        std::string text;
        bool showWhitespace;
        std::string cell; // UTF-8, the text's column as written
        bool showLineEnds = false;
        bool crOnly = false; // the line ends in a lone CR, held as CR LF
    };
    const std::vector<Case> cases = {
        {"ab\tcdef", false, "ab  cd"},
        {"abcde\tx", false, "abcde "},
        {"abcdef", false, "abcdef"},
        {"abcdefgh", false, "abcdef"},
        {"\xC3\xA9\xC3\xA8\xC3\xA0\xC3\xB9\xC3\xA7\xC3\xB1\xC3\xB6", false,
         "\xC3\xA9\xC3\xA8\xC3\xA0\xC3\xB9\xC3\xA7\xC3\xB1"},
        {"\xE6\x97\xA5\tx", false, "\xE6\x97\xA5   x"},
        {"\xFF\xFE"
         "abcdef",
         false,
         "\xC3\xBF\xC3\xBE"
         "abcd"},
        {std::string("a\0b", 3), false, std::string("a\0b", 3)},
        {std::string("a b\t\0\tz", 7), true,
         "a\xC2\xB7"
         "b\xC2\xBB\xC2\xA4\xC2\xBB"},
        {"", false, ""},
        {"ab\r\n", false, "ab"},
        {"ab\r\n", false, "ab\xC2\xB6", true},
        {"abcde\n", false, "abcde\xC2\xAC", true},
        {"abcdef\n", false, "abcdef", true},
        {"ab\r", false, "ab\xC2\xB1", true},
        {"ab\r\n", false, "ab\xC2\xB1", true, true},
        {"a\rb\r\n", false,
         "a\xC2\xB1"
         "b\xC2\xB6",
         true},
        {"a\r\n\n", false, "a\xC2\xB6", true},
        {"a\nb", false, "a\xC2\xAC", true},
        {"ab", false, "ab", true},
        {std::string("a\0\tb\n", 5), false, "a\xC2\xA4  b\xC2\xAC", true},
        {"\xC3\xA9 \t\r\n", true, "\xC3\xA9\xC2\xB7\xC2\xBB \xC2\xB6", true},
    };
    for (const Case& c : cases) {
        session.showWhitespace = c.showWhitespace;
        session.showLineEnds = c.showLineEnds;
        session.SetPair(1, {{' ', c.text, ""}});
        session.slots[0][0].crOnly = session.slots[1][0].crOnly = c.crOnly;
        const size_t characters =
            static_cast<size_t>(wxString::FromUTF8(c.cell.data(), c.cell.size()).length());
        EXPECT_EQ(SideBySide(6, 0), "1   \t  \t" + c.cell + std::string(6 - characters, ' ') +
                                        std::string(5, ' ') + c.cell + "\r\n")
            << c.cell;
    }
}

TEST_F(Bodies, SideBySideThreeWayAndRelationalHolds)
{
    session.mode = 4;
    session.paths[2] = "/c.txt";
    session.SetPair(1, {{' ', "a", ""}});
    session.SetPair(2, {{' ', "a", ""}, {'a', "", "z"}});
    EXPECT_EQ(SideBySide(4, 0), "1   \t  \ta   " + std::string(5, ' ') +
                                    "a   \t  \ta\r\n"
                                    "2   " +
                                    std::string(18, ' ') + "\t!>\tz\r\n");
    // Relational lines: lines added in file 2 stand opposite a blank column, file 1's
    // next line comes once they are written.
    ReportSessionFake relational;
    relational.relational = true;
    relational.slots[0] = {{0, 0, 1, "a"}, {0, 0, 2, "b"}};
    relational.slots[1] = {{0, 0, 1, "a"}, {1, 'a', 2, "new"}, {0, 0, 3, "b"}};
    EXPECT_EQ(Written([&](ReportOut& out) { SideBySideReport(relational, out, 4, 0); }),
              "1   \t  \ta   " + std::string(5, ' ') +
                  "a\r\n"
                  "2   \t!>\t    " +
                  std::string(5, ' ') +
                  "new\r\n"
                  "2   \t  \tb   " +
                  std::string(5, ' ') + "b\r\n");
}

// In ISO 8859-1 a character the encoding lacks is written "?" and counted once for each
// time it is written: a line held back in the relational view is counted where it shows.
TEST_F(Bodies, SideBySideInLatin1CountsTheCharactersWrittenAsQuestionMarks)
{
    session.relational = true;
    session.slots[0] = {{0, 0, 1, "caf\xC3\xA9"}, {0, 0, 2, "\xC5\xA0"}};
    session.slots[1] = {
        {0, 0, 1, "caf\xC3\xA9"}, {1, 'a', 2, "\xC5\xA0new!"}, {0, 0, 3, "\xC5\xA0"}};
    long long unmappable = 0;
    EXPECT_EQ(Written([&](ReportOut& out) { SideBySideReport(session, out, 4, 0); }, &unmappable),
              "1   \t  \tcaf\xE9" + std::string(5, ' ') +
                  "caf\xE9\r\n"
                  "2   \t!>\t    " +
                  std::string(5, ' ') +
                  "?new\r\n"
                  "2   \t  \t?   " +
                  std::string(5, ' ') + "?\r\n");
    EXPECT_EQ(unmappable, 3);
}

TEST_F(Bodies, ContextHunksAndRelationalRows)
{
    session.paths[0] = "/nonexistent/a.txt";
    session.paths[1] = "/nonexistent/b.txt";
    std::vector<ReportSessionFake::Step> steps;
    for (int i = 1; i <= 10; ++i)
        steps.push_back({i == 5 ? 'c' : ' ', "l" + std::to_string(i), i == 5 ? "L5" : ""});
    session.SetPair(1, steps);
    const std::string head = "+++ /nonexistent/a.txt\r\n--- /nonexistent/b.txt\r\n-----------\r\n";
    EXPECT_EQ(Context(0), head + "@@ +2,7 -2,7 @@\r\nl2\r\nl3\r\nl4\r\n+ l5\r\n- L5\r\n"
                                 "l6\r\nl7\r\nl8\r\n");
    EXPECT_EQ(Context(1), head + "@@ +5,7 -5,7 @@\r\n+ l5\r\n- L5\r\n");
    EXPECT_EQ(Context(2), head + "@@ +2,7 -2,7 @@\r\nl2\r\nl3\r\nl4\r\nl6\r\nl7\r\nl8\r\n");
    // Relational lines: a line only file 2 has while file 1 waits.
    session.relational = true;
    session.slots[0] = {{0, 0, 1, "a"}, {0, 0, 2, "b"}};
    session.slots[1] = {{0, 0, 1, "a"}, {1, 'a', 2, "new"}, {0, 0, 3, "b"}};
    EXPECT_EQ(Context(0), head + "@@ +1,2 -1,3 @@\r\na\r\n- new\r\nb\r\n");
}

TEST_F(Bodies, ContextThreeWaySections)
{
    session.mode = 4;
    session.paths[0] = "/nonexistent/a";
    session.paths[1] = "/nonexistent/b";
    session.paths[2] = "/nonexistent/new\nc";
    session.SetPair(1, {{' ', "x", ""}});
    session.SetPair(2, {{'c', "x", "y"}});
    // A name's line end is escaped, so each file keeps its one line.
    EXPECT_EQ(Context(0), "+++ /nonexistent/a\r\n--- /nonexistent/b\r\n~~~ /nonexistent/new\\nc\r\n"
                          "-----------\r\n++++++ [ 1 ] - [ 2 ] ++++++\r\n"
                          "------ [ 1 ] - [ 2 ] ------\r\n++++++ [ 2 ] - [ 3 ] ++++++\r\n"
                          "@@ -1,1 ~1,1 @@\r\n- x\r\n~ y\r\n------ [ 2 ] - [ 3 ] ------\r\n");
}

// The measure of one hunk from a start row: leading context of at most three rows, gaps
// of up to two matching rows inside, three rows of trailing context.
TEST_F(Bodies, HunkMeasure)
{
    struct Case
    {
        const char* rows; // per row: '=' matching, 'c' changed, '+' only on side B
        int start;
        int linesA, linesB, padA, padB, found;
    } cases[] = {
        {"c===", 1, 4, 4, 0, 0, 1},  {"===c===", 1, 7, 7, 0, 0, 1}, {"====c", 1, 4, 4, 0, 0, 0},
        {"c===c", 1, 4, 4, 0, 0, 1}, {"c==c===", 1, 7, 7, 0, 0, 1}, {"+==", 1, 2, 3, 1, 0, 1},
        {"==c", 2, 2, 2, 0, 0, 1},
    };
    for (const Case& c : cases) {
        std::vector<ReportSessionFake::Step> steps;
        for (const char* r = c.rows; *r; ++r)
            steps.push_back({*r == '=' ? ' ' : *r == 'c' ? 'c' : 'a', "x", "y"});
        session.SetPair(1, steps);
        const int rows = static_cast<int>(steps.size());
        stContextBlock block;
        GetDiffInContextBlockData(session, 0, 1, c.start, c.start, rows, rows, block);
        EXPECT_EQ(block.linesA, c.linesA) << c.rows;
        EXPECT_EQ(block.linesB, c.linesB) << c.rows;
        EXPECT_EQ(block.padA, c.padA) << c.rows;
        EXPECT_EQ(block.padB, c.padB) << c.rows;
        EXPECT_EQ(block.found, c.found) << c.rows;
    }
    std::string index = Written([&](ReportOut& out) {
        PutDownBlockIndex2(session, out, 1, 12, 12, 7, 6);
        PutDownBlockIndex2(session, out, 2, 0, 30, 4, 4);
    });
    EXPECT_EQ(index, "@@ +12,7 -12,6 @@\r\n");
    session.mode = 4;
    index = Written([&](ReportOut& out) { PutDownBlockIndex2(session, out, 2, 0, 30, 4, 4); });
    EXPECT_EQ(index, "@@ --- ~30,4 @@\r\n");
}

} // namespace
