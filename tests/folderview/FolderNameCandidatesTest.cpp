// The name column is sized by the widest name with its indent: a shorter name deep in
// the tree can need more room than the longest name at the top.
#include "folderview/model/FolderNameCandidates.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Seven pixels a character, as a fixed-width font gives.
int Measure(const std::wstring& text)
{
    return 7 * static_cast<int>(text.size());
}

} // namespace

TEST(FolderNameCandidates, TheWidestNameCountsItsDepth)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<int, const wchar_t*>> rows;
        int widest; // with an indent of 20
    } cases[] = {
        {"no rows", {}, 0},
        {"top rows only", {{0, L"abc"}, {0, L"abcdefgh"}, {0, L"ab"}}, 56},
        {"a deep name beats a longer one at the top",
         {{0, L"abcdefghij"}, {1, L"folder"}, {4, L"abcdefg"}},
         49 + 80},
        {"the longer name at a depth is kept, in any order",
         {{2, L"abcdefghijkl"}, {2, L"ab"}, {0, L"x"}},
         84 + 40},
        {"rows without a name or depth change nothing",
         {{-1, L"abcdefghijkl"}, {1, nullptr}, {0, L""}},
         0},
    };
    for (const auto& c : cases) {
        FolderNameCandidates names;
        for (const auto& [depth, name] : c.rows)
            names.Keep(depth, name);
        EXPECT_EQ(names.Widest(Measure, 20), c.widest) << c.name;
        names.Clear();
        EXPECT_EQ(names.Widest(Measure, 20), 0) << c.name << ": cleared";
    }
}
