// Reports of real text comparisons, run through the text controller as an unattended
// run does, held against GNU diff on the real pairs under tests/data/endtoend: the
// summary's counts, the prefixed lines and hunks of differences in context (diff -U3),
// the rows of side by side (diff -y), and each run of the classic list and the
// one-pane layout (diff's line groups).
#include "comparewindow/model/HeadlessTextSession.h"
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "comparewindow/model/TextReportSession.h"
#include "files/FileDigest.h"
#include "platform/MemoryInfo.h"
#include "reports/DifferenceSummary.h"
#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"
#include "reports/ReportWriter.h"
#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"

#include "Config/SettingsSandbox.h"
#include "endtoend/GnuDiff.h"
#include "endtoend/RealPairs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace {

// How a session lays its lines out (and whether it compares their line ends).
struct Layout
{
    int tabStop = 4;
    bool relational = false;
    bool showWhitespace = false;
    bool lineNumbers = true;
    bool lineEnds = false;
    bool compareLineEnds = false;
};

// A finished comparison of the files written for the panes.
class ComparedText
{
public:
    ComparedText(const std::vector<std::string>& paths, const std::string& work, int showMode = 0,
                 Layout layout = Layout())
    {
        stSessionSettings settings;
        ReadSessionDefaults(*zdConfig::Instance(), settings);
        settings.mode = paths.size() == 3 ? 4 : 3;
        settings.tabStop = layout.tabStop;
        settings.relationalLines = layout.relational ? 1 : 0;
        settings.showMode = showMode;
        if (layout.compareLineEnds)
            settings.ignore.m_ignoreLineTerminators = 0;
        for (size_t i = 0; i < paths.size(); ++i)
            settings.panes[i].path = wxString::FromUTF8(paths[i]);
        session = std::make_unique<HeadlessTextSession>(settings, wxString::FromUTF8(work));
        result = session->Compare(&problem);
        TextReportSession::Options options;
        options.showWhitespace = layout.showWhitespace;
        options.showLineNumbers = layout.lineNumbers;
        options.showLineEnds = layout.lineEnds;
        report = std::make_unique<TextReportSession>(*session, options);
    }

    // The report body of a format (no header, footer or summary).
    std::string Body(int format, unsigned showMode, bool unicode = true)
    {
        stReportSettings settings;
        settings.format = format;
        settings.unicode = unicode;
        settings.header = settings.footer = "";
        settings.disableHeaderSeparator = settings.disableFooterSeparator = true;
        std::string bytes;
        ReportOut out(unicode, [&bytes](const char* data, size_t length, std::string*) {
            bytes.append(data, length);
            return true;
        });
        session->SetShowMode(static_cast<int>(showMode));
        stReportRequest request;
        request.reportType = showMode;
        request.noHeaderFooter = true;
        WriteReport(*report, request, settings, out);
        out.Flush();
        // Up to the summary.
        const size_t summary = bytes.find("Report type:");
        return bytes.substr(0, summary);
    }

    std::unique_ptr<HeadlessTextSession> session;
    std::unique_ptr<TextReportSession> report;
    int result = -1;
    wxString problem;
};

// The report's lines without their CR LF.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

std::vector<std::string> RunLines(const std::vector<std::string>& argv)
{
    const zdPlatform::ProcessOutput output = zdPlatform::RunProcess(argv);
    EXPECT_TRUE(output.started);
    return output.out;
}

// Equal lists, or the first place where they part.
void ExpectSameLines(const std::vector<std::string>& got, const std::vector<std::string>& expected,
                     const std::string& what)
{
    const size_t common = std::min(got.size(), expected.size());
    for (size_t i = 0; i < common; ++i)
        if (got[i] != expected[i]) {
            ADD_FAILURE() << what << " line " << i << ": \"" << got[i] << "\" where diff has \""
                          << expected[i] << "\"";
            return;
        }
    EXPECT_EQ(got.size(), expected.size()) << what;
}

// The engine's blocks stand where diff's hunks stand.
bool SameBlocks(const zdxResult* list, const std::vector<DiffHunk>& hunks)
{
    size_t next = 0;
    for (const change_info* block = list ? list->GetList(0) : nullptr; block;
         block = block->m_next) {
        if (block->IsIgnored())
            continue;
        if (next >= hunks.size())
            return false;
        const DiffHunk& h = hunks[next++];
        const bool first =
            block->m_kind == 'a' || (block->m_first0 == h.first1 && block->m_last0 == h.last1);
        const bool second =
            block->m_kind == 'd' || (block->m_first1 == h.first2 && block->m_last1 == h.last2);
        if (block->m_kind != h.kind || !first || !second)
            return false;
    }
    return next == hunks.size();
}

class TextReportsSmall : public ::testing::Test
{
protected:
    SettingsSandbox sandbox;
    TempDir dir;
    TempDir work;
};

// The texts of diff's line groups: for each group, its kind (' ' unchanged, '<' old
// lines only, '>' new lines only, '|' changed) and its old and new lines.
struct LineGroup
{
    char kind = ' ';
    std::vector<std::string> left;
    std::vector<std::string> right;
};

std::vector<LineGroup> DiffGroups(const std::string& a, const std::string& b)
{
    // Each group opens with a marker line, then its lines each prefixed by the side.
    const std::vector<std::string> lines = RunLines(
        {"/usr/bin/diff", "--unchanged-group-format=@ \n%=", "--old-group-format=@<\n%<",
         "--new-group-format=@>\n%>", "--changed-group-format=@|\n%<%>",
         "--unchanged-line-format=B%L", "--old-line-format=L%L", "--new-line-format=R%L", a, b});
    std::vector<LineGroup> groups;
    for (const std::string& line : lines) {
        if (line.size() == 2 && line[0] == '@') {
            groups.push_back({line[1], {}, {}});
            continue;
        }
        if (groups.empty() || line.empty())
            continue;
        const std::string text = line.substr(1);
        if (line[0] == 'B' || line[0] == 'L')
            groups.back().left.push_back(text);
        if (line[0] == 'B' || line[0] == 'R')
            groups.back().right.push_back(text);
    }
    return groups;
}

