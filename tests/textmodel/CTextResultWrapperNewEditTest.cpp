/*
 * Drives a line store through edits, insertions, deletions, pane copies and saves, and compares
 * what it reads back with text built in the test. A typical test decodes a byte string into a
 * slot, installs a row layout, changes lines and then checks line text, counts and row positions.
 * Line and row numbers start at 1, and a text that ends with a line end has one more, empty line:
 * Numbered(1100, "\n") gives 1101 lines. Rows come from PlainRows instead of a comparison, so a
 * test decides itself where padding rows stand. The parameterised test at the end checks saved
 * bytes against the in-memory store.
 */
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// Every line gets the line end, the last one included, so the store sees an empty line behind it:
// Numbered(3, "\n") reads as four lines.
std::string Numbered(unsigned n, const std::string& end)
{
    std::string out;
    for (unsigned k = 1; k <= n; ++k)
        out += "line " + std::to_string(k) + end;
    return out;
}

std::string LineText(CTextResultWrapperNew& store, unsigned char slot, unsigned line)
{
    const LineTableItem* item = store.GetLineDataUsingIndex(slot, line, 0);
    return item && item->text ? std::string(item->text, item->length) : "<none>";
}

// The item only points at the given characters, so they must outlive it. The length leaves out the
// terminating zero.
LineTableItem TableItem(const char* text)
{
    LineTableItem item;
    item.text = const_cast<char*>(text);
    item.length = std::strlen(text);
    return item;
}

// The text stands for the whole line, so a caller that wants to keep the line end has to include
// it, as in "x\n".
void Edit(CTextResultWrapperNew& store, unsigned char slot, unsigned line, const std::string& text)
{
    store.E_SetEditedLine(slot, static_cast<int>(line), 1, 0, text.c_str(),
                          static_cast<int>(text.size()));
}

// A decoded pane with rows built: every line once, padding rows after the lines given.
void Prepare(LargeStoreFixture& store, unsigned char slot, const std::string& bytes,
             unsigned encoding, const std::vector<unsigned>& padAfter = {})
{
    // The decode comes first because the row list is sized from the line count it produces. A
    // failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(store.DecodeLarge(slot, bytes, encoding), 0);
    ASSERT_EQ(
        store.large.InstallRows(slot, store.PlainRows(store.large.GetRealCount(slot), padAfter)),
        0);
}

// A 3-way store: ten lines on each side, a middle pane of middleLines.
void PrepareThreeWay(LargeStoreFixture& store, int middleLines)
{
    store.large.SetFST(1, 1, 1);
    Prepare(store, 0, Numbered(10, "\n"), 2);
    // Slot 2 is not filled here. It is the second slot of the middle pane and gets its lines from
    // CloneCentralData, which a test calls after this helper.
    Prepare(store, 1, Numbered(middleLines, "\n"), 2);
    Prepare(store, 3, Numbered(10, "\n"), 2);
}

} // namespace

TEST(LargeEdit, InPlaceEditsReplaceTheirLineOnly)
{
    LargeStoreFixture store;
    Prepare(store, 0, Numbered(1100, "\n"), 2);
    Edit(store.large, 0, 3, "edited line three\n");
    Edit(store.large, 0, 700, "seven hundred\n");
    EXPECT_EQ(LineText(store.large, 0, 3), "edited line three\n");
    EXPECT_EQ(LineText(store.large, 0, 4), "line 4\n");
    EXPECT_EQ(LineText(store.large, 0, 700), "seven hundred\n");
    EXPECT_EQ(LineText(store.large, 0, 701), "line 701\n");
    // A second edit of a different length replaces the first, whole.
    Edit(store.large, 0, 3, "x\n");
    EXPECT_EQ(LineText(store.large, 0, 3), "x\n");
    // The length counts the line end.
    EXPECT_EQ(store.large.GetLength(0, 3, 1), 2u);
    EXPECT_EQ(LineText(store.large, 0, 2), "line 2\n");
    EXPECT_EQ(LineText(store.large, 0, 700), "seven hundred\n");
    char* text = nullptr;
    int length = 0;
    ASSERT_EQ(store.large.E_IsEditedLine(0, 3, 1, text, &length), 1);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "x\n");
    EXPECT_EQ(store.large.E_IsEditedLine(0, 4, 1, text, &length), 0);
    EXPECT_EQ(store.large.GetRealCount(0), 1101u);

    std::string expected = Numbered(1100, "\n");
    expected.replace(expected.find("line 700\n"), 9, "seven hundred\n");
    expected.replace(expected.find("line 3\n"), 7, "x\n");
    EXPECT_EQ(store.SaveLarge(0, 2), expected);
    // Saved: the edits are part of the pane's text, and every line reads right.
    EXPECT_EQ(store.large.E_IsEditedLine(0, 3, 1, text, &length), 0);
    EXPECT_EQ(LineText(store.large, 0, 3), "x\n");
    EXPECT_EQ(LineText(store.large, 0, 4), "line 4\n");
    EXPECT_EQ(LineText(store.large, 0, 1100), "line 1100\n");
}

