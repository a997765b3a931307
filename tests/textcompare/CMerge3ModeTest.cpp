/*
 * Drives CMerge3Mode against a fake owner that holds the line table, the undo store and the backup
 * list. A block merge adds ranges of virtual rows, sets the direction, converts rows to real line
 * bounds, sorts and then merges; a line-style merge works on real line ranges without conversion.
 * The change is written to the table and recorded in the owner's undo store, from which
 * MakeUndoRedo takes the newest record back. Accept-all replaces a whole slot and first backs up
 * the file on disk. In 3-way, slots 1 and 2 both hold the middle file and must stay equal.
 */
#include "textcompare/CMerge3Mode.h"

#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "textcompare/MergeOwnerFake.h"
#include "textcompare/zdxMergeRows.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TextLines = std::vector<std::string>;

// Rows of the two sides of a pair as the layout gives them: per virtual row (from 1)
// its kind and real line.
class RowsFake : public zdxMergeRows
{
public:
    struct Row
    {
        int kind, line;
    };
    int GetDiff(int slot, int row) const override { return At(slot, row).kind; }
    int GetRealLineNum(int slot, int row) const override { return At(slot, row).line; }
    int GetAllCount(int slot) const override { return static_cast<int>(rows[slot].size()); }
    int GetDiffCount(int slot) const override { return Count(slot, true); }
    int GetMatchCount(int slot) const override { return Count(slot, false); }
    bool IsRelationLinesMode() const override { return false; }
    bool GetBlockByLine(int, int, bool, int&, int&) const override { return false; }

    std::vector<Row> rows[4];

private:
    Row At(int slot, int row) const
    {
        return row >= 1 && row <= GetAllCount(slot) ? rows[slot][row - 1] : Row{9, 0};
    }
    // Padding rows count as neither differing nor matching. For {0,1}, {1,2}, {1,3}, {0,4}, {2,0}
    // the answer is 2 differing and 2 matching.
    int Count(int slot, bool differing) const
    {
        int n = 0;
        for (const Row& r : rows[slot])
            n += r.line > 0 && ((r.kind == 1) == differing) ? 1 : 0;
        return n;
    }
};

class CMerge3ModeTest : public ::testing::Test
{
protected:
    // Slot 1 mixes \n, \r\n and a last line without a line end, so a merge or undo that normalised
    // line ends would show in the expected texts. View mode 1 pairs slot 0 with slot 1.
    void SetUp() override
    {
        owner.Fill(0, {"a\n", "X\n", "Y\n", "d\n"});
        owner.Fill(1, {"a\n", "b\n", "d\r\n", "e"});
        list.SetViewMode(1);
    }
    // Converts and applies the list as a block merge of that direction does.
    void Apply(int leftToRight, unsigned char kind = 0)
    {
        // The steps depend on each other: MergeFiles takes the bounds that ConvertToReal made from
        // the rows, and reset clears the list so that a second Apply in one test starts with its
        // own ranges. A failed ASSERT leaves only this helper; the calling test goes on.
        list.SetLeftToRight(leftToRight);
        ASSERT_EQ(1, list.ConvertToReal(kind, rows));
        list.sort();
        ASSERT_EQ(1, list.MergeFiles(kind));
        list.reset();
    }
    int Undo()
    {
        // The values handed back are dropped here. The 3-way tests call MakeUndoRedo themselves
        // where they need the row, slot and kind.
        int row = -1;
        unsigned char slot = 9, kind = 9;
        return list.MakeUndoRedo(&row, slot, kind, wxS("zd_"), wxS("bak"));
    }
    // Rows of the two sides that stand for themselves (matching, one per line).
    void PlainRows(int slot, int count)
    {
        rows.rows[slot].clear();
        for (int n = 1; n <= count; ++n)
            rows.rows[slot].push_back({0, n});
    }

    // owner takes dir's path and list takes owner's address, so they have to be declared in this
    // order.
    TempDir dir;
    ScriptedPrompts prompts;
    MergeOwnerFake owner{0, wxString(dir.Path())};
    CMerge3Mode list{&owner};
    RowsFake rows;
};

