// The program's command line where no window is needed, run as the user runs it and
// without a display: version, help, parse errors, the quick check and unattended runs.
#include "Config/SettingsSandbox.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "platform/Process.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

zdPlatform::ProcessOutput RunProgram(std::vector<std::string> args)
{
    args.insert(args.begin(), ZD_PROGRAM_PATH);
    return zdPlatform::RunProcess(args);
}

class ProgramCommandLine : public ::testing::Test
{
protected:
    SettingsSandbox sandbox;
    ScopedEnv noDisplay{"DISPLAY", nullptr};
    ScopedEnv noWayland{"WAYLAND_DISPLAY", nullptr};
    TempDir files;
};

} // namespace

TEST_F(ProgramCommandLine, VersionPrintsOneLineAndCreatesNothing)
{
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    const auto result = RunProgram({"-v", files.File("a.txt"), files.File("a.txt")});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, std::vector<std::string>{"ZandolinX Version 16.0.0.2"});
    EXPECT_FALSE(TempDir::Exists(sandbox.MainFile()));
}

TEST_F(ProgramCommandLine, HelpListsEverySwitchInTableOrder)
{
    const auto result = RunProgram({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    std::string text;
    for (const std::string& line : result.out)
        text += line + "\n";
    const size_t files = text.find("files to open");
    const size_t esc = text.find("--quick-exit");
    const size_t horz = text.find("--horizontal-layout");
    ASSERT_NE(esc, std::string::npos);
    EXPECT_LT(horz, esc);
    EXPECT_NE(files, std::string::npos);
}

TEST_F(ProgramCommandLine, AnOptionWithoutItsValueIsAnError)
{
    const auto result = RunProgram({"-o"});
    EXPECT_EQ(result.exitStatus, 2);
    ASSERT_FALSE(result.err.empty());
    EXPECT_TRUE(result.out.empty());
}

// The quick check answers as cmp: 0 same, 1 different, 2 trouble; no window is shown.
TEST_F(ProgramCommandLine, QuickCheckExitsLikeCmp)
{
    TempDir::WriteFile(files.File("a.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("b.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("c.txt"), "one\nTwo\n");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {{"-qc", files.File("a.txt"), files.File("b.txt")}, 0, {"Same"}},
        {{"-qc", files.File("a.txt"), files.File("c.txt")}, 1, {"Different"}},
        {{"--quick-diff", files.File("a.txt"), files.File("gone.txt")}, 2, {}},
    };
    for (const Case& c : cases) {
        const auto result = RunProgram(c.args);
        EXPECT_EQ(result.exitStatus, c.status) << c.args[2];
        EXPECT_EQ(result.out, c.out) << c.args[2];
    }
    const auto trouble = RunProgram({"-qc", files.File("a.txt"), files.File("gone.txt")});
    ASSERT_EQ(trouble.err.size(), 1u);
    EXPECT_NE(trouble.err[0].find("gone.txt"), std::string::npos);
}

// An unattended binary run cannot write a report: it says so and fails, writing
// nothing; neither does a text run whose report cannot be created.
TEST_F(ProgramCommandLine, AnUnattendedRunThatCannotWriteItsReportFails)
{
    TempDir::WriteFile(files.File("a.bin"), std::string("\0\1\2\3", 4));
    TempDir::WriteFile(files.File("b.bin"), std::string("\0\1\2\4", 4));
    const std::string report = files.File("report.txt");
    const auto binary = RunProgram({"-p", "-op", report, files.File("a.bin"), files.File("b.bin")});
    EXPECT_EQ(binary.exitStatus, 2);
    EXPECT_EQ(binary.err, std::vector<std::string>{"Unsupported operation"});
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    const std::string nowhere = files.File("missing/report.txt");
    const auto text = RunProgram({"-o", nowhere, files.File("a.txt"), files.File("a.txt")});
    EXPECT_EQ(text.exitStatus, 2);
    ASSERT_EQ(text.err.size(), 1u);
    EXPECT_NE(text.err[0].find(nowhere), std::string::npos);
    EXPECT_FALSE(TempDir::Exists(report));
}

class UnattendedRun : public ProgramCommandLine
{
protected:
    UnattendedRun()
    {
        TempDir::WriteFile(first, "one\ntwo\ncaf\xC3\xA9\nfour\n");
        TempDir::WriteFile(second, "one\nTWO\ncaf\xC3\xA9\nfour\nfive\n");
    }
    std::string first = files.File("first.txt");
    std::string second = files.File("second.txt");
    std::string report = files.File("report.txt");
};

// Each format of the settings and each display filter of the command line writes a
// report with the summary at its end, whatever the differences (status 0).
TEST_F(UnattendedRun, WritesTheReportOfEachFormatAndFilter)
{
    struct Case
    {
        int format;
        const char* filter;
        const char* body;
    } cases[] = {
        {3, "-a", "1\t  \tone\r\n=======\r\n2\t* \ttwo\r\n \t* \tTWO\r\n"},
        {3, "-ne", "2\t* \ttwo\r\n \t* \tTWO\r\n"},
        {0, "-m", "1   \t  \tone"},
        {1, "-a", "@@ +1,5 -1,6 @@\r\none\r\n+ two\r\n- TWO\r\n"},
        {2, "-ne", "\t* \ttwo\r\n"},
    };
    for (const Case& c : cases) {
        sandbox.Settings().m_specifyOutputFormats = c.format;
        sandbox.Settings().Flush();
        const auto run = RunProgram({c.filter, "-o", report, first, second});
        EXPECT_EQ(run.exitStatus, 0) << c.format << c.filter;
        EXPECT_TRUE(run.err.empty()) << c.format << c.filter;
        const std::string written = TempDir::ReadFile(report);
        EXPECT_NE(written.find(c.body), std::string::npos) << c.format << c.filter << "\n"
                                                           << written;
        EXPECT_NE(written.find("Summary for 1 <--> 2:\n"), std::string::npos);
    }
}

// "op" appends CR LF and the new report and changes no byte before; to a missing file
// it makes the file, starting with CR LF. A relative path is taken in the working folder.
TEST_F(UnattendedRun, AppendsAndTakesRelativePathsInTheWorkingFolder)
{
    const auto made = RunProgram({"-op", report, first, second});
    ASSERT_EQ(made.exitStatus, 0);
    const std::string once = TempDir::ReadFile(report);
    ASSERT_EQ(once.substr(0, 2), "\r\n");
    ASSERT_EQ(RunProgram({"-op", report, first, second}).exitStatus, 0);
    EXPECT_EQ(TempDir::ReadFile(report), once + once);
    const auto relative = zdPlatform::RunProcess(
        {"/usr/bin/env", "-C", files.Path(), ZD_PROGRAM_PATH, "-o", "relative.txt", first, second});
    EXPECT_EQ(relative.exitStatus, 0);
    EXPECT_EQ(TempDir::ReadFile(files.File("relative.txt")), once.substr(2));
}

// Unicode on writes UTF-8 whatever the locale; off, ISO 8859-1.
TEST_F(UnattendedRun, WritesTheChosenEncodingInAnyLocale)
{
    ScopedEnv plain("LANG", "C");
    ScopedEnv all("LC_ALL", "C");
    ASSERT_EQ(RunProgram({"-o", report, first, second}).exitStatus, 0);
    EXPECT_NE(TempDir::ReadFile(report).find("caf\xC3\xA9"), std::string::npos);
    sandbox.Settings().m_saveResultinUnicode = false;
    sandbox.Settings().Flush();
    ASSERT_EQ(RunProgram({"-o", report, first, second}).exitStatus, 0);
    EXPECT_NE(TempDir::ReadFile(report).find("caf\xE9\r\n"), std::string::npos);
}

// A full disk (a file-size limit on the run) and a missing file: status 2 with the
// reason; the old report stays as it was when the new one could not be written whole.
TEST_F(UnattendedRun, FailsWithTheReasonAndKeepsTheOldReport)
{
    TempDir::WriteFile(report, "the old report\n");
    {
        FileSizeLimit limit(300);
        const auto full = RunProgram({"-o", report, first, second});
        EXPECT_EQ(full.exitStatus, 2);
        ASSERT_EQ(full.err.size(), 1u);
        EXPECT_NE(full.err[0].find(report), std::string::npos);
    }
    EXPECT_EQ(TempDir::ReadFile(report), "the old report\n");
    const auto missing = RunProgram({"-o", report, first, files.File("gone.txt")});
    EXPECT_EQ(missing.exitStatus, 2);
    ASSERT_FALSE(missing.err.empty());
    EXPECT_NE(missing.err[0].find("gone.txt"), std::string::npos);
    EXPECT_NE(TempDir::ReadFile(report).find("Nothing to compare"), std::string::npos);
}