TEST(LargeEdit, InsertedLinesMoveTheLaterRowsAndEntries)
{
    LargeStoreFixture store;
    Prepare(store, 0, "a\nb\nc", 2, {1});
    Edit(store.large, 0, 3, "C");
    const LineTableItem middle[] = {TableItem("new\n"), TableItem("z")};
    ASSERT_EQ(store.large.E_InsertItemToLineTable(0, middle, 1, 2, false), 1);
    EXPECT_EQ(store.large.GetRealCount(0), 5u);
    EXPECT_EQ(store.large.GetAllCount(0), 6u);
    EXPECT_EQ(store.LargeLines(0).size(), 5u);
    EXPECT_EQ(LineText(store.large, 0, 1), "a\n");
    EXPECT_EQ(LineText(store.large, 0, 2), "new\n");
    EXPECT_EQ(LineText(store.large, 0, 3), "z\n"); // given the line end of the line above
    EXPECT_EQ(LineText(store.large, 0, 4), "b\n");
    EXPECT_EQ(LineText(store.large, 0, 5), "C"); // the edit moved with its line
    // The new rows follow the row of line 1 directly, before its padding row.
    EXPECT_EQ(store.large.GetVirtualLineNum(0, 0, 2, nullptr, nullptr, 0), 2u);
    EXPECT_EQ(store.large.GetVirtualLineNum(0, 0, 4, nullptr, nullptr, 0), 5u);

    // After a last line without a line end: that line is given one through the
    // window's editor, of the type found above it.
    const LineTableItem tail[] = {TableItem("end")};
    ASSERT_EQ(store.large.E_InsertItemToLineTable(0, tail, 5, 1, false), 1);
    ASSERT_EQ(store.host.typed.size(), 1u);
    EXPECT_EQ(store.host.typed[0].line, 5);
    EXPECT_EQ(store.host.typed[0].type, 2);
    EXPECT_EQ(LineText(store.large, 0, 6), "end");
    EXPECT_EQ(store.large.E_InsertItemToLineTable(0, tail, 99, 1, false), 0);
    store.host.tablesBusy = true;
    EXPECT_EQ(store.large.E_InsertItemToLineTable(0, tail, 1, 1, false), 0);
}