TEST_F(CMerge3ModeTest, ABlockMergeAndItsUndoRestoreTheTableByteForByte)
{
    // Rows: a | X/b | Y/pad | d/d\r\n | pad/e
    rows.rows[0] = {{0, 1}, {1, 2}, {1, 3}, {0, 4}, {2, 0}};
    rows.rows[1] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}};
    const TextLines before = owner.Dump(1);
    list.AddSourceLines(0, 2, 3, 2, 3, 2, 0, "", 0, 0); // right range, then left range
    Apply(1);
    EXPECT_EQ(TextLines({"a\n", "X\n", "Y\n", "d\r\n", "e"}), owner.Texts(1));
    // The merged block by lines: the source's X and Y, the destination's range as it
    // stood (b alone), which the merged-block list grows to the source's size.
    ASSERT_EQ(1u, owner.marks.size());
    EXPECT_EQ(1, owner.marks[0].leftLower);
    EXPECT_EQ(1, owner.marks[0].rightLower);
    EXPECT_EQ(4, owner.marks[0].leftUpper);
    EXPECT_EQ(3, owner.marks[0].rightUpper);
    EXPECT_EQ(1, owner.undo.Count());
    // The newest record names the slot that was changed, here slot 1.
    EXPECT_EQ(1, owner.undo.GetFrame());

    ASSERT_EQ(1, Undo());
    EXPECT_EQ(before, owner.Dump(1));
    EXPECT_EQ(0, owner.undo.Count());
    EXPECT_EQ(TextLines({"a\n", "X\n", "Y\n", "d\n"}), owner.Texts(0));
}

struct KindCase
{
    const char* name;
    // Kind 0 replaces the destination lines with the source lines, 1 puts the source lines before
    // them and 2 after them. The same kind goes to AddSourceLines and to Apply.
    unsigned char kind;
    int leftToRight;
    // Both slots are listed because the source side must come out of the merge as it was filled.
    TextLines expected0, expected1;
};

class CMerge3ModeKinds : public CMerge3ModeTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(CMerge3ModeKinds, ApplyAndUndo)
{
    const KindCase& c = GetParam();
    rows.rows[0] = {{0, 1}, {1, 2}, {1, 3}, {0, 4}, {2, 0}};
    rows.rows[1] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}};
    const TextLines before0 = owner.Dump(0), before1 = owner.Dump(1);
    list.AddSourceLines(c.kind, 2, 3, 2, 3, 1, 0, "", 0, 0);
    Apply(c.leftToRight, c.kind);
    EXPECT_EQ(c.expected0, owner.Texts(0));
    EXPECT_EQ(c.expected1, owner.Texts(1));
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(before0, owner.Dump(0));
    EXPECT_EQ(before1, owner.Dump(1));
}

