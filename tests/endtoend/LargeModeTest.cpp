// Two real files that do not fit the memory the machine reports (a few kilobytes in
// this test) open in large mode by themselves: the status counts what GNU diff lists,
// the panes show the files, merges save what GNU diff's hunks give, and undone merges
// leave the file as it was; the panes scroll together down to the files' last lines
// and back.
#include "ChosenSaveAs.h"
#include "EndToEndFixture.h"
#include "FileVariants.h"
#include "GnuDiff.h"

#include "platform/MemoryInfo.h"
#include "textmodel/CTextResultWrapperNew.h"

#include <memory>

namespace {

class LargeMode : public EndToEnd
{
protected:
    static zdPlatform::MemoryInfo LowMemory()
    {
        zdPlatform::MemoryInfo info;
        info.available = 64 * 1024;
        info.physical = 1024 * 1024;
        return info;
    }
    void SetUp() override
    {
        zdPlatform::SetMemoryInfoProvider(LowMemory);
        EndToEnd::SetUp();
        firstText = Fixture("frame-old.cpp");
        secondText = Fixture("frame-new.cpp");
        first = Put("first.cpp", firstText);
        second = Put("second.cpp", secondText);
        hunks = GnuDiffHunks(first, second);
    }
    void TearDown() override
    {
        EndToEnd::TearDown();
        zdPlatform::SetMemoryInfoProvider({});
    }

    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};

TEST_F(LargeMode, FilesBeyondTheMemoryAreComparedInLargeModeAsGnuDiffListsThem)
{
    zdxSessionPage& page = Compared({first, second});
    EXPECT_TRUE(page.Session().largeMode);
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
}

TEST_F(LargeMode, MergedBlocksSaveWhatGnuDiffsHunksGive)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    const std::vector<size_t> taken = {1, 4, 10};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first),
              MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken));
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

TEST_F(LargeMode, MergesUndoneLeaveTheFileAsItWas)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    MergeSecondIntoFirst(page, hunks, {0, 2});
    ASSERT_NE(PaneText(page, 1), firstText);
    ASSERT_TRUE(Run(page, kUndo));
    ASSERT_TRUE(Run(page, kUndo));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_FALSE(Enabled(kSave));
    EXPECT_EQ(TempDir::ReadFile(first), firstText);
}

// The panes' own scroll bar, a page at a time, to the end: both panes stand on the
// same row and show the files' last lines; the mouse wheel brings the first back.
TEST_F(LargeMode, ThePanesScrollTogetherToTheFilesLastLinesAndBack)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    CListCtrlText3Ex& pane1 = *page.PaneView(1);
    int top = -1;
    for (int step = 0; step < 1000 && pane1.GetTopRow() != top; ++step) {
        top = pane1.GetTopRow();
        wxScrollWinEvent down(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
        down.SetEventObject(&pane1);
        pane1.GetEventHandler()->ProcessEvent(down);
        wxYield();
    }
    ASSERT_GT(top, 0);
    EXPECT_EQ(page.PaneView(2)->GetTopRow(), top);
    // The row under the last whole one shows in part: the page counts it.
    EXPECT_GE(top + pane1.GetVisibleRowCount() + 1, pane1.GetItemCount());
    for (int pane = 1; pane <= 2; ++pane) {
        const std::vector<std::string> lines = SplitLines(pane == 1 ? firstText : secondText);
        int last = 0;
        for (int item = top; item < page.PaneView(pane)->GetItemCount(); ++item) {
            const textview::RowContent row = Row(page, pane, item);
            if (row.realLine <= 0)
                continue;
            // After the last line end, an empty row for the line that would follow.
            if (row.realLine == static_cast<int>(lines.size()) + 1 && row.source.empty())
                continue;
            ASSERT_LE(row.realLine, static_cast<int>(lines.size())) << "pane " << pane;
            EXPECT_EQ(wxString(row.source).utf8_string(), lines[row.realLine - 1])
                << "pane " << pane << " row " << item;
            EXPECT_GT(row.realLine, last);
            last = row.realLine;
        }
        EXPECT_EQ(last, static_cast<int>(lines.size())) << "pane " << pane;
    }

    for (int step = 0; step < 1000 && pane1.GetTopRow() > 0; ++step) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = 120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.SetEventObject(&pane1);
        pane1.GetEventHandler()->ProcessEvent(wheel);
        wxYield();
    }
    EXPECT_EQ(pane1.GetTopRow(), 0);
    EXPECT_EQ(page.PaneView(2)->GetTopRow(), 0);
}