TEST(LargeEdit, DeletedLinesGoWithTheirRowsAndTexts)
{
    LargeStoreFixture store;
    Prepare(store, 0, Numbered(1000, "\n"), 2, {5});
    Edit(store.large, 0, 500, "five hundred\n");
    // Both bounds are exclusive: the lines between them go. Between 4 and 5 there is none, so the
    // call returns 0 and the counts below still start from 1001 lines.
    EXPECT_EQ(store.large.E_DeleteItemFromTable(0, 4, 5, nullptr, false), 0);
    zdxList<std::string> removed;
    ASSERT_EQ(store.large.E_DeleteItemFromTable(0, 3, 8, &removed, false), 1);
    ASSERT_EQ(removed.Count(), 4);
    EXPECT_EQ(removed.ElementAt(removed.HeadPosition()), "line 4\n");
    EXPECT_EQ(removed.ElementAt(removed.TailPosition()), "line 7\n");
    EXPECT_EQ(store.large.GetRealCount(0), 997u);
    EXPECT_EQ(store.large.GetAllCount(0), 997u); // 1002 rows less four lines and the padding row
    EXPECT_EQ(LineText(store.large, 0, 3), "line 3\n");
    EXPECT_EQ(LineText(store.large, 0, 4), "line 8\n");
    EXPECT_EQ(LineText(store.large, 0, 496), "five hundred\n");
    EXPECT_EQ(LineText(store.large, 0, 996), "line 1000\n");
    // The last lines: the rows freed at the end hold no line.
    ASSERT_EQ(store.large.E_DeleteItemFromTable(0, 990, 998, nullptr, false), 1);
    EXPECT_EQ(store.large.GetRealCount(0), 990u);
    EXPECT_EQ(LineText(store.large, 0, 990), "line 994\n");
    EXPECT_EQ(store.large.GetRealLineNum(0, 991), 0u);
    EXPECT_EQ(store.large.GetDiff(0, 991, 0, 0), 127);
}

// Every line reads its own text and stands in a row of its own, in order.
void ExpectLines(CTextResultWrapperNew& store, const std::vector<std::string>& lines,
                 const std::string& step)
{
    // The count comes first: the loop below runs over the expected lines only and would not notice
    // surplus ones in the store.
    ASSERT_EQ(store.GetRealCount(0), lines.size()) << step;
    unsigned above = 0;
    for (unsigned line = 1; line <= lines.size(); ++line) {
        ASSERT_EQ(LineText(store, 0, line), lines[line - 1]) << step << ", line " << line;
        // The lookup goes from line to row and then back from row to line, so both directions have
        // to agree. Rows need only rise, not follow each other directly, which leaves room for
        // padding rows.
        const unsigned row = store.GetVirtualLineNum(0, 0, line, nullptr, nullptr, 0);
        ASSERT_GT(row, above) << step << ", line " << line;
        ASSERT_EQ(store.GetRealLineNum(0, static_cast<int>(row)), line) << step;
        above = row;
    }
}

// Rows put in and taken out of a table of thousands of rows, single ones and runs longer
// than thousands, at and across the places where the table is cut up: every line below
// them moves with its text, and the pane saves as edited.
TEST(LargeEdit, EditsAnywhereInALongTableMoveTheLinesBelowThem)
{
    LargeStoreFixture store;
    Prepare(store, 0, Numbered(10000, "\n"), 2, {1000, 4094, 8190});
    // A plain copy of the pane, with line n at index n - 1. The three lambdas below make each
    // change in the store and here, so the two have to stay equal after every step.
    std::vector<std::string> lines;
    for (unsigned k = 1; k <= 10000; ++k)
        lines.push_back("line " + std::to_string(k) + "\n");
    lines.push_back(""); // the empty line after the last line end
    const auto insert = [&](unsigned after, unsigned count) {
        std::vector<std::string> texts;
        for (unsigned k = 0; k < count; ++k)
            texts.push_back("new " + std::to_string(after) + "." + std::to_string(k) + "\n");
        std::vector<LineTableItem> items;
        // The items are built in a second loop, once texts is complete. A vector that grows moves
        // its strings, and a short string keeps its characters inside itself, so pointers taken
        // while filling would go stale.
        for (const std::string& text : texts)
            items.push_back(TableItem(text.c_str()));
        ASSERT_EQ(store.large.E_InsertItemToLineTable(0, items.data(), static_cast<int>(after),
                                                      count, false),
                  1);
        // Index after is the place just behind line after, because the vector counts from 0 and
        // lines count from 1.
        lines.insert(lines.begin() + after, texts.begin(), texts.end());
    };
    const auto erase = [&](unsigned before, unsigned next) {
        ASSERT_EQ(store.large.E_DeleteItemFromTable(0, before, next, nullptr, false), 1);
        lines.erase(lines.begin() + before, lines.begin() + (next - 1));
    };
    const auto edit = [&](unsigned line, const std::string& text) {
        Edit(store.large, 0, line, text);
        lines[line - 1] = text;
    };
    edit(4096, "edited 4096\n");
    ExpectLines(store.large, lines, "edit");
    insert(4095, 3);
    ExpectLines(store.large, lines, "three put in");
    erase(8189, 8200);
    ExpectLines(store.large, lines, "ten taken out");
    insert(100, 5000);
    ExpectLines(store.large, lines, "five thousand put in");
    edit(9000, "edited 9000\n");
    erase(1, 6001);
    ExpectLines(store.large, lines, "six thousand taken out");
    // The last entry is the empty line behind the final line end, so the last line that has text
    // is the one numbered size() - 1.
    edit(static_cast<unsigned>(lines.size() - 1), "last\n");
    ExpectLines(store.large, lines, "last edited");

    std::string expected;
    for (const std::string& line : lines)
        expected += line;
    EXPECT_EQ(store.SaveLarge(0, 2), expected);
    ExpectLines(store.large, lines, "saved");
}

