// Block merges, accept-all, undo and save of the text-mode controller in large mode:
// files above a forced-low memory budget, line ends at the 64 KiB seams of the
// store's reads, and the invariants of the in-memory merges.
#include "services/zdxCompareOwnerFake.h"
#include "textcompare/CTextModesMergeFixture.h"
#include "textmodel/LargeWorkFile.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

constexpr std::size_t kLargeSeam = 64 * 1024;

// Numbered lines whose line ends (lineEnd) end one byte before, at and one byte after
// the 64 KiB seams in turn, three seams long.
std::vector<std::string> SeamLines(const std::string& lineEnd)
{
    std::vector<std::string> lines;
    std::size_t size = 0;
    for (std::size_t seam = 1; seam <= 3; ++seam) {
        const std::size_t end = seam * kLargeSeam + (seam % 3) - 1;
        while (size + 200 < end) {
            std::string line = "line " + std::to_string(lines.size()) + " of the seam file" +
                               std::string(lines.size() % 40, '.') + lineEnd;
            size += line.size();
            lines.push_back(std::move(line));
        }
        std::string last = "seam " + std::to_string(seam) + " ";
        last += std::string(end - size - last.size() - lineEnd.size(), 'x') + lineEnd;
        size += last.size();
        lines.push_back(std::move(last));
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

// The other file: changed, deleted and added lines spread over the whole file, the
// lines at the seams changed, and optionally no line end after the last line.
std::string Changed(const std::vector<std::string>& lines, const std::string& lineEnd,
                    bool unterminated)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool seamLine = lines[i].compare(0, 5, "seam ") == 0;
        if (i % 151 == 7)
            continue;
        if (i % 113 == 3 || seamLine)
            out.push_back("changed " + std::to_string(i) + lineEnd);
        else
            out.push_back(lines[i]);
        if (i % 197 == 11)
            out.push_back("added after " + std::to_string(i) + lineEnd);
    }
    out.insert(out.begin(), "added first" + lineEnd);
    std::string text = Join(out);
    if (unterminated)
        text.resize(text.size() - lineEnd.size());
    return text;
}

struct LargeSeamCase
{
    const char* name;
    const char* lineEnd;
    bool unterminated;
    int leftToRight;
};

class CTextModesLargeMergeFixture : public CTextModesMergeFixture
{
protected:
    // Merges at the first row from row on from which a merge in the direction is
    // offered, with the source pane active; false when none is left. The rows above a
    // merge keep their numbers.
    bool MergeNext(int leftToRight, int& from, int pair = 1)
    {
        const int sourcePane = (leftToRight ? 1 : 2) + pair - 1;
        const int rows = modes->m_pTextWrapper->GetAllCount(
            static_cast<unsigned char>(sourcePane - 1 + pair - 1));
        for (int& row = from; row < rows; ++row) {
            Activate(pair, sourcePane, row);
            if (!modes->GetUpdateMergeEnabled(leftToRight))
                continue;
            return RunCommand([&] {
                if (leftToRight)
                    modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
                else
                    modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0);
            });
        }
        return false;
    }

    ScopedMemoryInfo memory{kLargeSeam, 8ull << 30};
};

class CTextModesLargeMerge : public CTextModesLargeMergeFixture,
                             public ::testing::WithParamInterface<LargeSeamCase>
{
};

