// A merge done block by block as a person does it, on real versions of a source file:
// Shift+Ctrl+N to the next block, the merge key and Yes, again and again, and the result
// saved (Ctrl+S). With "Move to next difference after merge" off, as on fresh settings,
// a merge leaves the view where it was, so each Next reaches the block after the merged
// one; with it on the merge itself moves to that block. The saved file is judged by GNU
// diff (every block of the first file merged into the second gives the first) and by
// diff3 -m (the changes of both sides merged into their common ancestor).
#include "journeys/TextJourney.h"

#include <chrono>
#include <map>

namespace {

constexpr auto kNoBox = std::chrono::seconds(3);

class BlockByBlockMergeJourney : public TextJourney
{
protected:
    // The row (from 0) whose marker cell, beside its line number, is filled light: the
    // current block's first row in the active pane; -1 when none is.
    // Most of the cell is light: the marker's glyphs on it are dark.
    int ChosenRow(size_t pane)
    {
        const ScreenPicture picture(desktop);
        for (int row = 0; screen.RowY(row) < screen.PaneBottom(pane); ++row) {
            int light = 0, all = 0;
            for (int x = screen.NumbersRight(pane) - 12; x < screen.NumbersRight(pane); ++x)
                for (int y = screen.RowY(row) - 3; y <= screen.RowY(row) + 3; ++y, ++all) {
                    const Rgb c = picture.At(x, y);
                    light += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
                }
            if (light * 2 > all)
                return row;
        }
        return -1;
    }

    // Shift+Ctrl+N; false when it says there is no next difference (the box is closed
    // again) or leaves no block current.
    bool Next(size_t pane)
    {
        desktop.Keys({"ctrl+shift+n"});
        if (desktop.WaitForWindowCount(2, kNoBox)) {
            desktop.Keys({"Return"});
            EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the box stays open";
            return false;
        }
        return desktop.WaitSettled() && ChosenRow(pane) >= 0;
    }

    // The number and marker columns of every pane: the marks of a merged block go, and
    // its rows take numbers, when the merge is shown.
    std::vector<unsigned long> Marks()
    {
        std::vector<unsigned long> marks;
        for (size_t pane = 0; pane < screen.Panes(); ++pane) {
            const int left = screen.PaneLeft(pane);
            const ScreenImage part =
                desktop.Grab(left, screen.RowY(0), screen.NumbersRight(pane) - left + 1,
                             screen.PaneBottom(pane) - screen.RowY(0));
            for (int y = part.Y(); y < part.Y() + part.Height(); ++y)
                for (int x = part.X(); x < part.X() + part.Width(); ++x)
                    marks.push_back(part.At(x, y));
        }
        return marks;
    }

    // The merge key; false when no merge question comes (nothing is there to merge).
    // True once the panes show the merged block.
    bool MergeBlock(const std::string& key)
    {
        const std::vector<unsigned long> before = Marks();
        desktop.Keys({key});
        if (!desktop.WaitForWindowCount(2, kNoBox))
            return false;
        desktop.Keys({"alt+y"});
        EXPECT_TRUE(desktop.WaitForWindowCount(1)) << "the merge question stays open";
        const bool shown =
            DesktopProgram::WaitFor([&] { return Marks() != before; }, std::chrono::seconds(20));
        EXPECT_TRUE(shown) << "the merged block is not shown";
        return shown && desktop.WaitSettled();
    }

    // Ctrl+S and Return in the save dialog, which offers the changed file's own path.
    void Save()
    {
        desktop.Keys({"ctrl+s"});
        ASSERT_TRUE(desktop.WaitForDialog("Save files")) << "no save dialog";
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForDialogGone("Save files"))
            << "a box says: " << desktop.ActiveTitle();
        ASSERT_TRUE(desktop.WaitSettled());
    }

    // The line the current block starts on in pane, which no merge changes: 0 on a row
    // without a line.
    int CurrentLine(size_t pane)
    {
        const int row = ChosenRow(pane);
        return row < 0 ? -1 : Panes()[pane][static_cast<size_t>(row)].number;
    }

