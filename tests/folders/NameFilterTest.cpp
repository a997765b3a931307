/*
 * Checks the matching of names against wildcard patterns and the splitting of the lists that hold
 * them. TestFilter matches one pattern and returns 1 for a match, while IsIgnoreNameOnSetFilterT
 * takes a whole filter and returns 1 when the name is to be left out, so the two results point in
 * opposite directions. GetValueIgnoreDirM hands out a list's entries one by one through a cursor,
 * and RemoveAsteriskQuestion shortens a path in place to a folder without the wildcard part.
 */
#include "folders/NameFilter.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase
{
    const char* pattern;
    const char* name;
    int expected;
};

class TestFilterTest : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(TestFilterTest, MatchesLikeAWildcardWithAnOpenEnd)
{
    const MatchCase& c = GetParam();
    const wxString name = c.name;
    EXPECT_EQ(TestFilter(&name, static_cast<int>(name.length()), c.pattern), c.expected)
        << "'" << c.pattern << "' against '" << c.name << "'";
}

// A pattern is tied to the start of the name but open at its end: "abc" matches "abcdef" and not
// "xabc". Patterns with ".txt" differ: "*.txt" must end the name, so "a.txt.bak" fails, and ".txt"
// matches "a.txt" without a leading asterisk. Case counts here. In "a*a*b" against "aaab" the
// asterisks can take nothing and one "a".
INSTANTIATE_TEST_SUITE_P(
    Patterns, TestFilterTest,
    ::testing::Values(MatchCase{"*.txt", "a.txt", 1}, MatchCase{"*.txt", "a.log", 0},
                      MatchCase{"*.txt", "abc", 0}, MatchCase{"*.txt", "a.txt.bak", 0},
                      MatchCase{"*.txt", "A.TXT", 0}, MatchCase{"abc", "abcdef", 1},
                      MatchCase{"abc*", "abc", 1}, MatchCase{"abc", "xabc", 0},
                      MatchCase{"*abc", "xxabcyy", 1}, MatchCase{"read", "readme", 1},
                      MatchCase{"*me", "readme", 1}, MatchCase{"*", "x", 1}, MatchCase{"", "x", 1},
                      MatchCase{"abc*.txt", "abcdef.txt", 1}, MatchCase{"abc*.txt", "xabc.txt", 0},
                      MatchCase{".txt", "a.txt", 1}, MatchCase{"?", "ab", 1},
                      MatchCase{"??", "a", 0},
                      // Mended: a later segment after a leading literal one used never to match, a
                      // "?" there consumed nothing, and only the first ".txt" could end the name.
                      MatchCase{"abc*def", "abcxyzdef", 1}, MatchCase{"abc*def", "abcdef", 1},
                      MatchCase{"abc*def", "abcxyz", 0}, MatchCase{"a?c", "abc", 1},
                      MatchCase{"a?c", "ac", 0}, MatchCase{"a?c", "abd", 0},
                      MatchCase{"a?", "a", 0}, MatchCase{"*.txt", "a.txt.txt", 1},
                      MatchCase{"*a*b*c", "xaxbxc", 1}, MatchCase{"a*a*b", "aaab", 1},
                      MatchCase{"a?.txt", "ab.txt", 1}, MatchCase{"a?.txt", "a.txt", 0}));

// "*" and the empty pattern match any real name, so the 0 here comes from the missing name: a
// length of 0 or a null pointer, even one given with length 3.
TEST(TestFilter, NoNameMatchesNothing)
{
    const wxString empty;
    EXPECT_EQ(TestFilter(&empty, 0, "*"), 0);
    EXPECT_EQ(TestFilter(nullptr, 3, "*"), 0);
    const wxString name = "abc.txt";
    EXPECT_EQ(TestFilter(&name, 0, ""), 0);
}

TEST(TestFilter, OnlyTheGivenLengthOfTheNameIsMatched)
{
    const wxString name = "a.txt.bak";
    // The first 5 characters are "a.txt", so the pattern's end is met there. The 100 below exceeds
    // the 9 characters there are and must act as 9.
    EXPECT_EQ(TestFilter(&name, 5, "*.txt"), 1);
    EXPECT_EQ(TestFilter(&name, 100, "*.bak"), 1);
}

struct FilterCase
{
    const char* filter;
    const char* name;
    int ignored;
};

class IsIgnoreNameOnSetFilterTTest : public ::testing::TestWithParam<FilterCase>
{
};

// One matching pattern is enough to keep a name, and an empty or blank filter keeps all.
TEST_P(IsIgnoreNameOnSetFilterTTest, KeepsNamesThatAPatternMatches)
{
    const FilterCase& c = GetParam();
    // The name goes first and the filter second, the reverse of the fields' order.
    EXPECT_EQ(IsIgnoreNameOnSetFilterT(c.name, c.filter), c.ignored)
        << "'" << c.filter << "' with '" << c.name << "'";
}