// Lines taken out through one middle slot with a padding row move the lines of the
// block the other slot holds to rows above those it was loaded from: loaded again, the
// block still holds every line.
TEST(LargeEdit, TheOtherMiddleSlotsBlockLoadedAgainAfterItsRowsMovedUpHoldsItsLines)
{
    LargeStoreFixture store(1);
    PrepareThreeWay(store, 1100);
    store.large.CloneCentralData();
    for (unsigned char slot : {1, 2})
        ASSERT_EQ(store.large.InstallRows(slot, store.PlainRows(1101, {20})), 0);
    // Reading through slot 1 gets its block loaded before the deletion is made through slot 2.
    EXPECT_EQ(LineText(store.large, 1, 600), "line 600\n");
    ASSERT_EQ(store.large.E_DeleteItemFromTable(2, 9, 41, nullptr, false), 1);
    for (unsigned char slot : {1, 2}) {
        EXPECT_EQ(LineText(store.large, slot, 512), "line 543\n");
        EXPECT_EQ(LineText(store.large, slot, 1069), "line 1100\n");
    }
}

TEST(LargeEdit, FoldingAndSavingRebuildTheRecordsWithTheText)
{
    LargeStoreFixture store;
    Prepare(store, 0, Numbered(600, "\n"), 2);
    Edit(store.large, 0, 1, "a much longer first line than before\n");
    ASSERT_EQ(store.large.SaveAndValidateChanges(0), 0);
    char* text = nullptr;
    int length = 0;
    EXPECT_EQ(store.large.E_IsEditedLine(0, 1, 1, text, &length), 0);
    EXPECT_EQ(LineText(store.large, 0, 1), "a much longer first line than before\n");
    EXPECT_EQ(LineText(store.large, 0, 2), "line 2\n");
    EXPECT_EQ(LineText(store.large, 0, 600), "line 600\n");

    // Saving with CR LF line ends: the pane's text takes them, and the lines after
    // the first still read their own bytes.
    std::string expected = Numbered(600, "\r\n");
    expected.replace(0, 8, "a much longer first line than before\r\n");
    EXPECT_EQ(store.SaveLarge(0, 2, 0), expected);
    EXPECT_EQ(LineText(store.large, 0, 2), "line 2\r\n");
    EXPECT_EQ(LineText(store.large, 0, 600), "line 600\r\n");
    // The save before this one changed the pane's own line ends to CR LF, so a save with -1, which
    // asks for no conversion, gives the same bytes again.
    EXPECT_EQ(store.SaveLarge(0, 2, -1, "again.txt"), expected);
    // CR lines stay as they are when the target is CR.
    LargeStoreFixture cr;
    Prepare(cr, 0, "a\rb\r\nc", 3);
    // Type 1 asks for CR line ends: the pair after "b" shrinks to a single CR, and "c" still ends
    // the text without one.
    EXPECT_EQ(cr.SaveLarge(0, 3, 1), "a\rb\rc");
}

