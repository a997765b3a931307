// What the status bar's panes and picture show for a compare window's state.
#include "mainframe/StatusBarPanes.h"

#include <gtest/gtest.h>

namespace {

// Only the addresses matter: two distinct objects stand for two windows when passed to Update.
const int kWindow = 1, kOtherWindow = 2;
const std::array<wxString, 4> kNothingShown;

// Sets the text controller flag because Update writes nothing for a text mode without it. The
// other fields keep their defaults, so no caret is shown unless a test asks for one.
StatusWindowState TextState(int mode, int code)
{
    StatusWindowState state;
    state.mode = mode;
    state.hasTextController = true;
    state.textCode = code;
    return state;
}

TEST(StatusBarPanes, TextResultBitsGiveTheWordsAndPictureOfEachPair)
{
    // The rows bear out one set of bits per pair: 1, 4 and 16 are cannot open, match and nothing
    // for the first, and 2, 8 and 32 the same for the second. So 36 = 4 + 32 reads "Match /
    // Nothing", and 24 = 16 + 8 "Nothing / Match". A pair without a bit is different. 18 = 16 + 2
    // is the exception explained below.
    const struct
    {
        int code;
        bool threeWay;
        bool interrupted;
        const char* text;
        int picture;
        const char* pictureName;
    } cases[] = {
        {0, false, false, "Different", 2, "Diff"},
        {1, false, false, "Cannot Open", 1, "CanNotOpen2Way"},
        {12, false, false, "Match", 3, "Match"},
        {18, false, false, "Nothing", 4, "Nothing"},
        {18, false, true, "Comparison interrupted", 4, "Nothing"},
        // A new tab: nothing for both pairs, not "cannot open" for the second.
        {18, true, false, "Nothing / Nothing", 22, "NothingNothing"},
        {36, true, false, "Match / Nothing", 18, "MatchNothing"},
        {8, true, false, "Different / Match", 13, "DiffMatch"},
        {24, true, false, "Nothing / Match", 21, "NothingMatch"},
        {2, true, false, "Different / Cannot Open", 11, "CanNotOpen3Way"},
        {6, true, false, "Match / Cannot Open", 15, "CanNotOpen3Way"},
        {48, true, true, "Comparison interrupted / Comparison interrupted", 22, "NothingNothing"},
        // Codes outside the table read as different.
        {5, false, false, "Different", 2, "Diff"},
        {63, true, false, "Different / Different", 12, "DiffDiff"},
    };
    for (const auto& c : cases) {
        // The same code gives one word or two depending on threeWay: 18 is "Nothing" with picture
        // 4, or "Nothing / Nothing" with 22. An interruption changes the words and leaves the
        // picture as it was.
        const StatusResult result = StatusBarPanes::TextResult(c.code, c.threeWay, c.interrupted);
        EXPECT_EQ(result.text, c.text) << c.code << " " << c.threeWay;
        EXPECT_EQ(result.picture, c.picture) << c.code << " " << c.threeWay;
        // Several indices may share a name: 11 and 15 are both "CanNotOpen3Way".
        EXPECT_EQ(StatusBarPanes::PictureName(result.picture), c.pictureName) << c.code;
    }
}

TEST(StatusBarPanes, IndicesWithoutAPictureNameNone)
{
    // Covers both ends and the gaps: -1 is what Update returns for an unchanged picture, 19 lies
    // between indices that have one, and 24 follows the last, 23.
    for (int index : {-1, 6, 19, 24, 100})
        EXPECT_EQ(StatusBarPanes::PictureName(index), "") << index;
    EXPECT_EQ(StatusBarPanes::PictureName(5), "Progress2Way");
    EXPECT_EQ(StatusBarPanes::PictureName(23), "Progress3Way");
}

TEST(StatusBarPanes, BinaryDifferenceNamesBothSidesOrNA)
{
    // Offsets print in upper-case hex and lengths in decimal. The last offset is included, so the
    // length is last - first + 1: 0x1AF - 0x1A0 + 1 = 16. Only -1 means no offset; 0 is a real
    // one, and 0 to 0 has length 1.
    const struct
    {
        std::int64_t first[2];
        std::int64_t last[2];
        const char* text;
    } cases[] = {
        {{0x1a0, 0x1a4}, {0x1af, 0x1b3}, "Offset: 1A0/1A4  Length: 16/16"},
        {{0x1a0, -1}, {0x1af, -1}, "Offset: 1A0/NA  Length: 16/NA"},
        {{-1, 0}, {-1, 0}, "Offset: NA/0  Length: NA/1"},
    };
    for (const auto& c : cases) {
        StatusWindowState state;
        std::copy(std::begin(c.first), std::end(c.first), state.first);
        std::copy(std::begin(c.last), std::end(c.last), state.last);
        EXPECT_EQ(StatusBarPanes::BinaryDifference(state), c.text);
    }
}

TEST(StatusBarPanes, SessionResultFollowsTheSessionsFlagsInOrder)
{
    // Rows set several flags at once to fix which one wins. Cannot open beats nothing and
    // identical, interrupted beats nothing, and a stopped binary comparison beats identical. With
    // no flag set the result is "Different".
    const struct
    {
        const char* name;
        bool cannotOpen, nothing, identical, interrupted, stopped, binary;
        const char* text;
        int picture;
    } cases[] = {
        {"cannot open wins", true, true, true, false, false, true, "Cannot Open File(s)", 1},
        {"nothing", false, true, true, false, false, false, "Nothing to compare", 4},
        {"interrupted", false, true, false, true, false, false, "Comparison interrupted", 4},
        // A binary comparison the user stopped while the session says identical.
        {"binary stopped", false, false, true, false, true, true, "Nothing to compare", 4},
        {"stopped counts only in binary", false, false, true, false, true, false, "Matching", 3},
        {"different", false, false, false, false, false, true, "Different", 2},
    };
    for (const auto& c : cases) {
        StatusWindowState state;
        state.cannotOpen = c.cannotOpen;
        state.nothingToCompare = c.nothing;
        state.identical = c.identical;
        state.interrupted = c.interrupted;
        state.binaryStopped = c.stopped;
        const StatusResult result = StatusBarPanes::SessionResult(state, c.binary);
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.picture, c.picture) << c.name;
    }
}

