// Rows and counts of a text comparison of real versions of a source file, each ending
// with a line end, as GNU diff and wc -l count the lines: the panes scrolled to the end
// show numbered rows up to the files' last lines and no row after them, the unattended
// report (-o) lists the first file's lines and counts its matching ones as GNU diff
// leaves them unchanged, and a printout (to a PDF, read back with pdftotext) holds the
// comparison's lines and nothing after them.
#include "journeys/PrintToFile.h"
#include "journeys/TextJourney.h"
#include "support/ProgramOutput.h"

#include <regex>
#include <sstream>

namespace {

int LinesOf(const std::string& path)
{
    return static_cast<int>(SplitLines(TempDir::ReadFile(path)).size());
}

class LineCountJourney : public TextJourney
{
protected:
    void SetUp() override
    {
        TextJourney::SetUp();
        older = Version("frame-old.cpp", "frame old.cpp");
        newer = Version("frame-new.cpp", "frame new.cpp");
        ASSERT_EQ('\n', TempDir::ReadFile(older).back());
        ASSERT_EQ('\n', TempDir::ReadFile(newer).back());
    }

    std::string older;
    std::string newer;
};

TEST_F(LineCountJourney, ThePanesEndWithTheFilesLastLines)
{
    StartOn({older, newer}, 2, 1);
    // The mouse wheel over the second pane, past the end.
    desktop.Tool({"xdotool", "mousemove", std::to_string(screen.TextX(1)),
                  std::to_string(screen.RowY(5)), "click", "--repeat", "300", "--delay", "2", "5"});
    const int lines[2] = {LinesOf(older), LinesOf(newer)};
    // The panes have scrolled to their ends.
    for (size_t pane = 0; pane < 2; ++pane)
        WaitForPaneRows(desktop, screen, pane, [&](const std::vector<PaneRow>& rows) {
            const std::set<int> shown = TextPaneScreen::Numbers(rows);
            return !shown.empty() && *shown.rbegin() == lines[pane];
        });
    const std::vector<std::vector<PaneRow>> panes = Panes();
    for (size_t pane = 0; pane < 2; ++pane) {
        const std::set<int> shown = TextPaneScreen::Numbers(panes[pane]);
        ASSERT_FALSE(shown.empty()) << "pane " << pane + 1;
        EXPECT_EQ(lines[pane], *shown.rbegin()) << "the last numbered row, pane " << pane + 1;
    }
    if (*TextPaneScreen::Numbers(panes[1]).rbegin() != lines[1])
        Keep("last-rows");
}

TEST_F(LineCountJourney, TheReportCountsTheLinesAsGnuDiff)
{
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(0, desktop.RunToEnd({"-o", report, older, newer})) << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const DiffCounts counts = CountsOf(GnuDiffHunks(older, newer));
    const int lines = LinesOf(older);

    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, std::regex("([0-9]+) lines match"))) << text;
    EXPECT_EQ(lines - counts.linesA, std::stoi(match[1])) << "the first file's unchanged lines";
    ASSERT_TRUE(std::regex_search(text, match, std::regex("([0-9]+) : ([0-9]+) lines diff")));
    EXPECT_EQ(counts.linesA, std::stoi(match[1]));
    EXPECT_EQ(counts.linesB, std::stoi(match[2]));

    // Rows of the first file begin with its line number.
    int last = 0;
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        if (std::regex_search(row, match, std::regex("^([0-9]+)\t")))
            last = std::max(last, std::stoi(match[1]));
    }
    EXPECT_EQ(lines, last) << "the last row listed";
}

TEST_F(LineCountJourney, ATextPrintoutEndsWithTheComparisonsLastLines)
{
    // The first 200 lines of each version.
    const auto head = [&](const std::string& path, const std::string& name) {
        const std::vector<std::string> lines = SplitLines(TempDir::ReadFile(path));
        std::string text;
        for (size_t n = 0; n < 200; ++n)
            text += lines[n];
        const std::string cut = desktop.Home() + "/" + name;
        TempDir::WriteFile(cut, text);
        return cut;
    };
    const std::string first = head(older, "first.cpp");
    const std::string second = head(newer, "second.cpp");
    const std::string pdf = desktop.Home() + "/output.pdf";
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(PrintToFile(desktop, pdf));

    // "[ 1 ]     200 ..." is line 200 of the first file (a row both files hold alike
    // shows the first file's number), "==========" parts the runs.
    std::istringstream printed(ProgramOutput({"pdftotext", "-layout", pdf, "-"}));
    const std::regex numbered("^\\[ ([12]) \\] +([0-9]+)");
    int last[2] = {0, 0};
    bool partAfterLast = false;
    for (std::string line; std::getline(printed, line);) {
        std::smatch match;
        if (std::regex_search(line, match, numbered)) {
            const int side = std::stoi(match[1]) - 1;
            last[side] = std::max(last[side], std::stoi(match[2]));
            partAfterLast = false;
        } else if (line.find("==========") != std::string::npos) {
            partAfterLast = true;
        }
    }
    EXPECT_EQ(200, last[0]);
    EXPECT_LE(last[1], 200);
    EXPECT_FALSE(partAfterLast) << "a parting line after the last lines";
}

} // namespace
