/*
 * Checks the controller's text search in both directions, its word test and its bookmarks against
 * a fake host, without a comparison or an event loop. The setup reads the same text into both
 * panes and lays out the rows with an empty result. A search starts at the selection kept in the
 * host and leaves its match there, so repeated calls walk from match to match until one returns 0.
 * Single cases check one step, and the sweeps check a whole walk, against a list of positions or
 * against the count of a separate, simple search.
 */
#include "textcompare/CTextModes.h"

#include "services/zdxResult.h"
#include "support/TempDir.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/TextModesHostFake.h"
#include "textcompare/TextModesPaneFiles.h"
#include "textmodel/CText3ModeResultWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class CTextModesFindTest : public ::testing::Test
{
protected:
    // The text of both panes.
    virtual std::string Text() const { return "x ab\nabc\nab-c\nfoo ab ab\nABC\nabc ab abc\n"; }
    // Calls the virtual Text from here and not from a constructor, where the override of a derived
    // fixture would not be reached yet.
    void SetUp() override
    {
        const std::string text = Text();
        for (int pane : {1, 2}) {
            const std::string path = dir.File(pane == 1 ? "one.txt" : "two.txt");
            TempDir::WriteFile(path, text);
            ASSERT_EQ(0, modes.m_pTextWrapper->UTF8_Convertor(static_cast<unsigned char>(pane - 1),
                                                              OpenPaneFile(host, modes, pane, path),
                                                              nullptr));
        }
        modes.m_pResult12 = new zdxResult(&host);
        modes.m_pTextWrapper->Init(modes.m_pResult12, nullptr, modes.m_pFile1, modes.m_pFile2,
                                   nullptr);
        // Counts line ends, so the empty line after the last one gets no row in the lists: the
        // default text gives 6 rows.
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        ASSERT_GE(modes.m_pTextWrapper->GetAllCount(0), lines);
        for (PaneListFake& list : host.lists)
            list.SetItemCountEx(lines);
        // Matches are looked for in pane 1, which is why the tests read list 0.
        modes.m_nActivePane = 1;
    }
    // Places the selection on a row with its columns, as a previous find leaves it.
    void Select(int row, int start, int end)
    {
        // Cleared first, so that the search finds a single selected row to start from.
        host.lists[0].DeselectAll();
        host.lists[0].SelectRow(row, true);
        host.selectionStart = start;
        host.selectionEnd = end;
    }

    TempDir dir;
    // The controller is constructed with the address of the host, and the host with the path of
    // the folder, so the three members have to stay in this order.
    TextModesHostFake host{3, wxString(dir.Path())};
    CTextModes modes{&host, 0};
};

// A fromRow of -1 means that nothing is selected. Rows and columns count from 0, and end is the
// column after the match: in "foo ab ab" the first ab is 4 to 6, the second 7 to 9. With found 0
// the last three values are not looked at.
struct FindCase
{
    const char* name;
    const char* text;
    bool matchCase, wholeWord, downward;
    int fromRow, fromStart, fromEnd;
    int found, row, start, end;
};

class CTextModesFind : public CTextModesFindTest, public ::testing::WithParamInterface<FindCase>
{
};

TEST_P(CTextModesFind, Selects)
{
    const FindCase& c = GetParam();
    if (c.fromRow >= 0)
        Select(c.fromRow, c.fromStart, c.fromEnd);
    EXPECT_EQ(c.found,
              modes.FindNext(wxString::FromUTF8(c.text), c.matchCase, c.wholeWord, c.downward));
    if (c.found) {
        EXPECT_EQ(c.row, host.selectionRow);
        EXPECT_EQ(c.start, host.selectionStart);
        EXPECT_EQ(c.end, host.selectionEnd);
        // A match also moves the active row, replaces the old selection of the list and is
        // scrolled to the centre.
        EXPECT_EQ(c.row, modes.m_nActiveLine12);
        EXPECT_EQ(std::vector<int>{c.row}, host.lists[0].selected);
        EXPECT_EQ(c.row, host.lists[0].centred);
    }
}

