// Unattended text runs as a person starts them from a shell, judged against GNU diff
// and cmp: -o compares with the ignore options the settings name, as the window does
// (its own Save Result gives the same summary); a text switch reports binary files as
// text, a binary comparison is refused with its reason; the quick check answers for
// every file given; a 3-way report's summary ends before its closing rule.
#include "endtoend/GnuDiff.h"
#include "endtoend/LineChanges.h"
#include "journeys/MainWindowPlaces.h"
#include "platform/Process.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <sys/stat.h>

namespace {

std::string Committed(const std::string& name)
{
    return TempDir::ReadFile(std::string(ZD_SOURCE_DIR) + "/tests/data/endtoend/" + name);
}

// The blocks the report's summary counts for pair 1-2; -1 without a summary.
int ReportedBlocks(const std::string& report)
{
    std::smatch match;
    if (std::regex_search(report, match, std::regex("([0-9]+) blocks? diff")))
        return std::stoi(match[1]);
    return -1;
}

// Settings of a fresh home with the ignore options given ("Key=value" lines of the
// group), as Preferences would have stored them.
void WriteIgnoreSettings(DesktopProgram& desktop, const std::string& lines)
{
    ::mkdir(desktop.OwnFolder().c_str(), 0700);
    TempDir::WriteFile(desktop.OwnFolder() + "/zdx.conf",
                       "[Settings]\nConfig Version=5\n[IgnoreOptions]\n" + lines);
}

struct IgnoreSettingCase
{
    const char* name;
    const char* key;               // of group IgnoreOptions, blanks escaped
    LineChange change;             // of every seventh line of the second file
    std::vector<std::string> diff; // GNU diff's options for it
};

void PrintTo(const IgnoreSettingCase& c, std::ostream* os)
{
    *os << c.name;
}

const IgnoreSettingCase kUnattendedIgnoreSettings[] = {
    {"LineTerminators",
     "Ignore\\ Line\\ Terminator\\ In\\ Text\\ Compare",
     &CrLf,
     {"--strip-trailing-cr"}},
    {"WhiteSpace", "Ignore\\ White\\ Spaces\\ while\\ Comparing", &Reindented, {"-w"}},
    {"Case", "Ignore\\ Case\\ while\\ comparing\\ Text", &Upper, {"-i"}},
    {"BlankLines", "Ignore\\ Blank\\ lines\\ while\\ Comparing", &WithBlankAfter, {"-B"}},
};

class UnattendedIgnoreSetting : public ::testing::TestWithParam<IgnoreSettingCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        const std::string text = Committed("frame-old.cpp");
        TempDir::WriteFile(first, text);
        TempDir::WriteFile(second, EveryNthLine(text, 7, GetParam().change));
    }
    // The blocks -o reports with the option set to value.
    int Reported(const char* value)
    {
        WriteIgnoreSettings(desktop, std::string(GetParam().key) + "=" + value + "\n");
        const std::string report = desktop.Home() + "/report.txt";
        EXPECT_EQ(desktop.RunToEnd({"-o", report, first, second}), 0) << desktop.Output();
        return ReportedBlocks(TempDir::ReadFile(report));
    }

    DesktopProgram desktop;
    const std::string first = desktop.Home() + "/first.cpp";
    const std::string second = desktop.Home() + "/second.cpp";
};

TEST_P(UnattendedIgnoreSetting, TheReportCountsWhatGnuDiffListsWithItsOption)
{
    const size_t plain = GnuDiffHunks(first, second).size();
    const size_t ignoring = GnuDiffHunks(first, second, GetParam().diff).size();
    ASSERT_GT(plain, ignoring);
    EXPECT_EQ(Reported("true"), static_cast<int>(ignoring));
    EXPECT_EQ(Reported("false"), static_cast<int>(plain));
}

INSTANTIATE_TEST_SUITE_P(UnattendedTextRunJourney, UnattendedIgnoreSetting,
                         ::testing::ValuesIn(kUnattendedIgnoreSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// The summary of a report from its "Summary for" line to its end.
std::string SummaryOf(const std::string& report)
{
    const size_t at = report.find("Summary for");
    return at == std::string::npos ? std::string() : report.substr(at);
}

// A file and its copy with CR LF line ends on fresh settings: the window's Save Result
// and -o write the same summary, no difference, as GNU diff --strip-trailing-cr.
TEST(UnattendedTextRunJourney, TheWindowAndTheReportAgreeOnFreshSettings)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string text = Committed("frame-old.cpp");
    const std::string first = desktop.Home() + "/lf.cpp";
    const std::string second = desktop.Home() + "/crlf.cpp";
    TempDir::WriteFile(first, text);
    TempDir::WriteFile(second, EveryNthLine(text, 1, &CrLf));
    ASSERT_TRUE(GnuDiffHunks(first, second, {"--strip-trailing-cr"}).empty());

    const std::string unattended = desktop.Home() + "/unattended.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", unattended, first, second}), 0) << desktop.Output();
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(kFileMenuX, kMenuBarY);
    desktop.Click(276, 384); // "Save Result..."
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
    const std::string saved = desktop.Home() + "/window.txt";
    desktop.Keys({"ctrl+a"});
    desktop.Type(saved);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the save dialog stays open";
    ASSERT_TRUE(desktop.WaitSettled());

    const std::string window = SummaryOf(TempDir::ReadFile(saved));
    ASSERT_FALSE(window.empty()) << TempDir::ReadFile(saved);
    EXPECT_EQ(SummaryOf(TempDir::ReadFile(unattended)), window);
    EXPECT_EQ(ReportedBlocks(window), 0) << window;
}

