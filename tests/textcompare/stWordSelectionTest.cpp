/*
 * Checks how a word selection record is emptied and copied, with a fake window that notes which
 * panes are asked to repaint. Fill gives a record values that differ from the empty ones; a test
 * then runs ResetWordSelection or CopySelection and compares the fields. The reset takes the
 * anchor along only when told to, has the selected pane repainted under set conditions, and is
 * kept from running inside itself by the record's busy flag. A copy with texts gets a line buffer
 * of its own, one without leaves the target's alone.
 */
#include "textcompare/stWordSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

class FakePanes : public zdxTextPanesLink
{
public:
    int GetCompareMode() const override { return mode; }
    bool HasTextController() const override { return controller; }
    void InvalidatePane(int pane) override
    {
        // Noted before the nested reset, so that a second repaint out of it would show as a second
        // entry.
        repainted.push_back(pane);
        if (reenter)
            ResetWordSelection(reenter, this, 1);
    }
    int mode = 4;
    bool controller = true;
    stWordSelection* reenter = nullptr; // a repaint that resets the record again
    std::vector<int> repainted;
};

// The size counts the terminator and the length does not: a line of three characters gets 4 and 3.
void GiveLine(stWordSelection& s, const wchar_t* line)
{
    const int length = static_cast<int>(wcslen(line));
    s.m_lineW.reset(new wchar_t[length + 1]);
    std::copy_n(line, length + 1, s.m_lineW.get());
    s.m_lineWSize = length + 1;
    s.m_lineWLength = length;
}

// A record with every field away from its empty value.
void Fill(stWordSelection& s)
{
    // Static, because the record keeps the bare pointer after this function has returned.
    static const char data[] = "a\tb";
    s.m_active = 1;
    s.m_count = 2;
    s.m_pane = 2;
    s.m_text = "sel";
    s.m_text2 = "two";
    GiveLine(s, L"a\tb");
    s.m_lineData = data;
    s.m_selStart = 1;
    s.m_selCount = 2;
    s.m_tabs = 1;
    s.m_startPos = 3;
    s.m_endPos = 4;
    s.m_lineIndex = 5;
    s.m_itemIndex = 6;
    s.m_flags = 7;
    s.m_startColumn = 8;
    s.m_endColumn = 9;
    s.m_row = 10;
    s.m_scrollX = 11;
    s.m_scrollY = 12;
    s.m_columnWidth = 13;
    s.m_scale = 7.5;
    s.m_anchorLine = 14;
    s.m_anchorPos = 15;
    s.m_anchorColumn = 16;
}

// Without anchorToo the anchor must still hold 14, 15 and 16, so that choice fits only records
// that Fill has set up.
void ExpectEmpty(const stWordSelection& s, bool anchorToo)
{
    const stWordSelection e;
    EXPECT_EQ(s.m_active, e.m_active);
    EXPECT_EQ(s.m_count, e.m_count);
    EXPECT_EQ(s.m_pane, e.m_pane);
    EXPECT_TRUE(s.m_text.empty());
    EXPECT_TRUE(s.m_text2.empty());
    EXPECT_EQ(s.m_lineW, nullptr);
    EXPECT_EQ(s.m_lineWSize, 0);
    EXPECT_EQ(s.m_lineWLength, 0);
    EXPECT_EQ(s.m_lineData, nullptr);
    EXPECT_EQ(s.m_selStart, -1);
    EXPECT_EQ(s.m_selCount, 0);
    EXPECT_EQ(s.m_tabs, 0);
    EXPECT_EQ(s.m_startPos, -1);
    EXPECT_EQ(s.m_endPos, -1);
    EXPECT_EQ(s.m_lineIndex, -1);
    EXPECT_EQ(s.m_itemIndex, -1);
    EXPECT_EQ(s.m_flags, 0);
    EXPECT_EQ(s.m_startColumn, 0);
    EXPECT_EQ(s.m_endColumn, 0);
    EXPECT_EQ(s.m_row, 0);
    EXPECT_EQ(s.m_scrollX, 0);
    EXPECT_EQ(s.m_scrollY, 0);
    EXPECT_EQ(s.m_columnWidth, 0);
    EXPECT_EQ(s.m_scale, -1.0);
    // The reset has to give the flag back, or later resets of this record would do nothing.
    EXPECT_FALSE(s.m_busy);
    if (anchorToo) {
        EXPECT_EQ(s.m_anchorLine, -1);
        EXPECT_EQ(s.m_anchorPos, -1);
        EXPECT_EQ(s.m_anchorColumn, 0);
    } else {
        EXPECT_EQ(s.m_anchorLine, 14);
        EXPECT_EQ(s.m_anchorPos, 15);
        EXPECT_EQ(s.m_anchorColumn, 16);
    }
}

