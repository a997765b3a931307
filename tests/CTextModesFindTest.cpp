/*
 * Checks the find and bookmark functions of CTextModes against a fake host instead of real
 * windows. The fixture loads the same five lines into two panes, builds a result from them and
 * sets the row counts before a test body runs. A find starts from the row and columns that the
 * host holds as its selection, and its outcome is read back from the host, the list fake and
 * m_nActiveLine12. The find cases are rows of one table, while the other tests use the plain
 * fixture.
 */
#include "CTextModes.h"

#include "CMainTextWrapper.h"
#include "CText3ModeResultWrapper.h"
#include "TextModesHostFake.h"
#include "TextModesPaneFiles.h"
#include "support/TempDir.h"
#include "zdxResult.h"

#include <gtest/gtest.h>

namespace {

class CTextModesFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Rows count from 0, so "x ab" is row 0 and "ABC" is row 4. The rows and columns in the
        // cases below depend on these exact texts.
        const std::string text = "x ab\nabc\nab-c\nfoo ab ab\nABC\n";
        for (int pane : {1, 2}) {
            const std::string path = dir.File(pane == 1 ? "one.txt" : "two.txt");
            TempDir::WriteFile(path, text);
            // The convertor counts panes from 0 and OpenPaneFile from 1, hence pane - 1.
            ASSERT_EQ(0, modes.m_pTextWrapper->UTF8_Convertor(static_cast<unsigned char>(pane - 1),
                                                              OpenPaneFile(host, modes, pane, path),
                                                              nullptr));
        }
        modes.m_pResult12 = new zdxResult(&host);
        modes.m_pTextWrapper->Init(modes.m_pResult12, nullptr, modes.m_pFile1, modes.m_pFile2,
                                   nullptr);
        // The cases name rows up to 4, so the set-up stops here if the result has fewer than five.
        ASSERT_GE(modes.m_pTextWrapper->GetAllCount(0), 5);
        for (PaneListFake& list : host.lists)
            list.SetItemCountEx(5);
        modes.m_nActivePane = 1;
    }
    // Places the selection on a row with its columns, as a previous find leaves it.
    void Select(int row, int start, int end)
    {
        host.lists[0].DeselectAll();
        host.lists[0].SelectRow(row, true);
        host.selectionStart = start;
        host.selectionEnd = end;
    }

    TempDir dir;
    // Declared before modes, which takes its address: members are built in this order and
    // destroyed in reverse.
    TextModesHostFake host{3, wxString(dir.Path())};
    CTextModes modes{&host, 0};
};

// A fromRow of -1 leaves nothing selected. The end column is one past the match, so "ab" in "x ab"
// is 2 to 4. The row and columns are compared only when found is 1.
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
        EXPECT_EQ(c.row, modes.m_nActiveLine12);
        // The list must hold this row alone, so a row selected before the find has been dropped.
        EXPECT_EQ(std::vector<int>{c.row}, host.lists[0].selected);
        EXPECT_EQ(c.row, host.lists[0].centred);
    }
}

// In "foo ab ab" the first match is 4 to 6, so a search from there gives 7 to 9. As a whole word,
// "ab" passes over "abc" in row 1 and stops at "ab-c" in row 2, because a hyphen ends a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, CTextModesFind,
    ::testing::Values(
        // The second occurrence of a line after the first is selected.
        FindCase{"NextInTheSameLine", "ab", true, false, true, 3, 4, 6, 1, 3, 7, 9},
        FindCase{"WholeWordSkipsAbc", "ab", true, true, true, 1, 0, 0, 1, 2, 0, 2},
        FindCase{"WholeWordInTheMiddle", "ab", true, true, true, 3, 0, 0, 1, 3, 4, 6},
        FindCase{"WholeWordAtTheEnd", "ab", true, true, true, -1, 0, 0, 1, 0, 2, 4},
        FindCase{"WithoutCase", "ABC", false, false, true, -1, 0, 0, 1, 1, 0, 3},
        FindCase{"WithCase", "ABC", true, false, true, -1, 0, 0, 1, 4, 0, 3},
        FindCase{"Upwards", "abc", true, false, false, 3, 0, 0, 1, 1, 0, 3},
        FindCase{"UpwardsFromTheStart", "x", true, false, false, 0, 0, 0, 0, 0, 0, 0},
        FindCase{"NotThere", "zzz", false, false, true, -1, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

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
    modes.m_nActiveLine12 = -1;
    // Without an active line the answer is 0, which is no line number, and the command is
    // disabled.
    EXPECT_EQ(0, modes.GetBookmarkRealLine(-1, -1));
    EXPECT_FALSE(modes.OnUpdateViewBookmark(0));
    modes.m_nActiveLine12 = 1;
    // The active line is valid again, so only the disabled tools can make the next answer false.
    host.toolsEnabled = false;
    EXPECT_FALSE(modes.OnUpdateViewBookmark(1));
    // Pane 3 of a 2-way session is never focused.
    modes.OnBookmarks(3);
    EXPECT_EQ(0, host.lists[2].focusCalls);
    modes.OnBookmarks(0);
    EXPECT_EQ(1, host.lists[0].focusCalls);
}

} // namespace