    // Every block of the active pair merged with key, stepping with Next (or, with the
    // view moving on by itself, by the merges alone). The blocks a person meets are the
    // hunks in order, each one once: starts gives the line each starts on in pane, 0
    // for a hunk that has none of pane's lines. The merges made.
    int MergeEveryBlock(const std::string& key, size_t pane, bool movesOn,
                        const std::vector<int>& starts)
    {
        int merges = 0;
        if (!Next(pane))
            return merges;
        for (size_t block = 0; block < starts.size(); ++block) {
            EXPECT_EQ(starts[block], CurrentLine(pane))
                << "block " << block + 1 << " of " << starts.size() << " is not the one current";
            if (!MergeBlock(key))
                break;
            ++merges;
            if (!movesOn && !Next(pane))
                break;
        }
        return merges;
    }

    // Where each hunk of diff (first file, second file) starts in the second file.
    static std::vector<int> SecondStarts(const std::vector<DiffHunk>& hunks)
    {
        std::vector<int> starts;
        for (const DiffHunk& h : hunks)
            starts.push_back(h.kind == 'd' ? 0 : h.first2);
        return starts;
    }

    // And in the first file.
    static std::vector<int> FirstStarts(const std::vector<DiffHunk>& hunks)
    {
        std::vector<int> starts;
        for (const DiffHunk& h : hunks)
            starts.push_back(h.kind == 'a' ? 0 : h.first1);
        return starts;
    }

    static bool InHunk(const std::vector<DiffHunk>& hunks, int line)
    {
        for (const DiffHunk& h : hunks)
            if (line >= h.first2 && line <= h.last2)
                return true;
        return false;
    }

    static std::string Diff3Merge(const std::string& mine, const std::string& base,
                                  const std::string& theirs)
    {
        const zdPlatform::ProcessOutput merged =
            zdPlatform::RunProcess({"/usr/bin/diff3", "-m", mine, base, theirs});
        EXPECT_EQ(0, merged.exitStatus) << "the changes of the two sides overlap";
        std::string text;
        for (const std::string& line : merged.out)
            text += line + "\n";
        return text;
    }

    // A common ancestor's lines changed, added and removed far apart: edits maps a line
    // of it (from 1) to what stands there instead ("" removes it, a text ending in "\n"
    // adds those lines after it, any other text replaces it).
    static std::string Edited(const std::vector<std::string>& base,
                              const std::map<int, std::string>& edits)
    {
        std::string text;
        for (size_t k = 0; k < base.size(); ++k) {
            const auto edit = edits.find(static_cast<int>(k) + 1);
            if (edit == edits.end())
                text += base[k];
            else if (!edit->second.empty() && edit->second.back() == '\n')
                text += base[k] + edit->second;
            else if (!edit->second.empty())
                text += edit->second + "\n";
        }
        return text;
    }
};

struct TwoWayCase
{
    const char* name;
    bool movesOn; // "Move to next difference after merge"
};

class BlockByBlockTwoWay : public BlockByBlockMergeJourney,
                           public ::testing::WithParamInterface<TwoWayCase>
{
};