// Two cases traced: the whole word ab from row 1 passes over abc, where a letter follows, and
// stops at ab-c, as a hyphen ends a word. Searching upwards for x from row 0, column 0 gives 0,
// since the search does not go round to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CTextModesFind,
    ::testing::Values(
        // The second occurrence of a line after the first is selected.
        FindCase{"NextInTheSameLine", "ab", true, false, true, 3, 4, 6, 1, 3, 7, 9},
        FindCase{"WholeWordSkipsAbc", "ab", true, true, true, 1, 0, 0, 1, 2, 0, 2},
        FindCase{"WholeWordInTheMiddle", "ab", true, true, true, 3, 0, 0, 1, 3, 4, 6},
        FindCase{"WholeWordAtTheEnd", "ab", true, true, true, -1, 0, 0, 1, 0, 2, 4},
        // A longer word holding the text comes first on the line (last upwards).
        FindCase{"WholeWordAfterALongerWord", "ab", true, true, true, 4, 0, 0, 1, 5, 4, 6},
        FindCase{"WholeWordUpwardsPastALongerWord", "ab", true, true, false, 5, 10, 10, 1, 5, 4, 6},
        FindCase{"WithoutCase", "ABC", false, false, true, -1, 0, 0, 1, 1, 0, 3},
        FindCase{"WithCase", "ABC", true, false, true, -1, 0, 0, 1, 4, 0, 3},
        FindCase{"Upwards", "abc", true, false, false, 3, 0, 0, 1, 1, 0, 3},
        FindCase{"UpwardsFromTheStart", "x", true, false, false, 0, 0, 0, 0, 0, 0, 0},
        FindCase{"NotThere", "zzz", false, false, true, -1, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

// Find Next from the top (or Find Previous from the end of the last line) visits
// every occurrence once, also one that ends its line, and then gives 0.
TEST_F(CTextModesFindTest, EveryOccurrenceOnce)
{
    using Match = std::pair<int, int>; // row, start column
    // ABC in row 4 is in neither list, as the search matches case.
    const struct
    {
        bool downward;
        std::vector<Match> matches;
    } sweeps[] = {
        {true, {{0, 2}, {1, 0}, {2, 0}, {3, 4}, {3, 7}, {5, 0}, {5, 4}, {5, 7}}},
        {false, {{5, 7}, {5, 4}, {5, 0}, {3, 7}, {3, 4}, {2, 0}, {1, 0}, {0, 2}}},
    };
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.downward ? "downward" : "upward");
        // The last row, "abc ab abc", is 10 characters long, so the upward walk starts right
        // behind the match at columns 7 to 10 and has to include it.
        if (sweep.downward)
            Select(0, -1, -1);
        else
            Select(5, 10, 10);
        std::vector<Match> found;
        // Allows one match more than expected. A search that repeats itself or goes round then
        // ends with a list that is too long, not in an endless loop.
        while (found.size() <= sweep.matches.size() &&
               modes.FindNext("ab", true, false, sweep.downward))
            found.emplace_back(host.selectionRow, host.selectionStart);
        EXPECT_EQ(sweep.matches, found);
    }
}

TEST_F(CTextModesFindTest, WordCharacters)
{
    EXPECT_EQ(1, CTextModes::isalnum_2(L'a'));
    EXPECT_EQ(1, CTextModes::isalnum_2(L'7'));
    EXPECT_EQ(0, CTextModes::isalnum_2(L'-'));
    EXPECT_EQ(0, CTextModes::isalnum_2(L' '));
    EXPECT_EQ(0, CTextModes::isalnum_2(L'\t'));
}

TEST_F(CTextModesFindTest, BookmarksResolveToRealLines)
{
    modes.m_nActivePair = 1;
    modes.m_nActiveLine12 = 2;
    EXPECT_EQ(3, modes.GetBookmarkRealLine(-1, -1));
    EXPECT_EQ(3, modes.GetBookmarkRealLine(1, 2));
    EXPECT_TRUE(modes.OnUpdateViewBookmark(0));
    modes.OnViewBookmark(0);
    modes.OnViewBookmark(1);
    EXPECT_EQ(1, host.lists[0].bookmarksAdded);
    EXPECT_EQ(1, host.lists[0].bookmarksDeleted);
    // Without an active row the answer is 0, which cannot be mistaken for a line, as lines count
    // from 1.
    modes.m_nActiveLine12 = -1;
    EXPECT_EQ(0, modes.GetBookmarkRealLine(-1, -1));
    EXPECT_FALSE(modes.OnUpdateViewBookmark(0));
    // A valid row again, so that the disabled tools alone are the reason for the refusal.
    modes.m_nActiveLine12 = 1;
    host.toolsEnabled = false;
    EXPECT_FALSE(modes.OnUpdateViewBookmark(1));
    // Pane 3 of a 2-way session is never focused.
    modes.OnBookmarks(3);
    EXPECT_EQ(0, host.lists[2].focusCalls);
    modes.OnBookmarks(0);
    EXPECT_EQ(1, host.lists[0].focusCalls);
}

