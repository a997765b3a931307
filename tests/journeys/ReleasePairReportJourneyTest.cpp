// The unattended report of two releases of a real project: each count line of its
// summary is what find and diff -rq count, by size and time and by content.
#include "folders/SummaryCountOracle.h"
#include "support/DesktopProgram.h"
#include "support/ReleasePair.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The report's line that starts with label and ": "; empty when there is none.
std::string LabelledLine(const std::string& report, const std::string& label)
{
    std::istringstream lines(report);
    // Label and ": " must open the line, so "Different" finds "Different: 4  4" but neither
    // "Different Directories: 2  2" nor "Same Time, but Different Content: 1  1". A line shorter
    // than the label just compares unequal.
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, label.size() + 2, label + ": ") == 0)
            return line;
    // The empty string also stands for a count of zero in the test below, where no line is
    // expected.
    return "";
}

// The option and the oracle's method must mean the same way of comparing, or the two sides count
// different things.
struct ReportCase
{
    // Used as the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* option;
    OracleMethod oracle;
};

class ReleasePairReport : public ::testing::TestWithParam<ReportCase>
{
};

TEST_P(ReleasePairReport, EveryCountIsWhatFindAndDiffCount)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/uuid-8";
    const std::string second = desktop.Home() + "/uuid-9";
    ASSERT_TRUE(UnpackReleasePair(ZD_SOURCE_DIR "/tests/data/folders", first, second));
    // The report lies beside the two folders, not in them, so it is not counted itself.
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-r", GetParam().option, first, second}), 0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const SummaryCounts c = OracleSummaryCounts(first, second, GetParam().oracle);
    // A count that holds for both sides is printed twice with two spaces between: 12 gives "12
    // 12".
    const auto pair = [](int n) { return std::to_string(n) + "  " + std::to_string(n); };
    // Case matters in these labels: "First only Directory" carries a count of files, "First Only
    // Directory" one of folders.
    const struct
    {
        const char* label;
        int count;
        bool bothSides;
    } lines[] = {
        {"Identical Files", c.identicalFiles, true},
        {"Different", c.differentFiles, true},
        {"Same Time, but Different Content", c.sameTimeFiles, true},
        {"First only Directory", c.firstOnlyFiles, false},
        {"Second only", c.secondOnlyFiles, false},
        {"Identical Directories", c.identicalFolders, true},
        {"Different Directories", c.differentFolders, true},
        {"First Only Directory", c.firstOnlyFolders, false},
        {"Second Only Directory", c.secondOnlyFolders, false},
    };
    for (const auto& line : lines) {
        // A count of none has no line.
        const std::string expected =
            line.count == 0 ? ""
                            : std::string(line.label) + ": " +
                                  (line.bothSides ? pair(line.count) : std::to_string(line.count));
        // With a count of 0 a printed "0  0" line fails too, as the expected text is then empty. A
        // mismatch does not stop the loop, so one run shows every wrong count.
        EXPECT_EQ(LabelledLine(text, line.label), expected) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, ReleasePairReport,
                         ::testing::Values(ReportCase{"SizeAndTime", "-dmb",
                                                      OracleMethod::SizeAndTime},
                                           ReportCase{"Content", "-dmf", OracleMethod::Content}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