TEST_P(CTextModesLargeMerge, AcceptAllThenSaveGivesTheOtherFileAndUndoTheFirst)
{
    const LargeSeamCase& c = GetParam();
    const std::string a = Join(SeamLines(c.lineEnd));
    const std::string b = Changed(SeamLines(c.lineEnd), c.lineEnd, c.unterminated);
    Start(a.c_str(), b.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    const int slot = c.leftToRight ? 1 : 0;
    Activate(1, c.leftToRight ? 1 : 2, 0);

    ASSERT_TRUE(RunCommand([&] { AcceptAll(c.leftToRight); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, Records());
    EXPECT_EQ(nullptr, modes->m_pResult12->GetList(0));
    EXPECT_EQ(c.leftToRight ? a : b, Saved(slot));

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(0, Records());
    EXPECT_EQ(c.leftToRight ? b : a, Saved(slot));
}

TEST_P(CTextModesLargeMerge, EveryBlockMergedGivesTheOtherFileAndEveryUndoTheFirst)
{
    const LargeSeamCase& c = GetParam();
    const std::string a = Join(SeamLines(c.lineEnd));
    const std::string b = Changed(SeamLines(c.lineEnd), c.lineEnd, c.unterminated);
    const std::string& destination = c.leftToRight ? b : a;
    const std::string& source = c.leftToRight ? a : b;
    Start(a.c_str(), b.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    ASSERT_NE(nullptr, modes->m_pResult12->GetList(0));
    const int slot = c.leftToRight ? 1 : 0;

    int merges = 0;
    int row = 0;
    while (merges < 1000 && MergeNext(c.leftToRight, row)) {
        ASSERT_EQ(0, result);
        ++merges;
    }
    EXPECT_GT(merges, 20);
    EXPECT_EQ(merges, Records());
    EXPECT_EQ(nullptr, modes->m_pResult12->GetList(0));
    EXPECT_EQ(source, Saved(slot));

    for (int undo = 0; undo < merges; ++undo)
        ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); })) << undo;
    EXPECT_EQ(0, Records());
    EXPECT_EQ(destination, Saved(slot));
    EXPECT_EQ(source, Saved(1 - slot));
}

// The save command writes the merged pane of a large comparison.
TEST_F(CTextModesLargeMergeFixture, SaveAsWritesTheMergedPane)
{
    const std::vector<std::string> lines = SeamLines("\n");
    const std::string a = Join(lines);
    const std::string b = Changed(lines, "\n", true);
    Start(a.c_str(), b.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    int row = 0;
    while (MergeNext(0, row))
        ASSERT_EQ(0, result);
    const std::string target = dir.File("saved-as.txt");
    int status = 0;
    int answer = 0;
    ASSERT_EQ(1, modes->SaveFileAs(host->panes[0].path, wxString(target), 1, status, &answer, true,
                                   false, false));
    EXPECT_EQ(b, TempDir::ReadFile(target));
    EXPECT_EQ(a, TempDir::ReadFile(PanePath(1)));
}

// A block merge near the top of a long pair, and its undo, lay out and write only what
// they change: the records of the lines below keep their numbers unwritten, and the
// rows below follow without a layout of the whole pair.
TEST_F(CTextModesLargeMergeFixture, AMergeAndItsUndoWriteOnlyWhatTheyChange)
{
    constexpr int kLines = 40000;
    std::string a;
    std::string b;
    for (int i = 1; i <= kLines; ++i) {
        const std::string line = "line " + std::to_string(i) + " of the long file\n";
        a += line;
        b += i % 50 == 25 ? "changed " + line : line;
        if (i % 500 == 250)
            b += "added after " + std::to_string(i) + "\n";
    }
    // The engine's tables stay in memory, as merges patch the result only then.
    ScopedMemoryInfo budget(300ull * kLines, 8ull << 30);
    Start(a.c_str(), b.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    for (const int leftToRight : {1, 0}) {
        int row = 200;
        // The store's own writes: the window's event pipes write too, more often the
        // slower the build.
        std::uint64_t before = LargeWorkFile::WritesMade();
        ASSERT_TRUE(MergeNext(leftToRight, row));
        EXPECT_FALSE(compared);
        // The undo record, and the changed records in a run or two.
        EXPECT_LE(LargeWorkFile::WritesMade() - before, 8u) << leftToRight;
        before = LargeWorkFile::WritesMade();
        ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
        EXPECT_FALSE(compared);
        EXPECT_LE(LargeWorkFile::WritesMade() - before, 8u) << leftToRight;
        EXPECT_EQ(0, Records());
        EXPECT_EQ(a, Saved(0));
        EXPECT_EQ(b, Saved(1));
    }
}

// 3-way: the middle pane takes every block of the third file; saved, it is the third
// file, and every undo gives it back as it was, in both of its slots.
TEST_F(CTextModesLargeMergeFixture, ThreeWayMiddlePaneTakesEveryBlockOfTheThirdFile)
{
    const std::vector<std::string> lines = SeamLines("\n");
    const std::string a = Join(lines);
    std::vector<std::string> middleLines = lines;
    middleLines[5] = "middle only\n";
    const std::string b = Join(middleLines);
    const std::string c = Changed(lines, "\n", false);
    Start(a.c_str(), b.c_str(), c.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());

    int merges = 0;
    int row = 0;
    while (merges < 1000 && MergeNext(0, row, 2)) {
        ASSERT_EQ(0, result);
        ++merges;
    }
    EXPECT_GT(merges, 10);
    EXPECT_EQ(merges, Records());
    EXPECT_EQ(nullptr, modes->m_pResult23->GetList(0));
    EXPECT_EQ(c, Saved(2));
    EXPECT_EQ(c, Saved(1));

    for (int undo = 0; undo < merges; ++undo)
        ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); })) << undo;
    EXPECT_EQ(0, Records());
    EXPECT_EQ(b, Saved(2));
    EXPECT_EQ(b, Saved(1));
    EXPECT_EQ(a, Saved(0));
    EXPECT_EQ(c, Saved(3));
}

