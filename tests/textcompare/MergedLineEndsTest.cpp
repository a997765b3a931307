// A block merged into a file whose lines all end alike ends as they do, in memory and
// in large mode; into a file of mixed line ends each line keeps its own. Undo gives the
// file's bytes back either way.
#include "services/zdxCompareOwnerFake.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <optional>
#include <tuple>

namespace {

struct MergedLineEndsCase
{
    const char* name;
    const char* source;      // pane 1, merged into pane 2
    const char* destination; // pane 2
    const char* merged;      // what pane 2 saves then
};

const MergedLineEndsCase kMergedLineEndsCases[] = {
    {"LfIntoCrLf", "a\nX\nY\nc\n", "a\r\nb\r\nc\r\n", "a\r\nX\r\nY\r\nc\r\n"},
    {"CrLfIntoLf", "a\r\nX\r\nc\r\n", "a\nb\nc\n", "a\nX\nc\n"},
    {"LfIntoCrLfWithoutFinalLineEnd", "a\nX\nc", "a\r\nb\r\nc", "a\r\nX\r\nc"},
    {"IntoMixedLineEnds", "a\nX\nc\n", "a\r\nb\nc\r\n", "a\r\nX\nc\r\n"},
};

constexpr std::uint64_t kMergedLineEndsBudget = 64 * 1024;

// Lines enough to pass the budget, ended as the first line of text is.
std::string CommonLines(const std::string& text)
{
    const std::string end =
        text.find('\n') > 0 && text[text.find('\n') - 1] == '\r' ? "\r\n" : "\n";
    std::string lines;
    for (int n = 0; lines.size() < 3 * kMergedLineEndsBudget; ++n)
        lines += "common line " + std::to_string(n) + " of both files" + end;
    return lines;
}

class MergedLineEnds : public CTextModesMergeFixture,
                       public ::testing::WithParamInterface<std::tuple<MergedLineEndsCase, bool>>
{
};

TEST_P(MergedLineEnds, AMergedBlockEndsAsTheDestinationsLinesDo)
{
    const MergedLineEndsCase& c = std::get<0>(GetParam());
    const bool large = std::get<1>(GetParam());
    std::optional<ScopedMemoryInfo> budget;
    if (large)
        budget.emplace(kMergedLineEndsBudget, 8ull << 30);
    const std::string beginning = large ? CommonLines(c.destination) : std::string();
    const std::string source = beginning + c.source;
    const std::string destination = beginning + c.destination;
    Start(source.c_str(), destination.c_str());
    ASSERT_EQ(large ? 1 : 0, modes->m_pTextWrapper->IsLarge());
    host->diffHost.options.m_ignoreLineTerminators = 1;
    ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    const Table before = Lines(1);
    const int firstRow = static_cast<int>(std::count(beginning.begin(), beginning.end(), '\n')) + 1;
    Activate(1, 1, firstRow);
    ASSERT_TRUE(RunCommand([this] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    EXPECT_EQ(Saved(1), beginning + c.merged);

    ASSERT_TRUE(RunCommand([this] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(Lines(1), before);
    EXPECT_EQ(Saved(1), destination);
}

INSTANTIATE_TEST_SUITE_P(Files, MergedLineEnds,
                         ::testing::Combine(::testing::ValuesIn(kMergedLineEndsCases),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Large" : "");
                         });

} // namespace