TEST_P(BlockByBlockTwoWay, EveryBlockMergedIntoTheSecondFileGivesTheFirst)
{
    const std::string older = Version("readme-old.md", "readme old.md");
    const std::string newer = Version("readme-new.md", "readme new.md");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(older, newer);
    if (GetParam().movesOn)
        desktop.PresetSettings("[Layout]\nMove\\ To\\ Next\\ Difference\\ after\\ compare=true\n");
    StartOn({older, newer}, 2, 0);

    const int merges = MergeEveryBlock("alt+Right", 0, GetParam().movesOn, FirstStarts(hunks));
    EXPECT_EQ(static_cast<int>(hunks.size()), merges);
    Save();
    EXPECT_EQ(TempDir::ReadFile(older), TempDir::ReadFile(newer))
        << GnuDiffHunks(older, newer).size() << " of " << hunks.size()
        << " GNU diff hunks are left";
    if (HasFailure())
        Keep(std::string("block-by-block-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Setting, BlockByBlockTwoWay,
                         ::testing::Values(TwoWayCase{"StaysPut", false},
                                           TwoWayCase{"MovesOn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two sides' changes merged into the common ancestor in the middle pane: first every
// block of the first pair from mine, then, in the second pair (a click in the third
// pane, Ctrl+Home), each block that is theirs' change from theirs. A block of the second
// pair is mine's change, already taken, when theirs holds an unchanged line there, or
// nothing while mine holds a line it changed or added.
TEST_F(BlockByBlockMergeJourney, ThreeWayMergeGivesWhatDiff3Merges)
{
    std::vector<std::string> base = SplitLines(
        TempDir::ReadFile(std::string(ZD_SOURCE_DIR) + "/tests/data/endtoend/frame-base.cpp"));
    const std::string basePath = HomeFile("middle.cpp", [&] {
        std::string text;
        for (const std::string& line : base)
            text += line;
        return text;
    }());
    const std::string ancestor = HomeFile("ancestor.cpp", TempDir::ReadFile(basePath));
    const std::string mine = HomeFile(
        "mine.cpp", Edited(base, {{30, "    // mine: the frame keeps its own title"},
                                  {120, "    int mineAddedCount = 0;\n    ++mineAddedCount;\n"},
                                  {205, ""},
                                  {350, "    // mine: a changed comment"},
                                  {500, "    // mine: a line added\n"}}));
    const std::string theirs =
        HomeFile("theirs.cpp", Edited(base, {{80, "    // theirs: another comment"},
                                             {160, "    // theirs: one\n    // theirs: two\n"},
                                             {264, ""},
                                             {420, "    // theirs: a changed line"},
                                             {600, ""}}));
    const std::string expected = Diff3Merge(mine, ancestor, theirs);
    const std::vector<DiffHunk> mineHunks = GnuDiffHunks(ancestor, mine);
    const std::vector<DiffHunk> theirsHunks = GnuDiffHunks(ancestor, theirs);
    StartOn({mine, basePath, theirs}, 3, 0);

    const int fromMine = MergeEveryBlock("alt+Right", 0, false, SecondStarts(mineHunks));
    EXPECT_EQ(static_cast<int>(mineHunks.size()), fromMine) << "blocks of mine merged";

    // The second pair, from the top.
    desktop.Click(screen.TextX(2), screen.RowY(0));
    ASSERT_TRUE(desktop.WaitSettled());
    Press("ctrl+Home");
    int fromTheirs = 0;
    for (int step = 0; step < 40 && Next(2); ++step) {
        const int row = ChosenRow(2);
        const std::vector<std::vector<PaneRow>> panes = Panes();
        ASSERT_GE(row, 0);
        const int theirsLine = panes[2][static_cast<size_t>(row)].number;
        const int mineLine = panes[0][static_cast<size_t>(row)].number;
        ASSERT_GE(theirsLine, 0) << "unreadable line number";
        const bool theirsChange = theirsLine > 0 ? InHunk(theirsHunks, theirsLine)
                                                 : mineLine > 0 && !InHunk(mineHunks, mineLine);
        if (theirsChange) {
            ASSERT_TRUE(MergeBlock("alt+Left")) << "no merge offered at row " << row;
            ++fromTheirs;
        }
    }
    EXPECT_EQ(static_cast<int>(theirsHunks.size()), fromTheirs) << "blocks of theirs merged";
    Save();
    const std::string merged = HomeFile("diff3-merge.cpp", expected);
    EXPECT_TRUE(GnuDiffHunks(merged, basePath).empty())
        << "the saved merge differs from diff3's in " << GnuDiffHunks(merged, basePath).size()
        << " places";
    if (HasFailure())
        Keep("block-by-block-three-way");
}

} // namespace