// Large mode shows the rows the in-memory mode shows, the empty row after the files'
// last line end included: the same line numbers and texts, row for row.
TEST_F(LargeMode, ShowsTheRowsOfTheInMemoryMode)
{
    const auto rows = [](zdxSessionPage& page, int pane) {
        std::vector<std::pair<int, std::wstring>> shown;
        for (int item = 0; item < page.PaneView(pane)->GetItemCount(); ++item) {
            const textview::RowContent row = Row(page, pane, item);
            shown.emplace_back(row.realLine, row.source);
        }
        return shown;
    };
    zdPlatform::SetMemoryInfoProvider({});
    zdxSessionPage& inMemory = Compared({first, second});
    ASSERT_FALSE(inMemory.Session().largeMode);
    const auto inMemory1 = rows(inMemory, 1);
    const auto inMemory2 = rows(inMemory, 2);
    zdPlatform::SetMemoryInfoProvider(LowMemory);
    zdxSessionPage& large = Compared({first, second});
    ASSERT_TRUE(large.Session().largeMode);
    EXPECT_EQ(rows(large, 1), inMemory1);
    EXPECT_EQ(rows(large, 2), inMemory2);
}

// The last of three merges undone: the save holds the other two.
TEST_F(LargeMode, AMergeUndoneIsLeftOutOfTheSave)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    MergeSecondIntoFirst(page, hunks, {3, 7, 12}); // block 3 last
    ASSERT_TRUE(Run(page, kUndo));
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first),
              MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), {7, 12}));
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

// Keys typed into a pane compared in large mode change its lines as in memory: each
// undo takes one back; typed again and saved, the file holds what was typed, and the
// comparison of the saved file counts what GNU diff lists.
TEST_F(LargeMode, KeysTypedIntoAPaneAreUndoneOneByOneAndSavedAsTyped)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    constexpr int kLine = 40;
    CListCtrlText3Ex& pane = *page.PaneView(1);
    const auto typeAtLineStart = [&] {
        const int row = RowOfLine(page, kLine);
        ASSERT_GE(row, 0);
        pane.EnsureVisible(row);
        // A click gives the pane the keyboard focus, and Undo then goes to its edits.
        pane.SetFocus();
        Click(pane, pane.TextLeft() + 1,
              (row - pane.GetTopRow()) * pane.RowHeight() + pane.RowHeight() / 2);
        const int keys[] = {'/', '/', ' ', 'x', WXK_RETURN};
        for (const int key : keys) {
            wxKeyEvent event(wxEVT_CHAR);
            event.m_keyCode = key;
            event.m_uniChar = static_cast<wxChar>(key);
            event.SetEventObject(&pane);
            pane.GetEventHandler()->ProcessEvent(event);
        }
        wxYield();
    };
    typeAtLineStart();
    std::vector<std::string> lines = SplitLines(firstText);
    lines.insert(lines.begin() + kLine - 1, "// x\n");
    std::string typed;
    for (const std::string& line : lines)
        typed += line;
    EXPECT_EQ(PaneText(page, 1), typed);
    for (int undo = 0; undo < 5; ++undo)
        ASSERT_TRUE(Run(page, kUndo)) << undo;
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_FALSE(Enabled(kSave));

    typeAtLineStart();
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), typed);
    ASSERT_TRUE(Run(page, kRefresh));
    EXPECT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(first, second))));
}