TEST(LargeEdit, AFailedOrStoppedSaveLeavesTheTargetAndTheStore)
{
    LargeStoreFixture store;
    Prepare(store, 0, Numbered(700, "\n"), 0);
    Edit(store.large, 0, 2, "changed\n");
    const std::string target = store.dir.File("out.txt");
    // The old content of the target shows whether a failed save has touched it.
    TempDir::WriteFile(target, "original");

    // A character the encoding has no form for.
    Edit(store.large, 0, 3, "\xE4\xB8\x80\n");
    EXPECT_EQ(store.SaveLarge(0, 0), "<failed>");
    EXPECT_EQ(TempDir::ReadFile(target), "original");
    EXPECT_FALSE(TempDir::Exists(target + ".SBK"));
    Edit(store.large, 0, 3, "line 3\n");

    // The limit is set relative to the polls already made, so the stop arrives while the save is
    // under way and not at its first poll.
    store.host.stopAfterPolls = store.host.polls + 100;
    EXPECT_EQ(store.SaveLarge(0, 0), "<failed>");
    EXPECT_EQ(TempDir::ReadFile(target), "original");
    EXPECT_FALSE(TempDir::Exists(target + ".SBK"));
    ASSERT_FALSE(store.host.progress.abortions.empty());
    store.host.stopAfterPolls = -1;

    // The replacement itself fails: the target is a folder.
    ::mkdir(store.dir.File("folder.txt").c_str(), 0700);
    EXPECT_EQ(store.SaveLarge(0, 0, -1, "folder.txt"), "<failed>");

    // The store kept its edits and texts throughout.
    char* text = nullptr;
    int length = 0;
    // After three failed saves the edit is still pending, and the last save below writes it out in
    // full.
    EXPECT_EQ(store.large.E_IsEditedLine(0, 2, 1, text, &length), 1);
    EXPECT_EQ(LineText(store.large, 0, 2), "changed\n");
    EXPECT_EQ(LineText(store.large, 0, 650), "line 650\n");
    std::string expected = Numbered(700, "\n");
    expected.replace(expected.find("line 2\n"), 7, "changed\n");
    EXPECT_EQ(store.SaveLarge(0, 0), expected);
}

TEST(LargeEdit, AWorkFileThatCannotBeReadFailsTheSave)
{
    LargeStoreFixture store;
    const std::string text = Numbered(50, "\n");
    Prepare(store, 0, text, 2);
    const std::string target = store.dir.File("out.txt");
    TempDir::WriteFile(target, "original");
    // The pane's converted text is the work file holding exactly its bytes.
    for (const std::string& name : store.WorkFiles()) {
        const std::string path = store.work + "/" + name;
        // Ten bytes end inside the second line, so the lines after it can no longer be read. If no
        // work file matched, nothing would be cut, and the save below would succeed and fail the
        // test.
        if (TempDir::ReadFile(path) == text) {
            ASSERT_EQ(::truncate(path.c_str(), 10), 0);
        }
    }
    store.large.GetWindowBlock(0, 0);
    EXPECT_EQ(store.SaveLarge(0, 2), "<failed>");
    EXPECT_EQ(TempDir::ReadFile(target), "original");
}

TEST(LargeEdit, CopyingAPaneTakesEveryLineAndKeepsAllOldTexts)
{
    LargeStoreFixture store;
    Prepare(store, 0, Numbered(800, "\n"), 2);
    Prepare(store, 1, Numbered(900, "\r\n"), 2);
    Edit(store.large, 0, 10, "ten\n");
    zdxList<std::string> old;
    // Pane 0 is copied over pane 1. The third argument, 1, asks for the text pane 1 held until
    // then, which arrives in old as one entry; the call with 0 at the end adds none.
    store.large.CloneData(0, 1, 1, old);
    ASSERT_EQ(old.Count(), 1);
    EXPECT_EQ(old.ElementAt(old.HeadPosition()), Numbered(900, "\r\n"));
    EXPECT_EQ(store.large.GetRealCount(1), 801u);
    EXPECT_EQ(store.LargeLines(1), store.LargeLines(0));
    EXPECT_EQ(LineText(store.large, 1, 10), "ten\n");
    EXPECT_EQ(store.large.GetAllCount(1), 0u); // rows come from the next comparison
    // The source pane is untouched.
    EXPECT_EQ(LineText(store.large, 0, 10), "ten\n");
    EXPECT_EQ(LineText(store.large, 0, 800), "line 800\n");
    store.large.CloneData(1, 2, 0, old);
    EXPECT_EQ(old.Count(), 1);
}

