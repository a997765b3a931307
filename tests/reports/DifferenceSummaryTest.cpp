// The difference summary of a session, for its edge cases: identical files, one change,
// each report type, 3-way pairs, an incompatible pair, an interrupted comparison, a
// page that timed out, differences the ignore options hide, a binary session, files
// that could not be opened, folders.
#include "reports/DifferenceSummary.h"

#include "ReportSessionFake.h"

#include <gtest/gtest.h>

namespace {

class DifferenceSummaryText : public ::testing::Test
{
protected:
    // Files of n lines each with the matching rows of slot 0 (and 3).
    void Identical(int n)
    {
        std::vector<ReportSessionFake::Step> steps(static_cast<size_t>(n), {' ', "x", ""});
        session.SetPair(1, steps);
        session.SetPair(2, steps);
        session.lines[2] = n;
    }

    ReportSessionFake session;
};

TEST_F(DifferenceSummaryText, TwoIdenticalFilesWithNames)
{
    Identical(10);
    EXPECT_EQ(GetDiffInfoString(session, true, 0),
              "First file name: /a.txt\nSecond file name: /b.txt\n"
              "Report type:All (Matching and Differences)\n \n"
              "\nSummary for 1 <--> 2:\nThe files are identical\n"
              "10 lines match   0 block diff   0 : 0 line diff\n \n");
}

TEST_F(DifferenceSummaryText, CountsEachPairFromItsOwnChangeList)
{
    session.SetPair(1, {{'c', "a", "b"}});
    session.AddBlock(1, 'c', 1, 1, 1, 1);
    struct Case
    {
        int reportType;
        const char* text;
    } cases[] = {
        {0, "Report type:All (Matching and Differences)\n \n\nSummary for 1 <--> 2:\n"
            "0 line match   1 block diff   1 : 1 line diff\n \n"},
        {1, "Report type:Just Differences\n \n\nSummary for 1 <--> 2:\n"
            "1 block diff   1 : 1 line diff\n \n"},
        {2, "Report type:Just Matching\n \n\nSummary for 1 <--> 2:\n0 line match   \n \n"},
        {7, "Report type:Unknown\n \n\nSummary for 1 <--> 2:\n"
            "0 line match   1 block diff   1 : 1 line diff\n \n"},
    };
    for (const Case& c : cases) {
        session.showMode = c.reportType;
        EXPECT_EQ(GetDiffInfoString(session, false, 0), c.text) << c.reportType;
    }
    // Ignored-line blocks are no differences; plural forms from 2 on.
    ReportSessionFake blocks;
    blocks.showMode = 1;
    blocks.SetPair(1, {{'c', "a", "b"}});
    blocks.AddBlock(1, 'a', 0, 0, 1, 2);
    blocks.AddBlock(1, 'f', 3, 3, 5, 5);
    blocks.AddBlock(1, 'd', 4, 6, 6, 6);
    blocks.AddBlock(1, 'c', 8, 8, 8, 9);
    EXPECT_EQ(GetDiffInfoString(blocks, false, 0),
              "Report type:Just Differences\n \n\nSummary for 1 <--> 2:\n"
              "3 blocks diff   4 : 4 lines diff\n \n");
}

TEST_F(DifferenceSummaryText, IdenticalStaysInJustMatching)
{
    Identical(1);
    session.showMode = 2;
    EXPECT_EQ(GetDiffInfoString(session, false, 0),
              "Report type:Just Matching\n \n\nSummary for 1 <--> 2:\nThe files are identical\n"
              "1 line match   \n \n");
}

TEST_F(DifferenceSummaryText, ThreeWayGivesBothPairs)
{
    session.mode = 4;
    session.paths[2] = "/c.txt";
    session.SetPair(1, {{' ', "a", ""}, {'c', "b", "B"}});
    session.SetPair(2, {{' ', "a", ""}, {' ', "B", ""}, {'a', "", "c"}});
    session.AddBlock(1, 'c', 2, 2, 2, 2);
    session.AddBlock(2, 'a', 0, 0, 3, 3);
    session.activePane = 3;
    EXPECT_EQ(GetDiffInfoString(session, false, 0),
              "Report type:All (Matching and Differences)\n \n"
              "\nSummary for 1 <--> 2:\n1 line match   1 block diff   1 : 1 line diff"
              "\n \nSummary for 2 <--> 3:\n2 lines match   1 block diff   0 : 1 line diff");
}

TEST_F(DifferenceSummaryText, FailureTexts)
{
    struct Case
    {
        const char* name;
        std::function<void(ReportSessionFake&)> setUp;
        int code;
        const char* tail;
    } cases[] = {
        {"interrupted",
         [](ReportSessionFake& s) {
             s.allHere = false;
             s.aborted = true;
         },
         0, "Comparison interrupted"},
        {"outOfMemory", [](ReportSessionFake& s) { s.allHere = false; }, 88,
         "Out of memory! The application could not compare these files."},
        {"timedOut",
         [](ReportSessionFake& s) {
             s.allHere = false;
             s.paths[0] = "http://example.invalid/page";
             s.retrieved[0] = false;
         },
         0, "http://example.invalid/page could not be retrieved due to connection time out."},
        {"nothing", [](ReportSessionFake& s) { s.allHere = false; }, 0, "Nothing to compare"},
        {"incompatible",
         [](ReportSessionFake& s) {
             s.mode = 4;
             s.paths[2] = "/c.txt";
             s.loaded[1] = false;
         },
         0, "Incompatible compare pair"},
    };
    for (const Case& c : cases) {
        ReportSessionFake fake;
        c.setUp(fake);
        EXPECT_EQ(GetDiffInfoString(fake, false, c.code),
                  wxString("Report type:All (Matching and Differences)\n \n") + c.tail)
            << c.name;
    }
}

TEST_F(DifferenceSummaryText, APairThatWasNotComparedSaysWhyAndEnds)
{
    session.SetPair(1, {{'a', "", "x"}});
    session.lines[0] = 3;
    session.lines[1] = 5;
    EXPECT_EQ(GetDiffInfoString(session, false, 0),
              "Report type:All (Matching and Differences)\n \n\nSummary for 1 <--> 2:\n"
              "Nothing to compare\n Lines count in the first file  3\n"
              " Lines count in the second file  5");
}

// Compared, every difference hidden by the ignore options (a blank line more on one
// side): no block, and the line counts differ.
TEST_F(DifferenceSummaryText, APairWhoseDifferencesTheOptionsHideIsIdenticalWhateverItsLineCounts)
{
    session.SetPair(1, {{' ', "x", ""}, {' ', "y", ""}, {'a', "", "\n"}, {' ', "z", ""}});
    session.AddBlock(1, 'g', 2, 2, 3, 3);
    ASSERT_EQ(3, session.lines[0]);
    ASSERT_EQ(4, session.lines[1]);
    EXPECT_EQ(GetDiffInfoString(session, false, 0),
              "Report type:All (Matching and Differences)\n \n\nSummary for 1 <--> 2:\n"
              "The files are identical\n3 lines match   0 block diff   0 : 0 line diff\n \n");
}

TEST_F(DifferenceSummaryText, BinaryAndCannotOpen)
{
    session.mode = 5;
    EXPECT_EQ(GetDiffInfoString(session, true, 0),
              "First file name: /a.txt\nSecond file name: /b.txt\n");
    session.cannotOpen = true;
    EXPECT_EQ(GetDiffInfoString(session, true, 0), "Cannot Open File(s)");
    EXPECT_EQ(ShowDiffInfo(session), "Cannot Open File(s)");
}

TEST_F(DifferenceSummaryText, FolderCounterLines)
{
    session.mode = 1;
    session.paths[0] = "/nonexistent-left/";
    session.hasCounters = true;
    session.counters[9] = 12; // identical files, sides 1 and 2
    session.counters[10] = 12;
    session.counters[3] = 1;       // newer on side 1
    session.counters[7] = 2;       // older on side 2
    session.counters[0] = 4;       // first only
    session.counters[30 + 12] = 3; // differing, one-sided folders included
    session.counters[30 + 24] = 1; // different folders held on both sides
    session.recursive = true;
    EXPECT_EQ(GetDiffInfoString(session, true, 0),
              "First folder name: \nSecond folder name: \n"
              "Report type:All (Matching and Differences)\n \n"
              "\nFiles:\nIdentical Files: 12  12\nDifferent: 1  2\nFirst only Directory: 4\n"
              "\n \n\nDirectories:\nrecursive\nDifferent Directories: 1  0\n");
    session.mode = 2;
    EXPECT_EQ(SetDiffInfo(session.counters, 9, "Identical Files", 0, false, false, true),
              "Identical Files: 12  12  0\n");
    EXPECT_EQ(SetDiffInfo(session.counters, 15, "Same", 0, false, false, true), "");
}

// Pairs of one time whose bytes differ are counted where the judging puts them, so the
// file lines add up to the files compared.
TEST_F(DifferenceSummaryText, SameTimeDifferentContentIsCounted)
{
    session.mode = 1;
    session.hasCounters = true;
    session.counters[9] = session.counters[10] = 3;  // identical
    session.counters[3] = session.counters[7] = 1;   // newer left, older right
    session.counters[27] = session.counters[28] = 4; // same time, bytes differ
    EXPECT_NE(GetDiffInfoString(session, false, 0)
                  .find("Identical Files: 3  3\nDifferent: 1  1\n"
                        "Same Time, but Different Content: 4  4\n"),
              wxString::npos)
        << GetDiffInfoString(session, false, 0);
}

// Counts of a run that could not read a folder are short of what lies in it: both
// accounts end by saying what could not be read, and text sessions have no such line.
TEST_F(DifferenceSummaryText, AFolderRunThatCouldNotReadEverythingEndsWithWhy)
{
    session.mode = 1;
    session.hasCounters = true;
    session.counters[9] = session.counters[10] = 8;
    session.failure = "Folder comparison failed: 1 error.\n/l/locked: Permission denied";
    const wxString tail = "\nFolder comparison failed: 1 error.\n/l/locked: Permission denied\n";
    for (const wxString& text : {GetDiffInfoString(session, true, 0), ShowDiffInfo(session)})
        EXPECT_TRUE(text.EndsWith("\nDirectories:\n" + tail)) << text;
    session.mode = 3;
    EXPECT_EQ(GetDiffInfoString(session, false, 0).Find("Permission denied"), wxNOT_FOUND);
}

// The summaries hold their own lines only: the method that judged a folder result is
// the status bar's to tell.
TEST_F(DifferenceSummaryText, NoSummaryNamesACompareMethod)
{
    for (const int mode : {1, 2, 3, 5, 7}) {
        ReportSessionFake fake;
        fake.mode = mode;
        fake.compareMethod = 1;
        fake.hasCounters = mode != 3;
        fake.counters[3] = 1;
        for (const wxString& text : {GetDiffInfoString(fake, true, 0), ShowDiffInfo(fake)})
            EXPECT_EQ(text.Find("Compare method"), wxNOT_FOUND) << mode << text;
    }
}

TEST_F(DifferenceSummaryText, ShortAccount)
{
    Identical(2);
    EXPECT_EQ(ShowDiffInfo(session),
              "First file name:/a.txt\nSecond file name:/b.txt\n\n"
              "Report type:\nAll (Matching and Differences)\n\nSummary:\n\n");
    session.mode = 4;
    session.paths[2] = "/c.txt";
    EXPECT_EQ(ShowDiffInfo(session), "First file name:/a.txt\nSecond file name:/b.txt\n"
                                     "Third file name:/c.txt\n\n"
                                     "Report type:\nAll (Matching and Differences)\n\n");
}

} // namespace