// Semicolons, commas and blanks all separate patterns. Unlike TestFilter alone, the filter ignores
// case: "*.TXT" keeps "a.txt".
INSTANTIATE_TEST_SUITE_P(
    Filters, IsIgnoreNameOnSetFilterTTest,
    ::testing::Values(
        FilterCase{"", "anything", 0}, FilterCase{" ", "anything", 0},
        FilterCase{"*.txt; *.log", "a.txt", 0}, FilterCase{"*.txt; *.log", "b.log", 0},
        FilterCase{"*.txt; *.log", "c.doc", 1}, FilterCase{"*.TXT", "a.txt", 0},
        FilterCase{"*.txt *.log", "b.log", 0}, FilterCase{"*.txt,*.log", "b.log", 0},
        FilterCase{"*.txt", "", 1},
        // Mended: "," split only after the last ";", so the first token
        // was "*.txt,*.log" and matched nothing.
        FilterCase{"*.txt,*.log;*.doc", "a.txt", 0}, FilterCase{"*.txt,*.log;*.doc", "b.log", 0},
        FilterCase{"*.txt,*.log;*.doc", "b.doc", 0}, FilterCase{"*.txt,*.log;*.doc", "b.xls", 1},
        // A follower word that begins at a blank is empty and matches
        // every name.
        FilterCase{"*.txt;  *.log", "c.doc", 0}));

TEST(IsIgnoreNameOnSetFilterT, UsesOnlyThirtyFollowerWords)
{
    // Only an empty follower word (one that begins at a blank) tells that it is used.
    auto filterWithEmptyWordAt = [](int position) {
        // Position 3 gives "a; q; q;  z": the first word, two followers that don't match "name",
        // then the empty one as third follower. At 30 it is still used and keeps the name; at 31
        // it is not, and the name is ignored.
        wxString filter = "a";
        for (int i = 1; i < position; ++i)
            filter += "; q";
        return filter + ";  z";
    };
    EXPECT_EQ(IsIgnoreNameOnSetFilterT("name", filterWithEmptyWordAt(30)), 0);
    EXPECT_EQ(IsIgnoreNameOnSetFilterT("name", filterWithEmptyWordAt(31)), 1);
}

// Collects entries until the cursor turns -1. The cursor has to be tested after the call, since an
// empty string can be a real entry and doesn't mark the end.
std::vector<wxString> Entries(const wxString& list)
{
    std::vector<wxString> entries;
    int length = static_cast<int>(list.length());
    int cursor = 0;
    while (cursor != -1) {
        const wxString entry = GetValueIgnoreDirM(list, length, cursor);
        if (cursor != -1)
            entries.push_back(entry);
        else
            EXPECT_TRUE(entry.empty());
        // Ends the loop if the cursor never reaches -1, so that such an error fails the comparison
        // and doesn't hang the test.
        if (entries.size() > 100)
            break;
    }
    return entries;
}

TEST(GetValueIgnoreDirM, SplitsAtEitherSeparatorAndSkipsEmptyEntries)
{
    EXPECT_EQ(Entries("a, b,,c"), (std::vector<wxString>{"a", "b", "c"}));
    EXPECT_EQ(Entries("*.o;*.a ; tmp"), (std::vector<wxString>{"*.o", "*.a", "tmp"}));
    EXPECT_TRUE(Entries("").empty());
    EXPECT_TRUE(Entries(",;,").empty());
    // A blank between separators makes an entry that is trimmed to nothing but kept, while
    // separators with nothing between them make none.
    EXPECT_EQ(Entries(" ; x"), (std::vector<wxString>{"", "x"}));
    // Mended: one separator was chosen for the whole list, leaving ",a" and "a;b".
    EXPECT_EQ(Entries(",a;b"), (std::vector<wxString>{"a", "b"}));
    EXPECT_EQ(Entries("a;b,c"), (std::vector<wxString>{"a", "b", "c"}));
}

TEST(GetValueIgnoreDirM, CursorPastTheEntries)
{
    const wxString list = "a, b,,c";
    int length = static_cast<int>(list.length());
    // The cursor counts entries, not characters: 0 is "a", 1 is "b" and 2 is "c", the empty one
    // between the commas being skipped. Reading "c" moves it to 3, and the next call finds nothing
    // and sets -1.
    int cursor = 2;
    EXPECT_EQ(GetValueIgnoreDirM(list, length, cursor), "c");
    EXPECT_EQ(cursor, 3);
    EXPECT_EQ(GetValueIgnoreDirM(list, length, cursor), "");
    EXPECT_EQ(cursor, -1);
    // With length 1 the list is just "a", so there is no entry 1.
    int shortLength = 1;
    cursor = 1;
    EXPECT_EQ(GetValueIgnoreDirM(list, shortLength, cursor), "");
    EXPECT_EQ(cursor, -1);
    int tooLong = 1000;
    cursor = 2;
    EXPECT_EQ(GetValueIgnoreDirM(list, tooLong, cursor), "c");
}

TEST(RemoveAsteriskQuestion, CutsBackToTheFolderBeforeTheFirstWildcard)
{
    // The cut keeps the slash before the wildcard's own part. When a path has both kinds, the
    // asterisk decides: "top/d?r/x*" keeps its "d?r/". Without a slash before the wildcard nothing
    // is left, and without a wildcard the path stays whole.
    const std::pair<const char*, const char*> cases[] = {{"top/dir/sub*/x", "top/dir/"},
                                                         {"top/d?r/x*", "top/d?r/"},
                                                         {"/a/b/c", "/a/b/c"},
                                                         {"sub*/x", ""},
                                                         {"/x/y?z/w", "/x/"},
                                                         {"/*", "/"}};
    for (const auto& [path, expected] : cases) {
        wxString cut = path;
        RemoveAsteriskQuestion(cut);
        EXPECT_EQ(cut, expected) << path;
    }
}

} // namespace