// Lines of 12 KiB, a block of them 6 MiB: selecting a difference reads the texts of the
// lines the panes have shown, not the whole block's (once a stall of the window).
TEST_F(LargeMode, ADifferenceAmongLongLinesIsShownReadingOnlyTheLinesInView)
{
    constexpr int kNextDifference = 30017;
    std::string left, right;
    for (int k = 1; k <= 1200; ++k) {
        const std::string line =
            "line " + std::to_string(k) + " " + std::string(12 * 1024, 'a' + k % 26) + "\n";
        left += line;
        right += k == 300 || k == 900 ? "changed " + line : line;
    }
    zdxSessionPage& page = Compared({Put("left.txt", left), Put("right.txt", right)});
    ASSERT_TRUE(page.Session().largeMode);
    ASSERT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(files.File("left.txt"),
                                                            files.File("right.txt")))));
    CTextModes& modes = *page.TextController();
    const CTextResultWrapperNew& store = *modes.m_pTextWrapper->GetLargeStore();
    for (const int line : {300, 900}) {
        SCOPED_TRACE(line);
        if (line != 300)
            ASSERT_TRUE(Run(page, kNextDifference));
        frame->Update();
        for (int pane = 1; pane <= 2; ++pane) {
            CListCtrlText3Ex& view = *page.PaneView(pane);
            const int top = view.GetTopRow();
            const int shown = view.GetVisibleRowCount();
            bool showsLine = false;
            for (int row = top; row < top + shown; ++row)
                showsLine = showsLine || Row(page, pane, row).realLine == line;
            EXPECT_TRUE(showsLine) << pane;
            const auto slot = static_cast<unsigned char>(textview::SlotOfPane(modes, pane));
            // The rows shown first at the top and those around the difference.
            EXPECT_LE(store.AttachedTextBytes(slot), 2 * std::uint64_t(shown + 2) * (13 * 1024))
                << pane;
        }
    }
}

struct LargeSaveAs
{
    const char* name;
    const FileVariant& source;
    int encoding, lineEnd;
    const char *iconvName, *mark, *ending;
};

const FileVariant kBareUtf16BeCrLf = {"Utf16BeCrLf", "UTF-16BE", false, true};

const LargeSaveAs kLargeSaveAs[] = {
    {"Utf8AsUtf16BeCrLf", kFileVariants[0], ENC_UNICODE_MAC, LE_CRLF, "UTF-16BE", "\xFE\xFF",
     "\r\n"},
    {"Utf16LeCrLfAsWindows1252Lf", kFileVariants[6], ENC_ANSI, LE_LF, "WINDOWS-1252", "", "\n"},
    {"Utf16BeCrLfWithoutMarkAsUtf8", kBareUtf16BeCrLf, ENC_UTF8, LE_NONE, "UTF-8", "", "\r\n"},
};

class LargeModeSaveAs : public LargeMode, public ::testing::WithParamInterface<LargeSaveAs>
{
};

// Merged blocks saved under another name in another encoding and line-end convention:
// what iconv makes of the merged text; the file compared stays as it was.
TEST_P(LargeModeSaveAs, MergesSavedAsAnotherEncodingAreWhatIconvMakesOfTheText)
{
    const LargeSaveAs& c = GetParam();
    Put("first.cpp", Encode(c.source, firstText));
    Put("second.cpp", Encode(c.source, secondText));
    zdxSessionPage& page = Compared({first, second});
    ASSERT_TRUE(page.Session().largeMode);
    const std::vector<size_t> taken = {1, 4, 10};
    MergeSecondIntoFirst(page, hunks, taken);
    const std::string target = files.File("saved.cpp");
    stSaveFormat format;
    format.encoding = c.encoding;
    format.lineEnd = c.lineEnd;
    page.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(target, format));
    Click(*page.PaneView(1), 40, 5);
    ASSERT_TRUE(Run(page, kSaveAs));
    std::string ended;
    for (char ch : MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken))
        ended += ch == '\n' ? std::string(c.ending) : std::string(1, ch);
    EXPECT_EQ(TempDir::ReadFile(target), c.mark + Iconv(ended, "UTF-8", c.iconvName));
    EXPECT_EQ(TempDir::ReadFile(first), Encode(c.source, firstText));
}

INSTANTIATE_TEST_SUITE_P(Forms, LargeModeSaveAs, ::testing::ValuesIn(kLargeSaveAs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