// Left to right the destination grows from 4 lines to 5, as X and Y replace b. Right to left it
// shrinks from 4 to 3, so undo has to put two lines back where one stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, CMerge3ModeKinds,
    ::testing::Values(
        KindCase{"ReplaceLeftToRight",
                 0,
                 1,
                 {"a\n", "X\n", "Y\n", "d\n"},
                 {"a\n", "X\n", "Y\n", "d\r\n", "e"}},
        KindCase{"ReplaceRightToLeft", 0, 0, {"a\n", "b\n", "d\n"}, {"a\n", "b\n", "d\r\n", "e"}},
        KindCase{"BeforeLeftToRight",
                 1,
                 1,
                 {"a\n", "X\n", "Y\n", "d\n"},
                 {"a\n", "X\n", "Y\n", "b\n", "d\r\n", "e"}},
        KindCase{"AfterLeftToRight",
                 2,
                 1,
                 {"a\n", "X\n", "Y\n", "d\n"},
                 {"a\n", "b\n", "X\n", "Y\n", "d\r\n", "e"}},
        KindCase{"AfterRightToLeft",
                 2,
                 0,
                 {"a\n", "X\n", "Y\n", "b\n", "d\n"},
                 {"a\n", "b\n", "d\r\n", "e"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(CMerge3ModeTest, ABlockWithoutDestinationLinesIsInsertedAfterTheLineAbove)
{
    // Slot 0 has two lines more than slot 1 after "a": they stand opposite padding rows.
    owner.Fill(0, {"a\n", "p\n", "q\n", "z\n"});
    owner.Fill(1, {"a\n", "z\n"});
    rows.rows[0] = {{0, 1}, {1, 2}, {1, 3}, {0, 4}};
    rows.rows[1] = {{0, 1}, {2, 0}, {2, 0}, {0, 2}};
    list.AddSourceLines(0, 2, 3, 2, 3, 1, 0, "", 0, 0);
    Apply(1);
    EXPECT_EQ(TextLines({"a\n", "p\n", "q\n", "z\n"}), owner.Texts(1));
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(TextLines({"a\n", "z\n"}), owner.Texts(1));
}

TEST_F(CMerge3ModeTest, ABlockWithoutSourceLinesRemovesTheDestinationLines)
{
    owner.Fill(0, {"a\n", "z\n"});
    owner.Fill(1, {"a\n", "p\n", "q\n", "z\n"});
    rows.rows[0] = {{0, 1}, {2, 0}, {2, 0}, {0, 2}};
    rows.rows[1] = {{0, 1}, {1, 2}, {1, 3}, {0, 4}};
    list.AddSourceLines(0, 2, 3, 2, 3, 1, 0, "", 0, 0);
    Apply(1);
    EXPECT_EQ(TextLines({"a\n", "z\n"}), owner.Texts(1));
    // Recorded with no source line, after a, so that the blocks below follow.
    ASSERT_EQ(1u, owner.marks.size());
    EXPECT_EQ(1, owner.marks[0].leftLower);
    EXPECT_EQ(2, owner.marks[0].leftUpper);
    EXPECT_EQ(1, owner.marks[0].rightLower);
    EXPECT_EQ(4, owner.marks[0].rightUpper);
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(TextLines({"a\n", "p\n", "q\n", "z\n"}), owner.Texts(1));
}

// A change at the very top of the destination (lower bound 0) is applied.
TEST_F(CMerge3ModeTest, TheFirstBlockOfAFileCanBeMerged)
{
    owner.Fill(0, {"new\n", "same\n"});
    owner.Fill(1, {"old\n", "same\n"});
    rows.rows[0] = {{1, 1}, {0, 2}};
    rows.rows[1] = {{1, 1}, {0, 2}};
    list.AddSourceLines(0, 1, 1, 1, 1, 0, 0, "", 0, 0);
    Apply(1);
    EXPECT_EQ(TextLines({"new\n", "same\n"}), owner.Texts(1));
}

// One undo takes back every place of a multi-place merge.
TEST_F(CMerge3ModeTest, DeletingSeveralLinesIsUndoneInOneStep)
{
    TextLines eight;
    for (int n = 1; n <= 8; ++n)
        eight.push_back("line " + std::to_string(n) + "\n");
    owner.Fill(1, eight);
    PlainRows(0, 8);
    PlainRows(1, 8);
    for (int row : {3, 7, 4, 4}) // 4 twice: two wrapped rows of one line
        list.AddSourceLines(3, row, row, row, row, 2, 0, "", 0, 0);
    Apply(1, 3);
    EXPECT_EQ(TextLines({"line 1\n", "line 2\n", "line 5\n", "line 6\n", "line 8\n"}),
              owner.Texts(1));
    // Three places are written as one record, which is why a single undo brings all eight lines
    // back.
    EXPECT_EQ(1, owner.records);
    ASSERT_EQ(1, owner.undo.Count());
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(eight, owner.Texts(1));
}

TEST_F(CMerge3ModeTest, LinesSelectedBottomUpAreDeletedFromTheLeftPane)
{
    PlainRows(0, 4);
    PlainRows(1, 4);
    for (int row : {4, 2})
        list.AddSourceLines(3, row, row, row, row, 2, 0, "", 0, 0);
    Apply(0, 3);
    EXPECT_EQ(TextLines({"a\n", "Y\n"}), owner.Texts(0));
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(TextLines({"a\n", "X\n", "Y\n", "d\n"}), owner.Texts(0));
}

TEST_F(CMerge3ModeTest, TypedTextReplacesItsLineAndEmptyTextRemovesIt)
{
    PlainRows(0, 4);
    PlainRows(1, 4);
    // The seventh argument set to 1 makes the given text the source instead of the other slot's
    // line, so "typed" takes the place of b and not X.
    list.AddSourceLines(0, 2, 2, 2, 2, 1, 1, "typed\n", 0, 0);
    Apply(1);
    EXPECT_EQ(TextLines({"a\n", "typed\n", "d\r\n", "e"}), owner.Texts(1));
    list.AddSourceLines(0, 3, 3, 3, 3, 1, 1, "", 0, 0);
    Apply(0);
    EXPECT_EQ(TextLines({"a\n", "X\n", "d\n"}), owner.Texts(0));
    // Each Apply left its own record, one for each side, so it takes two undos to restore both.
    ASSERT_EQ(1, Undo());
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(TextLines({"a\n", "X\n", "Y\n", "d\n"}), owner.Texts(0));
    EXPECT_EQ(TextLines({"a\n", "b\n", "d\r\n", "e"}), owner.Texts(1));
}

TEST_F(CMerge3ModeTest, AnEmptyListChangesNothing)
{
    // Nothing to do counts as success, and no record is written, so undo is not offered a step
    // that changes nothing.
    EXPECT_EQ(1, list.MergeFiles(0));
    EXPECT_EQ(1, list.MergeFiles_LineMode());
    EXPECT_EQ(0, owner.records);
}

// A failed undo keeps its record, so nothing is lost and it can be tried again.
TEST_F(CMerge3ModeTest, AFailedUndoKeepsTheRecordAndTheTable)
{
    PlainRows(0, 4);
    PlainRows(1, 4);
    list.AddSourceLines(3, 2, 2, 2, 2, 1, 0, "", 0, 0);
    Apply(1, 3);
    const TextLines merged = owner.Dump(1);
    // With reads failing the undo cannot finish. It shows two boxes, first the write error and
    // then the undo's own message, so two answers are queued.
    owner.failReads = true;
    prompts.AnswerBox(4);
    prompts.AnswerBox(4);
    EXPECT_EQ(0, Undo());
    ASSERT_EQ(2u, prompts.boxes.size());
    EXPECT_EQ(wxS("Error while writing to disk"), prompts.boxes[0].text);
    EXPECT_EQ(wxS("IDS_ERR3"), prompts.boxes[1].text);
    // The table still shows the merged text and the record is still there, so the second attempt
    // succeeds once reads work again.
    EXPECT_EQ(merged, owner.Dump(1));
    EXPECT_EQ(1, owner.undo.Count());
    owner.failReads = false;
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(TextLines({"a\n", "b\n", "d\r\n", "e"}), owner.Texts(1));
}

TEST_F(CMerge3ModeTest, UndoWithAnEmptyStoreFails)
{
    // With no record to take, undo shows one box and returns 0.
    prompts.AnswerBox(4);
    EXPECT_EQ(0, Undo());
    EXPECT_EQ(wxS("IDS_ERR3"), prompts.boxes.at(0).text);
}

TEST_F(CMerge3ModeTest, ListBookkeeping)
{
    list.AddSourceLines(0, 9, 9, 1, 1, 0, 0, "", 0, 0);
    list.AddSourceLines(0, 3, 5, 2, 2, 0, 0, "", 0, 0);
    list.sort();
    EXPECT_EQ(3, list.GetOperations()[0].rightFirst);
    EXPECT_TRUE(list.is_there(4, 1));
    EXPECT_FALSE(list.is_there(4, 0));
    EXPECT_TRUE(list.is_there(2, 0));
    // The flag is kept per view mode: set in mode 1, it reads 0 in mode 2 and is 1 again on
    // return. For mode 5, which has no pair, setting it has no effect and the left slot is 0.
    list.SetToOrigin(1);
    list.SetViewMode(2);
    EXPECT_EQ(2, list.GetLeftSlot());
    EXPECT_EQ(3, list.GetRightSlot());
    EXPECT_EQ(0, list.GetToOrigin());
    list.SetViewMode(1);
    EXPECT_EQ(1, list.GetToOrigin());
    list.SetViewMode(5);
    list.SetToOrigin(1);
    EXPECT_EQ(0, list.GetToOrigin());
    EXPECT_EQ(0, list.GetLeftSlot());
}

TEST_F(CMerge3ModeTest, LineStyleRangesAndTheirUndo)
{
    // Line style: left range = destination lines, right range = source lines.
    owner.Fill(0, {"s1\n", "s2\n", "s3\n"});
    owner.Fill(1, {"d1\n", "d2\n", "d3\n", "d4\n"});
    const TextLines before = owner.Dump(1);
    list.AddSourceLines(0, 1, 3, 2, 2, 0, 0, "", 0, 0); // d2 becomes s1..s3
    list.AddSourceLines(2, 1, 1, 4, 4, 0, 0, "", 0, 0); // s1 after d4
    list.SetLeftToRight(1);
    ASSERT_EQ(1, list.MergeFiles_LineMode());
    EXPECT_EQ(TextLines({"d1\n", "s1\n", "s2\n", "s3\n", "d3\n", "d4\n", "s1\n"}), owner.Texts(1));
    EXPECT_EQ(1, owner.records);
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(before, owner.Dump(1));
}

TEST_F(CMerge3ModeTest, LineStyleRangesSharingADestinationAreInsertedTogether)
{
    owner.Fill(0, {"s1\n", "s2\n", "s3\n"});
    owner.Fill(1, {"d1\n", "d2\n"});
    // The source lines go in as the ranges were added, s3 before s1, and not by their line
    // numbers. Kind 1 puts both before d2.
    list.AddSourceLines(1, 3, 3, 2, 2, 0, 0, "", 0, 0);
    list.AddSourceLines(1, 1, 1, 2, 2, 0, 0, "", 0, 0);
    list.SetLeftToRight(1);
    ASSERT_EQ(1, list.MergeFiles_LineMode());
    EXPECT_EQ(TextLines({"d1\n", "s3\n", "s1\n", "d2\n"}), owner.Texts(1));
}

// A range on the destination's last line does not end the merge early.
TEST_F(CMerge3ModeTest, LineStyleReplacesTheLastTwoLines)
{
    owner.Fill(0, {"s1\n", "s2\n"});
    owner.Fill(1, {"d1\n", "d2\n", "d3\n"});
    list.AddSourceLines(0, 1, 1, 2, 2, 0, 0, "", 0, 0);
    list.AddSourceLines(0, 2, 2, 3, 3, 0, 0, "", 0, 0);
    list.SetLeftToRight(1);
    ASSERT_EQ(1, list.MergeFiles_LineMode());
    EXPECT_EQ(TextLines({"d1\n", "s1\n", "s2\n"}), owner.Texts(1));
}

// A range inside the lines an earlier range replaced is passed over, its source lines
// with it: they do not join the next range.
TEST_F(CMerge3ModeTest, LineStyleRangePassedOverTakesItsLinesAlong)
{
    owner.Fill(0, {"s1\n", "s2\n", "s3\n"});
    owner.Fill(1, {"d1\n", "d2\n", "d3\n", "d4\n", "d5\n", "d6\n"});
    list.AddSourceLines(0, 1, 1, 2, 4, 0, 0, "", 0, 0); // d2..d4 become s1
    list.AddSourceLines(0, 2, 2, 3, 3, 0, 0, "", 0, 0); // inside d2..d4: passed over
    list.AddSourceLines(0, 3, 3, 6, 6, 0, 0, "", 0, 0); // d6 becomes s3
    list.SetLeftToRight(1);
    ASSERT_EQ(1, list.MergeFiles_LineMode());
    // s2 appears nowhere. Had it been kept for the next range, it would stand before s3. d5 lies
    // between the ranges and is kept.
    EXPECT_EQ(TextLines({"d1\n", "s1\n", "d5\n", "s3\n"}), owner.Texts(1));
}

TEST_F(CMerge3ModeTest, LineStyleWithoutSourceLinesFails)
{
    // A source range of 0 to 0 names no line. The merge fails with a message before anything is
    // recorded.
    list.AddSourceLines(0, 0, 0, 2, 2, 0, 0, "", 0, 0);
    list.SetLeftToRight(1);
    prompts.AnswerBox(4);
    EXPECT_EQ(0, list.MergeFiles_LineMode());
    EXPECT_EQ(wxS("Cannot write data to temporary file"), prompts.boxes.at(0).text);
    EXPECT_EQ(0, owner.records);
}

class CMerge3ModeAcceptAll : public CMerge3ModeTest
{
protected:
    void SetUp() override
    {
        CMerge3ModeTest::SetUp();
        target = dir.File("right.txt");
        // The file holds the same bytes as slot 1 of the base fixture, so the disk and the table
        // agree at the start.
        TempDir::WriteFile(target, "a\nb\nd\r\ne");
        // The test below compares this mode with the backup's to see that the copy carries the
        // permissions over.
        ASSERT_EQ(0, ::chmod(target.c_str(), 0640));
        owner.paths[1] = wxString(target);
        backup = target + ".z1m";
    }
    // The names beside the target that start with its own: no temporary copy is left.
    std::set<std::string> TargetNames() const
    {
        std::set<std::string> names;
        for (const std::string& name : TempDir::Names(dir.Path()))
            if (name.rfind("right.txt", 0) == 0)
                names.insert(name);
        return names;
    }
    std::string target, backup;
};

TEST_F(CMerge3ModeAcceptAll, BacksUpTheFileAndIsUndoneWithEarlierMergesKept)
{
    // An earlier unsaved merge into slot 1, then accept all.
    PlainRows(0, 4);
    PlainRows(1, 4);
    list.AddSourceLines(0, 2, 2, 2, 2, 1, 1, "typed\n", 0, 0);
    Apply(1);
    const TextLines merged = owner.Dump(1);
    list.SetLeftToRight(1);
    ASSERT_TRUE(list.MergeAcceptAll(0, 1, wxS("zd_"), wxS("bak")));
    EXPECT_EQ(owner.Texts(0), owner.Texts(1));
    // The backup is a copy of the file on disk, not of the table: the unsaved "typed" line is not
    // in it.
    EXPECT_EQ("a\nb\nd\r\ne", TempDir::ReadFile(backup));
    struct stat status;
    // lstat reports on the name itself, so a symbolic link would not be mistaken for the file it
    // points to.
    ASSERT_EQ(0, ::lstat(backup.c_str(), &status));
    EXPECT_EQ(0640u, status.st_mode & 07777);
    // The owner's backup list is asked by the path of the target, not by that of the backup.
    EXPECT_TRUE(owner.backups.IsOwn(wxString(target)));
    EXPECT_EQ(0, owner.undo.GetFrame() == 1 ? 0 : 1);

    // The first undo takes back only the accept-all, so the typed line is there again; the second
    // takes back the typed line.
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(merged, owner.Dump(1));
    ASSERT_EQ(1, Undo());
    EXPECT_EQ(TextLines({"a\n", "b\n", "d\r\n", "e"}), owner.Texts(1));

    // A second accept-all replaces the backup this session made.
    TempDir::WriteFile(target, "changed\n");
    ASSERT_TRUE(list.MergeAcceptAll(0, 1, wxS("zd_"), wxS("bak")));
    EXPECT_EQ("changed\n", TempDir::ReadFile(backup));
    EXPECT_TRUE(owner.backups.DeleteOwn(wxString(target)));
    EXPECT_FALSE(TempDir::Exists(backup));
}

struct ForeignBackup
{
    const char* name;
    bool symlink;
};

class CMerge3ModeForeignBackup : public CMerge3ModeAcceptAll,
                                 public ::testing::WithParamInterface<ForeignBackup>
{
};

// A backup an earlier run left, or a link of its name, gives way to the new backup;
// nothing is written through the link.
TEST_P(CMerge3ModeForeignBackup, IsReplacedWhole)
{
    const std::string other = dir.File("other.txt");
    TempDir::WriteFile(other, "keep me");
    // In the link case the backup name points to other.txt, so "keep me" would be overwritten if
    // the backup were written through it.
    if (GetParam().symlink)
        ASSERT_EQ(0, ::symlink(other.c_str(), backup.c_str()));
    else
        TempDir::WriteFile(backup, "left by an earlier run");
    list.SetLeftToRight(1);
    EXPECT_TRUE(list.MergeAcceptAll(0, 1, wxS("zd_"), wxS("bak")));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ("keep me", TempDir::ReadFile(other));
    struct stat status;
    ASSERT_EQ(0, ::lstat(backup.c_str(), &status));
    // Since lstat does not follow links, a regular file here means the link itself was replaced.
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ("a\nb\nd\r\ne", TempDir::ReadFile(backup));
    EXPECT_EQ(owner.Texts(0), owner.Texts(1));
    EXPECT_EQ((std::set<std::string>{"right.txt", "right.txt.z1m"}), TargetNames());
    EXPECT_TRUE(owner.backups.DeleteOwn(wxString(target)));
}

INSTANTIATE_TEST_SUITE_P(Cases, CMerge3ModeForeignBackup,
                         ::testing::Values(ForeignBackup{"File", false},
                                           ForeignBackup{"Link", true}),
                         [](const ::testing::TestParamInfo<ForeignBackup>& info) {
                             return std::string(info.param.name);
                         });

// A backup that cannot be made whole (here its name is a folder's) leaves the pane as
// it was.
TEST_F(CMerge3ModeAcceptAll, IsRefusedWhenTheBackupCannotBeMade)
{
    // The folder occupies the backup's name, so the copy cannot be put there and accept-all has to
    // stop before it touches the table.
    ASSERT_EQ(0, ::mkdir(backup.c_str(), 0700));
    const TextLines before = owner.Dump(1);
    prompts.AnswerBox(4);
    list.SetLeftToRight(1);
    EXPECT_FALSE(list.MergeAcceptAll(0, 1, wxS("zd_"), wxS("bak")));
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_TRUE(prompts.boxes[0].text.StartsWith(wxS("ERROR MESSAGE : ")));
    EXPECT_EQ(before, owner.Dump(1));
    EXPECT_EQ(0, owner.undo.Count());
    // right.txt.z1m is the folder made above. A third name would be a temporary copy left behind
    // by the failed attempt.
    EXPECT_EQ((std::set<std::string>{"right.txt", "right.txt.z1m"}), TargetNames());
}

TEST(CMerge3ModeThreeWay, AcceptAllIntoTheMiddleFileKeepsBothCopiesInStep)
{
    TempDir dir;
    ScriptedPrompts prompts;
    MergeOwnerFake owner{1, wxString(dir.Path())};
    const std::string middle = dir.File("middle.txt");
    TempDir::WriteFile(middle, "m1\nm2\n");
    owner.paths[1] = wxString(middle);
    owner.Fill(1, {"m1\n", "m2\n"});
    std::vector<std::string> unused;
    // The middle file stands in slot 1 for the first pair and in slot 2 for the second. Cloning
    // starts both with the same lines, as the merge expects to keep them equal.
    owner.store.CloneData(1, 2, false, unused);
    owner.Fill(3, {"t1\n", "t2\n", "t3\n"});
    CMerge3Mode list(&owner);
    list.SetViewMode(2);
    list.SetLeftToRight(0);
    // The call names only slot 2 as the destination, yet slot 1 must take the new lines too.
    ASSERT_TRUE(list.MergeAcceptAll(3, 2, wxS("zd_"), wxS("bak")));
    EXPECT_EQ(owner.Texts(3), owner.Texts(1));
    EXPECT_EQ(owner.Texts(3), owner.Texts(2));
    // The record is the pair's own: slot 2, the middle file's slot of pair 2.
    EXPECT_EQ(2, owner.undo.GetFrame());
    // The starting values differ from the expected 1, 2 and 0, so the checks pass only if the undo
    // sets all three.
    int row = 0;
    unsigned char slot = 0, kind = 9;
    ASSERT_EQ(1, list.MakeUndoRedo(&row, slot, kind, wxS("zd_"), wxS("bak")));
    EXPECT_EQ(0, kind);
    EXPECT_EQ(2, slot);
    EXPECT_EQ(1, row);
    EXPECT_EQ((std::vector<std::string>{"m1\n", "m2\n"}), owner.Texts(1));
    EXPECT_EQ((std::vector<std::string>{"m1\n", "m2\n"}), owner.Texts(2));
}

TEST(CMerge3ModeThreeWay, MergesOfBothPairsAreUndoneNewestFirst)
{
    TempDir dir;
    ScriptedPrompts prompts;
    MergeOwnerFake owner{1, wxString(dir.Path())};
    owner.Fill(0, {"l1\n", "L\n", "l3\n"});
    owner.Fill(1, {"l1\n", "M\n", "l3\n"});
    std::vector<std::string> unused;
    owner.store.CloneData(1, 2, false, unused);
    owner.Fill(3, {"l1\n", "R\n", "l3\n"});
    // The two lists share one owner and with it one undo store, so the merges of both pairs lie in
    // a single sequence.
    CMerge3Mode pair1(&owner), pair2(&owner);
    pair1.SetViewMode(1);
    pair2.SetViewMode(2);
    // Converted operations: source line 2, destination bounds (1, 3).
    pair1.AddSourceLines(0, 1, 3, 2, 2, 1, 0, "", 0, 0);
    pair1.SetLeftToRight(1);
    ASSERT_EQ(1, pair1.MergeFiles(0));
    EXPECT_EQ((std::vector<std::string>{"l1\n", "L\n", "l3\n"}), owner.Texts(1));
    EXPECT_EQ(owner.Texts(1), owner.Texts(2));
    pair2.AddSourceLines(0, 1, 3, 2, 2, 1, 0, "", 0, 0);
    pair2.SetLeftToRight(1);
    ASSERT_EQ(1, pair2.MergeFiles(0));
    EXPECT_EQ((std::vector<std::string>{"l1\n", "L\n", "l3\n"}), owner.Texts(3));

    // The frame names the slot of the newest record: 3 for the second pair, then 1 once that is
    // undone. This tells which pair's list has to make the next undo.
    EXPECT_EQ(3, owner.undo.GetFrame());
    int row = 0;
    unsigned char slot = 0, kind = 0;
    ASSERT_EQ(1, pair2.MakeUndoRedo(&row, slot, kind, wxS(""), wxS("")));
    EXPECT_EQ(3, slot);
    EXPECT_EQ((std::vector<std::string>{"l1\n", "R\n", "l3\n"}), owner.Texts(3));
    EXPECT_EQ(1, owner.undo.GetFrame());
    ASSERT_EQ(1, pair1.MakeUndoRedo(&row, slot, kind, wxS(""), wxS("")));
    EXPECT_EQ((std::vector<std::string>{"l1\n", "M\n", "l3\n"}), owner.Texts(1));
    // Undo also writes both slots of the middle file, so slot 2 has M again as well.
    EXPECT_EQ(owner.Texts(1), owner.Texts(2));
}

} // namespace
