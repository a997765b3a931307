// Real files with very long lines: a minified script of one line beyond a megabyte and
// a CSV table of very wide rows. The status counts what GNU diff lists, wrapped rows
// put together give the lines and wrapping off gives the rows back, an edit in place
// of a long line and every block merged save the exact bytes, undo gives the file back.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

namespace {

std::string WithoutLineEnds(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

// Every n-th occurrence of from in text replaced by to.
std::string ReplaceEvery(std::string text, const std::string& from, const std::string& to, int n)
{
    int seen = 0;
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos;) {
        if (++seen % n == 0) {
            text.replace(at, from.size(), to);
            at += to.size();
        } else {
            at += from.size();
        }
    }
    return text;
}

struct LongLineFiles
{
    const char* name;
    std::string (*first)();
    std::string (*second)(const std::string& first);
    // Changed line pairs that differ, position by position, in more than 4096 places.
    int cutPairs;
};

// A banner line, the library minified to one line repeated past 1 MiB, a last line.
std::string MinifiedScript()
{
    const std::string script = WithoutLineEnds(DataFile("underscore-old.min.js"));
    std::string line;
    while (line.size() <= (1u << 20))
        line += script;
    return "/*! bundle */\n" + line + "\n//# sourceMappingURL=bundle.map\n";
}
std::string EditedScript(const std::string& first)
{
    return ReplaceEvery(first, "function(", "function (", 997);
}

// The package list of this system as a table, one package a row, its fields many times
// over: rows of some ten kilobytes.
std::string WideCsv()
{
    const std::string changelog = DataFile("dpkg-old.txt");
    std::vector<std::string> fields;
    for (const std::string& line : SplitLines(changelog))
        fields.push_back(line.substr(0, line.find('\n')));
    std::string csv;
    for (size_t row = 0; row < 40; ++row) {
        std::string line = std::to_string(row);
        for (size_t column = 0; column < 150; ++column)
            line += ",\"" + fields[(row * 7 + column) % fields.size()] + "\"";
        csv += line + "\r\n";
    }
    return csv;
}
std::string EditedCsv(const std::string& first)
{
    std::vector<std::string> rows = SplitLines(first);
    for (size_t row = 5; row < rows.size(); row += 13)
        rows[row] = ReplaceEvery(rows[row], "\"", "'", 41);
    std::string out;
    for (const std::string& row : rows)
        out += row;
    return out;
}

const LongLineFiles kLongLineFiles[] = {
    // The spaces put in shift the rest of the line.
    {"MinifiedScript", MinifiedScript, EditedScript, 1},
    {"WideCsv", WideCsv, EditedCsv, 0},
};

class LongLines : public EndToEnd, public ::testing::WithParamInterface<LongLineFiles>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText = GetParam().first();
        secondText = GetParam().second(firstText);
        ASSERT_NE(firstText, secondText);
        first = Put("first.txt", firstText);
        second = Put("second.txt", secondText);
        hunks = GnuDiffHunks(first, second);
    }
    // The byte ranges of each line that its wrapped rows show, put together, line ends
    // left out. Read from the wrap table: the rows of a megabyte line are many, and
    // each reads the whole line when it is painted.
    static std::vector<std::string> WrappedLines(zdxSessionPage& page, int pane)
    {
        std::vector<std::string> lines;
        const zdxWrappedRows* rows = page.PaneGroup()->WrappedRows();
        CTextModes& modes = *page.TextController();
        const auto slot = static_cast<unsigned char>(textview::SlotOfPane(modes, pane));
        int last = -1;
        for (int item = 0; rows && item < page.PaneView(pane)->GetItemCount(); ++item) {
            const stWrappedBlock* block = rows->WrappedRow(pane, item);
            if (!block || block->isPadding)
                continue;
            const char* text = modes.m_pTextWrapper->GetLine(slot, block->virtualRow + 1, 0);
            if (!text)
                continue;
            if (block->virtualRow != last)
                lines.emplace_back();
            last = block->virtualRow;
            lines.back().append(text + block->beginOffset,
                                static_cast<size_t>(block->endOffset - block->beginOffset));
        }
        for (std::string& line : lines)
            line = line.substr(0, line.find_first_of("\r\n"));
        // The empty line after the last line end.
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }
    static std::vector<std::string> Bodies(const std::string& text)
    {
        std::vector<std::string> lines;
        for (const std::string& line : SplitLines(text))
            lines.push_back(line.substr(0, line.find_first_of("\r\n")));
        return lines;
    }
    // The row of pane 1 showing the longest line of the first file; its 0-based line.
    int RowOfLongestLine(zdxSessionPage& page, int& line)
    {
        const std::vector<std::string> lines = SplitLines(firstText);
        line = static_cast<int>(std::max_element(lines.begin(), lines.end(),
                                                 [](const std::string& a, const std::string& b) {
                                                     return a.size() < b.size();
                                                 }) -
                                lines.begin());
        for (int item = 0; item < page.PaneView(1)->GetItemCount(); ++item)
            if (Row(page, 1, item).realLine == line + 1)
                return item;
        return -1;
    }

    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};