// Two files of bytes with a few changed. GNU diff -a compares them as text.
class UnattendedBinaryPair : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        std::string bytes;
        for (int n = 0; n < 6000; ++n)
            bytes += static_cast<char>((n * 7919 + n / 13) & 0xff);
        TempDir::WriteFile(first, bytes);
        bytes[100] = '\x01';
        bytes[4000] = '\0';
        TempDir::WriteFile(second, bytes);
    }
    DesktopProgram desktop;
    const std::string first = desktop.Home() + "/first.bin";
    const std::string second = desktop.Home() + "/second.bin";
    const std::string report = desktop.Home() + "/report.txt";
};

TEST_F(UnattendedBinaryPair, ABinaryComparisonIsRefusedWithItsReason)
{
    for (const char* mode : {"", "-p", "-x"}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> args = {"-o", report, first, second};
        if (*mode)
            args.insert(args.begin(), mode);
        EXPECT_EQ(desktop.RunToEnd(args), 2);
        EXPECT_NE(desktop.Output().find("A binary comparison has no report"), std::string::npos)
            << desktop.Output();
        EXPECT_NE(desktop.Output().find("add -t"), std::string::npos) << desktop.Output();
        EXPECT_FALSE(TempDir::Exists(report));
    }
}

TEST_F(UnattendedBinaryPair, TheTextSwitchReportsThemAsText)
{
    ASSERT_EQ(desktop.RunToEnd({"-t", "-o", report, first, second}), 0) << desktop.Output();
    const size_t hunks = GnuDiffHunks(first, second, {"-a", "--strip-trailing-cr"}).size();
    ASSERT_GT(hunks, 0u);
    const std::string text = TempDir::ReadFile(report);
    EXPECT_EQ(text.find("Nothing to compare"), std::string::npos) << text;
    EXPECT_EQ(ReportedBlocks(text), static_cast<int>(hunks)) << text;
}

// The quick check of two or three files answers as cmp -s does for each pair with the
// first file, the same only when all are, and ends with status 1 either way.
TEST(UnattendedTextRunJourney, TheQuickCheckAnswersForEveryFile)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string a = desktop.Home() + "/a", b = desktop.Home() + "/b",
                      c = desktop.Home() + "/c";
    TempDir::WriteFile(a, "one\ntwo\n");
    TempDir::WriteFile(b, "one\ntwo\n");
    TempDir::WriteFile(c, "one\nTWO\n");
    const auto cmp = [](const std::string& x, const std::string& y) {
        return zdPlatform::RunProcess({"/usr/bin/cmp", "-s", x, y}).exitStatus == 0 ? "Same"
                                                                                    : "Different";
    };
    const struct
    {
        std::vector<std::string> files;
        const char* said;
    } cases[] = {
        {{a, b}, cmp(a, b)},
        {{a, a, c}, cmp(a, c)},
        {{a, c, b}, cmp(a, c)},
        {{a, b, a}, cmp(a, b)},
    };
    for (const auto& one : cases) {
        std::vector<std::string> args = {"-qc"};
        args.insert(args.end(), one.files.begin(), one.files.end());
        EXPECT_EQ(desktop.RunToEnd(args), 1) << args.size() - 1 << " files";
        EXPECT_NE(desktop.Output().find(one.said), std::string::npos) << desktop.Output();
    }
}

// Every line of a 3-way report's summary ends before the dashed rule under it.
TEST(UnattendedTextRunJourney, AThreeWaySummaryEndsBeforeItsRule)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::vector<std::string> files;
    for (const char* text : {"a\nb\nc\n", "a\nB\nc\n", "a\nb\nC\n"}) {
        files.push_back(desktop.Home() + "/" + std::to_string(files.size() + 1) + ".txt");
        TempDir::WriteFile(files.back(), text);
    }
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, files[0], files[1], files[2]}), 0)
        << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    EXPECT_FALSE(std::regex_search(text, std::regex("[a-z]-{10}"))) << text;
    EXPECT_NE(text.find("Summary for 2 <--> 3:"), std::string::npos) << text;
}

} // namespace