TEST_F(CTextModesLargeMergeFixture, ThreeWayAcceptAllIntoTheMiddlePaneIsUndone)
{
    const std::vector<std::string> lines = SeamLines("\n");
    const std::string a = Join(lines);
    const std::string c = Changed(lines, "\n", true);
    Start(a.c_str(), a.c_str(), c.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    Activate(2, 3, 0);

    ASSERT_TRUE(RunCommand([&] { AcceptAll(0); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, Records());
    EXPECT_EQ(nullptr, modes->m_pResult23->GetList(0));
    EXPECT_EQ(c, Saved(2));
    EXPECT_EQ(c, Saved(1));

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(0, Records());
    EXPECT_EQ(a, Saved(2));
    EXPECT_EQ(a, Saved(1));
}

// The work files of the large store in a folder of their own, which a test can take
// away (as a full or lost disk would) while the panes' files and backups stay.
class CTextModesLargeMergeWorkFiles : public CTextModesLargeMergeFixture
{
protected:
    std::unique_ptr<TextModesHostFake> CreateHost(int compareMode) override
    {
        return std::make_unique<TextModesHostFake>(compareMode, wxString(work));
    }
    TempDir workRoot;
    std::string work = workRoot.File("work");
    std::string gone = workRoot.File("gone");
    void SetUp() override { ASSERT_EQ(0, ::mkdir(work.c_str(), 0700)); }
};

// An accept-all whose copy cannot be written is no merge: it is said, nothing is
// recorded or compared, and the pane keeps its lines.
TEST_F(CTextModesLargeMergeWorkFiles, AnAcceptAllThatCannotBeWrittenIsSaidAndNotDone)
{
    const std::vector<std::string> lines = SeamLines("\n");
    const std::string a = Join(lines);
    const std::string b = Changed(lines, "\n", false);
    Start(a.c_str(), b.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    Activate(1, 1, 0);
    ASSERT_EQ(0, std::rename(work.c_str(), gone.c_str()));
    prompts.AnswerBox(zdxANSWER_OK);
    int accepted = -1;
    EXPECT_FALSE(RunCommand([&] { accepted = modes->AcceptAll(1); }));
    EXPECT_EQ(0, accepted);
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ("Cannot write data to temporary file", prompts.boxes[0].text);
    EXPECT_EQ(0, Records());
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    ASSERT_EQ(0, std::rename(gone.c_str(), work.c_str()));
    EXPECT_EQ(b, Saved(1));
}

const LargeSeamCase kSeamCases[] = {
    {"LfRightToLeft", "\n", false, 0},          {"LfLeftToRight", "\n", false, 1},
    {"CrLfRightToLeft", "\r\n", false, 0},      {"UnterminatedRightToLeft", "\n", true, 0},
    {"UnterminatedLeftToRight", "\n", true, 1},
};

INSTANTIATE_TEST_SUITE_P(Seams, CTextModesLargeMerge, ::testing::ValuesIn(kSeamCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each kind of block merge, typed text, line deletion and line-style merges give in
// large mode the bytes the same command gives in memory, and undo gives the file back.
struct LargeKindCase
{
    const char* name;
    int kind;
    int typed;
    int leftToRight;
    int activePane;
    int row;            // the row merged at, edited, or the first of the rows deleted
    int lineStyle = -1; // a line-style merge of this variant of the rows selected
};

class CTextModesLargeMergeKinds : public CTextModesMergeFixture,
                                  public ::testing::WithParamInterface<LargeKindCase>
{
protected:
    // The destination's saved bytes after the command, and after its undo.
    std::pair<std::string, std::string> MergeAndUndo(std::uint64_t budget, const std::string& a,
                                                     const std::string& b)
    {
        const LargeKindCase& c = GetParam();
        modes.reset();
        ScopedMemoryInfo memory(budget, 8ull << 30);
        Start(a.c_str(), b.c_str());
        EXPECT_EQ(budget == kLargeSeam ? 1 : 0, modes->m_pTextWrapper->IsLarge());
        const int slot = c.leftToRight ? 1 : 0;
        // Typed text is offered at a difference and replaces the edited row.
        Activate(1, c.activePane, c.typed ? 4 : c.row);
        if (c.kind == MergeOperation::kDelete)
            Select(c.activePane, {c.row, c.row + 1, c.row + 300});
        if (c.lineStyle >= 0) {
            host->session.lineModeMerge = true;
            Select(1, {c.row, c.row + 1, c.row + 2});
            Select(2, {c.row + 300, c.row + 301});
        }
        if (c.typed)
            mergeHost.editedRow = c.row;
        const std::string text = c.typed ? "typed line\n" : std::string();
        RunCommand([&] {
            if (c.lineStyle >= 0)
                modes->MergeLeftToRight_LineMode(c.lineStyle);
            else if (c.leftToRight)
                modes->MergeLeftToRight(c.kind, c.typed, text, 0, 0, 0);
            else
                modes->MergeRightToLeft(c.kind, c.typed, text, 0, 0, 0);
        });
        EXPECT_EQ(1, Records());
        std::pair<std::string, std::string> saved;
        saved.first = Saved(slot);
        RunCommand([&] { modes->EditMergeUndoRedo(); });
        EXPECT_EQ(0, Records());
        saved.second = Saved(slot);
        return saved;
    }
};

TEST_P(CTextModesLargeMergeKinds, GiveTheBytesOfTheInMemoryMergeAndUndoGivesTheFile)
{
    const LargeKindCase& c = GetParam();
    const std::string a = Join(SeamLines("\n"));
    const std::string b = Changed(SeamLines("\n"), "\n", false);
    const auto inMemory = MergeAndUndo(8ull << 30, a, b);
    const auto large = MergeAndUndo(kLargeSeam, a, b);
    const std::string& destination = c.leftToRight ? b : a;
    EXPECT_NE(destination, inMemory.first);
    EXPECT_EQ(inMemory.first, large.first);
    EXPECT_EQ(destination, inMemory.second);
    EXPECT_EQ(destination, large.second);
}

// Row 0 is the line added before the first line, rows near 10 a changed line.
const LargeKindCase kKindCases[] = {
    {"ReplaceRightToLeft", MergeOperation::kReplace, 0, 0, 2, 4},
    {"ReplaceLeftToRight", MergeOperation::kReplace, 0, 1, 1, 4},
    {"BeforeRightToLeft", MergeOperation::kBefore, 0, 0, 2, 4},
    {"AfterLeftToRight", MergeOperation::kAfter, 0, 1, 1, 4},
    {"AddedFirstLineRightToLeft", MergeOperation::kReplace, 0, 0, 2, 0},
    {"TypedRightToLeft", MergeOperation::kReplace, 1, 0, 1, 600},
    {"DeleteSelectedLines", MergeOperation::kDelete, 0, 0, 1, 590},
    {"LineStyleReplace", MergeOperation::kReplace, 0, 1, 1, 640, 0},
    {"LineStyleBefore", MergeOperation::kReplace, 0, 1, 1, 640, 1},
    {"LineStyleAfter", MergeOperation::kReplace, 0, 1, 1, 640, 2},
};

INSTANTIATE_TEST_SUITE_P(Kinds, CTextModesLargeMergeKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