// The file as the report shows its lines: tabs expanded to the session's 4 columns.
std::string ExpandedCopy(const std::string& path)
{
    std::string bytes;
    for (const std::string& line : RunLines({"/usr/bin/expand", "-t", "4", path}))
        bytes += line + "\n";
    if (!TempDir::ReadFile(path).empty() && TempDir::ReadFile(path).back() != '\n')
        bytes.pop_back();
    const std::string x = path + ".x";
    TempDir::WriteFile(x, bytes);
    return x;
}

class TextReports : public ::testing::TestWithParam<RealPair>
{
protected:
    void SetUp() override
    {
        first = Copy(GetParam().first, "1-");
        second = Copy(GetParam().second, "2-");
        firstX = ExpandedCopy(first);
        secondX = ExpandedCopy(second);
    }
    std::string Copy(const std::string& name, const std::string& prefix)
    {
        const std::string path = dir.File(prefix + name);
        TempDir::WriteFile(path, DataFile(name));
        return path;
    }
    ComparedText Compare(int showMode = 0)
    {
        ComparedText compared({first, second}, work.Path(), showMode);
        EXPECT_EQ(compared.result, 0) << compared.problem;
        return compared;
    }

    SettingsSandbox sandbox;
    TempDir dir;
    TempDir work;
    std::string first;
    std::string second;
    std::string firstX;
    std::string secondX;
};

TEST_P(TextReports, SummaryCountsAreGnuDiffs)
{
    ComparedText compared = Compare();
    const DiffCounts expected = CountsOf(GnuDiffHunks(first, second));
    const stPairCounts counts = CountPair(compared.report->PairResult(1));
    EXPECT_EQ(counts.blocks, expected.blocks);
    EXPECT_EQ(counts.linesA, expected.linesA);
    EXPECT_EQ(counts.linesB, expected.linesB);
    const wxString summary = GetDiffInfoString(*compared.report, true, 0);
    EXPECT_NE(summary.find(wxString::Format(" %d : %d line", expected.linesA, expected.linesB)),
              wxString::npos)
        << summary;
}

// Differences in context (a body in show mode 0) against diff -U3 of the files as the
// report shows their lines: "+ " lines are diff's "-" lines, "- " lines its "+" lines,
// the others its context, each in order; hunks split where three or more matching lines
// stand between changes.
void ExpectUnifiedDiffsLines(const std::string& body, const std::string& first,
                             const std::string& second, const zdxResult* pair)
{
    std::vector<std::string> report = Lines(body);
    const auto files = std::find(report.begin(), report.end(), "-----------");
    ASSERT_NE(files, report.end());
    report.erase(report.begin(), files + 1);
    std::vector<std::string> diff = RunLines({"/usr/bin/diff", "-U3", first, second});
    ASSERT_GE(diff.size(), 2u);
    diff.erase(diff.begin(), diff.begin() + 2);
    std::map<std::string, std::vector<std::string>> expected;
    std::map<std::string, std::vector<std::string>> got;
    auto classOf = [](const std::string& line) {
        return line.rfind("+ ", 0) == 0 ? "+" : line.rfind("- ", 0) == 0 ? "-" : " ";
    };
    for (const std::string& line : diff) {
        if (line.rfind("@@", 0) == 0 || line.rfind("\\", 0) == 0)
            continue;
        const std::string shown = line[0] == '-'   ? "+ " + line.substr(1)
                                  : line[0] == '+' ? "- " + line.substr(1)
                                                   : line.substr(1);
        expected[classOf(shown)].push_back(shown);
    }
    int hunks = 0;
    for (const std::string& line : report) {
        if (line.rfind("@@ +", 0) == 0) {
            ++hunks;
            continue;
        }
        got[classOf(line)].push_back(line);
    }
    const std::vector<DiffHunk> changes = GnuDiffHunks(first, second);
    if (!SameBlocks(pair, changes)) {
        // Where the engine set a block elsewhere among equal lines than diff, the same
        // lines were still added and removed.
        for (const char* side : {"+", "-"}) {
            std::sort(got[side].begin(), got[side].end());
            std::sort(expected[side].begin(), expected[side].end());
            ExpectSameLines(got[side], expected[side], side);
        }
        return;
    }
    ExpectSameLines(got["+"], expected["+"], "file 1");
    ExpectSameLines(got["-"], expected["-"], "file 2");
    ExpectSameLines(got[" "], expected[" "], "context");
    int expectedHunks = changes.empty() ? 0 : 1;
    for (size_t i = 1; i < changes.size(); ++i)
        expectedHunks += changes[i].first1 - (changes[i - 1].last1 + 1) >= 3 ? 1 : 0;
    EXPECT_EQ(hunks, expectedHunks);
}

TEST_P(TextReports, DifferencesInContextAgainstUnifiedDiff)
{
    ComparedText compared = Compare();
    ExpectUnifiedDiffsLines(compared.Body(1, 0), firstX, secondX, compared.report->PairResult(1));
}

