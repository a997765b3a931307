// A package manager's terminal log, as it lies on disk: its progress lines hold the
// CRs that moved the terminal's cursor back, most lines end in CR LF and its first
// line end is an LF. Against a later state of it, opened from the command line, the
// window counts what GNU diff lists (a CR inside a line is a character of that line,
// as for diff), shows every line whole, with the CRs as marks where line ends are
// marked, and labels the file as the UTF-8 it is. Also with every line end CR LF.
#include "ChosenSaveAs.h"
#include "EndToEndFixture.h"

#include "comparewindow/zdxTextCompareFrm.h"
#include "textview/CInPlaceEdit.h"

#include <wx/button.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int kShowLineTerminators = 30260;

struct LogForm
{
    const char* name;
    bool allCrLf; // every LF of the log made CR LF
};

const LogForm kLogForms[] = {{"AsWritten", false}, {"AllCrLf", true}};

std::string AllCrLf(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// The bytes of a line of the log before its line end (CR LF or LF).
size_t TextLength(const std::string& line)
{
    const bool crLf = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0;
    return line.size() - (crLf ? 2 : line.back() == '\n' ? 1 : 0);
}

// A line of terminal progress output, which moved the cursor back again and again.
bool IsProgress(const std::string& line)
{
    return std::count(line.begin(), line.end(), '\r') > 2;
}

// The line as the pane draws it: without marks a CR takes no room; with line ends
// marked, a CR inside the line shows as "±" and the CR LF that ends it as "¶".
std::wstring Drawn(const std::string& line, bool marks)
{
    const std::wstring text = wxString::FromUTF8(line.substr(0, TextLength(line))).ToStdWstring();
    std::wstring out;
    for (wchar_t c : text)
        if (c != L'\r')
            out += c;
        else if (marks)
            out += L'\u00B1';
    if (marks)
        out += line.size() - TextLength(line) == 2 ? L'\u00B6' : L'\u00AC';
    return out;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

class CarriageReturnLog : public EndToEnd, public ::testing::WithParamInterface<LogForm>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const auto form = [](std::string text) {
            return GetParam().allCrLf ? AllCrLf(text) : text;
        };
        firstText = form(Fixture("apt-term-old.log"));
        secondText = form(Fixture("apt-term-new.log"));
        first = Put("term-old.log", firstText);
        second = Put("term-new.log", secondText);
    }
    std::string firstText, secondText, first, second;
};

TEST_P(CarriageReturnLog, StatusCountsWhatGnuDiffListsAndThePanesShowTheFiles)
{
    zdxSessionPage& page = Compared({first, second});
    // New sessions ignore line ends.
    const DiffCounts expected = CountsOf(GnuDiffHunks(first, second, {"--strip-trailing-cr"}));
    ASSERT_GE(expected.blocks, 5);
    EXPECT_EQ(Status(), PairStatus(1, expected));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_EQ(page.PaneHeader(pane)->CodeTip(), "UTF-8") << pane;
}

TEST_P(CarriageReturnLog, ALineWithCarriageReturnsIsShownWhole)
{
    zdxSessionPage& page = Compared({first, second});
    const std::vector<std::string> lines = SplitLines(firstText);
    ASSERT_GE(std::count_if(lines.begin(), lines.end(), IsProgress), 3);
    for (const bool marks : {false, true}) {
        if (marks)
            ASSERT_TRUE(Run(page, kShowLineTerminators));
        ASSERT_EQ(page.PaneGroup()->Options().showLineTerminators, marks);
        int seen = 0;
        for (int row = 0; row < page.PaneView(1)->GetItemCount(); ++row) {
            const textview::RowContent shown = textview::ReadFileRow(
                *page.TextController(), nullptr, 1, row, false, page.PaneGroup()->Options());
            // The row after a final line end shows an empty line of its own.
            if (shown.realLine <= 0 || shown.realLine > static_cast<int>(lines.size()) ||
                !IsProgress(lines[shown.realLine - 1]))
                continue;
            ++seen;
            EXPECT_EQ(shown.line.text, Drawn(lines[shown.realLine - 1], marks))
                << "line " << shown.realLine;
        }
        EXPECT_EQ(seen, std::count_if(lines.begin(), lines.end(), IsProgress));
    }
}

// A progress line edited in place: the editor holds the whole line, a character
// typed at its end goes before the line end, and Save writes the file with only that.
TEST_P(CarriageReturnLog, ALineWithCarriageReturnsIsEditedWhole)
{
    zdxSessionPage& page = Compared({first, second});
    std::vector<std::string> lines = SplitLines(firstText);
    CListCtrlText3Ex& pane = *page.PaneView(1);
    int row = 0;
    while (row < pane.GetItemCount() &&
           !(Row(page, 1, row).realLine > 0 && IsProgress(lines[Row(page, 1, row).realLine - 1])))
        ++row;
    ASSERT_LT(row, pane.GetItemCount());
    std::string& line = lines[Row(page, 1, row).realLine - 1];
    pane.EnsureVisible(row);
    Click(pane, 40, (row - pane.GetTopRow()) * pane.RowHeight() + pane.RowHeight() / 2);
    Click(*page.ActiveLinePane(true), 40, 2, wxEVT_LEFT_DCLICK);
    CInPlaceEdit* editor = pane.Editor();
    ASSERT_NE(editor, nullptr);
    const size_t end = TextLength(line);
    EXPECT_EQ(editor->GetValue().utf8_string(), line.substr(0, end));
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = '!';
    typed.m_uniChar = '!';
    editor->GetEventHandler()->ProcessEvent(typed);
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    editor->GetEventHandler()->ProcessEvent(enter);
    ASSERT_TRUE(Finished(page));
    line.insert(end, "!");
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), Joined(lines));
}

// Every block of the later log merged into the earlier one gives the later log;
// undoing every merge gives the earlier one back.
TEST_P(CarriageReturnLog, MergingEveryBlockGivesTheLaterLogAndUndoTheEarlier)
{
    zdxSessionPage& page = Compared({first, second});
    const std::vector<DiffHunk> hunks = GnuDiffHunks(first, second, {"--strip-trailing-cr"});
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    EXPECT_EQ(PaneText(page, 1), secondText);
    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(Run(page, kUndoAll));
    EXPECT_EQ(PaneText(page, 1), firstText);
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), secondText);
}

// Save As with a chosen line-end convention rewrites each line's end and keeps the
// CRs inside the lines.
TEST_P(CarriageReturnLog, SaveAsWithAChosenLineEndRewritesOnlyTheLineEnds)
{
    const std::pair<int, std::string> kLineEnds[] = {
        {LE_LF, "\n"}, {LE_CRLF, "\r\n"}, {LE_CR, "\r"}};
    for (const auto& [lineEnd, ending] : kLineEnds) {
        zdxSessionPage& page = Compared({first, second});
        const std::string target = files.File("saved" + std::to_string(lineEnd) + ".log");
        stSaveFormat format;
        format.encoding = ENC_UTF8;
        format.lineEnd = lineEnd;
        page.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(target, format));
        Click(*page.PaneView(1), 40, 5);
        ASSERT_TRUE(Run(page, kSaveAs)) << ending.size();
        std::vector<std::string> lines = SplitLines(firstText);
        for (std::string& line : lines)
            line = line.substr(0, TextLength(line)) + ending;
        EXPECT_EQ(TempDir::ReadFile(target), Joined(lines)) << lineEnd;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, CarriageReturnLog, ::testing::ValuesIn(kLogForms),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