TEST(LargeEdit, TheMiddleCopyOfAThreeWayComparisonFollowsTheMiddlePane)
{
    LargeStoreFixture store(1);
    PrepareThreeWay(store, 600);
    // The edit is made before the copy, so slot 2 has to take over pending text and not just the
    // decoded lines.
    Edit(store.large, 1, 5, "five\n");
    store.large.CloneCentralData();
    EXPECT_EQ(store.LargeLines(2), store.LargeLines(1));
    EXPECT_EQ(LineText(store.large, 2, 5), "five\n");
    ASSERT_EQ(store.large.InstallRows(1, store.PlainRows(601)), 0);
    ASSERT_EQ(store.large.InstallRows(2, store.PlainRows(601)), 0);
    // An insertion in one middle slot is made in both.
    const LineTableItem items[] = {TableItem("inserted\n")};
    ASSERT_EQ(store.large.E_InsertItemToLineTable(1, items, 2, 1, false), 1);
    Edit(store.large, 2, 100, "hundred\n");
    EXPECT_EQ(LineText(store.large, 1, 3), "inserted\n");
    EXPECT_EQ(LineText(store.large, 2, 3), "inserted\n");
    EXPECT_EQ(LineText(store.large, 1, 100), "hundred\n");
    EXPECT_EQ(LineText(store.large, 2, 100), "hundred\n");
    EXPECT_EQ(LineText(store.large, 2, 600), "line 599\n");
    // Neither slot has padding rows, so after the insertion a line's row still has the line's own
    // number.
    EXPECT_EQ(store.large.GetVirtualLineNum(2, 1, 4, nullptr, nullptr, 0), 4u);
}

TEST(LargeEdit, EditedListEntriesAreFoundMovedAndRemovedByLine)
{
    LargeStoreFixture store;
    CTextResultWrapperNew& large = store.large;
    LargeLineItem items[] = {LargeLineItem(TableItem("one\n")), LargeLineItem(TableItem("two\n")),
                             LargeLineItem(TableItem("three\n"))};
    items[0].position = 4;
    large.InsertItemToEditedList(0, items, 3, 0, false, 0, false, -1);
    LargeLineItem found;
    ASSERT_EQ(large.GetEditedItemFromList(0, &found, 5), 1);
    EXPECT_EQ(std::string(found.text, found.length), "two\n");
    EXPECT_EQ(found.flags & zdxLineFlags::kPartner, zdxLineFlags::kPartner);
    EXPECT_EQ(large.GetEditedItemFromList(0, nullptr, 5), 0);
    EXPECT_EQ(large.GetEditedItemFromList(0, &found, 7), 0);
    // Inserting before them moves them on.
    LargeLineItem before(TableItem("zero\n"));
    before.position = 2;
    large.InsertItemToEditedList(0, &before, 1, 0, false, 0, false, -1);
    ASSERT_EQ(large.GetEditedItemFromList(0, &found, 7), 1);
    EXPECT_EQ(std::string(found.text, found.length), "three\n");
    large.UpdateEdited(0, 5, -2);
    ASSERT_EQ(large.GetEditedItemFromList(0, &found, 5), 1);
    EXPECT_EQ(std::string(found.text, found.length), "three\n");
    large.UpdateEdited(0, 0, 0);
    large.DeleteItemFromEdited(0, 2);
    EXPECT_EQ(large.GetEditedItemFromList(0, &found, 2), 0);
    LargeLineItem update(TableItem("new text\n"));
    update.position = 5;
    large.UpdateItemInEditedList(0, &update, 1);
    EXPECT_NE(update.text, nullptr);
    ASSERT_EQ(large.GetEditedItemFromList(0, &found, 5), 1);
    EXPECT_EQ(std::string(found.text, found.length), "new text\n");
    // A missing line end is given the requested one, except after the last line.
    LargeLineItem bare(TableItem("bare"));
    bare.position = 9;
    large.InsertItemToEditedList(0, &bare, 1, 0, false, 0, false, 0);
    bare.position = 10;
    large.InsertItemToEditedList(0, &bare, 1, 0, false, 0, true, 0);
    ASSERT_EQ(large.GetEditedItemFromList(0, &found, 9), 1);
    EXPECT_EQ(std::string(found.text, found.length), "bare\r\n");
    ASSERT_EQ(large.GetEditedItemFromList(0, &found, 10), 1);
    EXPECT_EQ(std::string(found.text, found.length), "bare");
    large.ClearEditedList(0);
    EXPECT_EQ(large.GetEditedItemFromList(0, &found, 5), 0);
}