// The rows of diff -y: the left texts (cut at 60 columns) of the rows with a line of
// file 1, in order, the right texts of the rows with a line of file 2, and the matching
// rows. Inside a changed block the panes pair the most alike lines, where diff -y pairs
// them in order, so the texts of each side are compared, not their pairing.
TEST_P(TextReports, SideBySideAgainstDiffY)
{
    ComparedText compared = Compare();
    auto trim = [](std::string text) {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    };
    struct Sides
    {
        std::vector<std::string> left;
        std::vector<std::string> right;
        int matching = 0;
    };
    Sides expected;
    for (const std::string& line :
         RunLines({"/usr/bin/diff", "-y", "-t", "--tabsize=4", "-W", "124", firstX, secondX})) {
        const char marker = line.size() > 61 ? line[61] : ' ';
        if (marker != '>')
            expected.left.push_back(trim(line.substr(0, std::min<size_t>(60, line.size()))));
        if (marker != '<')
            expected.right.push_back(line.size() > 64 ? line.substr(64) : "");
        expected.matching += marker == ' ' ? 1 : 0;
    }
    Sides got;
    for (const std::string& line : Lines(compared.Body(0, 0))) {
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string marker = line.substr(tab + 1, 2);
        const wxString rest = wxString::FromUTF8(line.substr(tab + 4));
        if (marker != "!>")
            got.left.push_back(trim(std::string(rest.Left(60).utf8_str())));
        if (marker != "<!")
            got.right.push_back(std::string(rest.Mid(65).utf8_str()));
        got.matching += marker == "  " ? 1 : 0;
        EXPECT_LE(rest.Mid(65).length(), 60u);
    }
    // diff -y lays its columns out in bytes, the report in characters.
    if (GetParam().beyondAscii)
        return;
    EXPECT_EQ(got.matching, expected.matching);
    ExpectSameLines(got.left, expected.left, "file 1");
    ExpectSameLines(got.right, expected.right, "file 2");
}

// Classic list and one pane: each run between separators is one of diff's line groups,
// in every show mode, with the group's lines of each file.
TEST_P(TextReports, ListRunsAreDiffsLineGroups)
{
    const std::vector<LineGroup> groups = DiffGroups(firstX, secondX);
    for (unsigned showMode = 0; showMode <= 2; ++showMode) {
        ComparedText compared = Compare(static_cast<int>(showMode));
        const bool exact =
            SameBlocks(compared.report->PairResult(1), GnuDiffHunks(firstX, secondX));
        std::vector<LineGroup> expected;
        for (const LineGroup& group : groups)
            if ((group.kind == ' ') ? showMode != 1 : showMode != 2)
                expected.push_back(group);
        // Classic list: "N\tMM\ttext", a changed row's right text on the next line.
        std::vector<LineGroup> runs(1);
        std::string previousMarker;
        for (const std::string& line : Lines(compared.Body(3, showMode))) {
            if (line == "=======") {
                runs.emplace_back();
                continue;
            }
            const size_t tab = line.find('\t');
            const std::string marker = line.substr(tab + 1, 2);
            const std::string text = line.substr(tab + 4);
            const bool second = marker == "* " && previousMarker == "* " &&
                                line.substr(0, tab).find_first_not_of(' ') == std::string::npos;
            previousMarker = second ? "" : marker;
            LineGroup& run = runs.back();
            run.kind = marker == "  " ? ' ' : '|';
            if (marker == "  " || (marker == "* " && !second) || marker == "<!")
                run.left.push_back(text);
            if (marker == "  " || second || marker == "!>")
                run.right.push_back(text);
        }
        runs.erase(std::remove_if(
                       runs.begin(), runs.end(),
                       [](const LineGroup& run) { return run.left.empty() && run.right.empty(); }),
                   runs.end());
        if (!exact) {
            // A block set elsewhere among equal lines (at a file's end it may leave no
            // unchanged run after it): the same lines still differ.
            auto all = [](const std::vector<LineGroup>& list, bool left) {
                std::vector<std::string> lines;
                for (const LineGroup& run : list)
                    if (run.kind != ' ')
                        lines.insert(lines.end(), (left ? run.left : run.right).begin(),
                                     (left ? run.left : run.right).end());
                std::sort(lines.begin(), lines.end());
                return lines;
            };
            ExpectSameLines(all(runs, true), all(expected, true), "file 1");
            ExpectSameLines(all(runs, false), all(expected, false), "file 2");
            continue;
        }
        ASSERT_EQ(runs.size(), expected.size()) << "show mode " << showMode;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].left, expected[i].left) << "show mode " << showMode << " run " << i;
            EXPECT_EQ(runs[i].right, expected[i].right) << "show mode " << showMode << " run " << i;
            EXPECT_EQ(runs[i].kind == ' ', expected[i].kind == ' ');
        }
        // One pane (file 1): the runs between "-------" lines hold each group's old lines.
        std::vector<std::vector<std::string>> pane(1);
        for (const std::string& line : Lines(compared.Body(2, showMode))) {
            if (line == std::string(120, '-'))
                continue; // the layout's own header separator
            if (line == "-------") {
                pane.emplace_back();
                continue;
            }
            const size_t tab = line.find('\t');
            const std::string marker = line.substr(tab + 1, 2);
            if (marker != "!>")
                pane.back().push_back(line.substr(tab + 4));
        }
        pane.erase(
            std::remove_if(pane.begin(), pane.end(), [](const auto& run) { return run.empty(); }),
            pane.end());
        std::vector<std::vector<std::string>> old;
        for (const LineGroup& group : expected)
            if (!group.left.empty())
                old.push_back(group.left);
        if (showMode == 0 && exact)
            EXPECT_EQ(pane, old);
    }
}

