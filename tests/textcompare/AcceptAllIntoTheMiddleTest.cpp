// Accept-all of an outer file into the middle one in 3-way, in memory and in large
// mode: both views of the middle file take the outer text, the merge counts and is
// offered for undo in the pair it was made in, and one undo gives the middle back.
#include "services/zdxCompareOwnerFake.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <optional>
#include <tuple>

namespace {

constexpr const char* k_first = "a\nfirst only\nc\nd\n";
constexpr const char* k_middle = "a\nc\nd\n";
constexpr const char* k_third = "a\nc\nthird\nd\ne\n";
constexpr std::uint64_t kBudget = 64 * 1024;

class AcceptAllIntoTheMiddle : public CTextModesMergeFixture,
                               public ::testing::WithParamInterface<std::tuple<int, bool>>
{
};

TEST_P(AcceptAllIntoTheMiddle, CountsAndUndoesInItsOwnPair)
{
    const int pair = std::get<0>(GetParam());
    const bool large = std::get<1>(GetParam());
    std::optional<ScopedMemoryInfo> budget;
    std::string beginning;
    if (large) {
        budget.emplace(kBudget, 8ull << 30);
        for (int n = 0; beginning.size() < 3 * kBudget; ++n)
            beginning += "common line " + std::to_string(n) + "\n";
    }
    const std::string texts[3] = {beginning + k_first, beginning + k_middle, beginning + k_third};
    Start(texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
    ASSERT_EQ(large ? 1 : 0, modes->m_pTextWrapper->IsLarge());
    const std::string original = Saved(1);
    const int fromLeft = pair == 1 ? 1 : 0;
    Activate(pair, pair == 1 ? 1 : 3, 0);
    int accepted = -1;
    ASSERT_TRUE(RunCommand([&] { accepted = modes->AcceptAll(fromLeft); }));
    ASSERT_EQ(1, accepted);
    const std::string& source = texts[pair == 1 ? 0 : 2];
    EXPECT_EQ(source, Saved(1));
    EXPECT_EQ(source, Saved(2));
    EXPECT_EQ(pair, modes->m_nActivePair);
    EXPECT_NE(0, modes->TestUndoEnable());
    EXPECT_EQ(1, pair == 1 ? modes->m_nMerged2Of12 : modes->m_nMerged2Of23);
    EXPECT_EQ(0, pair == 1 ? modes->m_nMerged2Of23 : modes->m_nMerged2Of12);

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(original, Saved(1));
    EXPECT_EQ(original, Saved(2));
    EXPECT_EQ(0, modes->TestUndoEnable());
    EXPECT_EQ(0, modes->m_nMerged2Of12 + modes->m_nMerged2Of23);
    EXPECT_EQ(0, Records());
}

INSTANTIATE_TEST_SUITE_P(Pairs, AcceptAllIntoTheMiddle,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == 1 ? "FromTheFirst"
                                                                             : "FromTheThird") +
                                    (std::get<1>(info.param) ? "Large" : "");
                         });

} // namespace
