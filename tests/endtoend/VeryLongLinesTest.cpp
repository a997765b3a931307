// Files of one very long line each, differing in a few bytes: the character comparison
// of the pair finds each changed byte, and Next Difference Characters selects each in
// turn and scrolls the panes to it, however far into the line it lies (past 2^24
// columns too); the rows the panes paint hold the part of the line they show.
#include "EndToEndFixture.h"
#include "textaccess/CHighlightResult.h"
#include "textview/ZDScrollBar.h"

namespace {

constexpr int kNextDifferenceCharacters = 30020;

// Words and blanks, some 20 MiB: more columns than a scroll bar of 2^24 could reach.
std::string LongLine()
{
    static const char* const kWords[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"};
    std::string line;
    line.reserve((20u << 20) + 16);
    for (std::size_t i = 0; line.size() < (20u << 20); ++i)
        line.append(kWords[(i * 7) % 6]).push_back(' ');
    return line;
}

class VeryLongLines : public EndToEnd
{
protected:
    // What pane shows of its first row now, read as its painter reads it: from the
    // bar's column on, as many columns as fit.
    textview::RowContent Shown(zdxSessionPage& page, int pane)
    {
        CListCtrlText3Ex& view = *page.PaneView(pane);
        textview::RowOptions options = page.PaneGroup()->Options();
        options.firstColumn = page.PaneGroup()->ScrollBar(pane)->GetThumbPosition();
        options.columns = (view.GetClientSize().x - view.TextLeft()) / view.CharWidth();
        return textview::ReadFileRow(*page.TextController(), nullptr, pane, 0, false, options);
    }
};

TEST_F(VeryLongLines, NextDifferenceCharactersShowsEachChangedByte)
{
    const std::string first = LongLine();
    std::string second = first;
    const std::size_t changed[] = {1000, 9u << 20, 18u << 20};
    for (const std::size_t at : changed)
        second[at] = '#';
    zdxSessionPage& page = Compared({Put("a.txt", first + "\n"), Put("b.txt", second + "\n")});
    EXPECT_EQ(Status(), PairStatus(1, 1, 1, 1));
    // The commands follow the caret's line: a click puts it there, at the line's start.
    ASSERT_TRUE(ClickLine(page, 1, 1));
    for (const std::size_t at : changed) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(Enabled(kNextDifferenceCharacters));
        Command(kNextDifferenceCharacters);
        ASSERT_TRUE(Finished(page));
        EXPECT_TRUE(prompts.boxes.empty()) << prompts.boxes.front().text;
        // The changed byte is selected, and both panes show its column.
        const int column = static_cast<int>(at);
        for (int pane = 1; pane <= 2; ++pane) {
            const ZDScrollBar& bar = *page.PaneGroup()->ScrollBar(pane);
            EXPECT_LE(bar.GetThumbPosition(), column) << pane;
            EXPECT_LT(column, bar.GetThumbPosition() + bar.GetPageSize()) << pane;
        }
        const textview::RowContent own = Shown(page, 1);
        ASSERT_TRUE(own.painted);
        EXPECT_LE(own.line.firstColumn, column);
        EXPECT_LT(column, own.line.firstColumn + static_cast<int>(own.line.text.size()));
        EXPECT_EQ(own.line.text[static_cast<std::size_t>(column - own.line.firstColumn)],
                  static_cast<wchar_t>(first[at]));
        int begin = 0, end = 0;
        static_cast<TextSessionHost&>(page).GetWordSelectionColumns(begin, end);
        EXPECT_EQ(begin, column);
        EXPECT_EQ(end, column + 1);
        // The part shown is what the line holds there, its differing run the change.
        const std::size_t from = static_cast<std::size_t>(own.line.firstColumn);
        EXPECT_EQ(wxString(own.line.text).utf8_string(), first.substr(from, own.line.text.size()));
        const textview::RowContent other = Shown(page, 2);
        ASSERT_TRUE(other.highlighted);
        std::string differing;
        for (const textview::TextRun& run : other.runs)
            if (run.differs)
                differing +=
                    wxString(other.line.text.substr(static_cast<std::size_t>(run.begin),
                                                    static_cast<std::size_t>(run.end - run.begin)))
                        .utf8_string();
        EXPECT_EQ(differing, "#");
    }
    // On the last one, with no run after the caret, the command is off and does nothing.
    EXPECT_FALSE(Enabled(kNextDifferenceCharacters));
    Command(kNextDifferenceCharacters);
    EXPECT_TRUE(prompts.boxes.empty());
}

// A pair of long lines differing at every other character: the highlights keep the
// first differences one by one and mark the rest as one, and the status says so.
TEST_F(VeryLongLines, APairDifferingInTooManyPlacesIsMarkedInPartAndTheStatusSaysSo)
{
    const std::string first(300000, 'a');
    std::string second = first;
    for (std::size_t at = 0; at < second.size(); at += 2)
        second[at] = 'b';
    zdxSessionPage& page = Compared({Put("a.txt", first + "\n"), Put("b.txt", second + "\n")});
    EXPECT_EQ(Status(), PairStatus(1, 1, 1, 1) + CutPairsNote(1));
    CHighlightResult cursor;
    ASSERT_TRUE(
        page.TextController()->m_pTextWrapper->GetResultForLines(0, &cursor, 1, nullptr, 1));
    int blocks = 0;
    change_info block;
    for (cursor.GetNextResult(block); block.m_kind; cursor.GetNextResult(block))
        ++blocks;
    EXPECT_EQ(blocks, 4096);
}

} // namespace