// The summary's line counts are the files' lines as wc -l counts them, an unterminated
// last line counted too (as GNU diff numbers it): never the empty line the text model
// keeps after a final line end.
TEST_F(TextReportsSmall, LineCountsAreWcLsWithAnUnterminatedLastLine)
{
    const char* const texts[] = {"one\ntwo\nthree", "one\ntwo\nthree\n", "one\r\ntwo\r\n", "\n",
                                 "one\n\n\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        const std::string a = dir.File("a.txt");
        const std::string b = dir.File("b.txt");
        TempDir::WriteFile(a, text);
        TempDir::WriteFile(b, std::string(text) + "last\n");
        ComparedText compared({a, b}, work.Path());
        ASSERT_EQ(compared.result, 0) << compared.problem;
        for (int file = 1; file <= 2; ++file) {
            const std::string path = file == 1 ? a : b;
            const std::string bytes = TempDir::ReadFile(path);
            const std::vector<std::string> wc = RunLines({"/usr/bin/wc", "-l", path});
            ASSERT_FALSE(wc.empty());
            const int lines = std::stoi(wc.front()) + (bytes.back() != '\n' ? 1 : 0);
            EXPECT_EQ(lines, compared.report->RealLineCount(file)) << "file " << file;
        }
    }
}

// 3-way: the pair 2-3 section of differences in context holds diff -U3 FILE2 FILE3's
// lines, file 2's marked "- ", file 3's "~ ".
TEST_F(TextReportsSmall, ThreeWayPairTwoThreeAgainstUnifiedDiff)
{
    std::vector<std::string> paths;
    for (const char* name : {"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"}) {
        paths.push_back(dir.File(name));
        TempDir::WriteFile(paths.back(), DataFile(name));
    }
    ComparedText compared(paths, work.Path());
    ASSERT_EQ(compared.result, 0) << compared.problem;
    const std::vector<std::string> report = Lines(compared.Body(1, 0));
    const auto open = std::find(report.begin(), report.end(), "++++++ [ 2 ] - [ 3 ] ++++++");
    const auto close = std::find(report.begin(), report.end(), "------ [ 2 ] - [ 3 ] ------");
    ASSERT_TRUE(open != report.end() && close != report.end() && open < close);
    std::map<std::string, std::vector<std::string>> got;
    std::map<std::string, std::vector<std::string>> expected;
    for (auto line = open + 1; line != close; ++line)
        if (line->rfind("@@ -", 0) != 0)
            got[line->substr(0, 2)].push_back(*line);
    const std::string second = ExpandedCopy(paths[1]);
    const std::string third = ExpandedCopy(paths[2]);
    std::vector<std::string> diff = RunLines({"/usr/bin/diff", "-U3", second, third});
    ASSERT_GE(diff.size(), 2u);
    for (auto line = diff.begin() + 2; line != diff.end(); ++line) {
        if (line->rfind("@@", 0) == 0 || line->empty() || (*line)[0] == ' ')
            continue;
        const std::string shown = ((*line)[0] == '-' ? "- " : "~ ") + line->substr(1);
        expected[shown.substr(0, 2)].push_back(shown);
    }
    ASSERT_FALSE(expected["- "].empty());
    const bool exact = SameBlocks(compared.report->PairResult(2), GnuDiffHunks(second, third));
    for (const char* side : {"- ", "~ "}) {
        if (!exact) {
            std::sort(got[side].begin(), got[side].end());
            std::sort(expected[side].begin(), expected[side].end());
        }
        ExpectSameLines(got[side], expected[side], side);
    }
}

// The block of a line as the summary's callers and the merges find it, in relational
// lines mode: none for line 0, a matching line or before a result; in a block, the
// unpaired lines of the blocks before it as each side's row offset.
TEST_F(TextReportsSmall, GetBlockByLineFindsTheBlockOfALine)
{
    const std::string a = dir.File("a.txt");
    const std::string b = dir.File("b.txt");
    TempDir::WriteFile(a, "one\ntwo\nthree\nfour\nfive\nsix\n");
    TempDir::WriteFile(b, "one\nTWO\nextra 1\nextra 2\nthree\nfour\nFIVE\nsix\n");
    stSessionSettings settings;
    ReadSessionDefaults(*zdConfig::Instance(), settings);
    settings.mode = 3;
    settings.relationalLines = 1;
    settings.panes[0].path = wxString::FromUTF8(a);
    settings.panes[1].path = wxString::FromUTF8(b);
    HeadlessTextSession session(settings, wxString::FromUTF8(work.Path()));
    int offset1 = -1, offset2 = -1;
    EXPECT_FALSE(session.GetBlockByLine(1, 2, false, offset1, offset2)); // no result yet
    wxString problem;
    ASSERT_EQ(session.Compare(&problem), 0) << problem;
    // A line before a block names that block; after the last, none.
    struct Case
    {
        int line;
        bool rightSide;
        bool found;
        bool level; // a line the block's rows start from (no padding row before it)
    } cases[] = {
        {0, false, false, false}, {1, false, true, false}, {2, false, true, false},
        {3, true, true, true},    {5, false, true, true},  {7, true, true, true},
        {6, false, false, false},
    };
    const CMainTextWrapper& rows = *session.Controller()->m_pTextWrapper;
    for (const Case& c : cases) {
        offset1 = offset2 = -1;
        EXPECT_EQ(session.GetBlockByLine(1, c.line, c.rightSide, offset1, offset2), c.found)
            << c.line;
        if (!c.found)
            EXPECT_EQ(offset1, -1);
        if (!c.level)
            continue;
        // The line's row is the line plus its side's offset.
        const int offset = c.rightSide ? offset2 : offset1;
        EXPECT_EQ(
            const_cast<CMainTextWrapper&>(rows).GetVirtualLineNum(c.rightSide ? 1 : 0, c.line),
            c.line + offset)
            << c.line;
    }
    // Past the first block the first side runs a row ahead: its unpaired line stands
    // opposite the second side's extra lines.
    ASSERT_TRUE(session.GetBlockByLine(1, 5, false, offset1, offset2));
    EXPECT_EQ(offset1, 1);
    // A 2-way session has no pair 2-3.
    EXPECT_FALSE(session.GetBlockByLine(2, 2, false, offset1, offset2));
}