TEST(WordSelection, ResetEmptiesTheRecordAndKeepsTheAnchorUnlessAll)
{
    for (int all : {0, 1}) {
        stWordSelection s;
        Fill(s);
        FakePanes window;
        ResetWordSelection(&s, &window, all);
        ExpectEmpty(s, all != 0);
    }
}

struct RepaintCase
{
    int active, count, pane, mode;
    bool controller;
    bool repainted;
};

TEST(WordSelection, ResetRepaintsTheSelectedPaneOfA3WayTextSession)
{
    // The first three cases repaint, one for each pane. The other six each break one condition:
    // not active, count 0, pane 0, pane 4, mode 3, no text controller.
    const RepaintCase cases[] = {
        {1, 2, 2, 4, true, true},  {1, 1, 1, 4, true, true},  {1, 1, 3, 4, true, true},
        {0, 2, 2, 4, true, false}, {1, 0, 2, 4, true, false}, {1, 2, 0, 4, true, false},
        {1, 2, 4, 4, true, false}, {1, 2, 2, 3, true, false}, {1, 2, 2, 4, false, false},
    };
    for (const RepaintCase& c : cases) {
        stWordSelection s;
        s.m_active = c.active;
        s.m_count = c.count;
        s.m_pane = c.pane;
        FakePanes window;
        window.mode = c.mode;
        window.controller = c.controller;
        ResetWordSelection(&s, &window, 1);
        // Compared with the pane of the case, since the reset has emptied the one in the record.
        EXPECT_EQ(window.repainted, c.repainted ? std::vector<int>{c.pane} : std::vector<int>{})
            << c.active << c.count << c.pane << c.mode << c.controller;
    }
}

TEST(WordSelection, ResetDoesNothingWithoutRecordOrWindowOrWhileBusy)
{
    FakePanes window;
    ResetWordSelection(nullptr, &window, 1);

    stWordSelection s;
    Fill(s);
    ResetWordSelection(&s, nullptr, 1);
    EXPECT_EQ(s.m_text, "sel");

    s.m_busy = true;
    ResetWordSelection(&s, &window, 1);
    EXPECT_EQ(s.m_text, "sel");
    EXPECT_TRUE(window.repainted.empty());

    // A repaint that resets the same record again is not re-entered.
    s.m_busy = false;
    window.reenter = &s;
    ResetWordSelection(&s, &window, 0);
    EXPECT_EQ(window.repainted.size(), 1u);
    ExpectEmpty(s, false);
}

TEST(WordSelection, CopyWithoutTextsLeavesTheTargetsLineAndTexts)
{
    stWordSelection source, target;
    Fill(source);
    target.m_text = "mine";
    GiveLine(target, L"xyz");
    // The address is kept to prove that the buffer itself stays, not merely equal text.
    const wchar_t* line = target.m_lineW.get();
    CopySelection(source, target, false);

    EXPECT_EQ(target.m_text, "mine");
    EXPECT_TRUE(target.m_text2.empty());
    EXPECT_EQ(target.m_lineW.get(), line);
    EXPECT_EQ(target.m_lineWLength, 3);
    // The pointer to the line data is taken over even though the texts are not.
    EXPECT_EQ(target.m_lineData, source.m_lineData);
    EXPECT_EQ(target.m_selStart, 1);
    EXPECT_EQ(target.m_startPos, 3);
    EXPECT_EQ(target.m_columnWidth, 13);
    EXPECT_EQ(target.m_scale, 7.5);
    EXPECT_EQ(target.m_anchorColumn, 16);
}

TEST(WordSelection, CopyWithTextsTakesItsOwnLine)
{
    stWordSelection target;
    {
        // The source ends with this block, so the checks after it would read freed memory if the
        // two records shared a line buffer.
        stWordSelection source;
        Fill(source);
        CopySelection(source, target, true);
        EXPECT_NE(target.m_lineW.get(), source.m_lineW.get());
        FakePanes window;
        ResetWordSelection(&source, &window, 1); // frees the source's line only
    }
    EXPECT_EQ(target.m_text, "sel");
    EXPECT_EQ(target.m_text2, "two");
    ASSERT_NE(target.m_lineW, nullptr);
    EXPECT_EQ(std::wstring(target.m_lineW.get(), target.m_lineWLength), L"a\tb");
    EXPECT_EQ(target.m_lineWSize, 4);
    EXPECT_EQ(target.m_pane, 2);

    stWordSelection empty;
    // An empty source clears the target's line as well, size included.
    CopySelection(empty, target, true);
    EXPECT_EQ(target.m_lineW, nullptr);
    EXPECT_EQ(target.m_lineWSize, 0);
    CopySelection(target, target, true); // onto itself: unchanged
    EXPECT_EQ(target.m_pane, 0);
}

} // namespace