TEST(StatusBarPanes, TextModesShowTheCaretTheMapKindAndTheResult)
{
    const struct
    {
        const char* name;
        bool caret;
        bool maps, scaled;
        const char* summary;
        bool filesLoaded;
        const char* pane1;
        const char* pane2;
        const char* pane3;
        const char* pane4;
        int picture;
    } cases[] = {
        {"caret, scrolled maps", true, true, false, "", true, "Ln 7, Col 1", "Scrollable Map", "",
         "Match", 3},
        {"scaled maps", false, true, true, "", true, "", "Scaled Map", "", "Match", 3},
        // The summary stands beside the result word.
        {"no maps, a summary", false, false, false, "Pair [ 1 - 2 ] - 0 Block(s) diff", true, "",
         "", "Pair [ 1 - 2 ] - 0 Block(s) diff", "Match", 3},
        // A pane closed after the comparison: neither its summary nor its result stays.
        {"a pane closed since", false, true, false, "Pair [ 1 - 2 ] - 4 Block(s) diff", false, "",
         "Scrollable Map", "", "Nothing", 4},
    };
    for (const auto& c : cases) {
        // A new object for each row, since a picture index equal to the last one written would
        // come back as -1.
        StatusBarPanes panes;
        // Code 12 means a match, so the "Nothing" expected in the last row comes from filesLoaded
        // being false and not from the code.
        StatusWindowState state = TextState(3, 12);
        state.caretShown = c.caret;
        // The line is shown as given, while the column counts from 0 and is shown from 1: 7 and 0
        // become "Ln 7, Col 1".
        state.caretLine = 7;
        state.caretColumn = 0;
        state.mapsShown = c.maps;
        state.scaledMaps = c.scaled;
        state.statusNote = c.summary;
        state.filesLoaded = c.filesLoaded;
        const StatusPaneWrites writes = panes.Update(&kWindow, state, kNothingShown);
        ASSERT_TRUE(writes.update) << c.name;
        EXPECT_EQ(writes.texts[0], c.pane1) << c.name;
        EXPECT_EQ(writes.texts[1], c.pane2) << c.name;
        EXPECT_EQ(writes.texts[2], c.pane3) << c.name;
        EXPECT_EQ(writes.texts[3], c.pane4) << c.name;
        EXPECT_EQ(writes.picture, c.picture) << c.name;
    }
}