// The SHA-256 of bytes, in upper-case hex.
std::string Sha256Of(const std::string& bytes)
{
    struct StringSource : DigestSource
    {
        explicit StringSource(const std::string& text) : bytes(text) {}
        ssize_t Read(void* buffer, size_t size) override
        {
            const size_t n = std::min(size, bytes.size() - at);
            std::memcpy(buffer, bytes.data() + at, n);
            at += n;
            return static_cast<ssize_t>(n);
        }
        const std::string& bytes;
        size_t at = 0;
    };
    StringSource source(bytes);
    return CZD_CRC::digest_calculatehash(kDigestSha256, source);
}

// Side by side on real files, to the byte: each layout option and show mode, 2-way and
// 3-way, against the digest of the report it gives.
TEST_F(TextReportsSmall, SideBySideBytesOfRealFiles)
{
    struct Case
    {
        std::vector<const char*> files;
        int showMode;
        Layout layout;
        bool unicode;
        const char* sha256;
    } cases[] = {
        {{"frame-old.cpp", "frame-new.cpp"},
         0,
         {},
         true,
         "8151D282BCD393EC2AB5380135C9A73ACDABFD2DFDF17B59112FC36F99D6184A"},
        {{"frame-old.cpp", "frame-new.cpp"},
         1,
         {},
         true,
         "7C7EA3D1BE86A41FC4C6A763CC3A364696329653FA1B1B885B39F349F228D31E"},
        {{"frame-old.cpp", "frame-new.cpp"},
         2,
         {},
         true,
         "E109EC28BFC64DC52296928C7060323BB6E81A68D10157FBF51A87BBA46A2301"},
        {{"frame-old.cpp", "frame-new.cpp"},
         0,
         {8, true, false},
         true,
         "3F5BCAB132DD54BD4FDC15EC7397165E0F90654E9BFB54B4EEA8AA2585C6895D"},
        {{"frame-old.cpp", "frame-new.cpp"},
         1,
         {4, true, false},
         true,
         "3D552644214E2FE455A4049AE0DD7F70B7D5DE0DCADAD2F2FF61B275BDBB20B7"},
        {{"string-old.h", "string-new.h"},
         0,
         {3, false, true},
         true,
         "35097B2429859BCD1D07C35C9794A53DA1CFC39A58725C98A3841FE7988BDB60"},
        {{"changelog-old.txt", "changelog-new.txt"},
         0,
         {},
         true,
         "D6D537606F81C8D84711F9218F35ABB01C1FC1B311FDCD6607484BF9BA0D6B87"},
        {{"changelog-old.txt", "changelog-new.txt"},
         0,
         {},
         false,
         "789ADC3FAE9DDF187EFB76A601D983FA8FCE885D04622F99E05E9BAE0A6FB206"},
        {{"changelog-old.txt", "changelog-new.txt"},
         1,
         {4, true, true},
         true,
         "C5E64A820D0E48686C21A6F9ECD7C40EA0591885A1878D83074130448E7D1952"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         0,
         {},
         true,
         "63E347673EC15A0BB9A91BA17A4CDDD87DB0440DC0B40E6AA5335E873E6F08C3"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         1,
         {},
         true,
         "AFD79371810BBFBACBCD0FF7D99AB40BE10F895361DED640C8A4A8572E528DBC"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         0,
         {4, true, false},
         true,
         "F4B0C02EC7CD1535D2297D6A4F043F17A936FFCD8B6D162B7AED4B50C01FD0B4"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> paths;
        for (const char* name : c.files) {
            paths.push_back(dir.File(name));
            TempDir::WriteFile(paths.back(), DataFile(name));
        }
        ComparedText compared(paths, work.Path(), c.showMode, c.layout);
        ASSERT_EQ(compared.result, 0) << compared.problem;
        const std::string body = compared.Body(0, static_cast<unsigned>(c.showMode), c.unicode);
        EXPECT_EQ(Sha256Of(body), c.sha256)
            << c.files[0] << " show mode " << c.showMode << " tab " << c.layout.tabStop
            << " relational " << c.layout.relational << " whitespace " << c.layout.showWhitespace
            << " unicode " << c.unicode;
    }
}

// Memory so small that every file opens in large mode.
zdPlatform::MemoryInfo LowMemory()
{
    zdPlatform::MemoryInfo info;
    info.available = 64 * 1024;
    info.physical = 1024 * 1024;
    return info;
}

// The classic list (format 3) and one pane (format 2) on real files, to the byte: each
// layout option, show mode and shown pane, 2-way and 3-way, from the in-memory and the
// large-mode line store, against the digest of the report it gives.
TEST_F(TextReportsSmall, ListAndOnePaneBytesOfRealFiles)
{
    struct Case
    {
        std::vector<const char*> files;
        int format;
        int showMode;
        Layout layout;
        bool unicode;
        int pane; // the active pane and pair
        int pair;
        const char* sha256;
        // From the large-mode store where it differs: its relational 3-way rows.
        const char* largeSha256 = nullptr;
    } cases[] = {
        {{"frame-old.cpp", "frame-new.cpp"},
         3,
         0,
         {},
         true,
         1,
         1,
         "F021B40399EA1ED9EBA07DBFEB3E50E3B90EC847A37345066AECC96551A268ED"},
        {{"frame-old.cpp", "frame-new.cpp"},
         3,
         1,
         {},
         true,
         1,
         1,
         "2B0F6DB12EF507AE99DCB359D89A21F0DFB700298BAB9903A7850E3D4CD01575"},
        {{"frame-old.cpp", "frame-new.cpp"},
         3,
         2,
         {},
         true,
         1,
         1,
         "5332E9D13EF4EA277CE48DDFAB17C10B3DE8B9F1AC5D48E99C8BBA362A6B4910"},
        {{"string-old.h", "string-new.h"},
         3,
         0,
         {8, true, false},
         true,
         1,
         1,
         "6B2DD33C07BDBBA658E3BC73814E86EB2C599ABFF582270F45B3C6E48B1C389F"},
        {{"frame-old.cpp", "frame-new.cpp"},
         3,
         1,
         {4, true, false, false},
         true,
         1,
         1,
         "E994185DBD206AB7EEF3618284B82EB8AD84D56D79855C30A3E49E22A3F7767E"},
        {{"string-old.h", "string-new.h"},
         3,
         0,
         {3, false, true},
         true,
         1,
         1,
         "352649E7550630BB82500F85B99728C99CDD792CF5614D20C227B7C9C10D1D90"},
        {{"changelog-old.txt", "changelog-new.txt"},
         3,
         0,
         {},
         true,
         1,
         1,
         "B151E542F6404A9686E478260D991398D4C45D3F799CCE2405A5F6FAF996045E"},
        {{"changelog-old.txt", "changelog-new.txt"},
         3,
         0,
         {},
         false,
         1,
         1,
         "786F9DCB76DD7A5A565A41831366621D0395613352D28754C4C8EF4A9A910D2C"},
        {{"changelog-old.txt", "changelog-new.txt"},
         3,
         1,
         {4, true, true},
         true,
         1,
         1,
         "D0CC6EF6EDB796C78F06D09F31B24B0F720ABD8E8DC53318FFF67B1A9437D58F"},
        {{"apt-term-old.log", "apt-term-new.log"},
         3,
         0,
         {},
         false,
         1,
         1,
         "694391D3AB26B8AC7C74734D327E88DFD3AD82AB2BD66CC6D04F1CBDB1FB5482"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         3,
         0,
         {},
         true,
         1,
         1,
         "7FD195ECD337FB1B01F61E6C4DD0CC21B4A4C9B07C49CF536C57E3101B521661"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         3,
         1,
         {},
         true,
         1,
         1,
         "16420E01B39A43A797A89C048DB28E32CE64B9B34D541DFE95B8DAB5DCE1EB2D"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         3,
         2,
         {},
         true,
         1,
         1,
         "2C586B7F89C732A7D71511854160E3D46DC0FF433B0CE4A28FBF78538C35E930"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         3,
         0,
         {4, true, false},
         true,
         1,
         1,
         "328858033FBE2CAE21442417ADD43BD73345D2B0B82D5262BA3F7E0193D38B9A",
         "1DBB922FD788DC4DDCFD1C55AD3E70B36FBF393319E8A862CD1F056E8BAEA74B"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         3,
         1,
         {4, false, false, false},
         true,
         1,
         1,
         "EB025FE36F5DD12E2A74E26DF6C086106AE1EC37CF3B6F446F7265B3013F33FC"},
        {{"frame-old.cpp", "frame-new.cpp"},
         2,
         0,
         {},
         true,
         1,
         1,
         "01044608D78222A3092C0665E0361D83D9019D02B39E46E7F2298B1600FC9A4B"},
        {{"frame-old.cpp", "frame-new.cpp"},
         2,
         1,
         {},
         true,
         1,
         1,
         "4FC83C6C291BA2362071A0D318C9A5E4910E5C99C0956F4C54950AE80D0BFCA3"},
        {{"frame-old.cpp", "frame-new.cpp"},
         2,
         2,
         {},
         true,
         1,
         1,
         "6315D7C3954EBFD1803BA466FC978EC8C79A4DBFB9C1BCC071F9D5755E5460FF"},
        {{"frame-old.cpp", "frame-new.cpp"},
         2,
         0,
         {},
         true,
         2,
         1,
         "8583B4A1DBC42FED2B8B5F3C4063A3622FD47E41957060B03AFB5517847441AD"},
        {{"frame-old.cpp", "frame-new.cpp"},
         2,
         0,
         {8, true, false},
         true,
         2,
         1,
         "84FBED4344462AAA0A539FC581EA8E5C51851DFBF7489754842837E35B8CF1DA"},
        {{"frame-old.cpp", "frame-new.cpp"},
         2,
         1,
         {4, false, false, false},
         true,
         1,
         1,
         "C05964D84835B084F4A20DA5BD51423286C47A48C5A1BB050A4A46EBAC51AAC3"},
        {{"string-old.h", "string-new.h"},
         2,
         0,
         {3, false, true},
         true,
         1,
         1,
         "828BCC0FD63C17E90D3FF79F3A4177F1F696788E31040BE43FDE36421571DBE0"},
        {{"changelog-old.txt", "changelog-new.txt"},
         2,
         0,
         {},
         false,
         2,
         1,
         "D3A1D9629C62D5B15D222131AB020156B68E44CFD9BAB99D1BFF6E2EE95274C7"},
        {{"changelog-old.txt", "changelog-new.txt"},
         2,
         0,
         {4, true, true},
         true,
         1,
         1,
         "CB7EE3FE19901B5EB95D1656367EAFE4CC5EDEE902D69BFEA1E2B1442A29253C"},
        {{"apt-term-old.log", "apt-term-new.log"},
         2,
         0,
         {},
         false,
         1,
         1,
         "2447AAD6E6774D8157681F11C6D1B1FBDC3CB69004FB6D3FC2D55AA7D23A9739"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         2,
         0,
         {},
         true,
         1,
         1,
         "B6CA5AD214D2C0B51D83A1BCCF526D5D3205B25B32D91F816CF95B01FB0B1C92"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         2,
         1,
         {},
         true,
         2,
         1,
         "07D2887BDED1990D1D051746229DC07D7BB97C6263861B14A738D508E424373C"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         2,
         0,
         {4, true, false},
         true,
         2,
         2,
         "DFB4EE36705C00BBF2AD2F593905246AB7A1CD2F545C72EEF7951C2CEBF0C9C0",
         "14D3A7F1EF693F96A987F76373C6BDC1CBCB82811D75A8A8F7DF9995AF9A16D6"},
        {{"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"},
         2,
         2,
         {},
         true,
         3,
         2,
         "1665C922647F3A6BC4B7946E08FD67BC1068B6F4366E3D226097F29E5C320C51"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> paths;
        for (const char* name : c.files) {
            paths.push_back(dir.File(name));
            TempDir::WriteFile(paths.back(), DataFile(name));
        }
        // The large-mode line store gives the same bytes.
        for (const bool large : {false, true}) {
            zdPlatform::SetMemoryInfoProvider(large ? LowMemory
                                                    : std::function<zdPlatform::MemoryInfo()>());
            ComparedText compared(paths, work.Path(), c.showMode, c.layout);
            zdPlatform::SetMemoryInfoProvider({});
            ASSERT_EQ(compared.result, 0) << compared.problem;
            ASSERT_EQ(compared.session->Session().largeMode, large);
            compared.session->Controller()->m_nActivePane = c.pane;
            compared.session->Controller()->m_nActivePair = c.pair;
            const std::string body =
                compared.Body(c.format, static_cast<unsigned>(c.showMode), c.unicode);
            EXPECT_EQ(Sha256Of(body), large && c.largeSha256 ? c.largeSha256 : c.sha256)
                << c.files[0] << " format " << c.format << " show mode " << c.showMode << " tab "
                << c.layout.tabStop << " relational " << c.layout.relational << " whitespace "
                << c.layout.showWhitespace << " numbers " << c.layout.lineNumbers << " unicode "
                << c.unicode << " pane " << c.pane << " pair " << c.pair << " large " << large;
        }
    }
}

// A real file with its line ends mixed: each line ends, by its text, in CR LF, LF or a
// lone CR, so that equal lines keep equal ends. The first line ends in a lone CR in the
// Mac family (the detector knows its files by that), else in LF, and a lone CR is then
// a character of its line.
std::string WithMixedLineEnds(const std::string& bytes, bool mac)
{
    static const char* const kEnds[] = {"\r\n", "\n", "\r"};
    std::string mixed;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            mixed.append(bytes, start, std::string::npos);
            break;
        }
        const std::string line = bytes.substr(start, end - start);
        unsigned sum = 0;
        for (const unsigned char byte : line)
            sum += byte;
        mixed += line;
        mixed += start == 0 ? (mac ? "\r" : "\n") : kEnds[sum % 3];
        start = end + 1;
    }
    return mixed;
}

