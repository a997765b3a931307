/*
 * Runs the controller of the binary modes against a fake host, with real files on disk. A
 * comparison is loaded and run first, on the test's own thread, and leaves its records and the
 * Next and Previous flags in the host. The navigation, find and flip calls are then checked
 * against that state. Message boxes are scripted, so an answer is queued before the call that
 * shows the box.
 */
#include "binary/BinaryCompareWorker.h"
#include "binary/CBinaryCompareDriver.h"
#include "lcs/LcsTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "zdxBinaryHostFake.h"

#include <gtest/gtest.h>

namespace {

class BinaryController : public ::testing::Test
{
protected:
    // LoadFileName counts the sides from 1, while session.paths counts them from 0. The driver
    // lives for this call only, so tests read the outcome from host. A failed ASSERT leaves just
    // this helper, not the test that called it.
    void Compare(const std::string& first, const std::string& second)
    {
        TempDir::WriteFile(dir.File("one"), first);
        TempDir::WriteFile(dir.File("two"), second);
        ASSERT_TRUE(modes().LoadFileName(wxString::FromUTF8(dir.File("one")), 1, false));
        ASSERT_TRUE(modes().LoadFileName(wxString::FromUTF8(dir.File("two")), 2, false));
        CBinaryCompareDriver driver(&host);
        ASSERT_EQ(BinaryCompareThread(&host, &driver, false), 1);
    }
    CBinModes& modes() { return *host.GetBinModes(); }

    TempDir dir;
    FakeBinaryHost host{5};
    ScriptedPrompts prompts;
};

// A difference in row 0 is still ahead after a comparison: Next must not be
// disabled, or the user could never go to it.
TEST_F(BinaryController, NextIsEnabledForADifferenceInRowZero)
{
    Compare("abcdefgh", "abcdXfgh");
    EXPECT_TRUE(host.next);
    EXPECT_FALSE(host.prev);
    // The difference is byte 4, in row 0 itself, so seen from that row nothing is ahead any more.
    modes().TestNavigation(0);
    EXPECT_FALSE(host.next) << "row 0 holds the last difference";
}

TEST_F(BinaryController, NavigationByRowsOfTheActiveSide)
{
    std::string first(100, 'a');
    std::string second = first;
    second[16] = 'X'; // position 17, row 1
    second[40] = 'X'; // position 41, row 2
    Compare(first, second);
    struct Case
    {
        std::int64_t row;
        bool next, prev;
    };
    // A difference in the row asked about counts for neither direction: row 1 has a next one at
    // position 41 but no previous, row 2 a previous one at position 17 but no next.
    for (const Case& c :
         {Case{0, true, false}, Case{1, true, false}, Case{2, false, true}, Case{5, false, true}}) {
        SCOPED_TRACE(c.row);
        modes().TestNavigation(c.row);
        EXPECT_EQ(host.next, c.next);
        EXPECT_EQ(host.prev, c.prev);
    }
    Compare(first, first);
    EXPECT_FALSE(host.next);
}

TEST_F(BinaryController, FindStartsAfterByteZeroAndReportsNotFound)
{
    Compare("Zabc", "abcd");
    stBinFindParams request;
    request.kind = 1;
    request.matchCase = 1;
    request.pattern = "Z";
    prompts.AnswerBox(zdxANSWER_OK);
    // Z is byte 0 of the first file: the search in the default direction begins behind it and does
    // not wrap round to it.
    EXPECT_FALSE(modes().FindNext(&request));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Search string 'Z' not found!");
    request.direction = 0;
    EXPECT_TRUE(modes().FindNext(&request));
    EXPECT_EQ(host.views[0].selected, 0);
    // The match selects row 0, yet the view is centred on row 1, the one below.
    EXPECT_EQ(host.views[0].centred, std::vector<int>{1});
    request.pattern.clear();
    EXPECT_FALSE(modes().FindNext(&request));
    EXPECT_EQ(prompts.boxes.size(), 1u) << "an empty pattern shows no message";
}

TEST_F(BinaryController, ClickMovesTheSearchStart)
{
    std::string bytes(64, '.');
    bytes[47] = 'u';
    bytes[49] = 'd';
    bytes[48] = 'x';
    Compare(bytes, bytes);
    stBinFindParams& record = modes().FindRecord();
    record.side = 1;
    record.kind = 1;
    record.direction = 1;
    record.pattern = "x";
    // Row 3, column 0 is byte 3 * 16 + 0 = 48, the x. A search begins beside that byte, at 49
    // going down and at 47 going up, so the x itself is found in neither direction.
    modes().SetFoundResultVisible(3, 0, false);
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(modes().FindNext()) << "down starts at byte 49";
    record.pattern = "d";
    EXPECT_TRUE(modes().FindNext());
    record.direction = 0;
    record.pattern = "x";
    // The d was found in between, so the click is repeated to put the start back at byte 48 before
    // searching upwards.
    modes().SetFoundResultVisible(3, 0, false);
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(modes().FindNext()) << "up starts at byte 47";
    record.pattern = "u";
    EXPECT_TRUE(modes().FindNext());
    EXPECT_EQ(record.foundFirst, 47u);
}

TEST_F(BinaryController, FlipSwapsTheSidesAndComparesAgain)
{
    Compare("abc", "abcdef");
    EXPECT_FALSE(modes().FlipFrames(true)) << "refused while a comparison runs";
    EXPECT_EQ(host.session.paths[0], wxString::FromUTF8(dir.File("one")));
    ASSERT_TRUE(modes().FlipFrames(false));
    EXPECT_EQ(host.session.paths[0], wxString::FromUTF8(dir.File("two")));
    EXPECT_EQ(host.session.paths[1], wxString::FromUTF8(dir.File("one")));
    CBinaryCompareDriver driver(&host);
    ASSERT_EQ(BinaryCompareThread(&host, &driver, false), 1);
    // The six bytes are now on the first side, so its positions 4 to 6, counted from 1, are a
    // deleted block; 0..0 stands for the side that has no bytes in it.
    EXPECT_EQ(DescribeRecords(*host.session.result), "d 4..6/0..0 $");
}

TEST_F(BinaryController, LoadFileName)
{
    EXPECT_FALSE(modes().LoadFileName(wxString::FromUTF8(dir.File("none")), 1, false));
    EXPECT_TRUE(host.session.paths[0].empty());
    // The last argument lets a path through whose file does not exist, but it helps neither the
    // %EMPTY_FILE% name nor side 3.
    EXPECT_TRUE(modes().LoadFileName(wxString::FromUTF8(dir.File("none")), 1, true));
    EXPECT_FALSE(modes().LoadFileName("%EMPTY_FILE%", 2, true));
    EXPECT_FALSE(modes().LoadFileName(wxString::FromUTF8(dir.File("none")), 3, true));
}

} // namespace
