// A package log compared with the same log run again (many time stamps differ)
// and edited: with the time stamps' columns ignored, or only the columns
// after them compared, through the View menu's dialog, the status counts what GNU
// diff lists for the kept columns as GNU cut gives them. Lines left out by their
// text (the session's line rules) count as GNU diff lists for the files without
// them.
#include "ColumnRangeDialog.h"
#include "EndToEndFixture.h"

#include <regex>

namespace {

enum ColumnCommand
{
    kCompareColumns = 30092,
    kIgnoreColumns = 30093,
};

// The log with the steps of one second two seconds later.
std::string TwoSecondsLater(const std::string& log)
{
    return std::regex_replace(log, std::regex("07:29:19"), "07:29:21");
}

class ColumnsAndLines : public EndToEnd
{
protected:
    // The file's lines as GNU cut keeps them with its options, written beside it.
    std::string Cut(const std::string& path, const std::string& columns)
    {
        const zdPlatform::ProcessOutput cut =
            zdPlatform::RunProcess({"/usr/bin/cut", columns, path});
        EXPECT_TRUE(cut.started && cut.exitStatus == 0);
        std::string text;
        for (const std::string& line : cut.out)
            text += line + "\n";
        return Put(path.substr(path.rfind('/') + 1) + ".cut", text);
    }
    // The file without the lines that hold text, written beside it.
    std::string Without(const std::string& path, const std::string& text)
    {
        std::string kept;
        for (const std::string& line : SplitLines(TempDir::ReadFile(path)))
            if (line.find(text) == std::string::npos)
                kept += line;
        return Put(path.substr(path.rfind('/') + 1) + ".kept", kept);
    }
    static void ExpectCounts(zdxSessionPage& page, const std::vector<DiffHunk>& hunks,
                             const char* what)
    {
        const DiffCounts expected = CountsOf(hunks);
        EXPECT_EQ(page.Session().blocks, expected.blocks) << what;
        EXPECT_EQ(page.Session().linesA, expected.linesA) << what;
        EXPECT_EQ(page.Session().linesB, expected.linesB) << what;
    }
    void OpenLogs()
    {
        first = Put("first.txt", Fixture("dpkg-old.txt"));
        second = Put("second.txt", TwoSecondsLater(Fixture("dpkg-new.txt")));
    }
    std::string first, second;
};

struct ColumnRow
{
    const char* name;
    int command;
    const char* range;
    const char* cutColumns;
};

const ColumnRow kColumnRows[] = {
    {"IgnoreTheTimeStamp", kIgnoreColumns, "1-19", "-c20-"},
    {"CompareOnlyTheRest", kCompareColumns, "400-21", "-c21-400"},
};

class ColumnRanges : public ColumnsAndLines, public ::testing::WithParamInterface<ColumnRow>
{
};

TEST_P(ColumnRanges, CountAsGnuDiffOnTheColumnsGnuCutKeeps)
{
    OpenLogs();
    zdxSessionPage& page = Compared({first, second});
    const std::vector<DiffHunk> plain = GnuDiffHunks(first, second);
    ExpectCounts(page, plain, "every column");
    const std::vector<DiffHunk> kept =
        GnuDiffHunks(Cut(first, GetParam().cutColumns), Cut(second, GetParam().cutColumns));
    ASSERT_LT(CountsOf(kept).linesB, CountsOf(plain).linesB);

    TypeColumnRanges({GetParam().range});
    Command(GetParam().command);
    ASSERT_TRUE(Run(page, kGo));
    ExpectCounts(page, kept, "the kept columns");

    // The command again drops the rule.
    Command(GetParam().command);
    ASSERT_TRUE(Run(page, kGo));
    ExpectCounts(page, plain, "the rule dropped");
}

INSTANTIATE_TEST_SUITE_P(Rules, ColumnRanges, ::testing::ValuesIn(kColumnRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The session's line rules (a saved session's string holds them), then Go.
TEST_F(ColumnsAndLines, LinesThatHoldTheRulesTextCountAsGnuDiffOnTheFilesWithoutThem)
{
    first = Put("first.txt", Fixture("dpkg-old.txt"));
    second = Put("second.txt", Fixture("dpkg-new.txt"));
    const std::vector<DiffHunk> without =
        GnuDiffHunks(Without(first, "half-installed"), Without(second, "half-installed"));
    const std::vector<DiffHunk> plain = GnuDiffHunks(first, second);
    ASSERT_LT(CountsOf(without).linesB, CountsOf(plain).linesB);
    zdxSessionPage& page = Compared({first, second});
    ExpectCounts(page, plain, "no rule");

    stTMSIgnoreOptions& rules = page.SessionDetails().m_stIgnore;
    rules.m_linesContaining = "half-installed";
    page.IgnoreOptions() = rules;
    page.EnableGoButton(true);
    ASSERT_TRUE(Run(page, kGo));
    ExpectCounts(page, without, "half-installed lines left out");
}

} // namespace