// Python reads the file's bytes and writes, in the report's encoding ("?" for what
// ISO 8859-1 lacks), one line per line of the store, as a report shows it with line ends
// marked: tabs expanded to 4 columns, a CR inside the line as "±", the line end as "¶"
// (CR LF), "¬" (LF) or "±" (CR). The Mac family ends lines at CR, LF and CR LF, the
// others at LF only.
const char* const kShownLines = R"(
import sys
family, encoding, source, target = sys.argv[1:]
data = open(source, 'rb').read()
if family == 'mac':
    lines = data.splitlines(keepends=True)
else:
    lines = [line + b'\n' for line in data.split(b'\n')]
    lines[-1] = lines[-1][:-1]
    if not lines[-1]:
        lines.pop()
shown = []
for line in lines:
    mark = ''
    for end, sign in ((b'\r\n', '\u00b6'), (b'\n', '\u00ac'), (b'\r', '\u00b1')):
        if line.endswith(end):
            line, mark = line[:-len(end)], sign
            break
    shown.append(line.decode('utf-8').replace('\r', '\u00b1').expandtabs(4) + mark + '\n')
with open(target, 'w', encoding=encoding, errors='replace', newline='') as out:
    out.write(''.join(shown))
)";

std::wstring Decoded(const std::string& bytes, bool unicode)
{
    const wxString text = unicode ? wxString::FromUTF8(bytes.data(), bytes.size())
                                  : wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text.ToStdWstring();
}