TEST(StatusBarPanes, BusyWindowsSayWhatRunsByMode)
{
    // The downloading flag changes the word in the mode 4 row but not in the mode 5 one. Picture
    // 23 is the 3-way form of progress and 5 the 2-way form.
    const struct
    {
        int mode;
        bool downloading;
        const char* pane1;
        const char* pane4;
        int picture;
    } cases[] = {
        {3, false, "progress", "Progress", 5},
        {4, true, "progress", "Downloading", 23},
        {5, true, "progress", "Progress", 5},
        {1, false, "progress", "Sub folders scanning", 5},
        {2, false, "progress", "Sub folders scanning", 5},
        // A synchronisation session's pane 1 goes empty too.
        {7, false, "", "Sub folders scanning", 5},
    };
    for (const auto& c : cases) {
        StatusBarPanes panes;
        StatusWindowState state = TextState(c.mode, 0);
        state.busy = true;
        state.downloading = c.downloading;
        // The last result's note says nothing of the work that runs.
        state.statusNote = "Pair [ 1 - 2 ] - 4 Block(s) diff";
        const std::array<wxString, 4> shown = {"progress", "detail", "count", "result"};
        // Makes the window known first. A window seen for the first time starts from empty texts,
        // and the "progress" and "detail" expected to stay would be lost.
        panes.Update(&kWindow, StatusWindowState{}, kNothingShown);
        const StatusPaneWrites writes = panes.Update(&kWindow, state, shown);
        ASSERT_TRUE(writes.update) << c.mode;
        EXPECT_EQ(writes.texts[0], c.pane1) << c.mode;
        EXPECT_EQ(writes.texts[1], "detail") << c.mode;
        // The pane for the note is emptied while work runs, although both the old text and a note
        // are at hand.
        EXPECT_EQ(writes.texts[2], "") << c.mode;
        EXPECT_EQ(writes.texts[3], c.pane4) << c.mode;
        EXPECT_EQ(writes.picture, c.picture) << c.mode;
    }
}

TEST(StatusBarPanes, FolderModesShowHiddenCountFiltersRowsAndResult)
{
    StatusBarPanes panes;
    StatusWindowState state;
    state.mode = 1;
    state.hiddenStatus = "Files or Folders Hidden: 5";
    state.filters = "Active Filters:I";
    state.shownRows = 12;
    const StatusPaneWrites writes = panes.Update(&kWindow, state, kNothingShown);
    ASSERT_TRUE(writes.update);
    EXPECT_EQ(writes.texts[0], "Files or Folders Hidden: 5");
    EXPECT_EQ(writes.texts[1], "Active Filters:I");
    EXPECT_EQ(writes.texts[2], "Number of lines = 12");
    EXPECT_EQ(writes.texts[3], "Different");
    EXPECT_EQ(writes.picture, 2);
    // Before a result there are no rows to count.
    state.shownRows = -1;
    // The texts just written are passed back as the ones shown, yet the old line count is cleared
    // and not carried over: -1 means no rows are known.
    EXPECT_EQ(panes.Update(&kWindow, state, writes.texts).texts[2], "");
}

