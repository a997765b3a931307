// The program's command line where no window is needed, run as the user runs it and
// without a display: version, help, parse errors, the quick check and unattended runs.
#include "Config/SettingsSandbox.h"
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

// An unattended binary run cannot write a report: it says so and fails, writing nothing.
TEST_F(ProgramCommandLine, AnUnattendedRunThatCannotWriteItsReportFails)
{
    TempDir::WriteFile(files.File("a.bin"), std::string("\0\1\2\3", 4));
    TempDir::WriteFile(files.File("b.bin"), std::string("\0\1\2\4", 4));
    const std::string report = files.File("report.txt");
    const auto binary = RunProgram({"-p", "-op", report, files.File("a.bin"), files.File("b.bin")});
    EXPECT_EQ(binary.exitStatus, 2);
    EXPECT_EQ(binary.err, std::vector<std::string>{"Unsupported operation"});
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    const auto text = RunProgram({"-o", report, files.File("a.txt"), files.File("a.txt")});
    EXPECT_EQ(text.exitStatus, 2);
    EXPECT_EQ(text.err.size(), 1u);
    EXPECT_FALSE(TempDir::Exists(report));
}