// A real-looking source file: matches at line ends, words inside longer words, a
// text with an underscore and a bracket.
const char kSource[] = R"(/*
 * Reads the options of the context lines from the configuration; the
 * caller owns the values and frees them at the end of the
 * run. Theirs and the other values are kept as they are. The
 */
static int interhunk_context_default;
static int context_lines = 3;

static int read_context_option(const char *var, const char *value, void *cb)
{
	if (!strcmp(var, "diff.interhunkcontext")) { interhunk_context_default = git_config_int(var, value);
		return interhunk_context_default < 0 ? -1 : 0;
	}
	if (!strcmp(var, "diff.context")) {
		context_lines = git_config_int(var, value);
		return context_lines < 0 ? -1 : 0; /* the
	*/}
	return the_default_option(var, value, cb); /* THE END */
}

int the(int integer) { return integer * the_other + theme(integer) - the; }
)";

// The matches a search finds on the text, counted by hand: ASCII only (full case
// folding, which makes "SS" of a German sharp s, is not needed for this text), a
// word character is a letter or a digit, matches do not overlap.
int ReferenceCount(const std::string& text, std::string wanted, bool matchCase, bool wholeWord)
{
    // Takes its text by value, so the caller's string stays as it is. The character goes through
    // unsigned char because toupper is undefined for negative values.
    auto fold = [&](std::string s) {
        if (!matchCase)
            std::transform(s.begin(), s.end(), s.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        return s;
    };
    // An underscore is no word character here, so "the" counts as a whole word in "the_other", and
    // "int" in "git_config_int".
    auto word = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
    // The wanted text must not be empty: an empty text is found at every position, and the loop
    // below would not move on.
    wanted = fold(wanted);
    int count = 0;
    std::istringstream lines(text);
    // The lines come without their line ends, so a match cannot span two lines, and the start and
    // end of a line count as word borders.
    for (std::string line; std::getline(lines, line);) {
        line = fold(line);
        for (size_t at = line.find(wanted); at != std::string::npos; at = line.find(wanted, at)) {
            const size_t end = at + wanted.size();
            if (wholeWord &&
                ((at > 0 && word(line[at - 1])) || (end < line.size() && word(line[end])))) {
                // A rejected place moves the search on by one character, so a match that overlaps
                // it is still found. An accepted one is skipped as a whole, which keeps matches
                // from overlapping.
                ++at;
                continue;
            }
            ++count;
            at = end;
        }
    }
    return count;
}

class CTextModesFindSource
    : public CTextModesFindTest,
      public ::testing::WithParamInterface<std::tuple<const char*, bool, bool>>
{
protected:
    // SetUp picks this text up and gives it to both panes.
    std::string Text() const override { return kSource; }
};

// Find Next from the top finds as many matches as the reference count, and Find
// Previous from the end as many again.
TEST_P(CTextModesFindSource, CountsLikeTheReference)
{
    const auto [text, matchCase, wholeWord] = GetParam();
    const int expected = ReferenceCount(kSource, text, matchCase, wholeWord);
    for (bool downward : {true, false}) {
        SCOPED_TRACE(downward ? "downward" : "upward");
        // Column 1000 lies past the end of the last row, so the upward walk starts behind every
        // match.
        if (downward)
            Select(0, -1, -1);
        else
            Select(host.lists[0].count - 1, 1000, 1000);
        int found = 0;
        // Stops at one more than expected, which is enough to fail the check and keeps a search
        // that repeats itself from running on.
        while (found <= expected && modes.FindNext(text, matchCase, wholeWord, downward))
            ++found;
        EXPECT_EQ(expected, found);
    }
}

// Six texts, with and without case and with and without whole words, make 24 cases. Without case,
// "the" and "THE" must give the same count.
INSTANTIATE_TEST_SUITE_P(Words, CTextModesFindSource,
                         ::testing::Combine(::testing::Values("the", "THE", "context", "value",
                                                              "int", "git_config_int"),
                                            ::testing::Bool(), ::testing::Bool()));

} // namespace