// The window's own account of the bytes that differ beside the word for the result.
TEST(StatusBarPanes, BinaryModesShowTheDifferenceTheNoteAndTheResult)
{
    StatusBarPanes panes;
    StatusWindowState state;
    state.mode = 5;
    state.hasNavigator = true;
    // Both sides run from 0x10 to 0x13 with the end included, hence a length of 4.
    state.first[0] = state.first[1] = 0x10;
    state.last[0] = state.last[1] = 0x13;
    state.statusNote = "4 : 4 Byte(s) diff";
    const StatusPaneWrites writes = panes.Update(&kWindow, state, kNothingShown);
    ASSERT_TRUE(writes.update);
    EXPECT_EQ(writes.texts[1], "Offset: 10/10  Length: 4/4");
    EXPECT_EQ(writes.texts[2], "4 : 4 Byte(s) diff");
    EXPECT_EQ(writes.texts[3], "Different");
    EXPECT_EQ(writes.picture, 2);
}

TEST(StatusBarPanes, ANewWindowStartsFromEmptyTextsAndTheSameOneKeepsThem)
{
    StatusBarPanes panes;
    // This state shows no caret, so pane 1 gets nothing new, and its text tells whether the shown
    // one was kept or dropped.
    const StatusWindowState state = TextState(3, 0);
    const std::array<wxString, 4> shown = {"Ln 3, Col 4", "old map", "count", "result"};
    // The first window, and a tab switch to another one, start empty.
    EXPECT_EQ(panes.Update(&kWindow, state, shown).texts[0], "");
    EXPECT_EQ(panes.Update(&kWindow, state, shown).texts[0], "Ln 3, Col 4");
    EXPECT_EQ(panes.Update(&kOtherWindow, state, shown).texts[0], "");
    // Cleared makes the object forget its window, so the next update starts empty even for the
    // same one.
    panes.Cleared();
    EXPECT_EQ(panes.Update(&kOtherWindow, state, shown).texts[0], "") << "after a clear";
}

TEST(StatusBarPanes, ThePictureChangesOnlyWithItsIndexAndAfterAClear)
{
    StatusBarPanes panes;
    const StatusWindowState state = TextState(3, 12);
    EXPECT_EQ(panes.Update(&kWindow, state, kNothingShown).picture, 3);
    // -1 tells the caller to leave the picture alone because the index has not changed. Cleared
    // forgets the index, so the same 3 is written again.
    EXPECT_EQ(panes.Update(&kWindow, state, kNothingShown).picture, -1);
    panes.Cleared();
    EXPECT_EQ(panes.Update(&kWindow, state, kNothingShown).picture, 3);
}

TEST(StatusBarPanes, NothingIsWrittenWhileResultsAreRebuiltOrWithoutAController)
{
    // Three separate reasons to write nothing: results being rebuilt, a text mode without its
    // controller, and no window at all. In each case update is false, which a caller must test
    // before using the texts.
    StatusBarPanes panes;
    StatusWindowState rebuilding = TextState(3, 0);
    rebuilding.rebuilding = true;
    EXPECT_FALSE(panes.Update(&kWindow, rebuilding, kNothingShown).update);
    StatusWindowState noController = TextState(3, 0);
    noController.hasTextController = false;
    EXPECT_FALSE(panes.Update(&kWindow, noController, kNothingShown).update);
    EXPECT_FALSE(panes.Update(nullptr, TextState(3, 0), kNothingShown).update);
}

TEST(StatusBarPanes, AClosingWindowAsksForTheClosingNotice)
{
    StatusBarPanes panes;
    StatusWindowState state;
    state.mode = 1;
    state.closing = true;
    EXPECT_TRUE(panes.Update(&kWindow, state, kNothingShown).closingNotice);
    EXPECT_EQ(StatusBarPanes::ClosingNotice(), "Please wait while ZD closes the session.");
    // The notice depends on the state passed in each time; an earlier closing state does not
    // linger.
    state.closing = false;
    EXPECT_FALSE(panes.Update(&kWindow, state, kNothingShown).closingNotice);
}

} // namespace
