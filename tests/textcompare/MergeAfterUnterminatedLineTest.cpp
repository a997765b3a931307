// Merging lines after a file's last line when that line lacks its line end (line ends
// ignored, so the two last lines match): the lines follow it on lines of their own,
// it takes the line end of its file, and undo gives the file's bytes back; in memory
// and, after a common beginning above a forced-low memory budget, in large mode.
#include "services/zdxCompareOwnerFake.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

struct AfterLastLineCase
{
    const char* name;
    const char* files[3]; // the third null in 2-way
    int pair;
    int leftToRight;
    int destinationSlot;
    const char* merged; // what the destination saves then
};

const AfterLastLineCase kCases[] = {
    {"IntoTheFirst", {"a\nb", "a\nb\nc\n", nullptr}, 1, 0, 0, "a\nb\nc\n"},
    {"IntoTheSecond", {"a\nb\nc\n", "a\nb", nullptr}, 1, 1, 1, "a\nb\nc\n"},
    {"CrLf", {"a\r\nb", "a\r\nb\r\nc\r\n", nullptr}, 1, 0, 0, "a\r\nb\r\nc\r\n"},
    {"SourceUnterminatedToo", {"a\nb", "a\nb\nc", nullptr}, 1, 0, 0, "a\nb\nc"},
    {"OneLineFile", {"b", "b\r\nc\r\n", nullptr}, 1, 0, 0, "b\r\nc\r\n"},
    // A CR inside the line above is a character of it, not part of its line end.
    {"CrInsideTheLineAbove",
     {"a\np\rq\nb", "a\np\rq\nb\nc\n", nullptr},
     1,
     0,
     0,
     "a\np\rq\nb\nc\n"},
    {"ThreeWayFromTheFirst", {"a\nb\nc\n", "a\nb", "a\nb\nd\n"}, 1, 1, 1, "a\nb\nc\n"},
    {"ThreeWayFromTheThird", {"a\nb\nc\n", "a\nb", "a\nb\nd\n"}, 2, 0, 2, "a\nb\nd\n"},
};

constexpr std::uint64_t kUnterminatedBudget = 64 * 1024;

// Lines enough to pass the budget, in the line ends of text.
std::string CommonBeginning(const std::string& text)
{
    const std::string end = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::string lines;
    for (int n = 0; lines.size() < 3 * kUnterminatedBudget; ++n)
        lines += "common line " + std::to_string(n) + " of both files" + end;
    return lines;
}

class MergeAfterUnterminatedLine
    : public CTextModesMergeFixture,
      public ::testing::WithParamInterface<std::tuple<AfterLastLineCase, bool>>
{
};

TEST_P(MergeAfterUnterminatedLine, FollowsOnItsOwnLineAndUndoes)
{
    const AfterLastLineCase& c = std::get<0>(GetParam());
    const bool large = std::get<1>(GetParam());
    std::optional<ScopedMemoryInfo> budget;
    if (large)
        budget.emplace(kUnterminatedBudget, 8ull << 30);
    const std::string beginning = large ? CommonBeginning(c.files[1]) : std::string();
    std::string files[3];
    for (int pane = 0; pane < 3; ++pane)
        files[pane] = c.files[pane] ? beginning + c.files[pane] : std::string();
    Start(files[0].c_str(), files[1].c_str(), c.files[2] ? files[2].c_str() : nullptr);
    ASSERT_EQ(large ? 1 : 0, modes->m_pTextWrapper->IsLarge());
    host->diffHost.options.m_ignoreLineTerminators = 1;
    ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    const int destinationPane = c.destinationSlot == 0 ? 1 : c.destinationSlot == 3 ? 3 : 2;
    const std::string original = TempDir::ReadFile(PanePath(destinationPane));
    const Table before = Lines(c.destinationSlot);
    const int sourcePane = c.pair == 1 ? (c.leftToRight ? 1 : 2) : (c.leftToRight ? 2 : 3);
    const std::string& source = files[sourcePane - 1];
    const int lines = static_cast<int>(std::count(source.begin(), source.end(), '\n')) +
                      (source.back() != '\n' ? 1 : 0);
    const int lastRow = lines - 1;
    Activate(c.pair, sourcePane, lastRow);
    ASSERT_TRUE(RunCommand([&] {
        if (c.leftToRight)
            modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
        else
            modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0);
    }));
    EXPECT_EQ(Saved(c.destinationSlot), beginning + c.merged);

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(Lines(c.destinationSlot), before);
    EXPECT_EQ(Saved(c.destinationSlot), original);
}

INSTANTIATE_TEST_SUITE_P(Files, MergeAfterUnterminatedLine,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Large" : "");
                         });

} // namespace