// The toolkit's line editor takes seconds to lay out a megabyte line: the edits are
// made on the table's wide rows.
class LongLineEdits : public LongLines
{
};

TEST_P(LongLines, StatusCountsWhatGnuDiffListsAndWrappedRowsMakeTheLines)
{
    frame->SetSize(wxSize(900, 700));
    zdxSessionPage& page = Compared({first, second});
    const DiffCounts expected = CountsOf(hunks);
    ASSERT_GE(expected.blocks, 1);
    const std::string status = PairStatus(1, expected) + CutPairsNote(GetParam().cutPairs);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    const int rows = page.PaneView(1)->GetItemCount();

    Command(kWordWrap);
    ASSERT_TRUE(page.Session().wrapLongLines);
    EXPECT_GT(page.PaneView(1)->GetItemCount(), rows);
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), page.PaneView(2)->GetItemCount());
    EXPECT_EQ(WrappedLines(page, 1), Bodies(firstText));
    EXPECT_EQ(WrappedLines(page, 2), Bodies(secondText));
    EXPECT_EQ(Status(), status);

    Command(kWordWrap);
    ASSERT_FALSE(page.Session().wrapLongLines);
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), rows);
    EXPECT_EQ(PaneText(page, 1), firstText);
}

TEST_P(LongLineEdits, TheLongestLineEditedInPlaceIsSavedWhole)
{
    zdxSessionPage& page = Compared({first, second});
    int line = -1;
    const int row = RowOfLongestLine(page, line);
    ASSERT_GE(row, 0);
    std::vector<std::string> lines = SplitLines(firstText);
    const std::string body = Bodies(firstText)[static_cast<size_t>(line)];
    const std::string typed = "/* edited */" + body.substr(0, body.size() / 2) + "'" +
                              body.substr(body.size() / 2) + "/* end */";
    EXPECT_EQ(EditRow(page, row, typed), body);
    lines[static_cast<size_t>(line)] = typed + lines[static_cast<size_t>(line)].substr(body.size());
    std::string expected;
    for (const std::string& each : lines)
        expected += each;
    EXPECT_EQ(PaneText(page, 1), expected);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), expected);
}

TEST_P(LongLines, EveryBlockMergedSavesTheSecondFileAndUndoAllGivesTheFirst)
{
    zdxSessionPage& page = Compared({first, second});
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    EXPECT_EQ(PaneText(page, 1), secondText);
    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(Run(page, kUndoAll));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_FALSE(Enabled(kSave));

    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), secondText);
}

INSTANTIATE_TEST_SUITE_P(Files, LongLines, ::testing::ValuesIn(kLongLineFiles),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Files, LongLineEdits, ::testing::Values(kLongLineFiles[1]),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
