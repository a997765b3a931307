// Two files of the same three lines, the first without a final newline, compared as a
// person compares them: with Ignore Line Terminators on (the default) the line ends do
// not count, so the window finds no block and the output window says the files are
// identical, counting their lines as wc -l does (and the unterminated last one). Switched
// off in the Options menu, the window compares again and finds GNU diff's hunk (3c3), as
// the unattended report does.
#include "journeys/MainWindowPlaces.h"
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"

#include <regex>
#include <sys/stat.h>

namespace {

constexpr int kOutputTabX = 262, kOutputTabY = 788;

class FinalNewlineJourney : public TextJourney
{
protected:
    // The output window's newest lines, slid out by its tab.
    std::string OutputText()
    {
        desktop.Click(kOutputTabX, kOutputTabY);
        // Slid out, it shows the summary of the last comparison.
        std::string text;
        EXPECT_TRUE(DesktopProgram::WaitFor(
            [&] {
                text = ScreenText(desktop, 222, 585, 940, 165);
                return !SummaryCounts(text).empty();
            },
            std::chrono::seconds(20)))
            << text;
        return text;
    }

    // "N lines match M block(s) diff A : B line(s) diff" as numbers, read without the
    // blanks (the reading's are not to be trusted) and with a read "O" as a nought.
    static std::vector<int> SummaryCounts(const std::string& text)
    {
        std::string packed;
        for (const char c : text)
            if (c != ' ')
                packed += c == 'O' ? '0' : c;
        std::smatch match;
        const std::regex counts(
            "([0-9]+)lines?match([0-9]+)blocks?diff([0-9]+):([0-9]+)lines?diff");
        if (!std::regex_search(packed, match, counts))
            return {};
        return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
    }

    std::string first = desktop.Home() + "/first.txt";
    std::string second = desktop.Home() + "/second.txt";
};

TEST_F(FinalNewlineJourney, OnlyTheFinalNewlineDiffersAndTheMessagesSayWhatWasCompared)
{
    TempDir::WriteFile(first, "one\ntwo\nthree");
    TempDir::WriteFile(second, "one\ntwo\nthree\n");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(first, second);
    ASSERT_EQ(1u, hunks.size());
    ASSERT_EQ("c 3-3 3-3", HunkText(hunks[0]));
    const DiffCounts counts = CountsOf(hunks);
    const std::vector<int> expected = {3 - counts.linesA, 1, counts.linesA, counts.linesB};
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(0, desktop.RunToEnd({"-o", report, first, second})) << desktop.Output();
    const std::string reported = TempDir::ReadFile(report);

    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "Pair[1-2]-0Block(s)diff")) << StatusSummary(desktop);

    const std::string ignoring = OutputText();
    EXPECT_EQ(ignoring.find("Nothing to compare"), std::string::npos) << ignoring;
    EXPECT_NE(ignoring.find("The files are identical"), std::string::npos) << ignoring;
    EXPECT_EQ(SummaryCounts(ignoring), (std::vector<int>{3, 0, 0, 0})) << ignoring;

    // Options > File Ignore Options > Ignore Line Terminators, off.
    ASSERT_TRUE(OpenMenuByTitle(desktop, "Options")) << "no Options menu";
    ASSERT_TRUE(OpenSubmenuByLabel(desktop, "File Ignore Options")) << "no File Ignore Options";
    ASSERT_TRUE(desktop.ChooseMenuItem({"Right", "Down", "Down", "Down", "Return"}));
    EXPECT_TRUE(WaitStatusSummary(desktop, "Pair[1-2]-1Block(s)diff1:1Line(s)diff"))
        << StatusSummary(desktop);
    const std::string compared = OutputText();
    EXPECT_EQ(SummaryCounts(compared), expected) << compared;
    // The unattended report compares with the settings' ignore options, as the window
    // does before its option is switched off; with the option off in its settings it
    // counts what GNU diff counts.
    EXPECT_EQ(SummaryCounts(reported), (std::vector<int>{3, 0, 0, 0})) << reported;
    const std::string offData = desktop.Home() + "/line ends compared";
    ::mkdir(offData.c_str(), 0700);
    ::mkdir((offData + "/zandolin").c_str(), 0700);
    TempDir::WriteFile(offData + "/zandolin/zdx.conf",
                       "[Settings]\nConfig\\ Version=5\n[IgnoreOptions]\n"
                       "Ignore\\ Line\\ Terminator\\ In\\ Text\\ Compare=false\n");
    const std::string offReport = desktop.Home() + "/report compared.txt";
    ASSERT_EQ(0, desktop.RunToEnd({"-o", offReport, first, second}, {"XDG_DATA_HOME=" + offData}))
        << desktop.Output();
    EXPECT_EQ(SummaryCounts(TempDir::ReadFile(offReport)), expected)
        << TempDir::ReadFile(offReport);
}

} // namespace
