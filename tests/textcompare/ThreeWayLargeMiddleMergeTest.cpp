// A block merged into the middle file of a 3-way comparison in large mode, in a file
// longer than one window of lines: both views of the middle file save the merged
// bytes, pair 2 shows the hunks GNU diff finds between the saved middle and third
// files, and saving the middle file leaves the rows of both pairs as they were.
#include "endtoend/GnuDiff.h"
#include "services/zdxCompareOwnerFake.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kMiddleMergeBudget = 16 * 1024;

std::string Numbered(int from, int to)
{
    std::string text;
    for (int n = from; n < to; ++n)
        text += "common line " + std::to_string(n) + "\n";
    return text;
}

class ThreeWayLargeMiddleMerge : public CTextModesMergeFixture
{
protected:
    // The kind of every row of a slot, as the panes show them.
    std::vector<int> Kinds(int slot) const
    {
        std::vector<int> kinds;
        const auto s = static_cast<unsigned char>(slot);
        for (int row = 1; row <= modes->m_pTextWrapper->GetAllCount(s); ++row)
            kinds.push_back(modes->m_pTextWrapper->GetDiff(s, row, 0));
        return kinds;
    }
    // Pair 2's records in GNU diff's numbering: a side without lines starts after the
    // line it follows.
    std::vector<DiffHunk> Pair2Hunks() const
    {
        std::vector<DiffHunk> hunks;
        for (const change_info* r = modes->m_pResult23->GetList(0); r; r = r->m_next) {
            DiffHunk h{r->m_kind, static_cast<int>(r->m_first0), static_cast<int>(r->m_last0),
                       static_cast<int>(r->m_first1), static_cast<int>(r->m_last1)};
            if (h.kind == 'a')
                h.first1 = h.last1 + 1;
            if (h.kind == 'd')
                h.first2 = h.last2 + 1;
            hunks.push_back(h);
        }
        return hunks;
    }
};

std::string Text(const std::vector<DiffHunk>& hunks)
{
    std::string text;
    for (const DiffHunk& h : hunks)
        text += std::string(1, h.kind) + " " + std::to_string(h.first1) + "," +
                std::to_string(h.last1) + " " + std::to_string(h.first2) + "," +
                std::to_string(h.last2) + "\n";
    return text;
}

TEST_F(ThreeWayLargeMiddleMerge, BothViewsOfTheMiddleSaveTheMergeAndPairTwoShowsGnuDiffsHunks)
{
    ScopedMemoryInfo budget(kMiddleMergeBudget, 8ull << 30);
    // Thirty lines only the first file has, near the top, take the middle file past one
    // window of 512 lines; the third file changes a line near the end.
    const std::string first = Numbered(0, 20) + Numbered(1000, 1030) + Numbered(20, 490);
    const std::string middle = Numbered(0, 490);
    const std::string third = Numbered(0, 485) + "changed line\n" + Numbered(486, 490);
    Start(first.c_str(), middle.c_str(), third.c_str());
    ASSERT_EQ(1, modes->m_pTextWrapper->IsLarge());
    const std::vector<int> before[2] = {Kinds(1), Kinds(2)};

    int row = 0;
    for (Activate(1, 1, row); row < modes->m_pTextWrapper->GetAllCount(0); Activate(1, 1, ++row))
        if (modes->GetUpdateMergeEnabled(1))
            break;
    ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    ASSERT_EQ(0, result);

    // Slot 2 first: a save of slot 1 writes both slots' records anew.
    EXPECT_EQ(first, Saved(2));
    EXPECT_EQ(first, Saved(1));
    EXPECT_EQ(third, Saved(3));
    const std::vector<DiffHunk> expected =
        GnuDiffHunks(dir.File("saved1.txt"), PanePath(3), {"--minimal"});
    EXPECT_EQ(Text(expected), Text(Pair2Hunks()));
    // The save changed no line: each row keeps its kind in both pairs.
    const std::vector<int> merged[2] = {Kinds(1), Kinds(2)};
    // The merged lines (rows 21 to 50) match in pair 1 and differ in pair 2.
    ASSERT_LE(50u, merged[1].size());
    EXPECT_EQ(std::vector<int>(30, 0), std::vector<int>(&merged[0][20], &merged[0][50]));
    EXPECT_EQ(std::vector<int>(30, 1), std::vector<int>(&merged[1][20], &merged[1][50]));
    Saved(1);
    EXPECT_EQ(merged[0], Kinds(1));
    EXPECT_EQ(merged[1], Kinds(2));
    EXPECT_NE(before[1], merged[1]);

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(middle, Saved(2));
    EXPECT_EQ(middle, Saved(1));
    EXPECT_EQ(before[0], Kinds(1));
    EXPECT_EQ(before[1], Kinds(2));
}

} // namespace