TEST(LargeEdit, LatestLineEndLooksUpwardsThenTakesThePanesDefault)
{
    LargeStoreFixture store;
    Prepare(store, 0, "a\r\nb", 2);
    EXPECT_EQ(store.large.GetLatestLEType(0, 2), 0xC0);
    Prepare(store, 1, "x", 3);
    // The only line has no line end and none stands above it, so the default of a pane decoded
    // with encoding 3 is returned. Slot 7, where nothing was decoded, still gets an answer.
    EXPECT_EQ(store.large.GetLatestLEType(1, 1), 0x80);
    EXPECT_EQ(store.large.GetLatestLEType(7, 1), 0xC0);
}

// Each encoding: the same edit saved by both stores gives the same bytes.
class LargeEditSaveTest : public ::testing::TestWithParam<int>
{
};

TEST_P(LargeEditSaveTest, SavesTheSameBytesAsTheInMemoryStore)
{
    const int encoding = GetParam();
    // This first store only prepares the input: it writes UTF-8 text out in the encoding under
    // test, and the bytes of that file are what the second store decodes.
    LargeStoreFixture source;
    ASSERT_EQ(source.DecodeMemory(0, "caf\xC3\xA9\t1\r\n" + Numbered(1100, "\r\n") + "last", 2), 0);
    source.files[0]->m_nPane = 0;
    const std::string original = source.dir.File("encoded.txt");
    ASSERT_EQ(source.memory.FromUTF8_Convertor(source.files[0].get(),
                                               wxString::FromUTF8(original).wc_str(), encoding, -1),
              1);
    const std::string bytes = TempDir::ReadFile(original);

    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeMemory(0, bytes, static_cast<unsigned>(encoding)), 0);
    Prepare(store, 0, bytes, static_cast<unsigned>(encoding));
    // Both stores have to read the same lines before the edits, so that a later difference can
    // only come from editing or saving.
    ASSERT_EQ(store.LargeLines(0), store.MemoryLines(0));
    for (unsigned line : {2u, 800u}) {
        std::string text = LineText(store.large, 0, line);
        // Everything before the line end is replaced, so the line keeps the CR LF it had. The
        // literal is split because a hex escape takes in all hex digits that follow, and the "d"
        // of "dit" is one.
        text.replace(0, text.find_first_of("\r\n"),
                     "\xC3\xA9"
                     "dit\tx");
        Edit(store.large, 0, line, text);
        store.memory.RebuildLineIndex(0);
        store.memory.SetEditedLine(0, line, 1, false, CopyLineText(text.data(), text.size()),
                                   text.size());
    }
    store.files[0]->m_nPane = 0;
    const std::string expected = store.dir.File("memory.txt");
    ASSERT_EQ(store.memory.FromUTF8_Convertor(store.files[0].get(),
                                              wxString::FromUTF8(expected).wc_str(), encoding, -1),
              1);
    EXPECT_EQ(store.SaveLarge(0, encoding), TempDir::ReadFile(expected));
}

// Range leaves out its upper end, so encodings 0 to 7 are run.
INSTANTIATE_TEST_SUITE_P(EveryEncoding, LargeEditSaveTest, ::testing::Range(0, 8));