std::vector<std::wstring> DecodedLines(const std::vector<std::string>& lines, bool unicode)
{
    std::vector<std::wstring> decoded;
    for (const std::string& line : lines)
        decoded.push_back(Decoded(line, unicode));
    return decoded;
}

// The report's lines that hold a text: "number\t[marker]\ttext" (side by side, classic
// list, one pane), split there.
struct TextRow
{
    std::wstring number; // blanks trimmed
    std::wstring marker;
    std::wstring text;
};

std::vector<TextRow> TextRows(const std::string& body, bool unicode)
{
    std::vector<TextRow> rows;
    for (const std::wstring& line : DecodedLines(Lines(body), unicode)) {
        const size_t tab = line.find(L'\t');
        if (tab == std::wstring::npos || line.size() < tab + 4)
            continue;
        const std::wstring number = line.substr(0, tab);
        const size_t digits = number.find_first_not_of(L' ');
        rows.push_back({digits == std::wstring::npos ? L"" : number.substr(digits),
                        line.substr(tab + 1, 2), line.substr(tab + 4)});
    }
    return rows;
}

std::wstring Column(const std::wstring& text, size_t width)
{
    std::wstring cut = text.substr(0, width);
    cut.resize(width, L' ');
    return cut;
}

// With line ends shown, every layout marks the end of each line as the panes do, as
// Python finds them in the file's bytes: CR LF, LF and lone-CR lines in the Mac family
// and in UTF-8 (where a lone CR stays inside its line), in UTF-8 and ISO 8859-1, from
// the in-memory and the large-mode line store.
TEST_F(TextReportsSmall, LineEndMarksOfRealFiles)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool mac;
    } cases[] = {
        {"changelog-old.txt", "changelog-new.txt", true},
        {"changelog-old.txt", "changelog-new.txt", false},
        {"string-old.h", "string-new.h", true},
        {"string-old.h", "string-new.h", false},
    };
    Layout layout;
    layout.lineEnds = true;
    // Lines that differ in their line ends alone differ, as diff -U3 has them below.
    layout.compareLineEnds = true;
    for (const Case& c : cases) {
        const std::vector<std::string> paths = {dir.File(std::string("1-") + c.first),
                                                dir.File(std::string("2-") + c.second)};
        TempDir::WriteFile(paths[0], WithMixedLineEnds(DataFile(c.first), c.mac));
        TempDir::WriteFile(paths[1], WithMixedLineEnds(DataFile(c.second), c.mac));
        for (const bool unicode : {true, false}) {
            std::vector<std::wstring> shown[2];
            std::string shownFiles[2];
            for (int file = 0; file < 2; ++file) {
                shownFiles[file] = paths[file] + (unicode ? ".utf8" : ".latin1");
                const zdPlatform::ProcessOutput python = zdPlatform::RunProcess(
                    {"/usr/bin/python3", "-c", kShownLines, c.mac ? "mac" : "lf",
                     unicode ? "utf-8" : "latin-1", paths[file], shownFiles[file]});
                ASSERT_EQ(python.exitStatus, 0) << (python.err.empty() ? "" : python.err[0]);
                const std::wstring text = Decoded(TempDir::ReadFile(shownFiles[file]), unicode);
                for (size_t start = 0; start < text.size();) {
                    const size_t end = text.find(L'\n', start);
                    shown[file].push_back(text.substr(start, end - start));
                    start = end + 1;
                }
            }
            for (const wchar_t* mark : {L"\u00B6", L"\u00AC", L"\u00B1"})
                ASSERT_TRUE(
                    std::any_of(shown[0].begin(), shown[0].end(), [&](const std::wstring& line) {
                        return line.find(mark) != std::wstring::npos;
                    }));
            for (const bool large : {false, true}) {
                SCOPED_TRACE(std::string(c.first) + (c.mac ? " mac" : " lf") +
                             (unicode ? " utf-8" : " latin-1") + (large ? " large" : ""));
                zdPlatform::SetMemoryInfoProvider(
                    large ? LowMemory : std::function<zdPlatform::MemoryInfo()>());
                ComparedText compared(paths, work.Path(), 0, layout);
                zdPlatform::SetMemoryInfoProvider({});
                ASSERT_EQ(compared.result, 0) << compared.problem;
                ASSERT_EQ(compared.session->Session().largeMode, large);

                // Side by side: file 1's lines in order in the left column, file 2's in
                // the right, each cut at 60 characters, its mark one of them.
                std::vector<std::wstring> left, right;
                for (const TextRow& row : TextRows(compared.Body(0, 0, unicode), unicode)) {
                    if (row.marker != L"!>" && row.marker != L"!!")
                        left.push_back(row.text.substr(0, 60));
                    if (row.marker != L"<!" && row.marker != L"!!")
                        right.push_back(row.text.size() > 65 ? row.text.substr(65) : L"");
                }
                ASSERT_EQ(left.size(), shown[0].size());
                ASSERT_EQ(right.size(), shown[1].size());
                for (size_t i = 0; i < left.size(); ++i)
                    EXPECT_EQ(left[i], Column(shown[0][i], 60)) << "file 1 line " << i + 1;
                for (size_t i = 0; i < right.size(); ++i)
                    EXPECT_EQ(right[i], shown[1][i].substr(0, 60)) << "file 2 line " << i + 1;

                // Classic list: a numbered row holds that line of file 1, the others
                // file 2's differing lines in order.
                std::vector<std::wstring> changed;
                const zdxReportRows& rows = *compared.report->Rows();
                for (int row = 1; row <= rows.ShownCount(1, 0); ++row) {
                    const stReportRow read = rows.ReadRow(1, row);
                    if (read.type == 1)
                        changed.push_back(shown[1][static_cast<size_t>(read.realLine) - 1]);
                }
                size_t numbered = 0;
                size_t next = 0;
                for (const TextRow& row : TextRows(compared.Body(3, 0, unicode), unicode)) {
                    if (!row.number.empty()) {
                        ++numbered;
                        EXPECT_EQ(row.text, shown[0][std::stoul(row.number) - 1])
                            << "file 1 line " << row.number;
                    } else {
                        ASSERT_LT(next, changed.size());
                        EXPECT_EQ(row.text, changed[next++]) << "file 2 change " << next;
                    }
                }
                EXPECT_EQ(numbered, shown[0].size());
                EXPECT_EQ(next, changed.size());

                // One pane, of file 1 and of file 2: each numbered row holds that line.
                for (const int pane : {1, 2}) {
                    compared.session->Controller()->m_nActivePane = pane;
                    const std::vector<std::wstring>& lines = shown[pane - 1];
                    numbered = 0;
                    for (const TextRow& row : TextRows(compared.Body(2, 0, unicode), unicode)) {
                        if (row.number.empty()) {
                            EXPECT_EQ(row.text, L"");
                            continue;
                        }
                        ++numbered;
                        EXPECT_EQ(row.text, lines[std::stoul(row.number) - 1])
                            << "pane " << pane << " line " << row.number;
                    }
                    EXPECT_EQ(numbered, lines.size()) << "pane " << pane;
                }
                compared.session->Controller()->m_nActivePane = 1;

                // Differences in context against diff -U3 of the lines as shown.
                ExpectUnifiedDiffsLines(compared.Body(1, 0, unicode), shownFiles[0], shownFiles[1],
                                        compared.report->PairResult(1));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RealPairs, TextReports, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
